// A document in the browser's localStorage, played by a map: its text one entry under its key,
// replaced whole, removed, set aside under KEY.damaged-N (never over another entry), and a write
// the storage refuses reported with the old text kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/web/storageDocument.h"

namespace sb {
namespace {

// Each document() is a new object on the same map and key, so the state that lasts between them is
// in the entries. The callback holds this struct's address, so the struct must outlive the
// documents.
struct Page {
  MapStorage storage;
  std::vector<std::string> messages;
  StorageDocument document() {
    return StorageDocument(storage, "Dediz.resume", [this](const std::string& m) { messages.push_back(m); });
  }
};

TEST(StorageDocument, IsOneEntryReplacedWholeAndRemoved) {
  Page p;
  // This key also begins with "Dediz" but is not the document's, so it must survive both the write
  // and the removal.
  p.storage.entries = {{"Dediz:selectCnt", "4"}};
  StorageDocument doc = p.document();
  EXPECT_FALSE(doc.read().text);
  EXPECT_TRUE(doc.write("{\"version\":1}"));
  EXPECT_EQ(p.storage.entries.at("Dediz.resume"), "{\"version\":1}");
  EXPECT_EQ(doc.read().text, "{\"version\":1}");
  doc.remove();
  EXPECT_FALSE(doc.read().text);
  EXPECT_EQ(p.storage.entries, (std::map<std::string, std::string>{{"Dediz:selectCnt", "4"}})) << "the store is left alone";
  EXPECT_EQ(doc.name(), "localStorage key 'Dediz.resume'");
}

TEST(StorageDocument, AnEntryLargerThanAFileOfItMayBeIsNoText) {
  Page p;
  // One byte over the limit: 1048576 + 1 = 1048577, the two sizes named in the fault below. The
  // entry exists, so the fault is what tells this case from a missing one.
  p.storage.entries = {{"Dediz.resume", std::string(FileDocument::maxBytes + 1, 'x')}};
  Document::Reading r = p.document().read();
  EXPECT_FALSE(r.text);
  EXPECT_EQ(r.fault, "is 1048577 bytes, more than the 1048576 it may hold");
}

TEST(StorageDocument, SetAsideTakesTheFirstFreeDamagedKey) {
  Page p;
  p.storage.entries = {{"Dediz.resume", "bad"}, {"Dediz.resume.damaged-1", "older"}};
  StorageDocument doc = p.document();
  std::string why;
  // The result is the key the text went to, here damaged-2 because damaged-1 is taken. When it is
  // empty, the reason is in why.
  auto aside = doc.setAside(why);
  ASSERT_TRUE(aside) << why;
  EXPECT_EQ(*aside, "Dediz.resume.damaged-2");
  EXPECT_EQ(p.storage.entries.at("Dediz.resume.damaged-2"), "bad");
  EXPECT_EQ(p.storage.entries.at("Dediz.resume.damaged-1"), "older");
  // Setting aside is a move: the document's own key is free again afterwards.
  EXPECT_FALSE(p.storage.entries.count("Dediz.resume"));
}

TEST(StorageDocument, AFullStorageKeepsTheOldTextAndSaysSo) {
  Page p;
  p.storage.entries = {{"Dediz.resume", "old"}};
  // The refusal stays on for the whole test, so it meets both the write and the copy that
  // setAside() needs.
  p.storage.refuseWrites = true;
  StorageDocument doc = p.document();
  EXPECT_FALSE(doc.write("new"));
  EXPECT_EQ(doc.read().text, "old");
  EXPECT_EQ(p.messages, (std::vector<std::string>{"localStorage key 'Dediz.resume' not written, the old one is unchanged: the storage is full"}));
  std::string why;
  // The old text may be removed only once its copy is stored; removing it first would lose "old"
  // here.
  EXPECT_FALSE(doc.setAside(why)) << "nowhere to put it: it stays where it is";
  EXPECT_EQ(doc.read().text, "old");
}

}  // namespace
}  // namespace sb
