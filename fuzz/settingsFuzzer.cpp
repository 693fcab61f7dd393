// The settings reader on any text: it returns settings or throws a SettingsError whose message
// is one short line; nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzzCheck.h"
#include "game/shell/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    sb::ShellSettings s = sb::parseSettings(std::string(reinterpret_cast<const char*>(data), size), "settings.json");
    sb::fuzz::check(sb::isAdvertUnit(s.bannerUnit) && sb::isPublisherKey(s.publisherKey), "accepted a bad setting");
  } catch (const sb::SettingsError& e) {
    sb::fuzz::checkMessage(e.what());
  }
  return 0;
}
