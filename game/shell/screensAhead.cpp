#include "game/shell/screensAhead.h"

#include <string>

#include "runtime/display/stage.h"
#include "game/shell/mainclass.h"

namespace sb {

namespace {

void screen(const Mainclass& shell, const char* label, FramesAhead& out) {
  int frame = shell.symbol() ? shell.symbol()->frameOfLabel(label) : 0;
  if (frame > 0 && frame != shell.currentFrame()) out.push_back({&shell, frame, {}});
}

// A clip of the level select's strip, by name, if it is shown on the stage.
bool tileShown(const Clip& from, const std::string& name) {
  for (const auto& c : from.children()) {
    if (!c->visible()) continue;
    if (c->name() == name) return !c->bounds().intersected({0, 0, Stage::width, Stage::height}).empty();
    if (tileShown(*c, name)) return true;
  }
  return false;
}

}  // namespace

void screensOneTouchAway(const Mainclass& shell, FramesAhead& out) {
  const std::string label = shell.currentLabel();
  if (label == "playPage") {
    screen(shell, "levelpage", out);
  } else if (label == "levelpage") {
    // The tiles of the open levels that the strip shows now, each a room to step into; the
    // host screen around the room last (the room covers most of it).
    bool any = false;
    for (int n = 1; n <= static_cast<int>(shell.selectCnt); ++n) {
      std::string level = "level" + std::to_string(n);
      if (!tileShown(shell, "levl" + std::to_string(n)) || !shell.stage().art().find(level)) continue;
      any = true;
      out.push_back({&shell, 1, level});
    }
    if (any) screen(shell, "addlevel", out);
  } else if (label == "escapepage") {
    screen(shell, "scorepage", out);
  } else if (label == "scorepage") {
    screen(shell, "playPage", out);
    screen(shell, "escapepage", out);
  }
}

}  // namespace sb
