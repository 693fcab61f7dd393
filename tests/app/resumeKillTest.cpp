// The headless program killed (SIGKILL) at random moments while it plays level 1's walkthrough,
// and started again on the same files each time: the record it leaves is always one the game
// really wrote (a state the level rested in on the way, read whole), never a mix of two and
// never torn, or there is none; every restart that finds a record resumes exactly that state
// and plays on from there; no run crashes or complains. Killed often enough, the walkthrough
// still reaches the exit, which removes the record.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "tests/levels/level1Walk.h"
#include "tests/support/gameFolder.h"

extern char** environ;

namespace sb {
namespace {

using namespace sb::testing;
using Clock = std::chrono::steady_clock;

// Kills per run: enough to land in every kind of moment many times; fewer under the sanitizers,
// whose program runs several times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int killsWanted = 120;
#else
constexpr int killsWanted = 500;
#endif

// The state of a record as compared: all of it but the clock, which depends on when the
// program was started.
std::string stateOf(const std::string& recordText) {
  nlohmann::json record = nlohmann::json::parse(recordText, nullptr, false);
  if (record.is_discarded() || !record.contains("state")) return "";
  nlohmann::json state = record["state"];
  state.erase("clockSeconds");
  return state.dump();
}

// The walkthrough as the runner's commands that act (touches, waits, keys), played at a
// player's pace (a moment after each touch), and the records the game wrote as it went: each
// state, and the command after which it was first there.
struct Reference {
  std::vector<std::string> commands;
  std::map<std::string, size_t> writtenAfter;  // state -> command index
  std::map<std::string, nlohmann::json> records;
};

Reference playLevel1InProcess() {
  Reference ref;
  Level1Run r;
  auto& record = dynamic_cast<MemoryDocument&>(r.game->headless().resume());
  std::string last;
  auto note = [&](const std::string& line) {
    ref.commands.push_back(line);
    auto text = record.read().text;
    if (!text || *text == last) return;
    last = *text;
    std::string state = stateOf(*text);
    if (!ref.writtenAfter.count(state)) {
      ref.writtenAfter[state] = ref.commands.size() - 1;
      ref.records[state] = nlohmann::json::parse(*text)["state"];
    }
  };
  r.afterCommand = [&](const std::string& line) {
    const std::string verb = line.substr(0, line.find(' '));
    static const std::set<std::string> acting{"tap", "press", "down", "move", "up", "wait", "key", "app"};
    if (!acting.count(verb)) return;
    note(line);
    if (verb == "tap" || verb == "press" || verb == "up") {
      r.runner->execute("wait 300");
      note("wait 300");
    }
  };
  r.enterLevel();
  for (const Steps* s : level1Order()) r.run(*s);
  r.wait(6000);  // the door, the score, the banner, the level select
  r.afterCommand = nullptr;
  EXPECT_EQ(r.screen(), "levelpage");
  return ref;
}

// One run of the program on the game's files with a script, killed after `killAfter` (or left
// to finish when that is none).
struct ProgramEnd {
  bool killed = false;
  int exitStatus = -1;  // when it ended by itself
  std::vector<std::string> answers;
  std::string errors;
};

ProgramEnd runUntilKilled(const GameFolder& files, const std::vector<std::string>& script, std::optional<Clock::duration> killAfter) {
  const std::string scriptPath = (files.dir / "script.txt").string(), out = (files.dir / "out.txt").string(),
                    err = (files.dir / "err.txt").string();
  {
    std::ofstream s(scriptPath);
    for (const auto& l : script) s << l << '\n';
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> args{SNOWBOUND_BINARY, "--headless", "--assets", SNOWBOUND_DATA_DIR, "--store", files.store,
                                "--script", scriptPath};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ProgramEnd run;
  if (spawned != 0) {
    ADD_FAILURE() << "could not start " << argv[0];
    return run;
  }
  if (killAfter) {
    std::this_thread::sleep_for(*killAfter);
    ::kill(pid, SIGKILL);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (WIFSIGNALED(status) && !run.killed) ADD_FAILURE() << "the program died of signal " << WTERMSIG(status);
  if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
  std::ifstream o(out);
  for (std::string line; std::getline(o, line);) run.answers.push_back(line);
  run.errors = GameFolder::textOf(err).value_or("");
  return run;
}

// From the title into level 1 as a player goes, then the state: what a restart shows first.
const std::vector<std::string> enterLevel1{"wait 4400", "tap play_btn", "press nextlevel", "wait 1000",
                                           "press levl1", "wait 100", "state"};

// What the runner shows of a level against the state a record holds.
void expectShows(const nlohmann::json& level, const nlohmann::json& saved) {
  ASSERT_TRUE(level.is_object());
  EXPECT_EQ(level["label"], saved["scene"]);
  EXPECT_EQ(level["strip"]["slots"], saved["slots"]);
  EXPECT_EQ(level["strip"]["page"], saved["page"]);
  EXPECT_EQ(level["backStack"], saved["backStack"]);
  EXPECT_EQ(level["panel"].is_null() ? "" : level["panel"].get<std::string>(), saved["panel"]);
  for (const auto& [name, value] : level["flags"].items()) EXPECT_EQ(value, saved["flags"][name]) << name;
}

TEST(ResumeKill, EveryRestartResumesAStateTheGameHadOrStartsClean) {
  const Reference ref = playLevel1InProcess();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_GT(ref.writtenAfter.size(), 50u);
  // The files in memory where the system has such a folder: a kill leaves the files as they
  // were written either way, and the program's syncs then cost nothing.
  std::error_code noShm;
  GameFolder files(std::filesystem::is_directory("/dev/shm", noShm) && ::access("/dev/shm", W_OK) == 0 ? "/dev/shm"
                                                                                                       : ::testing::TempDir());

  // How long a whole walkthrough takes the program, to kill it anywhere within one.
  std::vector<std::string> whole = ref.commands;
  Clock::time_point start = Clock::now();
  ProgramEnd full = runUntilKilled(files, whole, std::nullopt);
  const auto wholeRun = Clock::now() - start;
  ASSERT_EQ(full.exitStatus, 0) << full.errors;
  EXPECT_FALSE(files.recordText()) << "the walkthrough's end removed the record";
  std::filesystem::remove(files.store);  // each chain of kills starts from a first run
  // ... and how long the program takes to start and come back into the level.
  start = Clock::now();
  runUntilKilled(files, enterLevel1, std::nullopt);
  const auto startUp = Clock::now() - start;
  std::filesystem::remove(files.store);
  std::filesystem::remove(files.record);  // the level it left as its input ended

  // A moment within what is left of the walkthrough after `from` of its commands.
  std::mt19937 random(20241);
  auto momentWithin = [&](size_t from) {
    double left = static_cast<double>(ref.commands.size() - from) / static_cast<double>(ref.commands.size());
    auto span = std::chrono::duration_cast<std::chrono::microseconds>(startUp + wholeRun * left).count();
    return std::chrono::microseconds(std::uniform_int_distribution<long>(0, span)(random));
  };
  int kills = 0, resumes = 0, finished = 0, fresh = 0;
  while (kills < killsWanted) {
    SCOPED_TRACE("kill " + std::to_string(kills));
    auto text = files.recordText();
    std::vector<std::string> script;
    std::optional<nlohmann::json> expected;
    std::string startedOn = "a fresh level";
    size_t from = 0;
    if (!text) {
      script = whole;
      ++fresh;
    } else {
      std::string state = stateOf(*text);
      auto at = ref.writtenAfter.find(state);
      ASSERT_NE(at, ref.writtenAfter.end()) << "the record holds a state the game never wrote:\n" << *text;
      from = at->second + 1;
      script = enterLevel1;
      script.insert(script.end(), ref.commands.begin() + static_cast<long>(from), ref.commands.end());
      expected = ref.records.at(state);
      startedOn = "the record written after command " + std::to_string(at->second) + " (" + ref.commands[at->second] + ")";
      ++resumes;
    }
    ProgramEnd run = runUntilKilled(files, script, momentWithin(from));
    EXPECT_EQ(run.errors, "") << "the program complained in a run started on " << startedOn;
    for (size_t i = 0; i < run.answers.size(); ++i) {
      const std::string& line = run.answers[i];
      nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
      if (answer.is_discarded() && run.killed && i + 1 == run.answers.size()) break;  // cut off by the kill
      ASSERT_FALSE(answer.is_discarded()) << line;
      EXPECT_TRUE(answer.value("ok", false)) << line << "\nin a run started on " << startedOn << ", answer " << i;
      // The first state a resumed run shows is the record's.
      if (expected && answer.contains("level")) {
        expectShows(answer["level"], *expected);
        expected.reset();
      }
    }
    if (run.killed) ++kills;
    else {
      ASSERT_EQ(run.exitStatus, 0);
      ++finished;
      EXPECT_FALSE(files.recordText()) << "a finished walkthrough leaves no record";
    }
    if (HasFatalFailure() || ::testing::Test::HasFailure()) break;
  }
  std::cout << kills << " kills, " << resumes << " runs resumed, " << fresh << " started afresh, " << finished
            << " reached the exit; a whole walkthrough takes "
            << std::chrono::duration_cast<std::chrono::milliseconds>(wholeRun).count() << " ms\n";
  EXPECT_GT(resumes, kills / 2);
  for (const auto& entry : std::filesystem::directory_iterator(files.dir))
    EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << "no record was ever refused";
}

}  // namespace
}  // namespace sb
