// The file store against hostile files: what is at its path, how large and how nested the
// file is, which keys it holds, what its messages quote, and whose temporary files it removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/services/storeKeys.h"
#include "runtime/services/store.h"
#include "tests/support/storeFolder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string nested(std::size_t depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

// Ages a file's last change by `seconds`.
void age(const fs::path& p, long seconds) {
  struct stat info {};
  ASSERT_EQ(::stat(p.c_str(), &info), 0);
  struct timespec times[2] = {info.st_atim, info.st_mtim};
  times[0].tv_sec -= seconds;
  times[1].tv_sec -= seconds;
  ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

class StoreFile : public StoreFolder {
 protected:
  // Every message is one line that quotes little of its input.
  void expectShortLines(std::size_t most = 400) const {
    for (const auto& m : messages) {
      EXPECT_EQ(m.find_first_of("\r\n"), std::string::npos) << m;
      EXPECT_LE(m.size(), most) << m.substr(0, 600);
    }
  }
};

TEST_F(StoreFile, APathThatIsNotARegularFileIsNeitherReadNorMovedNorReplaced) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    fs::file_type type;  // what must still be at the path afterwards (the link itself, if one)
    const char* kind;
  };
  const Case cases[] = {
      // Opening a named pipe for reading waits for a writer that never comes.
      {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, fs::file_type::fifo, "named pipe"},
      // /dev/zero never ends; /dev/null must never be moved. Reached through links, so that
      // nothing outside the test's folder is at stake.
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, fs::file_type::symlink,
       "character device"},
      {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }, fs::file_type::symlink,
       "character device"},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, fs::file_type::directory, "directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    c.make(path);
    {
      FileStore store(path.string(), knownStoreKeys(), sink());
      EXPECT_EQ(store.contents(), json::object());
      ASSERT_EQ(messages.size(), 1u) << allMessages();
      EXPECT_NE(messages[0].find(c.kind), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("not a regular file"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("in memory"), std::string::npos) << messages[0];

      store.set("selectCnt", 2);
      EXPECT_EQ(store.get("selectCnt"), 2) << "the progress is kept in memory";
      store.flush();
      EXPECT_FALSE(store.lastFlushOk());
      ASSERT_EQ(messages.size(), 2u) << allMessages();
      EXPECT_NE(messages[1].find("not saved"), std::string::npos) << messages[1];
    }
    EXPECT_EQ(fs::symlink_status(path).type(), c.type);
    EXPECT_EQ(filesInDir(), std::vector<std::string>{"Dediz.json"}) << "nothing set aside, no temporary file";
    fs::remove_all(path);
  }
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(StoreFile, AFileLargerThanAStoreMayBeIsSetAsideUnread) {
  // Many keys, as valid JSON, one byte over the limit.
  std::string big = "{";
  for (int n = 0; big.size() < FileStore::maxFileBytes - 40; ++n) big += "\"k" + std::to_string(n) + "\": 1, ";
  big += "\"selectCnt\": 3}";
  big.insert(big.size() - 1, FileStore::maxFileBytes + 1 - big.size(), ' ');
  ASSERT_EQ(big.size(), FileStore::maxFileBytes + 1);
  writeFile(path, big);
  {
    FileStore store(path.string(), knownStoreKeys(), sink());
    EXPECT_EQ(store.contents(), json::object());
    ASSERT_EQ(messages.size(), 1u) << allMessages();
    EXPECT_NE(messages[0].find("larger than a store file may be"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("Dediz.json.damaged-1"), std::string::npos) << messages[0];
    store.set("selectCnt", 1);
    store.flush();
    EXPECT_TRUE(store.lastFlushOk());
  }
  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), big);
  EXPECT_EQ(json::parse(readFile(path)), (json{{"selectCnt", 1}}));

  // At the limit a file is still read.
  messages.clear();
  std::string padded = R"({"selectCnt": 5})";
  padded.insert(1, FileStore::maxFileBytes - padded.size(), ' ');
  writeFile(path, padded);
  FileStore store(path.string(), knownStoreKeys(), sink());
  EXPECT_EQ(store.get("selectCnt"), 5);
  EXPECT_TRUE(messages.empty()) << allMessages();
}

