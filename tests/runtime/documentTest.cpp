// Documents: one text kept between runs apart from the store. In a file it is read whole, only
// from a regular file of bounded size, replaced whole, removed, and set aside under a name of
// its own (never over another); what cannot be done is said, and nothing is lost. (What a POSIX
// file system holds, pipes and file ages, leaves these tests out of the web build, whose page
// keeps its documents in localStorage.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <filesystem>
#include <fstream>

#include "runtime/services/document.h"
#include "tests/support/storeFolder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class FileDocumentTest : public StoreFolder {
 protected:
  std::string file() const { return (dir / "saved.json").string(); }
  std::string textOf(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(FileDocumentTest, HoldsNothingUntilWrittenThenItsTextWholeUntilRemoved) {
  FileDocument doc(file(), sink());
  Document::Reading r = doc.read();
  EXPECT_FALSE(r.text);
  EXPECT_EQ(r.fault, "");
  ASSERT_TRUE(doc.write("{\"a\":1}"));
  EXPECT_EQ(doc.read().text, "{\"a\":1}");
  ASSERT_TRUE(doc.write("b"));
  EXPECT_EQ(doc.read().text, "b") << "replaced whole, not written over in place";
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"saved.json"})) << "no temporary file is left";
  doc.remove();
  EXPECT_FALSE(doc.read().text);
  doc.remove();  // removing nothing is no fault
  EXPECT_EQ(allMessages(), "");
  EXPECT_EQ(doc.name(), "file '" + file() + "'");
}

TEST_F(FileDocumentTest, SetAsideTakesTheFirstFreeDamagedNameAndNeverOneTaken) {
  FileDocument doc(file(), sink());
  std::ofstream(file() + ".damaged-1") << "older";
  doc.write("bad");
  std::string why;
  auto aside = doc.setAside(why);
  ASSERT_TRUE(aside) << why;
  EXPECT_EQ(*aside, file() + ".damaged-2");
  EXPECT_EQ(textOf(*aside), "bad");
  EXPECT_EQ(textOf(file() + ".damaged-1"), "older");
  EXPECT_FALSE(doc.read().text);
  EXPECT_FALSE(doc.setAside(why)) << "nothing left to set aside";
}

TEST_F(FileDocumentTest, ReadsNoMoreThanItsLimit) {
  std::ofstream(file(), std::ios::binary) << std::string(FileDocument::maxBytes + 1, 'x');
  FileDocument doc(file(), sink());
  Document::Reading r = doc.read();
  EXPECT_FALSE(r.text);
  EXPECT_EQ(r.fault, "is 1048577 bytes, more than the 1048576 it may hold");
}

TEST_F(FileDocumentTest, AFolderAtItsPathIsNoTextAndIsNeitherMovedNorWrittenOver) {
  fs::create_directory(file());
  FileDocument doc(file(), sink());
  EXPECT_EQ(doc.read().fault, "is a directory, not a regular file");
  std::string why;
  EXPECT_FALSE(doc.setAside(why));
  EXPECT_NE(why, "");
  EXPECT_FALSE(doc.write("text"));
  EXPECT_TRUE(fs::is_directory(file()));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("file '" + file() + "' not written, the old one is unchanged: ", 0), 0u) << messages[0];
}

TEST_F(FileDocumentTest, ANamedPipeAtItsPathIsNeverOpened) {
  ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
  FileDocument doc(file(), sink());
  EXPECT_EQ(doc.read().fault, "is a named pipe, not a regular file") << "and the read did not wait for a writer";
}

TEST_F(FileDocumentTest, TheTemporaryFilesOfSavesCutOffLongAgoAreClearedAway) {
  const std::string old = file() + ".tmp-123-abcdef", recent = file() + ".tmp-124-ghijkl", other = file() + ".tmp-x";
  for (const auto& p : {old, recent, other}) std::ofstream(p) << "part";
  struct utimbuf longAgo {};
  longAgo.actime = longAgo.modtime = ::time(nullptr) - FileDocument::staleTempSeconds - 10;
  ASSERT_EQ(::utime(old.c_str(), &longAgo), 0);
  FileDocument doc(file(), sink());
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(fs::exists(recent)) << "perhaps another program's save in progress";
  EXPECT_TRUE(fs::exists(other)) << "not a name of ours";
}

TEST(MemoryDocument, KeepsItsTextAndWhatWasSetAside) {
  MemoryDocument doc;
  EXPECT_FALSE(doc.read().text);
  doc.write("one");
  doc.write("two");
  EXPECT_EQ(doc.read().text, "two");
  EXPECT_EQ(doc.writes(), 2u);
  std::string why;
  EXPECT_TRUE(doc.setAside(why));
  EXPECT_FALSE(doc.read().text);
  EXPECT_EQ(doc.setAsideTexts(), std::vector<std::string>{"two"});
}

}  // namespace
}  // namespace sb
