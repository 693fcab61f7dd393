#pragma once
// A level's names as one JSON sheet, for the art generators: the scene labels, hit zones and
// where they lead, the level-wide children, the strip, the panels, the props with the children
// and frames they use, the locks and the grids. The art reads these names rather than typing
// them again, so the two cannot drift apart.
#include <nlohmann/json.hpp>

#include "game/room/levelData.h"

namespace sb {

nlohmann::ordered_json levelSheet(const LevelData& data);

}  // namespace sb
