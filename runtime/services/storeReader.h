#pragma once
// Reading the text of a store file: one JSON object of keys and numbers.
//
// The text is checked in one pass without building a document, keeping only the values of
// known keys, so a file costs its own bytes once however many keys it holds or however deeply
// its values nest. Messages quote at most a few dozen characters of the text.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/services/store.h"

namespace sb {

struct StoreReading {
  // Why the text as a whole cannot be used ("is not valid JSON: ..."); empty when it can.
  std::string damage;
  // The known keys that hold finite numbers.
  std::map<std::string, double> values;
  // One line for each known key whose value was refused: "key 'gameScore1' holds a string
  // ('high'), not a number".
  std::vector<std::string> refused;
  // Keys that are not known: how many, and the first few of them quoted.
  std::size_t unknownKeys = 0;
  std::vector<std::string> unknownSample;
};

StoreReading readStoreText(std::string_view text, const StoreKeys& known);

}  // namespace sb
