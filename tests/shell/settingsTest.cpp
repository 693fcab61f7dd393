// The shell's settings: advert identifiers and web addresses, checked for their form.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/settings.h"
#include "tests/app/runProgram.h"
#include "tests/support/oddFiles.h"

namespace sb {
namespace {

// Parses the shipped settings afresh on every call, so a test can damage its own copy without
// touching another's. The tests put one fault into such a copy, dump it back to text and feed that
// to parseSettings, or to the whole program through a settings.json in a temporary folder. Since
// the rest of the document is good, the error raised must come from the planted fault.
nlohmann::json goodSettings() {
  std::ifstream in(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/settings.json");
  return nlohmann::json::parse(in);
}

TEST(Settings, TheShippedFileIsWellFormed) {
  ShellSettings s = loadSettings(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/settings.json");
  EXPECT_TRUE(isAdvertUnit(s.bannerUnit));
  EXPECT_TRUE(isPublisherKey(s.publisherKey));
  // An empty address is allowed: this one has already passed loadSettings.
  EXPECT_TRUE(s.moreGames[0].empty());
  EXPECT_FALSE(s.moreGames[17].empty());
  EXPECT_FALSE(s.walkthrough[4].empty());
}

TEST(Settings, ABadValueIsNamed) {
  // The pointer counts list entries from 0 but the message counts from 1, so a fault planted at
  // /walkthrough/2 must be reported as walkthrough[3].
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
      // Reached only when nothing was thrown; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << c.pointer << " accepted";
    } catch (const SettingsError& e) {
      // The quotes are part of the search, so the setting's whole name has to appear, not just a
      // piece of a longer one.
      EXPECT_NE(std::string(e.what()).find("'" + c.named + "'"), std::string::npos) << e.what();
    }
  }
  nlohmann::json shortList = goodSettings();
  // Every remaining address is still well formed; the list being one entry short is what must be
  // refused.
  shortList["moreGames"].erase(0);
  EXPECT_THROW(parseSettings(shortList.dump(), "settings.json"), SettingsError);
  // Broken JSON has to surface as SettingsError too, not as the JSON library's own exception.
  EXPECT_THROW(parseSettings("{", "settings.json"), SettingsError);
}

TEST(Settings, AMalformedFileIsRefusedInOneShortLine) {
  const std::string good = goodSettings().dump();
  // Long enough that a message echoing the input whole would break the 400-character limit checked
  // below.
  const std::string longText(100000, 'x');
  // dump() writes control characters as JSON escapes, so the text parses and it is the address
  // check that meets the raw line break or escape character. Index 1 here is reported as
  // walkthrough[2].
  auto withAddress = [](const std::string& url) {
    nlohmann::json doc = goodSettings();
    doc["walkthrough"][1] = url;
    return doc.dump();
  };
  struct Case { std::string text; std::string reason; };
  // good.substr(1) drops the opening brace, so the extra member is spliced in front of the good
  // ones and the number is the only fault. A 1 with 400 zeros has no exponent but is still beyond
  // a double's range of about 1.8e308.
  const std::vector<Case> cases = {
      {"{\"extra\": 1e999, " + good.substr(1), "a number too large for a double: '1e999'"},
      {"{\"extra\": [-1e400], " + good.substr(1), "a number too large for a double: '-1e400'"},
      {"{\"extra\": 1" + std::string(400, '0') + ", " + good.substr(1), "a number too large for a double"},
      {"{\"extra\": tru" + longText + "}", "bad JSON"},
      {"{\"extra\": \"" + longText, "bad JSON"},
      {"{\"" + longText + "\n\": 1}", "; expected string literal"},  // the library quotes, then says more
      {"{\"extra\": \"'; expected " + longText + "\x01\"}", "bad JSON"},  // input that reads like the library's words
      {withAddress("https://exa\r\nmple.com/" + longText), "setting 'walkthrough[2]': 'https://exa\\r\\nmple.com/"},
      {withAddress("javascript:\x1b[2J" + longText), "setting 'walkthrough[2]'"},
  };
  for (const auto& c : cases) {
    try {
      parseSettings(c.text, "settings.json");
      ADD_FAILURE() << c.text.substr(0, 80) << " accepted";
    } catch (const SettingsError& e) {
      std::string what = e.what();
      // rfind with position 0 can match only at the very start, so this tests for a prefix.
      EXPECT_EQ(what.rfind("settings.json: ", 0), 0u) << what;
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
      // Only raw breaks count: an address shown with a backslash and a letter in their place
      // passes.
      EXPECT_EQ(what.find_first_of("\r\n"), std::string::npos) << what;
      EXPECT_LT(what.size(), 400u) << what;
    }
  }
}

TEST(Settings, TheProgramStopsOnABadFileWithOneLineAndStatusTwo) {
  namespace fs = std::filesystem;
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path dir = std::string(::testing::TempDir()) + "badsettings-" + std::to_string(::getpid());
  fs::create_directories(dir);
  fs::copy_file(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/shell.art.json", dir / "shell.art.json",
                fs::copy_options::overwrite_existing);
  struct Case { std::string text; const char* named; };
  nlohmann::json badKey = goodSettings();
  badKey["publisherKey"] = "not-a-key";
  nlohmann::json twoLines = goodSettings();
  twoLines["moreGames"][0] = "https://example.com/\r\nsecond line";
  const Case cases[] = {
      {badKey.dump(), "'publisherKey'"},
      {"{\"x\": 1e999, " + goodSettings().dump().substr(1), "settings.json: bad JSON: a number too large"},
      {twoLines.dump(), "'moreGames[1]'"},
  };
  for (const auto& c : cases) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(dir / "settings.json", std::ios::trunc) << c.text;
    auto run = testing::runProgram("--headless --assets " + dir.string(), "state\n");
    EXPECT_EQ(run.status, 2) << c.named;
    // The state command gets no answer, because the program stops before serving any.
    EXPECT_TRUE(run.lines.empty());
    EXPECT_NE(run.errors.find(c.named), std::string::npos) << run.errors;
    // Exactly one newline means the message is both ended and not split, even for the address that
    // holds a line break.
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }

