#pragma once
// Level 1: a room with two main views ("s1" and "s2") and 26 close-ups, thirty items, five
// inspection panels, four targets that take three items each and five locks.
//
// The level is its data: the engine's table of names and variants (level1Table.cpp), the
// scenes (level1Scenes.cpp), the objects, each declared once with its use, its look and its
// prop (level1Objects.cpp), the targets that take three items and the panels' closing rules
// (level1Uses.cpp), the other props (level1Props.cpp) and the locks (level1Locks.cpp),
// gathered in level1Data.cpp.
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"

namespace sb {

const LevelData& level1Data();

// The parts of the data, one file each.
RoomTable level1Table();
std::vector<SceneSettings> level1Scenes();
void level1Uses(LevelData& d);
std::vector<PropEntry> level1Props();
void level1Objects(LevelData& d);
void level1Locks(LevelData& d);
// A prop of the level with the views where it is only a picture of itself (the main views and
// the close-ups that see it beside their own pieces).
PropSettings level1Picture(const std::string& symbol);

class level1 : public RoomLevel {
 public:
  level1() : RoomLevel(level1Data()) {}
};

}  // namespace sb
