#pragma once
// What every file the program saves shares (the store, the record of a level in progress):
// replacing a file so that it holds either its old contents or its new ones, whole, whatever
// moment the program is stopped at; giving a damaged file a name of its own beside it, never
// over another file; and clearing away the temporary files of saves that were cut off. (Reading
// them is regularFile.h's.)
#include <cstddef>
#include <optional>
#include <string>

namespace sb {

// The text of the last system error (errno).
std::string errnoText(int err);

// Writes `text` to a temporary file of its own in the same folder, PATH.tmp-<process id>-<6
// random letters or digits>, syncs it, renames it over `path` and syncs the folder, so that the
// file on disk is always either the old contents or the new, whole, and two programs saving to
// one file at once never touch each other's temporary file. False, with the reason in `why`,
// when the old file is still in place. When the new contents are in place but syncing the
// folder failed, `warning` says so (and the result is true).
bool replaceFile(const std::string& path, const std::string& text, std::string& why, std::string& warning);

// Gives the file at `path` the first free name PATH.damaged-1, PATH.damaged-2, ... (an existing
// file is never overwritten); with keepOriginal the file also stays at `path`. Where the file
// system has no hard links, `bytes` (when given) are written to the new name instead. Returns
// the new name, or nullopt with the reason in `why`.
std::optional<std::string> setFileAside(const std::string& path, const std::string* bytes, bool keepOriginal,
                                        std::string& why);

// Removes the temporary files replaceFile() leaves when it is cut off: those of `path`'s
// pattern not written to for `staleSeconds` (a save renames its file within moments, so one
// left that long belongs to a save that never finished), and PATH.tmp, the name older builds
// used.
void removeStaleTempFiles(const std::string& path, long staleSeconds);

// Makes a rename or removal in the folder of `path` durable; false with errno set on failure.
bool syncFolderOf(const std::string& path);

}  // namespace sb
