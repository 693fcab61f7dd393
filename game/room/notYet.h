#pragma once
// 'Not yet': what the room shows when a touch meets something that cannot take it yet (a gate
// still closed, a puzzle not armed, a reel stopped on the wrong symbol): the thing touched gives
// a short shake and comes back to rest where it was. It changes nothing of the level's state.
//
// Every 'not yet' of the engine and its puzzles comes here, through RoomLevel::notYet.
#include <memory>
#include <vector>

#include "runtime/display/clip.h"

namespace sb {

class NotYet {
 public:
  static constexpr double shakePx = 7;  // how far it moves each way
  static constexpr double passMs = 55;  // one move out or back
  // The clip shakes; a clip still shaking starts again from where it rests.
  void shake(Clip& c);
  bool shaking(const Clip& c);

 private:
  struct Shaking {
    std::weak_ptr<Clip> clip;
    double restX = 0;
    std::shared_ptr<bool> over;  // set as its shake ends
  };
  Shaking* find(const Clip& c);
  std::vector<Shaking> shaking_;
};

}  // namespace sb
