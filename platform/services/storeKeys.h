#pragma once
// The keys a store file is read for.
#include <functional>
#include <set>
#include <string>

namespace sb {

using StoreKeys = std::set<std::string, std::less<>>;

// What a FileStore reads unless it is given its own list: the saved progress (selectCnt,
// gameScore1 ... gameScore7, timeCount1 ... timeCount7) and the desktop rating prompt's state
// beside it (rated, never, launches). A key missing here is written by a flush but never read
// back, so a new key must be added here.
const StoreKeys& knownStoreKeys();

}  // namespace sb
