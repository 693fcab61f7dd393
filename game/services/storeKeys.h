#pragma once
// The keys the game's store files are read for.
#include "runtime/services/store.h"

namespace sb {

// The saved progress (selectCnt, gameScore1 ... gameScore7, timeCount1 ... timeCount7) and the
// desktop rating prompt's state beside it (rated, never, launches). A key missing here is
// written by a flush but never read back, so a new key must be added here.
const StoreKeys& knownStoreKeys();

}  // namespace sb
