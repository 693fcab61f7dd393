// The snowbound program's headless runner, driven from outside as a tool would.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "app/runner.h"

#include "tests/app/runProgram.h"
#include "tests/support/oddFiles.h"

namespace sb {
namespace {

using namespace sb::testing;
using json = nlohmann::json;

// A refused command is still an answered one: each input line gives one JSON line in order, and
// the exit status stays 0, so answer(i) belongs to the i-th line.
TEST(RunnerProgram, AnswersEveryCommandAndReadsOnAfterBadOnes) {
  auto run = runProgram(fixtureArgs(), "state\nwait 1000\nstate\nbogus\nclip nothere\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(run.answer(0)["time"], 0);
  EXPECT_EQ(run.answer(0)["screen"]["frame"], 1);
  EXPECT_EQ(run.answer(0)["screen"]["label"], "start");
  // The time is exactly 0 + 1000, which holds because waits move the runner's clock; real time
  // spent by the process must not show in it.
  EXPECT_EQ(run.answer(2)["time"], 1000);
  for (size_t i : {3u, 4u}) {
    EXPECT_FALSE(run.answer(i)["ok"].get<bool>());
    EXPECT_FALSE(run.answer(i)["error"].get<std::string>().empty());
  }
  // The reason has to name the clip asked for, so a general failure text would not pass.
  EXPECT_NE(run.answer(4)["error"].get<std::string>().find("nothere"), std::string::npos);
}

// Each case pairs a command with a fragment its refusal must contain, so wording around the
// fragment may change without breaking the test.
TEST(RunnerProgram, RefusesBadCommandsWithAReason) {
  struct Case { const char* command; const char* reason; };
  // Some rows sit on edges. 1e999 is too large for a double and inf is not finite, so neither
  // passes as a number. The raw escape byte in the clip name must come back spelled out as \x1b,
  // which keeps control bytes out of the answer's text.
  std::vector<Case> cases = {
      {"wait", "usage"},          {"wait -5", "whole milliseconds"}, {"wait abc", "number"},
      {"tap", "usage"},           {"tap blocker", "hidden"},         {"tap nothing.here", "no clip"},
      {"key home", "back"},       {"app sleep", "usage"},            {"service ready maybe", "usage"},
      {"service close", "nothing"}, {"down 1", "usage"},             {"snapshot", "usage"},
      {"bogus", "unknown command 'bogus'"},       {"state now", "takes no arguments"},
      {"down 1 2 3", "takes 2 arguments, not 3"}, {"move 1 inf", "Y must be a number, not 'inf'"},
      {"wait 1e999", "MS must be a number"},      {"service", "usage: service ready on|off, display on|off"},
      {"service nap", "unknown service command 'nap'"},
      {"tap a\x1b[2J", "no clip 'a\\x1b[2J'"},
      {"clip ..", "bad target '..'"},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.command) + "\n";
  // A good command after all the bad ones shows that no refusal stopped the reading; it accounts
  // for the extra answer in cases.size() + 1.
  input += "state\n";
  auto run = runProgram(fixtureArgs(), input);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), cases.size() + 1);
  // One answer per command is what lets index i pair a case with its reply. If one command
  // answered twice or not at all, the size check above would end the test first.
  for (size_t i = 0; i < cases.size(); ++i) {
    auto a = run.answer(i);
    EXPECT_FALSE(a["ok"].get<bool>()) << cases[i].command;
    EXPECT_NE(a["error"].get<std::string>().find(cases[i].reason), std::string::npos)
        << cases[i].command << ": " << a["error"];
  }
  EXPECT_TRUE(run.answer(cases.size())["ok"].get<bool>());
}

TEST(RunnerProgram, TapsGoThroughHitTestingAndClipsDescribeThemselves) {
  // Seven input lines give five answers, because the comment line and the empty line produce none;
  // the indexes below count commands, not lines.
  auto run = runProgram(fixtureArgs(),
                        "# comments and blank lines answer nothing\n\n"
                        "tap btn\nclip btn\nfind button\ntap ring\nclip counter\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 5u);
  EXPECT_EQ(run.answer(0)["hit"], "btn");
  auto btn = run.answer(1);
  EXPECT_EQ(btn["symbol"], "button");
  EXPECT_EQ(btn["frames"], 2);
  EXPECT_EQ(btn["shown"], true);
  EXPECT_EQ(btn["box"][0], 100 - 1.5);  // the outline reaches past the art position
  // The search is by symbol name and returns clip paths, so "button" finds "btn". Comparing the
  // whole array also requires that nothing else matches.
  EXPECT_EQ(run.answer(2)["paths"], json::array({"btn"}));
  // The ring's box centre is its hole: nothing of the ring is there, so the tap lands on the
  // background beneath, which belongs to the root (whose path is empty).
  EXPECT_EQ(run.answer(3)["hit"], "");
}

TEST(RunnerProgram, SnapshotWritesAPng) {
  // The process id keeps test processes running side by side off each other's file. The removal
  // below makes sure a picture left by an earlier run cannot satisfy the check.
  std::string png = tempPath("fixture-snapshot-" + std::to_string(::getpid()) + ".png");
  std::filesystem::remove(png);
  auto run = runProgram(fixtureArgs(), "snapshot " + png + "\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.answer(0)["ok"].get<bool>()) << run.lines.at(0);
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  // A PNG starts with one non-letter byte and then the letters, hence the offset of 1. The buffer
  // starts zeroed, so a missing or short file gives a plain mismatch.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// A snapshot goes only into a new or a regular file: a named pipe once held the runner for
// ever, and /dev/stdout put the picture's bytes among the answers. Every refusal is an answer
// of its own, and the runner goes on.
TEST(RunnerProgram, SnapshotWritesOnlyNewOrRegularFiles) {
  namespace fs = std::filesystem;
  fs::path dir = tempPath("snapshots-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // The first path is a prefix for the odd files' names made further down; the second is a real
  // file.
  const fs::path odd = dir / "odd.png", kept = dir / "regular.png";
  // The temporary stream closes at the end of this statement, so the old text is on disk before
  // the program starts.
  std::ofstream(kept) << "an older, longer file that the picture replaces";
  struct Case {
    std::string file;
    std::string refusal;  // empty: written
  };
  // Refusals are fragments of the expected error. The last row fails for another reason than the
  // devices do: its folder "none" is not there.
  std::vector<Case> cases = {{kept.string(), ""}, {(dir / "new.png").string(), ""},
                             {"/dev/stdout", "standard streams"}, {"/proc/self/fd/0", "standard streams"},
                             {"/dev/null", "is a character device, not a regular file"},
                             {(dir / "none/x.png").string(), "could not be written"}};
  for (const auto& made : oddFiles(0)) {
    // A file over a limit is a regular file, written over; a link to itself cannot be opened.
    std::string what = made.what;
    if (what == "a file over the limit") continue;
    // The suffix is the table's size before this row is added, which makes each name unique: six
    // fixed rows come first, so the first odd file ends in "-6". The next line creates the odd
    // file at that same path.
    cases.push_back({odd.string() + "-" + std::to_string(cases.size()), what == "a link to itself" ? "could not be written" : made.said});
    made.make(cases.back().file);
  }
  std::string input;
  for (const auto& c : cases) input += "snapshot " + c.file + "\n";
  input += "state\n";
  auto run = runProgram(fixtureArgs(), input);
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), cases.size() + 1) << "every line of standard output is an answer";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].file);
    auto a = run.answer(i);
    if (cases[i].refusal.empty()) {
      EXPECT_TRUE(a["ok"].get<bool>()) << a;
      std::ifstream in(cases[i].file, std::ios::binary);
      char magic[8] = {};
      in.read(magic, 8);
      EXPECT_EQ(std::string(magic + 1, 3), "PNG");
      continue;
    }
    EXPECT_FALSE(a["ok"].get<bool>()) << a;
    EXPECT_NE(a["error"].get<std::string>().find(cases[i].refusal), std::string::npos) << a;
  }
  EXPECT_TRUE(run.answer(cases.size())["ok"].get<bool>());
  fs::remove_all(dir);
}

