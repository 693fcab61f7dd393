// A store that is killed in the middle of saving must leave a whole file behind: the last
// save or the one before it, never a mix and never a torn half. Two programs saving to one
// store at once must both succeed, whole save by whole save.
#include <gtest/gtest.h>
#include <errno.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "game/services/storeKeys.h"
#include "runtime/services/store.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string>& savedKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k{"selectCnt"};
    for (int i = 1; i <= 7; ++i) k.push_back("gameScore" + std::to_string(i));
    for (int i = 1; i <= 7; ++i) k.push_back("timeCount" + std::to_string(i));
    return k;
  }();
  return keys;
}

// In the child: open the store, say so on `ready` (if given), then carry on counting from what
// is on disk, saving every key each time, until killed. Any complaint of the store ends the
// child with status 3, a failed save with 4.
[[noreturn]] void saveForever(const std::string& path, int ready) {
  FileStore store(path, knownStoreKeys(), [](const std::string&) { _exit(3); });
  if (ready >= 0 && ::write(ready, "r", 1) != 1) _exit(5);
  double counter = store.get("selectCnt").value_or(0);
  for (;;) {
    counter += 1;
    for (const auto& key : savedKeys()) store.set(key, counter);
    store.flush();
    if (!store.lastFlushOk()) _exit(4);
  }
}

pid_t startSaver(const fs::path& path) {
  pid_t pid = ::fork();
  if (pid == 0) saveForever(path.string(), -1);
  return pid;
}

// Starts a saver and returns once it has opened the store (or has ended).
pid_t startSaverAndWait(const fs::path& path) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(ready[0]);
    saveForever(path.string(), ready[1]);
  }
  ::close(ready[1]);
  char byte = 0;
  while (pid > 0 && ::read(ready[0], &byte, 1) < 0 && errno == EINTR) {}
  ::close(ready[0]);
  return pid;
}

// Kills a saver and waits for it; fails the test unless the kill is what ended it.
void killSaver(pid_t pid, const std::string& when) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << when << ": the saver stopped by itself with status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1)
      << " (3: the store complained, 4: a save failed)";
}

// What the file holds now: 0 for no file, else the one counter all keys share. Fails the
// test for anything else.
double savedCounter(const fs::path& path, const std::string& when) {
  if (!fs::exists(path)) return 0;
  std::ifstream in(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(in), {}};
  nlohmann::json doc = nlohmann::json::parse(bytes, nullptr, false);
  EXPECT_TRUE(doc.is_object()) << when << ": torn file:\n" << bytes;
  if (!doc.is_object()) return -1;
  EXPECT_EQ(doc.size(), savedKeys().size()) << when << ":\n" << bytes;
  double counter = doc.value("selectCnt", -1.0);
  EXPECT_GE(counter, 1) << when << ":\n" << bytes;
  for (const auto& key : savedKeys()) {
    EXPECT_TRUE(doc.contains(key) && doc[key].is_number() && doc[key].get<double>() == counter)
        << when << ": key " << key << " does not match selectCnt:\n" << bytes;
  }
  return counter;
}

// A torn file would have been set aside as damaged on a reopen.
void expectNothingSetAside(const fs::path& dir) {
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos) << e.path();
}

class StoreCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    // A kill can tear a save at any step; what survives a kill is the write protocol's doing
    // (a whole temporary file renamed over the old one), whatever the disk. On a memory file
    // system no step waits for a disk, so the kills spread over all the steps instead of
    // falling nearly all into the syncs; the syncs themselves matter only for a power cut.
    std::error_code error;
    const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::path(::testing::TempDir());
    std::string pattern = (base / "snowbound-crash-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  const unsigned seed = std::random_device{}();
  std::mt19937 random{seed};
  fs::path dir;
};

// A saver is started and killed after a random pause, then started again from what it left.
// Most pauses are counted from the moment the saver has opened the store, so that the kills
// land anywhere in its saves, however long a start takes (it takes longest under the
// sanitizers); one in ten is counted from the start, so that some land while it opens.
TEST_F(StoreCrash, AThousandKillsMidSaveEachLeaveAWholeFile) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr int kills = 1000;
  const fs::path path = dir / "Dediz.json";
  std::uniform_int_distribution<int> pauseUs(0, 1000);
  std::uniform_int_distribution<int> oneInTen(0, 9);
  double last = 0;
  for (int i = 0; i < kills && !HasFailure(); ++i) {
    pid_t pid = oneInTen(random) == 0 ? startSaver(path) : startSaverAndWait(path);
    ASSERT_GT(pid, 0) << "fork failed";
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
    const std::string when = "after kill " + std::to_string(i);
    killSaver(pid, when);
    double now = savedCounter(path, when);
    EXPECT_GE(now, last) << when << " the file went back to an older save";
    last = now;
  }

  // Let one saver run until a save is surely on disk, so a store that never manages to save
  // cannot pass.
  pid_t pid = startSaver(path);
  ASSERT_GT(pid, 0);
  const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (savedCounter(path, "while waiting") <= last && std::chrono::steady_clock::now() < waitUntil && !HasFailure())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  killSaver(pid, "after the last kill");
  EXPECT_GT(savedCounter(path, "after the last kill"), last) << "no save reached the disk";
  expectNothingSetAside(dir);
}

// Two programs on one store, each killed and started again at random moments while the other
// saves: every save of both succeeds (a start never removes the other's temporary file, and
// the two never share one), and the file is always one whole save of one of them.
TEST_F(StoreCrash, TwoProgramsSavingToOneStoreAtOnceBothSucceed) {
  SCOPED_TRACE("seed " + std::to_string(seed));
  constexpr int restarts = 300;
  const fs::path path = dir / "Dediz.json";
  pid_t savers[2] = {startSaver(path), startSaver(path)};
  ASSERT_GT(savers[0], 0);
  ASSERT_GT(savers[1], 0);
  std::uniform_int_distribution<int> pick(0, 1);
  std::uniform_int_distribution<int> pauseUs(0, 1000);

  for (int i = 0; i < restarts && !HasFailure(); ++i) {
    pid_t& saver = savers[pick(random)];
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
    const std::string when = "restart " + std::to_string(i);
    killSaver(saver, when);
    savedCounter(path, when);
    saver = startSaver(path);
    ASSERT_GT(saver, 0) << "fork failed";
  }
  for (pid_t saver : savers) killSaver(saver, "at the end");
  EXPECT_GE(savedCounter(path, "at the end"), 1) << "no save reached the disk";
  expectNothingSetAside(dir);
}

}  // namespace
}  // namespace sb
