// Whole files read and written only where the path holds a regular file: everything else is
// refused at once (never waited on, never read without end), with one line saying what it is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "runtime/services/regularFile.h"
#include "tests/support/oddFiles.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own process and removes it afterwards. The tests put
// something at a path in it, then call the reader, which returns a status, the bytes and a reason,
// or the opener for writing, which returns a descriptor or -1 and fills in the reason. The same
// list of odd files serves both directions, so reading and writing are held to the same refusals.
class RegularFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("regularFile-" + std::to_string(::getpid()));
    // A run that ended early may have left a folder under the same process id; removing one that
    // is not there is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(RegularFileTest, ARegularFileUpToTheLimitIsReadWhole) {
  const fs::path p = dir_ / "file";
  // The lengths are 0, 1 and exactly the limit of 1000: an empty file counts as read, and the
  // limit itself is allowed.
  for (std::string bytes : {std::string(), std::string("a"), std::string(1000, 'x')}) {
    // The unnamed stream closes at the end of this statement, so the bytes are in the file before
    // it is read.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    FileBytes got = readRegularFile(p.string(), 1000);
    EXPECT_TRUE(got.read()) << got.why;
    EXPECT_EQ(got.bytes, bytes);
  }
  // The target is relative to the link's own folder, and the file still holds the loop's last 1000
  // bytes.
  fs::create_symlink("file", dir_ / "link");
  EXPECT_EQ(readRegularFile((dir_ / "link").string(), 1000).bytes, std::string(1000, 'x')) << "a link to a regular file";
}

TEST_F(RegularFileTest, NothingAtThePathIsMissing) {
  FileBytes got = readRegularFile((dir_ / "none").string(), 10);
  EXPECT_EQ(got.status, RegularFile::Status::Missing);
  EXPECT_NE(got.why.find("No such file"), std::string::npos) << got.why;
}

TEST_F(RegularFileTest, AnythingElseIsRefusedInOneLineWithoutWaiting) {
  const fs::path p = dir_ / "odd";
  // The limit of 64 goes to both the maker and the reader, so they agree on what is too large.
  for (const auto& odd : testing::oddFiles(64)) {
    SCOPED_TRACE(odd.what);
    fs::remove_all(p);
    odd.make(p);
    FileBytes got = readRegularFile(p.string(), 64);
    EXPECT_FALSE(got.read());
    EXPECT_TRUE(got.bytes.empty());
    std::string line = got.message(p.string());
    // Searching backwards from position 0 can match only at the start, so this checks a prefix.
    EXPECT_EQ(line.rfind(p.string() + ": ", 0), 0u) << line;
    EXPECT_NE(line.find(odd.said), std::string::npos) << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
}

TEST_F(RegularFileTest, AFileIsWrittenOnlyWhenNewOrRegular) {
  const fs::path p = dir_ / "out";
  std::string why;
  // New, then a longer file emptied before it is written again.
  for (const char* text : {"first", "2"}) {
    // The old text is longer than "2", so any of it left behind would show in the comparison
    // below.
    if (std::string(text) == "2") std::ofstream(p) << "a much longer file";
    int fd = openRegularFileForWriting(p.string(), why);
    ASSERT_GE(fd, 0) << why;
    ASSERT_EQ(::write(fd, text, std::char_traits<char>::length(text)), static_cast<ssize_t>(std::char_traits<char>::length(text)));
    ::close(fd);
    std::ifstream in(p);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
  }
  for (const auto& odd : testing::oddFiles(64)) {
    std::string said = odd.said;
    if (said == "bytes, more than") continue;  // writing has no limit
    SCOPED_TRACE(odd.what);
    fs::remove_all(p);
    odd.make(p);
    EXPECT_EQ(openRegularFileForWriting(p.string(), why), -1);
    EXPECT_NE(why.find(said), std::string::npos) << why;
  }
  // The parent folders do not exist, and opening a file does not create them.
  EXPECT_EQ(openRegularFileForWriting((dir_ / "no/such/folder").string(), why), -1);
  EXPECT_NE(why.find("could not be written"), std::string::npos) << why;
}

}  // namespace
}  // namespace sb