// A line or a target over the runner's limits is refused with a reason, without the runner
// holding it (a 40 MB dotted target once took 2 GB), and the next line is read as ever.
TEST(RunnerProgram, LinesAndTargetsOverTheLimitsAreRefused) {
  // The target grows two bytes at a time from one, so its length is the largest odd number that
  // fits. With a limit of 1024, asking for 1025 gives 1025 bytes and asking for 1024 gives 1023.
  auto dotted = [](size_t bytes) {
    std::string t = "a";
    while (t.size() + 2 <= bytes) t += ".a";
    return t;
  };
  const std::string overLong = "clip " + dotted(4u << 20), longTarget = "clip " + dotted(runnerLimits::targetBytes + 1);
  // These two checks keep the cases apart: the first line must break the line limit, and the
  // second must fit it (1025 bytes plus "clip " is 1030), so that its refusal can come from the
  // target limit alone.
  ASSERT_GT(overLong.size(), runnerLimits::lineBytes);
  ASSERT_LE(longTarget.size(), runnerLimits::lineBytes);
  auto run = runProgram(fixtureArgs(), overLong + "\n" + longTarget + "\nclip " + dotted(runnerLimits::targetBytes) + "\nstate");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 4u);
  // The reported size covers the whole line, command word included, without its line break:
  // 4194303 bytes of target and 5 of "clip " make 4194308.
  EXPECT_EQ(run.answer(0)["error"], "the line is " + std::to_string(overLong.size()) + " bytes, longer than the 8192 a command may be");
  EXPECT_NE(run.answer(1)["error"].get<std::string>().find("is longer than the 1024 bytes a target may be"), std::string::npos)
      << run.lines[1];
  EXPECT_NE(run.answer(2)["error"].get<std::string>().find("no clip"), std::string::npos) << "a target at the limit is looked for";
  EXPECT_TRUE(run.answer(3)["ok"].get<bool>()) << "a last line without a line break is read too";
}

