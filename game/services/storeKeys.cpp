/*
 * Builds the store's key set once, on the first call: four fixed names and fourteen numbered ones.
 */
#include "game/services/storeKeys.h"

namespace sb {

const StoreKeys& knownStoreKeys() {
  static const StoreKeys keys = [] {
    StoreKeys k{"selectCnt", "rated", "never", "launches"};
    for (int n = 1; n <= 7; ++n) {
      k.insert("gameScore" + std::to_string(n));
      k.insert("timeCount" + std::to_string(n));
    }
    return k;
  }();
  return keys;
}

}  // namespace sb
