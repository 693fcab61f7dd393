#pragma once
// Build settings of the shell: advert identifiers and web addresses, read from settings.json
// and checked for their form at start-up.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace sb {

struct ShellSettings {
  std::string bannerUnit, interstitialA, interstitialB;  // first advertising service
  std::string publisherKey;                              // second advertising service
  std::array<std::string, 5> walkthrough;                // entries 1..4: one video page per level
  std::array<std::string, 18> moreGames;                 // entry 0 empty, 1..17 store pages
};

// Names the file and the setting at fault.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The fixed start of every advert unit identifier of the first service.
inline constexpr const char* advertUnitPrefix = "ca-app-pub-";

// The most a settings file may hold: the game's own is about a kilobyte.
inline constexpr std::size_t settingsFileBytes = 256u << 10;

// Reads a regular file of at most settingsFileBytes; anything else (a folder, a pipe, a
// device, a larger file) is refused with a SettingsError naming the file and why.
ShellSettings loadSettings(const std::string& path);
ShellSettings parseSettings(const std::string& text, const std::string& fileName);
bool isAdvertUnit(const std::string& unit);
bool isPublisherKey(const std::string& key);

}  // namespace sb
