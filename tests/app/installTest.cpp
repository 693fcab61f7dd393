// The installed program: `cmake --install` puts the program, its art, settings and music, a
// menu entry and its icon beneath a prefix; the program, moved elsewhere with its prefix and
// started from another folder, finds its data beside itself, says where with --help, and
// still takes another folder with --assets.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/runProgram.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Ran {
  int status = -1;
  std::string out, errors;
};

// A shell command run in `dir`, its standard output and error collected.
Ran runIn(const fs::path& dir, const std::string& command) {
  fs::path out = dir / "command.out", err = dir / "command.err";
  int raw = std::system(("cd '" + dir.string() + "' && " + command + " > '" + out.string() + "' 2> '" + err.string() + "'").c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readAll(out), readAll(err)};
}

// A PNG's width and height from its header; 0 when it is no PNG.
std::pair<int, int> pngSize(const fs::path& p) {
  std::string b = readAll(p);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto u32 = [&](size_t at) {
    return int((std::uint8_t(b[at]) << 24) | (std::uint8_t(b[at + 1]) << 16) | (std::uint8_t(b[at + 2]) << 8) | std::uint8_t(b[at + 3]));
  };
  return {u32(16), u32(20)};
}

class Installed : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = fs::path(testing::tempPath("install-" + std::to_string(::getpid())));
    fs::remove_all(base_);
    fs::create_directories(base_ / "elsewhere");
    // The build folder is the one that made the program: build/<preset>/app/snowbound.
    buildDir_ = fs::path(SNOWBOUND_BINARY).parent_path().parent_path();
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path base_, buildDir_;
};

TEST_F(Installed, TheInstalledProgramFindsItsDataBesideItselfWhereverItIs) {
  fs::path prefix = base_ / "prefix";
  Ran install = runIn(base_, "cmake --install '" + buildDir_.string() + "' --prefix '" + prefix.string() + "'");
  ASSERT_EQ(install.status, 0) << install.out << install.errors;

  // What lands beneath the prefix.
  for (const char* file : {"bin/snowbound", "share/snowbound/settings.json", "share/snowbound/shell.art.json",
                           "share/snowbound/level1.art.json", "share/snowbound/music/bgSound.wav",
                           "share/applications/snowbound.desktop"})
    EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  for (const auto& e : fs::directory_iterator(fs::path(SNOWBOUND_SOURCE_DIR) / "assets")) {
    if (!e.is_regular_file()) continue;
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/snowbound" / e.path().filename())) << e.path();
  }
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    std::string dir = std::to_string(size) + "x" + std::to_string(size);
    auto [w, h] = pngSize(prefix / "share/icons/hicolor" / dir / "apps/snowbound.png");
    EXPECT_EQ(w, size) << dir;
    EXPECT_EQ(h, size) << dir;
  }
  std::string entry = readAll(prefix / "share/applications/snowbound.desktop");
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
  const std::vector<std::string> lines = {"Type=Application", "Name=Snowbound", "Icon=snowbound",
                                         "Exec=\"" + (prefix / "bin/snowbound").string() + "\"", "Categories=Game;LogicGame;"};
  for (const std::string& line : lines)
    EXPECT_NE(entry.find("\n" + line + "\n"), std::string::npos) << line << " in\n" << entry;

  // The program knows no folder of the source or the build: its data is where it is.
  std::string program = readAll(prefix / "bin/snowbound");
  const std::vector<std::string> places = {std::string(SNOWBOUND_SOURCE_DIR) + "/assets", buildDir_.string() + "/music",
                                          buildDir_.string() + "/share"};
  for (const std::string& place : places)
    EXPECT_EQ(program.find(place), std::string::npos) << "the program holds the path " << place;

  // Moved, prefix and all, and started from another folder.
  fs::path moved = base_ / "moved";
  fs::rename(prefix, moved);
  std::string snowbound = "'";  // built in steps: GCC's -Wrestrict misjudges the one-line form for some source paths
  snowbound += (moved / "bin/snowbound").string() + "'";
  Ran help = runIn(base_ / "elsewhere", snowbound + " --help");
  EXPECT_EQ(help.status, 0) << help.out;
  EXPECT_NE(help.out.find("data folder in use: " + (moved / "share/snowbound").string() + "\n"), std::string::npos) << help.out;

  Ran game = runIn(base_ / "elsewhere", "printf 'wait 5000\\nstate\\nsnapshot title.png\\nquit\\n' | " + snowbound + " --headless --strict");
  ASSERT_EQ(game.status, 0) << game.out << game.errors;
  std::vector<std::string> answers;
  std::istringstream said(game.out);
  for (std::string l; std::getline(said, l);) answers.push_back(l);
  ASSERT_EQ(answers.size(), 4u) << game.out;
  auto state = nlohmann::json::parse(answers[1]);
  EXPECT_EQ(state["screen"]["label"], "playPage") << answers[1];
  EXPECT_EQ(pngSize(base_ / "elsewhere/title.png"), (std::pair<int, int>{1096, 658}));

  // --assets still chooses another folder.
  Ran fixture = runIn(base_ / "elsewhere", "printf 'find btn\\nquit\\n' | " + snowbound + " --headless --assets '" +
                                               SNOWBOUND_SOURCE_DIR + "/tests/fixture' --root fixtureRoot");
  ASSERT_EQ(fixture.status, 0) << fixture.out << fixture.errors;
  EXPECT_NE(fixture.out.find("\"paths\":[\"btn\"]"), std::string::npos) << fixture.out;
  Ran help2 = runIn(base_ / "elsewhere", snowbound + " --help --assets /some/other/folder");
  EXPECT_NE(help2.out.find("data folder in use: /some/other/folder (the program's own: " + (moved / "share/snowbound").string() + ")"),
            std::string::npos)
      << help2.out;
}

