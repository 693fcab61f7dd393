// The frames one touch away, as the game tells the renderer, and the pictures drawn ahead from
// them: what the title, the level select and a level's scenes name, and that once the pauses
// between frames have drawn ahead, the touch that follows makes no layer of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/framesAhead.h"
#include "game/room/roomLevel.h"
#include "tests/support/gameRun.h"

namespace sb {
namespace {

using testing::GameRun;

// The frames ahead as "label" (a frame of the shell or of the level on view) or "+symbol" (a
// clip of the symbol the touch would create).
std::vector<std::string> aheadOf(GameRun& r) {
  FramesAhead ahead;
  r.game->stage().framesAhead(ahead);
  std::vector<std::string> out;
  for (const auto& f : ahead) {
    if (!f.symbol.empty()) {
      out.push_back("+" + f.symbol);
      continue;
    }
    const Symbol* sym = f.clip->symbol();
    std::string label = sym ? sym->labelOfFrame(f.frame ? f.frame : f.clip->currentFrame()) : "";
    out.push_back(f.frame ? label : f.clip->name());
  }
  return out;
}

RoomLevel& level(GameRun& r) { return dynamic_cast<RoomLevel&>(*r.main().bgClip); }

void toLevel1(GameRun& r) {
  r.cmds({"wait 4400", "tap play_btn", "wait 500"});
  r.toLevelPage(1);
  r.cmds({"press levl1", "wait 1000"});
}

TEST(FramesAhead, TheShellsScreensNameWhatTheirButtonsOpen) {
  GameRun r("", {});
  r.cmd("wait 4400");
  EXPECT_EQ(aheadOf(r), (std::vector<std::string>{"levelpage"}));
  r.cmds({"tap play_btn", "wait 500"});
  // A first run opens the strip on levels 3 and 4, and only level 3 is open.
  EXPECT_EQ(aheadOf(r), (std::vector<std::string>{"+level3", "addlevel"}));
  r.toLevelPage(1);
  EXPECT_EQ(aheadOf(r), (std::vector<std::string>{"+level1", "+level2", "addlevel"}));
}

TEST(FramesAhead, ARoomNamesItsWayBackItsOtherViewAndWhereItsHotSpotsLead) {
  GameRun r("", {});
  toLevel1(r);
  RoomLevel& l = level(r);
  ASSERT_EQ(l.currentLabel(), "s1");
  std::vector<std::string> fromS1 = aheadOf(r);
  ASSERT_GE(fromS1.size(), 3u);
  EXPECT_EQ(fromS1[0], "s2") << "the arrow to the other view comes first";
  EXPECT_EQ(fromS1[1], "s21") << "then hit1's close-up, and the others in order";
  EXPECT_EQ(fromS1[2], "s8");
  r.cmds({"tap hit1", "wait 300"});
  ASSERT_EQ(l.currentLabel(), "s21");
  std::vector<std::string> fromS21 = aheadOf(r);
  ASSERT_FALSE(fromS21.empty());
  EXPECT_EQ(fromS21[0], "s1") << "a close-up's way back comes first";
  // With an item in hand, its panel (off the stage until selected) is named too.
  r.cmds({"tap back_btn", "wait 300", "tap next_btn", "wait 300", "tap thinks16", "wait 1000"});
  std::vector<std::string> withItem = aheadOf(r);
  EXPECT_NE(std::find(withItem.begin(), withItem.end(), "pan2_mc"), withItem.end());
}

TEST(FramesAhead, AfterThePausesHaveDrawnAheadTheNextSceneFindsItsLayersMade) {
  GameRun r("", {});
  Renderer& renderer = r.game->renderer();
  renderer.setScale(2);
  toLevel1(r);
  renderer.render(r.game->stage());
  while (renderer.drawAhead(r.game->stage(), 1000)) {
  }
  EXPECT_GT(renderer.scene().aheadStats().layers, 0u);
  std::uint64_t made = renderer.cacheStats().misses;
  r.cmds({"tap next_btn", "wait 40"});
  renderer.render(r.game->stage());
  std::uint64_t madeOnEntry = renderer.cacheStats().misses - made;
  renderer.clearCache();
  made = renderer.cacheStats().misses;
  renderer.render(r.game->stage());
  std::uint64_t madeCold = renderer.cacheStats().misses - made;
  // A prop whose code gives it another look on arrival (the tree, lit or not) is made then;
  // everything else of s2 was drawn ahead.
  EXPECT_GE(madeCold, 20u);
  EXPECT_LE(madeOnEntry, 1u) << "of " << madeCold << " layers";
}

TEST(FramesAhead, ALayerDrawnAheadIsTheOneAFrameWouldMake) {
  GameRun r("", {});
  Renderer& renderer = r.game->renderer();
  renderer.setScale(2);
  toLevel1(r);
  renderer.render(r.game->stage());
  // In short pieces: the large layers go in bands of rows.
  for (int i = 0; i < 100000 && renderer.drawAhead(r.game->stage(), 4); ++i) {
  }
  EXPECT_GT(renderer.scene().aheadStats().bands, renderer.scene().aheadStats().layers);
  r.cmds({"tap next_btn", "wait 40"});
  renderer.render(r.game->stage());
  std::vector<std::uint32_t> ahead;
  for (int y = 0; y < renderer.height(); y += 37)
    for (int x = 0; x < renderer.width(); x += 41) ahead.push_back(renderer.pixel(x, y));
  renderer.clearCache();
  renderer.render(r.game->stage());
  std::vector<std::uint32_t> cold;
  for (int y = 0; y < renderer.height(); y += 37)
    for (int x = 0; x < renderer.width(); x += 41) cold.push_back(renderer.pixel(x, y));
  EXPECT_EQ(ahead, cold);
}

}  // namespace
}  // namespace sb
