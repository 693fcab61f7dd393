// The store reader on any text, checked three ways:
//  - the text is valid JSON exactly when the JSON library says so (apart from the two
//    differences the reader means: a NUL byte, which the library takes as the end of the text,
//    and a number too large for a double, which the library refuses as a whole);
//  - what it loads are finite numbers of known keys, and every message is one short line;
//  - a file store opened on the text loads the same values, writes them back, and reads
//    them again unchanged, with no message the second time.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzzCheck.h"
#include "game/services/storeKeys.h"
#include "runtime/services/store.h"
#include "runtime/services/storeReader.h"

namespace {

namespace fs = std::filesystem;
using sb::fuzz::check;

// 1: valid, 0: not valid, -1: the library cannot tell (see above).
int libraryVerdict(const std::string& text) {
  if (text.find('\0') != std::string::npos) return -1;
  try {
    nlohmann::json doc = nlohmann::json::parse(text);
    return doc.is_discarded() ? 0 : 1;
  } catch (const nlohmann::json::parse_error&) {
    return 0;
  } catch (const nlohmann::json::out_of_range&) {
    return -1;
  }
}

const fs::path& folder() {
  static const fs::path dir = [] {
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path d = base / ("snowbound-store-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

void checkStoreFile(const std::string& text, const sb::StoreReading& reading) {
  const fs::path path = folder() / "Dediz.json";
  for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
  { std::ofstream(path, std::ios::binary) << text; }
  std::vector<std::string> messages;
  auto sink = [&](const std::string& m) { messages.push_back(m); };
  nlohmann::json loaded;
  {
    sb::FileStore store(path.string(), sb::knownStoreKeys(), sink);
    loaded = store.contents();
    for (const auto& m : messages) sb::fuzz::checkMessage(m, 500);
    if (reading.damage.empty()) {
      check(loaded.size() == reading.values.size(), "the file store loaded other keys than the reader", text);
      for (const auto& [key, value] : reading.values)
        check(loaded.contains(key) && loaded[key].get<double>() == value, "the file store loaded another value", key);
    } else {
      check(loaded.empty(), "a damaged file loaded values", text);
    }
    check(messages.empty() == (reading.damage.empty() && reading.refused.empty() && reading.unknownKeys == 0),
          "messages without a fault, or a fault without a message", text);
    store.flush();
    check(store.lastFlushOk(), "the save failed", messages.empty() ? "" : messages.back());
  }
  messages.clear();
  sb::FileStore again(path.string(), sb::knownStoreKeys(), sink);
  check(messages.empty(), "a file the store wrote was refused", messages.empty() ? "" : messages.front());
  check(again.contents() == loaded, "the values changed on the way through the file", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const sb::StoreReading reading = sb::readStoreText(text, sb::knownStoreKeys());

  const bool valid = reading.damage.rfind("is not valid JSON", 0) != 0 && reading.damage.rfind("is empty", 0) != 0;
  const int verdict = libraryVerdict(text);
  if (verdict >= 0) check(valid == (verdict == 1), valid ? "took text the JSON library refuses" : "refused valid JSON", text);

  sb::fuzz::checkMessage(reading.damage);
  for (const auto& r : reading.refused) sb::fuzz::checkMessage(r);
  for (const auto& k : reading.unknownSample) sb::fuzz::checkMessage(k, 100);
  check(reading.unknownSample.size() <= reading.unknownKeys, "more unknown keys named than counted");
  for (const auto& [key, value] : reading.values) {
    check(sb::knownStoreKeys().count(key) > 0, "loaded an unknown key", key);
    check(std::isfinite(value), "loaded a number that is not finite", key);
  }
  if (!reading.damage.empty()) check(reading.values.empty(), "a damaged text loaded values");

  checkStoreFile(text, reading);
  return 0;
}