  // An assets folder whose name holds a line break is named on the one line too.
  fs::path odd = dir / "two\nlines";
  fs::create_directories(odd);
  fs::copy_file(dir / "shell.art.json", odd / "shell.art.json", fs::copy_options::overwrite_existing);
  std::ofstream(odd / "settings.json", std::ios::trunc) << badKey.dump();
  auto run = testing::runProgram("--headless --assets '" + odd.string() + "'", "state\n");
  EXPECT_EQ(run.status, 2);
  // The doubled backslash makes this look for a backslash and an n, the escaped form of the break
  // in the folder's name.
  EXPECT_NE(run.errors.find("two\\nlines/settings.json'"), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

// settings.json is read only when it is a regular file of at most settingsFileBytes: anything
// else stops the program at once with one line (a pipe once held start-up for ever, a link to
// /dev/zero grew it until the system killed it).
TEST(Settings, WhatIsNoRegularFileOrTooLargeIsRefusedInOneLine) {
  namespace fs = std::filesystem;
  fs::path dir = std::string(::testing::TempDir()) + "oddsettings-" + std::to_string(::getpid());
  // Clears anything left under the same process id; the copy below has no overwrite option and
  // would throw on an existing file.
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy_file(std::string(SNOWBOUND_SOURCE_DIR) + "/assets/shell.art.json", dir / "shell.art.json");
  const fs::path file = dir / "settings.json";
  for (const auto& odd : testing::oddFiles(settingsFileBytes)) {
    SCOPED_TRACE(odd.what);
    // remove_all copes with whatever the last case left: it takes a folder with its contents,
    // removes a link rather than its target, and does not mind finding nothing on the first pass.
    fs::remove_all(file);
    odd.make(file);
    try {
      // Each odd file is tried twice, here in-process and then by the whole program, which must
      // give the same path and reason behind its own prefix.
      loadSettings(file.string());
      ADD_FAILURE() << "accepted";
    } catch (const SettingsError& e) {
      const std::string line = e.what();
      EXPECT_EQ(line.rfind(file.string() + ": ", 0), 0u) << line;
      EXPECT_NE(line.find(odd.said), std::string::npos) << line;
    }
    auto run = testing::runProgram("--headless --assets " + dir.string(), "state\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.lines.empty());
    EXPECT_EQ(run.errors.rfind("snowbound: settings error: " + file.string() + ": ", 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find(odd.said), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
