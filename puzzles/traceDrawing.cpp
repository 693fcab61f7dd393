#include "puzzles/traceDrawing.h"

#include <algorithm>

#include "host/levelHost.h"
#include "platform/display/stage.h"
#include "puzzles/puzzleHost.h"

namespace sb {

int TraceSpec::checkpoints() const { return path.empty() ? 0 : *std::max_element(path.begin(), path.end()); }

void puzzleddraw::construct() { startfun(); }

void puzzleddraw::startfun() {
  child(spec_.mark).hide();
  Clip& man = child(spec_.marker);
  man.onPress(this, &puzzleddraw::click_fun);
  man.buttonMode = true;
}

bool puzzleddraw::armed() {
  PuzzleLevel* level = puzzleLevel(*this);
  return level && level->levelFlag(spec_.precondition);
}

bool puzzleddraw::touches(const std::string& prefix, int k) {
  Clip* other = findChild(prefix + std::to_string(k));
  return other && child(spec_.marker).hitTestObject(*other);
}

Point puzzleddraw::onSurface(Point stagePos) { return child(spec_.surface).globalToLocal(stagePos); }

void puzzleddraw::click_fun(PointerEvent& ev) {
  if (drawing_) return;
  drawing_ = true;
  Graphics& line = child(spec_.surface).graphics();
  line.lineStyle(spec_.lineWidth, spec_.lineColor);
  Point pen = onSurface(ev.stagePos);
  line.moveTo(pen.x, pen.y);
  child(spec_.mark).show();
  Clip& man = child(spec_.marker);
  man.killTweens();  // a press while it glides home takes it from where it is
  man.startFollow();
  stage().stageMove.subscribe(*this, HandlerKey::of(this, &puzzleddraw::move_fun), [this](PointerEvent& e) { move_fun(e); });
  stage().stageRelease.subscribe(*this, HandlerKey::of(this, &puzzleddraw::up_fun), [this](PointerEvent& e) { up_fun(e); });
}

void puzzleddraw::move_fun(PointerEvent& ev) {
  if (!drawing_) return;
  Point pen = onSurface(ev.stagePos);
  child(spec_.surface).graphics().lineTo(pen.x, pen.y);
  // The path's steps in order: one move may pass several where the marker touches several
  // checkpoints at once.
  if (armed())
    for (int i = 0; i < steps(); ++i)
      if (cnt == i && touches(spec_.checkpointPrefix, spec_.path[static_cast<size_t>(i)])) cnt = i + 1;
  // A forbidden area undoes everything, armed or not, and it is tested last.
  for (int k = 1; k <= spec_.forbidden; ++k)
    if (touches(spec_.forbiddenPrefix, k)) cnt = 0;
}

void puzzleddraw::up_fun(PointerEvent&) {
  if (!drawing_) return;
  drawing_ = false;
  Clip& man = child(spec_.marker);
  man.stopFollow();
  man.tween(TweenSpec().to(spec_.glideMs).toX(spec_.homeX).toY(spec_.homeY));
  child(spec_.surface).graphics().clear();
  stage().stageMove.unsubscribe(HandlerKey::of(this, &puzzleddraw::move_fun));
  stage().stageRelease.unsubscribe(HandlerKey::of(this, &puzzleddraw::up_fun));
  if (cnt != steps() || steps() == 0 || !armed()) return;
  askAdvert(levelHost(*this), spec_.video);
  // Owned by the drawing: if its holder is left before the delay ends, nothing opens.
  setTimeout(spec_.completionDelayMs, [this] { callfun(); });
}

void puzzleddraw::callfun() {
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  level->setLevelFlag(spec_.flag, true);
  if (!spec_.operation.empty()) level->runOperation(spec_.operation);
  if (!spec_.child.empty()) childAt(level->levelClip(), spec_.child).gotoAndStop(spec_.frame);
}

}  // namespace sb
