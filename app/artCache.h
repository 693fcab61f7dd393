#pragma once
// The art files' parsed form, kept beside them: NAME.art.cache next to NAME.art.json holds the
// symbols that NAME.art.json gives, exactly as reading it gives them, in a binary form that is
// read without parsing and checked value by value as strictly as the JSON (app/artCacheCodec.h).
// A cache names the JSON content it was made from (its size and a 64-bit hash), so a file
// changed since is read from its JSON again; the build makes the caches beside the program's
// data and the install puts them beside the installed art.
//
// Reading the art then costs little more than reading the files, however many levels the game
// grows to, and leaves no parsed JSON behind in the program's memory.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/art/artLibrary.h"

namespace sb {

// The most of a cache that is read: well above the parsed form of the game's art (about twice
// its JSON). A larger cache is passed over for its JSON.
inline constexpr std::size_t artCacheBytes = 256u << 20;

// NAME.art.json -> NAME.art.cache, beside it.
std::string artCachePathOf(const std::string& jsonPath);

// The cache of one art file: `fileArt` holds exactly the symbols the file gives (read alone),
// `json` is the file's content.
std::string artCacheOf(const ArtLibrary& fileArt, std::string_view json);

// A cache of `json` holding `body` (what encodeArtSymbols writes, or anything else), with the
// header and the checksum that make it fit: for tests and fuzzing, which give a cache the
// body that damage, or a changed program, could.
std::string sealedArtCache(std::string_view json, std::string_view body);

// Writes the cache of one art file. False, with `error` naming why, when the file cannot be
// written (or the place of the cache holds something other than a regular file).
bool writeArtCache(const ArtLibrary& fileArt, const std::string& jsonPath, const std::string& cachePath,
                   std::string& error);

enum class ArtCacheRead {
  Read,     // the symbols are in
  Missing,  // no cache, or one made from other content or by another build of the program
  Damaged,  // a cache that fits but cannot be read: cut short, changed, or holding what no art file can
  Refused,  // something at the cache's place that is not read: no regular file, too large, unreadable
};

struct ArtCacheResult {
  ArtCacheRead status = ArtCacheRead::Missing;
  std::string why;  // for Damaged and Refused: one line saying what is wrong
};

// Adds the symbols of the art file `jsonPath` (whose content is `json`) from its cache's bytes,
// when the cache was made from exactly that content and holds only what the file could;
// adds nothing otherwise. Their file is `jsonPath`, as if read from it. Throws ArtError when
// a symbol's name is taken.
ArtCacheResult readArtCacheBytes(ArtLibrary& into, std::string_view json, std::string_view cache, const std::string& jsonPath);

// The same from the files: the cache at `cachePath` (a regular file of at most artCacheBytes)
// and the art file at `jsonPath` (ArtError when it cannot be read).
ArtCacheResult readArtCache(ArtLibrary& into, const std::string& jsonPath, const std::string& cachePath);

// Every "*.art.json" file of a folder, in name order, each from its cache when one fits and
// else from the file itself, then validated: what ArtLibrary::loadFolder gives, sooner.
// Problems with a cache (never with the art) go to `messages`, one line each. Throws ArtError.
ArtLibrary loadArtFolder(const std::string& dir, const std::function<void(const std::string&)>& messages = {});

}  // namespace sb
