#pragma once
// What the walkthroughs of levels 3 and 4 share: their rooms end the same way, through the door
// of close-up "s31" that opens onto its wall "s30" (levels/common34).
#include <string>

#include "tests/support/roomDriver.h"

namespace sb::testing {

// The key has gone into the door, the blocker is up: the door opens in four steps of 300 ms and
// hands over to its wall, where it stands open and the room closes: no back button, no way into
// the door's close-up (the wall's control `wallLink`), no options, the blocker still up.
inline void expectTheDoorOpensOntoItsWall(RoomDriver& r, const std::string& wallLink) {
  EXPECT_TRUE(r.visible("stop_mc"));
  r.wait(1199);
  EXPECT_EQ(r.scene(), "s31");
  EXPECT_TRUE(r.visible("options"));
  r.wait(1);
  EXPECT_EQ(r.scene(), "s30");
  EXPECT_EQ(r.frameOf("escapeway"), 6);
  EXPECT_FALSE(r.visible("backbtn"));
  EXPECT_FALSE(r.visible(wallLink));
  EXPECT_FALSE(r.visible("options"));
  EXPECT_TRUE(r.visible("stop_mc"));
}

}  // namespace sb::testing
