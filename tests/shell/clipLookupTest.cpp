// Handlers that reach clips other than their own look them up when they run. The shell's art
// here takes a clip away and makes a fresh one while the handlers stay registered: a handler
// that held on to the first clip would read freed memory (which AddressSanitizer stops in the
// sanitizer build), one that looks it up drives the fresh clip.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/runProgram.h"
#include "tests/shell/shellHarness.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The build's data folder with the shell's art changed by `change`: every other file linked,
// the shell's cache left out (it would not fit the changed art).
class ChangedShellArt {
 public:
  ChangedShellArt(const std::string& name, const std::function<void(json& symbols)>& change)
      : dir_(testing::tempPath("changedShell-" + name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& e : fs::directory_iterator(SNOWBOUND_DATA_DIR)) {
      std::string file = e.path().filename().string();
      if (file == "shell.art.json" || file == "shell.art.cache") continue;
      fs::create_symlink(fs::absolute(e.path()), dir_ / file);
    }
    std::ifstream in(std::string(SNOWBOUND_DATA_DIR) + "/shell.art.json");
    json art = json::parse(in);
    change(art["symbols"]);
    std::ofstream(dir_ / "shell.art.json") << art.dump();
  }
  ~ChangedShellArt() { fs::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// `symbol` gets three frames and stops on the last; its child `name` is on frame 1 and, made
// afresh, on frame 3, but not on frame 2: arriving, the symbol plays through frame 2, which
// frees the first child, and stops on frame 3 with another.
void childTakenAndMadeAgain(json& symbols, const std::string& symbol, const std::string& name) {
  json& s = symbols[symbol];
  s["frames"] = 3;
  s["stops"] = json::array({3});
  for (json& c : s["children"]) {
    if (c["name"] != name) continue;
    c["frames"] = json::array({1, 1});
    json again = c;
    again["frames"] = json::array({3, 3});
    s["children"].push_back(again);
    return;
  }
  FAIL() << symbol << " has no child " << name;
}

TEST(ClipLookup, TheLevelSelectArrowsDriveTheStripTheArtShowsNow) {
  ChangedShellArt art("strip", [](json& s) { childTakenAndMadeAgain(s, "shellLevelStrip", "comlevel"); });
  testing::ShellRun run("", "x86", art.dir());
  run.toLevelSelect();
  run.cmd("wait 100");  // the strip's first comlevel is gone, its second one shows
  EXPECT_EQ(run.clip("coml")["frame"], 3);
  EXPECT_EQ(run.clip("comlevel")["x"], 60);
  run.cmd("press prevlevel");
  run.cmd("wait 1000");
  EXPECT_EQ(run.clip("comlevel")["x"], -1000) << "the strip on show slid to page 2";
  run.cmd("press nextlevel");
  run.cmd("wait 1000");
  EXPECT_EQ(run.clip("comlevel")["x"], 60);
}

TEST(ClipLookup, TheMoreGamesArrowsScrollTheListTheArtShowsNow) {
  ChangedShellArt art("list", [](json& s) { childTakenAndMadeAgain(s, "shellGamesPanel", "clip_mc"); });
  testing::ShellRun run("", "x86", art.dir());
  run.toTitle();
  run.cmd("tap more_btn");
  run.cmd("wait 700");
  EXPECT_EQ(run.clip("gamesPanel_mc")["frame"], 3);
  run.cmd("press up_mc");
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("clip_mc")["y"], -180 - 162) << "the list on show scrolled a row";
  run.cmd("press down_mc");
  run.cmd("wait 500");
  EXPECT_EQ(run.clip("clip_mc")["y"], -180);
}

}  // namespace
}  // namespace sb
