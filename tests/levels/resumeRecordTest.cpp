// The record of a level in progress, as the game keeps it while level 1 is played: written
// after the touches that change the level (a burst of them once), not for a touch that changes
// nothing, not while a timed step runs, at once when the game goes to the back or closes;
// removed when the player leaves through the options panel or enters another level, kept
// when the game is closed from the exit dialog. And a record that cannot be used: refused with
// one line naming the file and the fault, set aside, and the game goes on as if there were none.
#include <filesystem>

#include "game/shell/resumeKeeper.h"
#include "tests/levels/level1Walk.h"
#include "tests/levels/level2Walk.h"
#include "tests/support/gameFolder.h"

namespace sb {
namespace {

using namespace sb::testing;

// Level 1 entered in a game whose record stays in memory, with the writes counted.
struct InLevel1 : ::testing::Test {
  Level1Run r;
  void SetUp() override {
    r.enterLevel();
    ASSERT_FALSE(HasFatalFailure());
  }
  MemoryDocument& record() { return dynamic_cast<MemoryDocument&>(r.game->headless().resume()); }
  nlohmann::json recorded() {
    auto text = record().read().text;
    return text ? nlohmann::json::parse(*text) : nlohmann::json();
  }
  void settle() { r.wait(ResumeKeeper::checkDelayMs + 100); }
};

TEST_F(InLevel1, APickupIsWrittenAMomentLaterAndABurstOfTouchesOnce) {
  EXPECT_EQ(record().writes(), 0u) << "nothing is written before the player has changed anything";
  r.fetch(16);
  EXPECT_EQ(record().writes(), 0u);
  settle();
  ASSERT_EQ(record().writes(), 1u);
  EXPECT_EQ(recorded()["level"], 1);
  EXPECT_EQ(recorded()["state"]["slots"][0], 16);
  EXPECT_EQ(recorded()["state"]["scene"], r.scene());

  // Three touches on the strip's item and the panel it opens, at one moment: one write.
  r.cmds({"tap obj16", "tap close2_mc", "tap obj16"});
  settle();
  EXPECT_EQ(record().writes(), 2u);
  EXPECT_EQ(recorded()["state"]["panel"], "pan2_mc");

  // A touch that changes nothing writes nothing, however long the clock runs.
  r.cmd("tap close2_mc");
  settle();
  EXPECT_EQ(record().writes(), 3u);
  r.cmd("down 5 5");
  r.cmd("up 5 5");
  r.wait(3000);
  EXPECT_EQ(record().writes(), 3u);
}

TEST_F(InLevel1, ATimedStepIsWrittenWhenItHasEnded) {
  playBefore(r, level1Order(), level1Way::balloon);
  ASSERT_FALSE(HasFatalFailure());
  settle();
  const size_t before = record().writes();
  r.use(6, "balon_mc");  // the balloon rises for 1.5 s, then the view follows it up
  r.wait(1000);
  EXPECT_EQ(record().writes(), before) << "not while the balloon rises";
  EXPECT_NE(recorded()["state"]["scene"], "ss27");
  r.wait(700);
  EXPECT_EQ(r.scene(), "ss27");
  EXPECT_EQ(record().writes(), before + 1);
  EXPECT_EQ(recorded()["state"]["scene"], "ss27");
}

TEST_F(InLevel1, GoingToTheBackOrClosingWritesAtOnceWithTheClock) {
  r.wait(3000);
  r.cmd("app deactivate");
  ASSERT_EQ(record().writes(), 1u) << "a level entered is in progress";
  EXPECT_EQ(recorded()["state"]["clockSeconds"], 3);
  r.cmd("app deactivate");
  EXPECT_EQ(record().writes(), 1u) << "nothing new to write";
  r.cmd("app activate");
  r.wait(2000);
  r.game->headless().lifecycle().close();
  EXPECT_EQ(record().writes(), 2u);
  EXPECT_EQ(recorded()["state"]["clockSeconds"], 5);
}

TEST_F(InLevel1, LeavingThroughTheOptionsPanelRemovesTheRecord) {
  for (const char* button : {"menuBtn", "levelSelectBtn"}) {
    SCOPED_TRACE(button);
    r.fetch(16);
    settle();
    ASSERT_TRUE(record().read().text);
    r.cmd("tap options");
    r.wait(600);
    r.cmd(std::string("tap ") + button);
    EXPECT_FALSE(record().read().text);
    r.cmd("wait 1000");
    if (r.screen() == "playPage") r.tap("play_btn");
    r.enterFromTheLevelSelect();  // level 1 afresh
    EXPECT_TRUE(r.held().empty());
  }
}

TEST_F(InLevel1, TheExitDialogsYesKeepsTheRecordForTheNextRun) {
  r.fetch(16);
  r.cmd("key back");
  r.press("yes_btn");
  r.game->headless().lifecycle().close();
  auto text = record().read().text;
  ASSERT_TRUE(text);
  EXPECT_EQ(nlohmann::json::parse(*text)["state"]["slots"][0], 16);
}

// ---------------------------------------------------------------- on files

TEST(ResumeRecord, EnteringAnotherLevelGivesUpTheOneInProgress) {
  GameFolder files;
  {
    Level1Run first(files.store);
    first.enterLevel();
    first.fetch(16);
    first.cmd("app deactivate");
    ASSERT_TRUE(files.recordText());
  }
  Level2Run next(files.store);
  next.enterLevel();
  EXPECT_FALSE(files.recordText()) << "entering level 2 discarded level 1's record";
  next.fetch(1);
  next.wait(500);
  auto text = files.recordText();
  ASSERT_TRUE(text);
  EXPECT_EQ(nlohmann::json::parse(*text)["level"], 2);
}

// A record of level 1 as the game writes it: item 16 in hand, in the main view "s2".
std::string goodRecord() {
  static const std::string text = [] {
    GameFolder files;
    Level1Run r(files.store);
    r.enterLevel();
    r.fetch(16);
    r.cmd("app deactivate");
    return files.recordText().value_or("");
  }();
  return text;
}

std::string edited(const std::function<void(nlohmann::ordered_json&)>& edit) {
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(goodRecord());
  edit(j);
  return j.dump();
}

struct Refusal {
  std::string name;
  std::string record;
  std::string fault;  // what the line says after naming the file
};
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RefusedRecord : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedRecord, IsReportedInOneLineSetAsideAndTheGameStartsWithout) {
  const Refusal& c = GetParam();
  GameFolder files;
  files.writeRecord(c.record);
  Level1Run r(files.store);
  r.cmd("wait 4400");  // read as the title shows
  std::vector<std::string> lines;
  for (const auto& l : r.logged)
    if (l.find("resume record") != std::string::npos) lines.push_back(l);
  ASSERT_EQ(lines.size(), 1u);
  const std::string expected = "resume record file '" + files.record + "' " + c.fault + "; moved it to '" + files.record +
                               ".damaged-1' and started without it";
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[0].find('\n'), std::string::npos);
  EXPECT_EQ(GameFolder::textOf(files.record + ".damaged-1"), c.record) << "nothing of it is lost";
  EXPECT_FALSE(files.recordText());

