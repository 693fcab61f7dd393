// Level 3 played by looking alone: a piece seen from another close-up leads, at a touch, to where
// it works, and the two locks' far views show their cells as they were left.
#include "tests/levels/level3Walk.h"

namespace sb {
namespace {

using namespace sb::testing;

// With an item selected or without, a touch on the picture lands in the piece's own close-up.
TEST(Level3Pictures, APieceSeenFromAnotherCloseUpLeadsToWhereItWorks) {
  struct Seen {
    const char* from;
    const char* picture;
    const char* to;
  };
  for (bool selected : {false, true})
    for (const Seen& s : {Seen{"s20", "balloon.body", "s8"}, Seen{"s15", "balloon.body", "s8"}, Seen{"s26", "balloon.body", "s8"},
                          Seen{"s26", "teddy.musicbox", "s20"}, Seen{"s15", "teddy.musicbox", "s20"},
                          Seen{"s8", "teddy.musicbox", "s20"}, Seen{"s25", "cupboard.plate", "s18"},
                          Seen{"s27", "cupboard.plate", "s18"}}) {
      SCOPED_TRACE(std::string(s.from) + " " + s.picture + (selected ? ", an item selected" : ""));
      Level3Run r;
      r.enterLevel();
      if (selected) {
        r.run(level3Way::boxes);
        r.go("bg1");
        r.select(2);
      }
      r.go(s.from);
      r.tap(s.picture);
      EXPECT_EQ(r.scene(), s.to);
    }
}

// Set part of the way, the number lock's wheels and the symbol lock's tiles show as they were
// left on their boxes, in the boxes' own close-ups and in the room.
TEST(Level3Locks, TheBoxesShowTheirLocksCellsAsTheyWereLeftInEveryViewOfThem) {
  Level3Run r;
  r.enterLevel();
  r.go("s5");
  r.wait(300);
  r.press(r.lockPath("puzzleb1") + ".z2");
  r.press(r.lockPath("puzzleb1") + ".z2");
  r.go("s18");
  r.wait(300);
  r.press(r.lockPath("puzzleb2") + ".z4");
  for (const char* view : {"s4", "bg1"}) {
    r.go(view);
    EXPECT_EQ(r.frameOf("ripbox.cell1"), 1) << view;
    EXPECT_EQ(r.frameOf("ripbox.cell2"), 3) << view;
  }
  for (const char* view : {"s15", "bg1", "s25"}) {
    r.go(view);
    EXPECT_EQ(r.frameOf("cupboard.cell4"), 2) << view;
    EXPECT_EQ(r.frameOf("cupboard.cell1"), 1) << view;
  }
}

}  // namespace
}  // namespace sb
