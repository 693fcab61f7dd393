// A store that is killed in the middle of saving must leave a whole file behind: the last
// save or the one before it, never a mix and never a torn half.
#include <gtest/gtest.h>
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

#include "platform/services/store.h"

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

// In the child: carry on counting from what is on disk, saving every key each time, until
// killed.
[[noreturn]] void saveForever(const std::string& path) {
  FileStore store(path, [](const std::string&) { _exit(3); });  // any complaint is a failure
  double counter = store.get("selectCnt").value_or(0);
  for (;;) {
    counter += 1;
    for (const auto& key : savedKeys()) store.set(key, counter);
    store.flush();
    if (!store.lastFlushOk()) _exit(4);
  }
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

TEST(StoreCrash, KilledMidSaveLeavesAWholeFile) {
  std::string pattern = (fs::path(::testing::TempDir()) / "snowbound-crash-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  const fs::path path = dir / "Dediz.json";

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pauseUs(0, 3000);

  auto startChild = [&] {
    pid_t pid = ::fork();
    if (pid == 0) saveForever(path.string());
    return pid;
  };
  auto killAndReap = [](pid_t pid) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
  };

  constexpr int kills = 150;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  double last = 0;
  for (int i = 0; i < kills && std::chrono::steady_clock::now() < deadline; ++i) {
    pid_t pid = startChild();
    ASSERT_GT(pid, 0) << "fork failed";
    std::this_thread::sleep_for(std::chrono::microseconds(pauseUs(random)));
    int status = killAndReap(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saver stopped by itself (exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << ")";

    double now = savedCounter(path, "after kill " + std::to_string(i));
    if (HasFailure()) break;
    EXPECT_GE(now, last) << "after kill " << i << " the file went back to an older save";
    last = now;
  }

  // Let one saver run until a save is surely on disk, so a store that never manages to save
  // cannot pass.
  pid_t pid = startChild();
  ASSERT_GT(pid, 0);
  const auto waitUntil = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  while (savedCounter(path, "while waiting") <= last && std::chrono::steady_clock::now() < waitUntil && !HasFailure())
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  killAndReap(pid);
  EXPECT_GT(savedCounter(path, "after the last kill"), last) << "no save reached the disk";

  // A torn file would have been set aside as damaged on a reopen.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".damaged"), std::string::npos) << e.path();

  fs::remove_all(dir);
}

}  // namespace
}  // namespace sb
