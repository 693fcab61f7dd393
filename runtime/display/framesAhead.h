#pragma once
// What a touch may show next, as the program on the stage knows it: a frame of a clip on the
// display (a scene a link leads to, the screen a button opens, a panel that slides in from off
// the stage), or a frame of a symbol that a touch would add inside a clip (a room the program
// creates when it is chosen). The renderer draws their pictures ahead in idle time, so that the
// frame after the touch finds them ready; the runtime knows nothing of what they are.
#include <string>
#include <vector>

namespace sb {

class Clip;

struct FrameAhead {
  // The clip that would show the frame, or, with a symbol, the clip a new clip of the symbol
  // would join at its origin.
  const Clip* clip = nullptr;
  int frame = 0;       // 0: the clip's current frame (the symbol's first)
  std::string symbol;  // a new clip of this symbol; empty for the clip's own frame
  bool operator==(const FrameAhead&) const = default;
};

using FramesAhead = std::vector<FrameAhead>;

}  // namespace sb