// The value of `key` in the [Desktop Entry] group, with the escapes of a string value undone
// (\s \n \t \r \\), as the desktop entry specification reads it; empty when missing.
std::string entryValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  bool inGroup = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] == '[') inGroup = line == "[Desktop Entry]";
    if (!inGroup || line.rfind(key + "=", 0) != 0) continue;
    std::string raw = line.substr(key.size() + 1), value;
    for (size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] != '\\' || i + 1 == raw.size()) {
        value += raw[i];
        continue;
      }
      char c = raw[++i];
      value += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return value;
  }
  return {};
}

// An Exec value split into its arguments as the specification says: spaces between them, a
// quoted argument in double quotes with \" \` \$ \\ inside, %% for a percent sign. Fails the test
// on what the specification does not allow (a reserved character outside quotes, an unknown
// field code, an open quote).
std::vector<std::string> execArguments(const std::string& exec) {
  std::vector<std::string> args;
  std::string current;
  bool inArgument = false, quoted = false;
  for (size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (quoted) {
      if (c == '"') {
        quoted = false;
      } else if (c == '\\') {
        EXPECT_LT(i + 1, exec.size()) << exec;
        char next = i + 1 < exec.size() ? exec[++i] : '\\';
        EXPECT_NE(std::string("\"`$\\").find(next), std::string::npos) << "\\" << next << " inside quotes in " << exec;
        current += next;
      } else if (c == '%') {
        EXPECT_TRUE(i + 1 < exec.size() && exec[i + 1] == '%') << "a field code inside quotes in " << exec;
        current += '%';
        ++i;
      } else {
        EXPECT_TRUE(c != '`' && c != '$') << c << " unescaped inside quotes in " << exec;
        current += c;
      }
      continue;
    }
    if (c == ' ') {
      if (inArgument) args.push_back(current), current.clear();
      inArgument = false;
      continue;
    }
    inArgument = true;
    if (c == '"') {
      quoted = true;
      continue;
    }
    EXPECT_EQ(std::string("\t\n\"'\\><~|&;$*?#()`").find(c), std::string::npos) << c << " outside quotes in " << exec;
    if (c == '%') {
      EXPECT_TRUE(i + 1 < exec.size() && exec[i + 1] == '%') << "a field code in " << exec;
      ++i;
    }
    current += c;
  }
  EXPECT_FALSE(quoted) << "an open quote in " << exec;
  if (inArgument) args.push_back(current);
  return args;
}

// Installed beneath a prefix with a space and with the characters an Exec line must quote or
// escape, the menu entry still names the program as one argument, and that is the program.
TEST_F(Installed, TheMenuEntryNamesTheProgramWhateverThePrefixHolds) {
  fs::path prefix = base_ / "snow bound; $HOME \"q\" `x` 100%";
  Ran install = runIn(base_, "cmake --install '" + buildDir_.string() + "' --prefix '" + prefix.string() + "'");
  ASSERT_EQ(install.status, 0) << install.out << install.errors;
  const std::string entry = readAll(prefix / "share/applications/snowbound.desktop");
  const std::string program = (prefix / "bin/snowbound").string();
  EXPECT_EQ(execArguments(entryValue(entry, "Exec")), std::vector<std::string>{program}) << entry;
  EXPECT_EQ(entryValue(entry, "TryExec"), program) << entry;
  std::string snowbound = "'";
  snowbound += program + "'";
  Ran help = runIn(base_ / "elsewhere", snowbound + " --help");
  EXPECT_EQ(help.status, 0) << help.out << help.errors;
  EXPECT_NE(help.out.find("data folder in use: " + (prefix / "share/snowbound").string() + "\n"), std::string::npos) << help.out;
}

}  // namespace
}  // namespace sb
