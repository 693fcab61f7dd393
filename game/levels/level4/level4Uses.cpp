// Level 4's two targets filled part by part (the carousel's three places and the snowman's two
// sticks), and what each panel's icon shows as the panel closes (the pieces with one use each
// are level4Objects.cpp's).
#include "game/levels/common34/room34.h"
#include "game/levels/level4/level4.h"

namespace sb {

namespace {
// One part of a target filled part by part: the part shows itself filled and nothing else
// happens, until the use that fills the last part shows the blocker and asks for an advert
// at once; 300 ms later the whole target shows its last look (which lifts the blocker), if
// it is on view.
UseSettings partOf(int item, int target, const std::string& scene, const std::string& flag, const std::string& part,
               const std::string& whole, std::vector<std::string> parts) {
  UseSettings u = use34(item, target, scene, flag, whole + "." + part, false, false);
  u.rule.then = [whole, parts](Clip& targetClip) {
    RoomLevel* level = RoomLevel::levelOf(targetClip);
    if (!level) return;
    level->partDone({.parts = parts,
                     .delayMs = step34,
                     .atOnce =
                         [level] {
                           level->showBlocker();
                           level->askAdvert();
                         },
                     .complete =
                         [level, whole] {
                           if (Clip* c = level->find(whole)) c->gotoAndStop(2);
                         }});
  };
  return u;
}
}  // namespace

void level4Uses(LevelData& d) {
  const std::vector<std::string> carousel{"use6", "use7", "use8"}, snowman{"use3", "use4"};
  d.sharedUses = {
      partOf(11, 3, "s26", "use3", "stick1", "toys", snowman),              // the twig arm
      partOf(12, 4, "s26", "use4", "stick2", "toys", snowman),              // the broom arm
      partOf(7, 6, "s19", "use6", "h", "merry", carousel),                  // the horse
      partOf(8, 7, "s19", "use7", "i", "merry", carousel),                  // the reindeer
      partOf(9, 8, "s19", "use8", "aa", "merry", carousel),                 // the swan
  };

  // A panel's icon shows what was done inside; once the item's contents are taken it goes, once.
  // An icon comes back only while its item is in hand (the engine keeps it so), which matters
  // for the folded sheet: the drawing lets it go 200 ms after it is solved, open panel or not.
  d.closeRules = {
      // the bauble, opened on the crayon
      {.item = 2, .when = {"ph1"}, .iconFrame = 7, .releaseWhen = {"n3", "!a3"}, .releaseFlag = "a3"},
      // the box of chocolates, opened on the little key
      {.item = 4, .when = {"ph2"}, .iconFrame = 4, .releaseWhen = {"n5", "!a5"}, .releaseFlag = "a5"},
      // the sheet, unfolded on the drawing's path
      {.item = 6, .when = {"ph3"}, .iconFrame = 2},
      // the colour box: shut again while its lock is unsolved, open once solved
      {.item = 14, .when = {"opencolor"}, .iconFrame = 2, .releaseWhen = {"n10", "!a10"}, .send = "panel4_mc.colorbox",
       .sendFrame = 3, .releaseFlag = "a10"},
      {.item = 14, .when = {"ph4"}, .iconFrame = 1, .send = "panel4_mc.colorbox", .sendFrame = 1},
      // the sack: it goes once both sticks are out; until then its icon shows the one left
      {.item = 10, .when = {"n11", "n12"}, .releaseWhen = {"!a11"}, .releaseFlag = "a11"},
      {.item = 10, .iconFrame = 2},
  };
}

}  // namespace sb
