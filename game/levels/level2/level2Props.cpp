// Level 2's props, the item clips of its panels and the icons that show progress, each
// described by a PropSettings under the art symbol it is drawn with (the level's prefix is added
// when they are registered).
//
// The room is one view and its close-ups see their neighbours, so every prop of the room is
// itself only in its own close-up and a display twin everywhere else (the room view, and any
// close-up that shows it in the background): there it restores its look from the flags as it
// is created, shows its items as pictures until they are taken, and takes no input. The items
// lying about the room sit in holders of the same kind.
#include <set>

#include "game/levels/level2/level2.h"

namespace sb {

namespace {

PropSettings own(const char* scene) { return PropSettings().ownScenes({scene}); }

}  // namespace

std::vector<PropEntry> level2Props() {
  const Input tap = Input::Tap;
  std::vector<PropEntry> p;
  auto add = [&p](const std::string& symbol, PropSettings s) { p.push_back({symbol, std::move(s)}); };

  // ---- the room's mechanisms (those with one use each are declared as objects, level2Objects.cpp)
  // "zoom9": the tree and its five decorations s1..s5; open (2) once all five are on, the present
  // under it leading to its close-up, where items 8 and 9 lie; emptied (3) once both are out.
  // The way into the present works from the room too.
  const std::vector<std::string> finished = treeFinished();
  PropSettings tree = own("zoom9");
  for (int k = 1; k <= 5; ++k) tree.childFrameIf(1, {numbered("use", k + 1)}, numbered("s", k), 2);
  tree.frameIf(1, finished, 2)
      .hideIf(2, {"th8"}, "thing8")
      .hideIf(2, {"th9"}, "thing9")
      .frameIf(2, {"th8", "th9"}, 3)
      .link(2, "rr", "zoom11", tap, {"bg1"});
  add("tree", std::move(tree));
  // "zoom10": the tree close up, its five spots; once all are on it sends the room to "zoom9".
  PropSettings treeClose = own("zoom10");
  for (int k = 1; k <= 5; ++k) {
    const std::string spot = numbered("s", k), target = numbered("hitstobj", k + 1), flag = numbered("use", k + 1);
    treeClose.target(1, target).childFrameIf(1, {flag}, spot, 2).hideIf(1, {flag}, target);
  }
  treeClose.showSceneIf(1, finished, "zoom9");
  add("treeclose", std::move(treeClose));
  // "zoom16": the capsule machine turns (4) and drops its capsule into the tray (6).
  add("ggg", own("zoom16").frameIf(1, {"gap5"}, 6).blocker(4, true).step(4, 300, 6).blocker(6, false).setFlag(6, "gap5").pickup(6, "thing14"));
  // The toy box and the green box, opened by their locks; shut, their fronts show the locks'
  // wheels and tiles as they were left, in every view that sees them.
  add("box", own("zoom13").cellsOf(1, "s", 5, "joy2").frameIf(1, {"open2"}, 2).pickup(2, "thing12"));
  add("gbox", own("zoom19").cellsOf(1, "s", 4, "joy3").frameIf(1, {"open3"}, 2).pickup(2, "thingss17"));
  // "zoom23": the robot, a lamp per battery s1..s4; its lid opens on the five gems.
  PropSettings robot = own("zoom23");
  for (int k = 1; k <= 4; ++k) robot.childFrameIf(1, {numbered("use", k + 8)}, numbered("s", k), 2);
  robot.frameIf(1, numberedNames("use", 9, 12), 2);
  for (int n : {20, 21, 22, 23, 25}) robot.pickup(2, numbered("thing", n));
  add("green", std::move(robot));
  // "zoom25": the clock case, clock1 its face; the case door opens on the key.
  add("ripp", own("zoom25").childFrameIf(1, {"use13"}, "clock1", 2).frameIf(1, {"open4"}, 2).pickup(2, "thing24"));
  add("clockface", PropSettings().neverTwin());              // the face as the case shows it
  add("door1", own("zoom27").exit(7));  // the front door; open (7), the level ends

  // ---- the items lying about the room, each offered in its own close-up; where another
  // close-up shows one large enough to touch (the drumstick from the pegboard, the clock's case
  // and its face, the star from the door and its lock), a touch on it leads to the close-up
  // where it can be taken
  struct Lying {
    int item;
    const char* scene;
    std::set<std::string> seenFrom;
  };
  const Lying lying[] = {{1, "zoom1", {"zoom22", "zoom25", "zoom26"}}, {3, "zoom4", {"zoom27", "zoom28"}}, {4, "zoom5", {}},
                         {5, "zoom6", {}}, {6, "zoom2", {}}, {7, "zoom8", {}}, {18, "zoom22", {}}, {19, "zoom29", {}}};
  for (const auto& [n, scene, seenFrom] : lying) {
    const std::string piece = n >= 16 ? numbered("thingss", n) : numbered("thing", n);
    PropSettings hold = own(scene).pickup(1, piece);
    if (!seenFrom.empty()) hold.leadsTo(1, piece, scene, seenFrom);
    add(numbered("hold", n), std::move(hold));
  }

  // ---- the item clips of the panels (level-wide, never twins)
  // The tin of hooks: its lid twists off in three steps; the hooks lie ready (5), one lifted (6),
  // and the tin's icon shows the same, one hook fewer once one is lifted.
  add("obj2", PropSettings()
                  .opener(1, "pp", "", 2, tap)
                  .blocker(2, true)
                  .sequence(2, 5, 300)
                  .blocker(5, false)
                  .setFlag(5, "gap6")
                  .levelFrame(5, "storagedevice.stobj2", 5)
                  .advanceOn(5, "yy", tap)
                  .levelFrame(6, "storagedevice.stobj2", 6)
                  .neverTwin());
  // The card box: its lid (bb) opens on the memory match (2); solved, it shows the cards as the
  // match ended and holds the envelope (3).
  add("obj8", PropSettings().opener(1, "bb", "gap31", 2, tap).setFlag(3, "gap1").mirror(3, "s", 16, "i").pickup(3, "thing10").neverTwin());
  add("obj10", PropSettings().opener(1, "ll", "gap2", 2, tap).pickup(2, "thing11").neverTwin());  // the envelope
  // The present: its ribbon (bel) comes off and the paper opens in four steps on the coin.
  add("obj12", PropSettings()
                   .opener(1, "bel", "", 2, tap)
                   .blocker(2, true)
                   .sequence(2, 6, 300)
                   .blocker(6, false)
                   .setFlag(6, "gap3")
                   .pickup(6, "thing13")
                   .neverTwin());
  // The capsule: it twists open (kl) on the folded star and a battery.
  add("obj14", PropSettings().opener(1, "kl", "", 2, tap).setFlag(2, "gap35").pickup(2, "thing15").pickup(2, "thingss16").neverTwin());
  // The folded star: unfolded (kop) it shows four symbols.
  add("obj15", PropSettings().opener(1, "kop", "", 2, tap).setFlag(2, "gap7").levelFrame(2, "storagedevice.stobj15", 2).neverTwin());

  // ---- items whose icon shows progress
  add("item8", PropSettings().mirror(2, "s", 16, "i").neverTwin());  // the cards as the match ended
  // The capsule open: what is still inside; frame 3 settles on frame 2.
  add("item14", PropSettings().frameIf(3, {}, 2).hideIf(2, {"th15"}, "pic15").hideIf(2, {"k16"}, "pic16").neverTwin());
  return p;
}

}  // namespace sb
