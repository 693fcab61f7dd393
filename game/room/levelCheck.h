#pragma once
// A level's data held against its art before the level runs: every name the data uses must be
// placed where the data says (scene labels, hit zones and links on their views, the children
// each scene and prop names on their frames, panels with their close buttons, the strip with
// its markers and icons), every frame sent to must exist, every item number must be one of the
// level's, every flag and operation named must be declared, and every lock's and reel's code must fit its
// cells. Each fault is one line naming the level, where (scene, prop, lock ...), the name and
// what is wrong.
#include <string>
#include <vector>

#include "game/room/levelData.h"
#include "runtime/art/artLibrary.h"

namespace sb {

class RoomLevel;

// `level` is a fresh instance of the level's class (never shown), which knows the flags and
// operations it declares; it is only asked about them.
std::vector<std::string> checkLevel(const LevelData& data, RoomLevel& level, const ArtLibrary& art);

}  // namespace sb
