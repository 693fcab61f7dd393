// The store in a browser's localStorage, played by a map: the game's keys one entry each, a
// damaged value set aside and reported, refused writes kept for the next save, another tab's
// saves seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/web/localStore.h"

namespace sb {
namespace {

// The map outlives every store opened on it, so one test can open several stores in turn or at
// once and see what each left in the entries. The message callback holds this struct's address, so
// the struct must stay in place while a store made by open() is in use.
struct Storage {
  MapStorage storage;
  std::vector<std::string> messages;
  LocalStore open() {
    return LocalStore(storage, "Dediz", [this](const std::string& m) { messages.push_back(m); });
  }
};

TEST(LocalStore, KeysAreEntriesUnderTheStoresName) {
  Storage s;
  // Just the first two keys begin with "Dediz:" and belong to the store. The bare "Dediz" lacks
  // the colon, and the others have another name before it, so contents() must show none of them.
  s.storage.entries = {{"Dediz:selectCnt", "4"}, {"Dediz:gameScore1", "41666"}, {"other:selectCnt", "9"},
                       {"Dediz", "7"}, {"rating:launches", "2"}};
  LocalStore store = s.open();
  EXPECT_EQ(store.get("selectCnt"), 4);
  EXPECT_EQ(store.get("gameScore1"), 41666);
  EXPECT_EQ(store.contents(), (nlohmann::json{{"gameScore1", 41666}, {"selectCnt", 4}}));
  EXPECT_TRUE(s.messages.empty());
}

TEST(LocalStore, FlushWritesWhatChangedAndReadsBackTheSame) {
  Storage s;
  {
    // The inner block ends this store before the next one opens, so the values read back below can
    // come only from the entries.
    LocalStore store = s.open();
    store.set("timeCount1", 120);
    store.set("gameScore1", 41666);
    store.set("fraction", 0.1);
    EXPECT_TRUE(s.storage.entries.empty()) << "nothing is written before a flush";
    store.flush();
    EXPECT_TRUE(store.lastFlushOk());
  }
  EXPECT_EQ(s.storage.entries.at("Dediz:timeCount1"), "120");
  EXPECT_EQ(s.storage.entries.at("Dediz:fraction"), "0.1");
  LocalStore again = s.open();
  EXPECT_EQ(again.get("fraction"), 0.1);
  EXPECT_EQ(again.get("gameScore1"), 41666);
}

TEST(LocalStore, ADamagedValueIsSetAsideUnderTheFirstFreeNameAndReported) {
  Storage s;
  // Name 1 is already taken for this key, so "oops" has to go under damaged-2, with "older" left
  // as it was. Both names lack the "Dediz:" beginning, so a value set aside is not read as a game
  // value.
  s.storage.entries = {{"Dediz:gameScore2", "oops"}, {"Dediz.damaged-1:gameScore2", "older"}, {"Dediz:selectCnt", "3"}};
  LocalStore store = s.open();
  EXPECT_FALSE(store.has("gameScore2"));
  EXPECT_EQ(store.get("selectCnt"), 3);
  EXPECT_EQ(s.storage.entries.count("Dediz:gameScore2"), 0u);
  EXPECT_EQ(s.storage.entries.at("Dediz.damaged-1:gameScore2"), "older");
  EXPECT_EQ(s.storage.entries.at("Dediz.damaged-2:gameScore2"), "oops");
  ASSERT_EQ(s.messages.size(), 1u);
  EXPECT_NE(s.messages[0].find("gameScore2"), std::string::npos);
  EXPECT_NE(s.messages[0].find("Dediz.damaged-2:gameScore2"), std::string::npos);
  // The game's own value takes the key's place again.
  store.set("gameScore2", 25000);
  store.flush();
  EXPECT_EQ(s.storage.entries.at("Dediz:gameScore2"), "25000");
}

TEST(LocalStore, ADamagedValueThatCannotBeSetAsideIsNeverWrittenOver) {
  Storage s;
  s.storage.entries = {{"Dediz:gameScore1", "{broken"}};
  s.storage.refuseWrites = true;
  LocalStore store = s.open();
  // Writes work again before the flush, so it is the store's own refusal that keeps "{broken" in
  // place, not the storage's. The only copy of the damaged text would be lost if 5 were written
  // here.
  s.storage.refuseWrites = false;
  store.set("gameScore1", 5);
  store.flush();
  EXPECT_EQ(s.storage.entries.at("Dediz:gameScore1"), "{broken");
  EXPECT_FALSE(store.lastFlushOk());
  // One message cannot cover both events: the two are counted over the opening and the flush
  // together.
  EXPECT_EQ(s.messages.size(), 2u);
}

TEST(LocalStore, ARefusedWriteIsReportedAndKeptForTheNextFlush) {
  Storage s;
  LocalStore store = s.open();
  store.set("selectCnt", 4);
  s.storage.refuseWrites = true;
  store.flush();
  EXPECT_FALSE(store.lastFlushOk());
  EXPECT_EQ(store.get("selectCnt"), 4);
  // get() answers with the unsaved 4, while contents() shows only what the storage holds, which is
  // still nothing.
  EXPECT_EQ(store.contents(), nlohmann::json::object());
  ASSERT_EQ(s.messages.size(), 1u);
  EXPECT_NE(s.messages[0].find("selectCnt"), std::string::npos);
  // No second set() follows: the flush must still have the refused 4 pending and write it by
  // itself.
  s.storage.refuseWrites = false;
  store.flush();
  EXPECT_TRUE(store.lastFlushOk());
  EXPECT_EQ(s.storage.entries.at("Dediz:selectCnt"), "4");
}

TEST(LocalStore, AnotherTabsSaveIsSeenUnlessThisTabHasItsOwnUnsaved) {
  Storage s;
  LocalStore store = s.open();
  // Both stores share one map, as two tabs share localStorage, and both are open before either
  // saves. A copy of the entries taken at opening would miss the 41666 saved below.
  LocalStore other = s.open();
  other.set("gameScore1", 41666);
  other.flush();
  EXPECT_EQ(store.get("gameScore1"), 41666) << "read when the game asks, so the first save wins across tabs";
  store.set("timeCount1", 100);
  // The storage now holds 120 while this store has 100 pending, and its own pending value wins in
  // get().
  other.set("timeCount1", 120);
  other.flush();
  EXPECT_EQ(store.get("timeCount1"), 100) << "this tab's own set is live until it saves";
}

TEST(LocalStore, NumbersAsText) {
  // The comparison is exact, so the text needs enough digits to give back the same double, even
  // for 1.0 / 3.
  for (double v : {0.0, 3.0, 41666.0, 2147483647.0, 0.1, -2.5, 1e-7, 1.0 / 3})
    EXPECT_EQ(LocalStore::parseNumber(LocalStore::numberText(v)), v) << v;
  EXPECT_EQ(LocalStore::numberText(41666), "41666");
  // C's strtod would accept several of these, such as "inf", "0x10" and " 1", and would stop at
  // the comma in "1,5". 1e999 is beyond the range of a double.
  for (const char* bad : {"", "abc", "1e999", "inf", "nan", "NaN", "0x10", " 1", "1 ", "1,5", "--1"})
    EXPECT_EQ(LocalStore::parseNumber(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace sb
