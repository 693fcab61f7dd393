#pragma once
// Level 2: the toy workshop, one main view ("bg1") and 23 close-ups, a battery pack counted on
// its icon, eight inspection panels, two locks, a memory match and a needle dial.
//
// The level is its data: the engine's table of names and variants (level2Table.cpp), the
// scenes (level2Scenes.cpp), the mechanisms with one use each, declared once with their use,
// look and prop (level2Objects.cpp), the other uses (level2Uses.cpp), the other props and the
// panels' item clips (level2Props.cpp) and the puzzles (level2Puzzles.cpp), gathered in
// level2Data.cpp.
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"

namespace sb {

const LevelData& level2Data();

// The parts of the data, one file each.
RoomTable level2Table();
std::vector<SceneSettings> level2Scenes();
void level2Uses(LevelData& d);
void level2Objects(LevelData& d);
std::vector<PropEntry> level2Props();
void level2Puzzles(LevelData& d);

class level2 : public RoomLevel {
 public:
  level2() : RoomLevel(level2Data()) {}
};

// The tree finished: its five decorations on (use2..use6), the hooks' tin opened (gap6).
inline std::vector<std::string> treeFinished() { return joined<std::string>({numberedNames("use", 2, 6), {"gap6"}}); }

}  // namespace sb