TEST_F(StoreFile, DeeplyNestedValuesAreRefusedWithoutBeingRebuilt) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the one message about it
    bool loadsTheRest;   // selectCnt survives; else the file was moved aside
  };
  const std::size_t deep = 100000;
  const Case cases[] = {
      {"under an unknown key", "{\"selectCnt\": 2, \"k\": " + nested(deep, '[', ']') + "}", "'k'", true},
      {"under a known key", "{\"selectCnt\": 2, \"gameScore1\": " + nested(deep, '[', ']') + "}",
       "key 'gameScore1' holds an array, not a number", true},
      {"objects", "{\"selectCnt\": 2, \"gameScore1\": " + [&] {
         std::string s;
         for (std::size_t i = 0; i < deep; ++i) s += "{\"a\":";
         return s + "1" + std::string(deep, '}');
       }() + "}",
       "key 'gameScore1' holds an object, not a number", true},
      {"the whole file", nested(deep, '[', ']'), "holds a JSON array, not an object", false},
      {"never closed", "{\"selectCnt\": 2, \"k\": " + std::string(deep, '['), "not valid JSON", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    writeFile(path, c.bytes);
    FileStore store(path.string(), knownStoreKeys(), sink());
    EXPECT_EQ(store.contents(), (c.loadsTheRest ? json{{"selectCnt", 2}} : json::object()));
    EXPECT_NE(allMessages().find(c.reason), std::string::npos) << allMessages().substr(0, 2000);
    EXPECT_NE(allMessages().find("Dediz.json.damaged-1"), std::string::npos) << allMessages().substr(0, 2000);
    EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), c.bytes);
    expectShortLines();
    fs::remove(dir / "Dediz.json.damaged-1");
    fs::remove(path);
  }
}

TEST_F(StoreFile, OnlyKnownKeysAreReadAndTheFileWithTheOthersIsKept) {
  const std::string original =
      R"({"selectCnt": 3, "level1": 9, "gameScore2": 40, "extra": {"deep": [1]}, "rated": 1, "timeCount8": 5})";
  writeFile(path, original);
  {
    FileStore store(path.string(), knownStoreKeys(), sink());
    EXPECT_EQ(store.contents(), (json{{"selectCnt", 3}, {"gameScore2", 40}, {"rated", 1}}));
    EXPECT_NE(allMessages().find("did not read 3 keys"), std::string::npos) << allMessages();
    for (const char* unknown : {"'level1'", "'extra'", "'timeCount8'"})
      EXPECT_NE(allMessages().find(unknown), std::string::npos) << unknown << " in\n" << allMessages();
    EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), original);
  }
  // Opened again before any save, the file is found already kept: no second copy.
  messages.clear();
  {
    FileStore store(path.string(), knownStoreKeys(), sink());
    EXPECT_NE(allMessages().find("Dediz.json.damaged-1"), std::string::npos) << allMessages();
    store.flush();
  }
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"Dediz.json", "Dediz.json.damaged-1"}));
  EXPECT_EQ(json::parse(readFile(path)), (json{{"selectCnt", 3}, {"gameScore2", 40}, {"rated", 1}}));

  // A store may be given its own keys.
  messages.clear();
  writeFile(path, R"({"selectCnt": 3, "level1": 9})");
  FileStore own(path.string(), StoreKeys{"level1"}, sink(), nullptr);
  EXPECT_EQ(own.contents(), (json{{"level1", 9}}));
}

TEST_F(StoreFile, MessagesQuoteLittleOfTheFileAndStayOnOneLine) {
  const std::string longText(5000, 'x');
  const std::string cases[] = {
      "{\"selectCnt\": \"" + longText + "\\r\\nnext line\"}",           // a long string value
      "{\"" + longText + "\": 1}",                                     // a long unknown key
      "{\"gameScore1\": 1" + std::string(5000, '0') + "}",             // a long number too large
      "{\"gameScore1\": 1e99999}",                                     // a number too large
      "{\"selectCnt\": tru" + longText + "}",                          // a long bad literal
      "{\"selectCnt\": \"" + longText,                                 // a string never closed
      std::string("{\"selectCnt\"\r\n\x01\x02\xff : 1}"),              // control bytes and junk
      "{\"selectCnt\": 1}" + std::string(3000, '\n') + "\x1b[2J",      // junk after the object
  };
  for (const auto& bytes : cases) {
    SCOPED_TRACE(bytes.substr(0, 40));
    messages.clear();
    writeFile(path, bytes);
    FileStore store(path.string(), knownStoreKeys(), sink());
    EXPECT_FALSE(messages.empty());
    expectShortLines();
    fs::remove_all(dir);
    fs::create_directory(dir);
  }

  // A path with a line break in it is quoted too.
  const fs::path odd = dir / "two\nlines";
  fs::create_directory(odd);
  writeFile(odd / "Dediz.json", "[]");
  messages.clear();
  FileStore store((odd / "Dediz.json").string(), knownStoreKeys(), sink());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("two\\nlines"), std::string::npos) << messages[0];
  expectShortLines();
}

