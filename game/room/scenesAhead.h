#pragma once
// The scenes one touch from the one on view in a running level, for the renderer to draw
// ahead, most likely first: the way back (a close-up's parent), the main view's other view,
// the scenes its hit zones and its links lead to, and the panels of the items in hand.
#include "runtime/display/framesAhead.h"

namespace sb {

class RoomLevel;

void scenesOneTouchAway(RoomLevel& level, FramesAhead& out);

}  // namespace sb
