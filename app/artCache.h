#pragma once
// The art files' parsed form, kept beside them: NAME.art.cache next to NAME.art.json holds the
// symbols that NAME.art.json gives, exactly as reading it gives them, in a binary form that is
// read without parsing or checking anything but its own integrity. A cache names the JSON
// content it was made from (its size and a 64-bit hash), so a file changed since is read from
// its JSON again; the build makes the caches beside the program's data and the install puts
// them beside the installed art.
//
// Reading the art then costs little more than reading the files, however many levels the game
// grows to, and leaves no parsed JSON behind in the program's memory.
#include <functional>
#include <string>

#include "runtime/art/artLibrary.h"

namespace sb {

// NAME.art.json -> NAME.art.cache, beside it.
std::string artCachePathOf(const std::string& jsonPath);

// Writes the cache of one art file: `fileArt` holds exactly the symbols that file gives (read
// alone). False, with `error` naming why, when the file cannot be written.
bool writeArtCache(const ArtLibrary& fileArt, const std::string& jsonPath, const std::string& cachePath,
                   std::string& error);

enum class ArtCacheRead {
  Read,     // the symbols are in
  Missing,  // no cache, or one made from other content or by another build of the program
  Damaged,  // a cache that fits but cannot be read (cut short, or changed)
};

// Adds the symbols of the art file at `jsonPath` from its cache, when the cache was made from
// exactly that file's content; adds nothing otherwise. Their file is `jsonPath`, as if read
// from it. Throws ArtError when a symbol's name is taken.
ArtCacheRead readArtCache(ArtLibrary& into, const std::string& jsonPath, const std::string& cachePath);

// Every "*.art.json" file of a folder, in name order, each from its cache when one fits and
// else from the file itself, then validated: what ArtLibrary::loadFolder gives, sooner.
// Problems with a cache (never with the art) go to `messages`. Throws ArtError.
ArtLibrary loadArtFolder(const std::string& dir, const std::function<void(const std::string&)>& messages = {});

}  // namespace sb