TEST_F(StoreFile, OpeningRemovesOnlyStaleTemporaryFilesOfItsOwnPattern) {
  writeFile(path, R"({"selectCnt": 1})");
  const std::vector<std::string> kept = {
      "Dediz.json.tmp-4242-a1b2c3",   // another program's save in progress
      "Dediz.json.tmp-notes",         // not the pattern
      "Dediz.json.tmp-1-abcdefg",     // not the pattern
      "Other.json.tmp-4242-a1b2c3",   // another store's
  };
  const std::vector<std::string> stale = {"Dediz.json.tmp-4242-zz9zz9", "Dediz.json.tmp-1-000000"};
  for (const auto& name : kept) writeFile(dir / name, "{");
  for (const auto& name : stale) {
    writeFile(dir / name, "{");
    age(dir / name, FileStore::staleTempSeconds + 5);
  }
  age(dir / "Dediz.json.tmp-notes", FileStore::staleTempSeconds + 5);  // old, but not ours

  FileStore store(path.string(), knownStoreKeys(), sink());
  store.set("selectCnt", 2);
  store.flush();
  EXPECT_TRUE(store.lastFlushOk()) << allMessages();

  std::vector<std::string> expected = kept;
  expected.push_back("Dediz.json");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(filesInDir(), expected) << "the save leaves no temporary file of its own either";
  EXPECT_TRUE(messages.empty()) << allMessages();
}

TEST_F(StoreFile, TwoStoresOnOneFileSaveInTurnWithoutFailing) {
  FileStore first(path.string(), knownStoreKeys(), sink());
  FileStore second(path.string(), knownStoreKeys(), sink());
  for (int n = 1; n <= 20; ++n) {
    FileStore& store = n % 2 ? first : second;
    store.set("selectCnt", n);
    store.flush();
    ASSERT_TRUE(store.lastFlushOk()) << allMessages();
    EXPECT_EQ(json::parse(readFile(path)), (json{{"selectCnt", n}}));
  }
  EXPECT_EQ(filesInDir(), std::vector<std::string>{"Dediz.json"});
  EXPECT_TRUE(messages.empty()) << allMessages();
}

TEST_F(StoreFile, AWriteThatFailsLeavesTheOldFileAndTheUnsavedValuesLive) {
  const fs::path inner = dir / "inner";
  fs::create_directory(inner);
  const std::string original = R"({"selectCnt": 1})";
  writeFile(inner / "Dediz.json", original);
  FileStore store((inner / "Dediz.json").string(), knownStoreKeys(), sink());
  fs::rename(inner, dir / "away");  // the folder is gone: no temporary file can be made there
  store.set("selectCnt", 2);
  store.flush();

  EXPECT_FALSE(store.lastFlushOk());
  EXPECT_EQ(readFile(dir / "away" / "Dediz.json"), original);
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 1}}));
  EXPECT_EQ(store.get("selectCnt"), 2) << "the unsaved value is still live for a later flush";
  ASSERT_EQ(messages.size(), 1u) << allMessages();
  EXPECT_NE(messages[0].find("not saved, the old file is unchanged"), std::string::npos) << messages[0];

  fs::rename(dir / "away", inner);
  store.flush();
  EXPECT_TRUE(store.lastFlushOk());
  EXPECT_EQ(json::parse(readFile(inner / "Dediz.json")), (json{{"selectCnt", 2}}));
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 2}}));
}

}  // namespace
}  // namespace sb
