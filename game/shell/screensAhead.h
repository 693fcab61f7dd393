#pragma once
// The screens one touch from the one on view, for the renderer to draw ahead: the title's Play
// opens the level select; there an open level's tile opens the level host with that level's
// first scene in it; the escape screen's next button opens the score page, whose buttons lead
// back to the title and to the escape screen.
#include "runtime/display/framesAhead.h"

namespace sb {

class Mainclass;

void screensOneTouchAway(const Mainclass& shell, FramesAhead& out);

}  // namespace sb
