// Each kind's next touch, read from a puzzle as a player left it (what the hints' third step
// shows): the next cell of a lock or grid, the reel showing its symbol, the tiles of the next swap
// (taking up a choice already made), the partner of a card waiting, the stroke of a drawing or
// of the dial's next zone; and nothing where no touch would do anything now.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/puzzles/cyclingLock.h"
#include "game/puzzles/memoryMatch.h"
#include "game/puzzles/needleDial.h"
#include "game/puzzles/spinningReels.h"
#include "game/puzzles/tileSwap.h"
#include "game/puzzles/toggleGrid.h"
#include "game/puzzles/traceDrawing.h"

namespace sb {
namespace {

// A puzzle as a player sees it: each part's frame (1 unless said), whether it glows, whether it
// answers a touch, and what the level keeps of the puzzle. Every part lies in a box of its own.
struct SeenPuzzle : PuzzleHands {
  std::map<std::string, int> frames;
  std::set<std::string> glowing, still;
  std::optional<PuzzleState> keeps;

  int frameOf(const std::string& part) override {
    auto it = frames.find(part);
    return it == frames.end() ? 1 : it->second;
  }
  Rect boxOf(const std::string& part) override {
    double k = static_cast<double>(std::hash<std::string>{}(part) % 997);
    return {k, 2 * k, 10, 10};
  }
  bool lit(const std::string& part) override { return glowing.count(part) > 0; }
  bool answers(const std::string& part) override { return !still.count(part); }
  const PuzzleState* kept() override { return keeps ? &*keeps : nullptr; }
  void press(const std::string&) override { ADD_FAILURE() << "the next touch is read, not made"; }
  void tap(const std::string&) override { ADD_FAILURE() << "the next touch is read, not made"; }
  void pressAt(const std::string&, double, double) override { ADD_FAILURE() << "the next touch is read, not made"; }
  void tapAt(const std::string&, double, double) override { ADD_FAILURE() << "the next touch is read, not made"; }
  void stroke(const std::string&, const std::vector<Point>&) override { ADD_FAILURE() << "the next touch is read, not made"; }
  void wait(int) override {}
  void expect(bool, const std::string&) override {}
};

Point middle(SeenPuzzle& p, const std::string& part) { return p.middleOf(part); }

struct Case {
  const char* what;
  const PuzzleKind& kind;
  const void* settings;
  std::function<void(SeenPuzzle&)> seen;
  std::optional<std::string> part;  // nothing: no touch now
  std::vector<std::string> strokeThrough{};  // the parts whose middles the stroke runs through, after its start
};

const LockSettings& lock() {
  static const LockSettings s{.variant = LockSettings::B, .cellPrefix = "n", .frames = 4, .target = {2, 3, 4}};
  return s;
}
const GridSettings& grid() {
  static const GridSettings s{.cellPrefix = "z", .target = {2, 1, 2, 1}};
  return s;
}
const ReelSettings& reels() {
  static const ReelSettings s{.cellPrefix = "z", .frames = 26, .target = {10, 15, 19}};
  return s;
}
const SwapSettings& board() {
  static const SwapSettings s{.tilePrefix = "s", .button = "r", .solution = {1, 2, 3, 4}};
  return s;
}
const TraceSettings& drawing() {
  static const TraceSettings s = [] {
    TraceSettings t;
    t.checkpointPrefix = "r";
    t.path = {1, 2, 1, 3};
    return t;
  }();
  return s;
}
const MatchSettings& match() {
  static const MatchSettings s{.cardPrefix = "s", .cards = 4, .firstFace = 2, .lastFace = 3};
  return s;
}
const DialSettings& dial() {
  static const DialSettings s = [] {
    DialSettings d;
    d.needle = "needle";
    d.tip = "tip";
    d.zones = 5;
    d.order = {{1}, {2}, {3, 4}, {5}};
    return d;
  }();
  return s;
}
// A deal of four cards: 1 and 3 show face 2, 2 and 4 face 3.
PuzzleState dealt() { return {.cells = {1, 1, 1, 1}, .progress = {2, 3, 2, 3}, .solved = false}; }

std::vector<Case> cases() {
  return {
      {"a lock: its first cell not yet right", lockKind(), &lock(), [](SeenPuzzle& p) { p.frames = {{"n1", 2}, {"n2", 1}, {"n3", 4}}; }, "n2"},
      {"a lock standing on its code", lockKind(), &lock(), [](SeenPuzzle& p) { p.frames = {{"n1", 2}, {"n2", 3}, {"n3", 4}}; }, std::nullopt},
      {"a grid: the first cell off the pattern", gridKind(), &grid(), [](SeenPuzzle& p) { p.frames = {{"z1", 2}, {"z3", 1}}; }, "z3"},
      {"reels: the one now on its symbol", reelsKind(), &reels(), [](SeenPuzzle& p) { p.frames = {{"z1", 3}, {"z2", 15}, {"z3", 7}}; }, "z2"},
      {"reels: none on its symbol yet", reelsKind(), &reels(), [](SeenPuzzle& p) { p.frames = {{"z1", 3}, {"z2", 4}, {"z3", 7}}; }, std::nullopt},
      {"reels: one held for good is passed over", reelsKind(), &reels(),
       [](SeenPuzzle& p) {
         p.frames = {{"z1", 10}, {"z2", 4}, {"z3", 19}};
         p.keeps = PuzzleState{.cells = {10, 4, 19}, .progress = {1, 0, 0}, .solved = false};
       },
       "z3"},
      {"a board: the first wrong tile", swapKind(), &board(), [](SeenPuzzle& p) { p.frames = {{"s1", 3}, {"s2", 2}, {"s3", 1}, {"s4", 4}}; }, "s1"},
      {"a board: the wrong tile chosen, its partner next", swapKind(), &board(),
       [](SeenPuzzle& p) {
         p.frames = {{"s1", 3}, {"s2", 2}, {"s3", 1}, {"s4", 4}};
         p.glowing = {"s1"};
       },
       "s3"},
      {"a board: the partner chosen, the wrong tile next", swapKind(), &board(),
       [](SeenPuzzle& p) {
         p.frames = {{"s1", 3}, {"s2", 2}, {"s3", 1}, {"s4", 4}};
         p.glowing = {"s3"};
       },
       "s1"},
      {"a board: both chosen, the swap", swapKind(), &board(),
       [](SeenPuzzle& p) {
         p.frames = {{"s1", 3}, {"s2", 2}, {"s3", 1}, {"s4", 4}};
         p.glowing = {"s1", "s3"};
       },
       "r"},
      {"a board: another tile chosen alone is let go first", swapKind(), &board(),
       [](SeenPuzzle& p) {
         p.frames = {{"s1", 3}, {"s2", 2}, {"s3", 1}, {"s4", 4}};
         p.glowing = {"s4"};
       },
       "s4"},
      {"a drawing: one stroke from the marker through the checkpoints", traceKind(), &drawing(), [](SeenPuzzle&) {}, "man",
       {"r1", "r2", "r1", "r3"}},
      {"a match not dealt yet", matchKind(), &match(), [](SeenPuzzle&) {}, std::nullopt},
      {"a match: the first card face down", matchKind(), &match(), [](SeenPuzzle& p) { p.keeps = dealt(); }, "s1"},
      {"a match: a card up alone, its partner", matchKind(), &match(),
       [](SeenPuzzle& p) {
         p.keeps = dealt();
         p.frames = {{"s2", 3}};
         p.still = {"s2"};
       },
       "s4"},
      {"a match: a wrong pair waiting to turn down", matchKind(), &match(),
       [](SeenPuzzle& p) {
         p.keeps = dealt();
         p.frames = {{"s1", 2}, {"s2", 3}};
         p.still = {"s1", "s2"};
       },
       std::nullopt},
      {"a match: a card waiting face down after a reset, its partner", matchKind(), &match(),
       [](SeenPuzzle& p) {
         p.keeps = dealt();
         p.still = {"s3"};
       },
       "s1"},
      {"a dial: the first zone", dialKind(), &dial(), [](SeenPuzzle&) {}, "needle", {"hit1"}},
      {"a dial: the zone after those taken", dialKind(), &dial(),
       [](SeenPuzzle& p) { p.keeps = PuzzleState{.cells = {}, .progress = {1, 2, 4}, .solved = false}; }, "needle", {"hit3"}},
  };
}

TEST(NextTouch, EachKindReadsItsNextTouchFromThePuzzleAsItStands) {
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.what);
    SeenPuzzle p;
    c.seen(p);
    std::optional<PuzzleTouch> t = c.kind.nextTouch(c.settings, p);
    ASSERT_EQ(t.has_value(), c.part.has_value());
    if (!t) continue;
    EXPECT_EQ(t->part, *c.part);
    if (c.strokeThrough.empty()) {
      EXPECT_TRUE(t->stroke.empty());
      continue;
    }
    // A stroke begins where its part is held (the marker, the needle's tip) and runs through the
    // middles of the parts, in order.
    ASSERT_EQ(t->stroke.size(), c.strokeThrough.size() + 1);
    for (size_t k = 0; k < c.strokeThrough.size(); ++k) {
      Point want = middle(p, c.strokeThrough[k]);
      EXPECT_EQ(t->stroke[k + 1].x, want.x) << c.strokeThrough[k];
      EXPECT_EQ(t->stroke[k + 1].y, want.y) << c.strokeThrough[k];
    }
  }
}

}  // namespace
}  // namespace sb
