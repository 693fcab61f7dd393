/*
 * Reads the state of a puzzle's parts, looking each one up again on every call, so a part that is
 * not found gives a neutral answer.
 */
#include "game/puzzles/clipHands.h"

#include "game/puzzles/puzzleHost.h"

namespace sb {

int ClipHands::frameOf(const std::string& part) {
  Clip* c = findAt(puzzle_, part);
  return c ? c->currentFrame() : 0;
}

Rect ClipHands::boxOf(const std::string& part) {
  Clip* c = findAt(puzzle_, part);
  return c ? c->bounds() : Rect{};
}

// False means either no such part or no glow set; the glow's own value is not examined.
bool ClipHands::lit(const std::string& part) {
  Clip* c = findAt(puzzle_, part);
  return c && c->glow().has_value();
}

bool ClipHands::answers(const std::string& part) {
  Clip* c = findAt(puzzle_, part);
  return c && c->reactsToPointer();
}

}  // namespace sb