  // As if there were none: no mark, and level 1 starts afresh.
  r.tap("play_btn");
  r.toLevelPage(1);
  EXPECT_FALSE(r.clip("levl1.resume_mc")["visible"].get<bool>());
  r.enterFromTheLevelSelect();
  EXPECT_TRUE(r.held().empty());
}

std::string nameOf(const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRecord,
    ::testing::Values(
        Refusal{"Empty", "", "is empty"},
        Refusal{"CutOff", goodRecord().substr(0, 40),
                "is not valid JSON (it ends too soon, after 40 bytes)"},
        Refusal{"NotJson", "version 1, level 1", "is not valid JSON (the fault is at byte 1 of 18)"},
        Refusal{"NotAnObject", "[1, 2]", "is not a JSON object"},
        Refusal{"ForeignVersion", edited([](auto& j) { j["version"] = 2; }),
                "is of format version 2; this game reads version 1"},
        Refusal{"NoVersion", edited([](auto& j) { j.erase("version"); }), "has no format version"},
        Refusal{"NoSuchLevel", edited([](auto& j) { j["level"] = 6; }), "names level 6, which the game does not have"},
        Refusal{"LevelOutOfRange", edited([](auto& j) { j["level"] = 99; }),
                "names no level (\"level\" must be a whole number from 1 to 7)"},
        Refusal{"NoState", edited([](auto& j) { j.erase("state"); }), "holds no level state"},
        Refusal{"UndeclaredFlag", edited([](auto& j) { j["state"]["flags"]["zz9"] = true; }),
                "level 1: flag 'zz9' is not one the level declares"},
        Refusal{"ItemInHandAndInTheRoom", edited([](auto& j) { j["state"]["flags"]["temp16"] = false; }),
                "level 1: item 16 is in slot 1 and still lies in the room (flag 'temp16' is false)"},
        Refusal{"ItemInTwoSlots", edited([](auto& j) { j["state"]["slots"][1] = 16; }), "level 1: item 16 is in two slots"},
        Refusal{"NoSuchScene", edited([](auto& j) { j["state"]["scene"] = "s99"; }),
                "level 1: scene 's99' is none of the level's scenes"},
        Refusal{"NoSuchSceneOnTheWayBack", edited([](auto& j) { j["state"]["backStack"] = {"s1", "roof"}; }),
                "level 1: the way back holds 'roof', none of the level's scenes"},
        Refusal{"NoSuchPanel", edited([](auto& j) { j["state"]["panel"] = "pan9_mc"; }),
                "level 1: panel 'pan9_mc' is none of the level's panels"},
        Refusal{"PanelOpenWithoutItsFlag", edited([](auto& j) { j["state"]["panel"] = "pan2_mc"; }),
                "level 1: panel 'pan2_mc' is open, and flag 'p5' says none is"},
        Refusal{"NoSuchPuzzle", edited([](auto& j) { j["state"]["puzzles"]["joy1"] = {{"cells", {1}}, {"progress", nlohmann::json::array()}, {"solved", false}}; }),
                "level 1: puzzle 'joy1' is none of the level's puzzles"},
        Refusal{"KeptFrameOfNoClip", edited([](auto& j) { j["state"]["looks"]["invantory.obj99"] = 2; }),
                "level 1: the kept frame of 'invantory.obj99' names no clip of the level"},
        Refusal{"KeptFrameBeyondTheClip", edited([](auto& j) { j["state"]["looks"]["invantory.obj16"] = 99; }),
                "level 1: the kept frame of 'invantory.obj16' is 99, of its 2"},
        Refusal{"ANameWithALineBreak", edited([](auto& j) { j["state"]["scene"] = "s1\nforged line"; }),
                "level 1: scene 's1\\nforged line' is none of the level's scenes"}),
    nameOf);

TEST(ResumeRecord, ARecordThatCannotBeSetAsideIsLeftAloneAndNothingIsWrittenOverIt) {
  GameFolder files;
  std::filesystem::create_directory(files.record);
  Level1Run r(files.store);
  r.cmd("wait 4400");
  std::vector<std::string> lines;
  for (const auto& l : r.logged)
    if (l.find("resume record") != std::string::npos) lines.push_back(l);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("resume record file '" + files.record + "' is a directory, not a regular file; it could not be moved aside (", 0), 0u)
      << lines[0];
  EXPECT_NE(lines[0].find("no level in progress is kept this time"), std::string::npos) << lines[0];
  r.tap("play_btn");
  r.enterFromTheLevelSelect();
  r.fetch(16);
  r.cmd("app deactivate");
  r.game->headless().lifecycle().close();
  EXPECT_TRUE(std::filesystem::is_directory(files.record));
}

}  // namespace
}  // namespace sb
