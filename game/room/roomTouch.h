#pragma once
// What touching a clip of a level does, as the level's data and the engine wire it: take an
// item (or a piece of the counted one), use the selected item on a shared target, run one of
// the level's operations (a use, a slot of a multi-part target, an opener), open a prop or
// step it on, lead to another scene, select an item in the strip, close a panel; or a puzzle,
// which takes touches of its own. Read from the data for a clip as a view shows it (its
// prop's frame, whether that prop is a picture there), so it answers for the scene on view and
// for one that is only worked out alike.
#include <string>

#include "game/room/sceneLook.h"

namespace sb {

struct Touch {
  enum Kind { None, Pickup, Piece, Target, Operation, Opener, Advance, Link, Hit, Back, ViewButton, Icon, Close, Puzzle };
  Kind kind = None;
  int number = 0;       // the item (Pickup, Icon), the piece (Piece), M (Target), the zone (Hit)
  std::string name{};     // the operation (Operation), the flag it sets (Opener: "" for none), the panel (Close)
  std::string scene{};    // where it leads (Link, Hit, ViewButton)
  int toFrame = 0;      // the frame its prop shows next (Opener, Advance)
  int prop = -1;        // the prop it opens or steps on (Opener, Advance)
};

Touch touchOf(const RoomMap& map, const ViewLook& look, int node);

// The whole number after a prefix in a name ("hit12" after "hit" is 12), or -1.
int numberAfter(const std::string& name, const std::string& prefix);

// The scene's settings in the level's data, or null.
const SceneSettings* sceneSettings(const LevelData& data, const std::string& label);

}  // namespace sb