TEST(RunnerProgram, MalformedArtStopsWithOneLineAndStatusTwo) {
  namespace fs = std::filesystem;
  fs::path dir = tempPath("badart-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The JSON itself is well formed; what fails is a child that refers to a symbol no file in the
  // folder defines.
  std::ofstream(dir / "broken.art.json") << R"({"symbols":{"fixtureRoot":{"children":[{"name":"x","symbol":"missing"}]}}})";
  auto run = runProgram("--headless --root fixtureRoot --assets " + dir.string(), "state\n");
  EXPECT_EQ(run.status, 2);
  // The art is refused before any command is answered, so the "state" on the input gets no line.
  EXPECT_TRUE(run.lines.empty());
  // The message must lead to the spot: the file, the symbol that holds the child, and the name
  // that could not be found.
  EXPECT_NE(run.errors.find("broken.art.json"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("fixtureRoot"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("missing"), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
}

TEST(RunnerProgram, HelpListsEveryCommandOfTheTable) {
  auto run = runProgram(fixtureArgs(), "help\n");
  ASSERT_EQ(run.status, 0) << run.errors;
  ASSERT_EQ(run.lines.size(), 1u);
  auto listed = run.answer(0)["commands"];
  ASSERT_EQ(listed.size(), Runner::commands().size());
  std::set<std::string> words;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    // The listing keeps the order of the command table, so the two are compared index by index.
    EXPECT_EQ(listed[i]["command"], Runner::commands()[i].usage());
    EXPECT_FALSE(listed[i]["help"].get<std::string>().empty());
    // Just the first word of the usage is kept. A usage without a space gives npos, and substr
    // then returns it whole. The set folds commands that share a first word into one entry.
    words.insert(listed[i]["command"].get<std::string>().substr(0, listed[i]["command"].get<std::string>().find(' ')));
  }
  for (const char* w : {"tap", "press", "down", "move", "up", "wait", "key", "app", "state", "events", "clip", "find",
                        "snapshot", "service", "help", "quit"})
    EXPECT_TRUE(words.count(w)) << w;
  std::string text = runnerHelpText();
  // The spaces around the usage anchor the match: it must begin at the indent and end before a
  // gap, so one usage cannot pass as the beginning of a longer one.
  for (const auto& form : Runner::commands())
    EXPECT_NE(text.find("  " + form.usage() + " "), std::string::npos) << form.usage() << " in\n" << text;
}

TEST(RunnerProgram, BadOptionsAndHelp) {
  // Asked-for help is a success on standard output, whereas a bad option value below ends with
  // status 2 and names the option on standard error.
  auto help = runProgram("--help", "");
  EXPECT_EQ(help.status, 0);
  std::string all;
  for (auto& l : help.lines) all += l + "\n";
  for (const char* opt : {"--headless", "--seed", "--store", "--assets", "--script", "--strict", "--root", "--windowed"})
    EXPECT_NE(all.find(opt), std::string::npos) << opt;
  auto bad = runProgram("--headless --seed x", "");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.errors.find("--seed"), std::string::npos);
}

}  // namespace
}  // namespace sb
