#pragma once
// Level 4: the last room, the hall by the front door, shown as one main view ("bg1") and ten
// close-ups, with fourteen items, five inspection panels and two puzzles (the trace drawing in
// the rose board and the five-cell lock in the little colour box). Its way out leads to the
// escape screen.
//
// The level is its data, built on what it shares with level 3 (game/levels/common34): the
// room's table (level4Table.cpp), the scenes (level4Scenes.cpp), the pieces with one use each,
// declared once with their use, look and prop (level4Objects.cpp), the two targets filled part
// by part and the panels' closing rules (level4Uses.cpp), the other props (level4Props.cpp) and
// the puzzles (level4Puzzles.cpp), gathered in level4Data.cpp.
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"

namespace sb {

const LevelData& level4Data();

RoomTable level4Table();
std::vector<SceneSettings> level4Scenes();
void level4Uses(LevelData& d);
void level4Objects(LevelData& d);
std::vector<PropEntry> level4Props();
void level4Puzzles(LevelData& d);

class level4 : public RoomLevel {
 public:
  level4() : RoomLevel(level4Data()) {}
};

}  // namespace sb
