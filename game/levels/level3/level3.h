#pragma once
// Level 3: a playroom under the roof, shown as one main view ("bg1") and twenty close-ups,
// with twelve items, four inspection panels and five puzzles (three cycling-cell locks, the
// spinning reels and the tile-swap board).
//
// The level is its data, built on what it shares with level 4 (game/levels/common34): the room's
// table (level3Table.cpp), the scenes (level3Scenes.cpp), the room's pieces, each declared once
// with its use, its looks and its prop (level3Objects.cpp), the panels' closing rules
// (level3Uses.cpp), the other props (level3Props.cpp) and the puzzles (level3Puzzles.cpp),
// gathered in level3Data.cpp.
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"

namespace sb {

const LevelData& level3Data();

RoomTable level3Table();
std::vector<SceneSettings> level3Scenes();
void level3Uses(LevelData& d);
void level3Objects(LevelData& d);
std::vector<PropEntry> level3Props();
void level3Puzzles(LevelData& d);

class level3 : public RoomLevel {
 public:
  level3() : RoomLevel(level3Data()) {}
};

}  // namespace sb
