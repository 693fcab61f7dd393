// The shell's settings: advert identifiers and web addresses, checked for their form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/settings.h"
#include "tests/app/runProgram.h"

namespace sb {
namespace {

nlohmann::json goodSettings() {
  std::ifstream in(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/settings.json");
  return nlohmann::json::parse(in);
}

TEST(Settings, TheShippedFileIsWellFormed) {
  ShellSettings s = loadSettings(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/settings.json");
  EXPECT_TRUE(isAdvertUnit(s.bannerUnit));
  EXPECT_TRUE(isPublisherKey(s.publisherKey));
  EXPECT_TRUE(s.moreGames[0].empty());
  EXPECT_FALSE(s.moreGames[17].empty());
  EXPECT_FALSE(s.walkthrough[4].empty());
}

TEST(Settings, ABadValueIsNamed) {
  struct Case { std::string pointer; nlohmann::json value; std::string named; };
  std::vector<Case> cases = {
      {"/adverts/banner", "ca-app-pub-0000000000000000/100000000", "adverts.banner"},    // one digit short
      {"/adverts/interstitialA", "xx-app-pub-0000000000000000/1000000002", "adverts.interstitialA"},
      {"/adverts/interstitialB", "ca-app-pub-000000000000000a/1000000003", "adverts.interstitialB"},
      {"/adverts/banner", 5, "adverts.banner"},
      {"/publisherKey", "00000000-0000-4000-8000-00000000000g", "publisherKey"},
      {"/publisherKey", "000000000-000-4000-8000-000000000000", "publisherKey"},
      {"/walkthrough/2", "javascript:alert(1)", "walkthrough[3]"},
      {"/moreGames/11", "ftp://example.com/x", "moreGames[12]"},
      {"/moreGames/0", "https://", "moreGames[1]"},
  };
  for (const auto& c : cases) {
    nlohmann::json doc = goodSettings();
    doc[nlohmann::json::json_pointer(c.pointer)] = c.value;
    try {
      parseSettings(doc.dump(), "settings.json");
      ADD_FAILURE() << c.pointer << " accepted";
    } catch (const SettingsError& e) {
      EXPECT_NE(std::string(e.what()).find("'" + c.named + "'"), std::string::npos) << e.what();
    }
  }
  nlohmann::json shortList = goodSettings();
  shortList["moreGames"].erase(0);
  EXPECT_THROW(parseSettings(shortList.dump(), "settings.json"), SettingsError);
  EXPECT_THROW(parseSettings("{", "settings.json"), SettingsError);
}

TEST(Settings, TheProgramStopsOnABadFileWithStatusTwo) {
  namespace fs = std::filesystem;
  fs::path dir = std::string(::testing::TempDir()) + "badsettings-" + std::to_string(::getpid());
  fs::create_directories(dir);
  fs::copy_file(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/shell.art.json", dir / "shell.art.json",
                fs::copy_options::overwrite_existing);
  nlohmann::json doc = goodSettings();
  doc["publisherKey"] = "not-a-key";
  std::ofstream(dir / "settings.json") << doc.dump();
  auto run = testing::runProgram("--headless --assets " + dir.string(), "state\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(run.lines.empty());
  EXPECT_NE(run.errors.find("'publisherKey'"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace sb
