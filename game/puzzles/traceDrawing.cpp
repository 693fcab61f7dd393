#include "game/puzzles/traceDrawing.h"

#include <algorithm>

#include "game/host/levelHost.h"
#include "runtime/display/stage.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

int TraceSettings::checkpoints() const { return path.empty() ? 0 : *std::max_element(path.begin(), path.end()); }

void puzzleddraw::construct() {
  // A drawing the level already keeps goes on counting from where it was.
  if (const PuzzleState* before = kept(); before && !before->progress.empty()) {
    cnt = before->progress.front();
    done_ = before->solved;
  }
  keepCount();
  startfun();
  armingChanged();  // traced before, armed since: it opens now
}

void puzzleddraw::startfun() {
  child(settings_.mark).hide();
  Clip& man = child(settings_.marker);
  man.onPress(this, &puzzleddraw::click_fun);
  man.buttonMode = true;
}

bool puzzleddraw::touches(const std::string& prefix, int k) {
  Clip* other = findChild(prefix + std::to_string(k));
  return other && child(settings_.marker).hitTestObject(*other);
}

Point puzzleddraw::onSurface(Point stagePos) { return child(settings_.surface).globalToLocal(stagePos); }

void puzzleddraw::click_fun(PointerEvent& ev) {
  if (drawing_) return;
  drawing_ = true;
  Graphics& line = child(settings_.surface).graphics();
  line.lineStyle(settings_.lineWidth, settings_.lineColor);
  Point pen = onSurface(ev.stagePos);
  line.moveTo(pen.x, pen.y);
  child(settings_.mark).show();
  Clip& man = child(settings_.marker);
  man.killTweens();  // a press while it glides home takes it from where it is
  man.startFollow();
  stage().stageMove.subscribe(*this, HandlerKey::of(this, &puzzleddraw::move_fun), [this](PointerEvent& e) { move_fun(e); });
  stage().stageRelease.subscribe(*this, HandlerKey::of(this, &puzzleddraw::up_fun), [this](PointerEvent& e) { up_fun(e); });
}

void puzzleddraw::move_fun(PointerEvent& ev) {
  if (!drawing_) return;
  Point pen = onSurface(ev.stagePos);
  child(settings_.surface).graphics().lineTo(pen.x, pen.y);
  // The path's steps in order: one move may pass several where the marker touches several
  // checkpoints at once.
  for (int i = 0; i < steps(); ++i)
    if (cnt == i && touches(settings_.checkpointPrefix, settings_.path[static_cast<size_t>(i)])) cnt = i + 1;
  // A forbidden area undoes everything, armed or not, and it is tested last.
  for (int k = 1; k <= settings_.forbidden; ++k)
    if (touches(settings_.forbiddenPrefix, k)) cnt = 0;
  keepCount();
}

void puzzleddraw::up_fun(PointerEvent&) {
  if (!drawing_) return;
  drawing_ = false;
  Clip& man = child(settings_.marker);
  man.stopFollow();
  man.tween(TweenSettings().to(settings_.glideMs).toX(settings_.homeX).toY(settings_.homeY));
  child(settings_.surface).graphics().clear();
  stage().stageMove.unsubscribe(HandlerKey::of(this, &puzzleddraw::move_fun));
  stage().stageRelease.unsubscribe(HandlerKey::of(this, &puzzleddraw::up_fun));
  if (cnt != steps() || steps() == 0 || done_) return;
  if (armed(settings_.precondition)) complete();
  else notYet(*this);  // traced, and it waits for its flag
}

void puzzleddraw::armingChanged() {
  if (!drawing_ && !done_ && !completing_ && steps() > 0 && cnt == steps() && armed(settings_.precondition)) complete();
}

void puzzleddraw::complete() {
  completing_ = true;
  solvedNow();
  askAdvert(levelHost(*this), settings_.video);
  // Owned by the drawing: if its holder is left before the delay ends, nothing opens, and the
  // drawing, still traced, opens the next time it is shown.
  setTimeout(settings_.completionDelayMs, [this] { callfun(); });
}

void puzzleddraw::callfun() {
  completing_ = false;
  PuzzleLevel* level = puzzleLevel(*this);
  if (!level) return;
  done_ = true;
  keepCount();
  level->setLevelFlag(settings_.flag, true);
  if (!settings_.operation.empty()) level->runOperation(settings_.operation);
  if (!settings_.child.empty()) childAt(level->levelClip(), settings_.child).gotoAndStop(settings_.frame);
}

// ---------------------------------------------------------------- the kind

namespace {

class TraceKind : public PuzzleKindOf<TraceSettings> {
 public:
  TraceKind() : PuzzleKindOf("traces", "drawing", 5) {}

 protected:
  ClassRegistry::Factory makeFor(const TraceSettings& s) const override {
    const TraceSettings* rules = &s;
    return [rules] { return std::make_shared<puzzleddraw>(*rules); };
  }

  void checkSettings(const TraceSettings& d, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "drawing '" + className + "'";
    const Symbol* s = c.symbol("drawings", className);
    if (!s) return;
    for (const auto* name : {&d.marker, &d.surface, &d.mark}) c.child(where, *s, 1, *name);
    for (int k = 1; k <= d.checkpoints(); ++k) c.child(where, *s, 1, d.checkpointPrefix + std::to_string(k));
    for (int k : d.path)
      if (k < 1) c.fault(where, "path", "names checkpoint " + std::to_string(k));
    for (int k = 1; k <= d.forbidden; ++k) c.child(where, *s, 1, d.forbiddenPrefix + std::to_string(k));
    c.flag(where, d.precondition);
    c.flag(where, d.flag);
    c.operation(where, d.operation);
    c.send(where, d.child, d.frame);
  }

  nlohmann::ordered_json sheetOf(const TraceSettings& d, const std::string& className) const override {
    return {{"className", className},
            {"marker", d.marker},
            {"surface", d.surface},
            {"mark", d.mark},
            {"checkpointPrefix", d.checkpointPrefix},
            {"path", d.path},
            {"forbiddenPrefix", d.forbiddenPrefix},
            {"forbidden", d.forbidden},
            {"home", {d.homeX, d.homeY}},
            {"precondition", d.precondition},
            {"child", d.child}};
  }

  std::optional<PuzzleAnswer> answerOf(const TraceSettings& d) const override { return PuzzleAnswer{d.path, d.precondition}; }

  // How long after the last touch it opens what it opens.
  int settleOf(const TraceSettings& d) const override { return d.completionDelayMs; }

  // One stroke from the marker through the checkpoints in order; it opens a moment after.
  void solveWith(const TraceSettings& d, PuzzleHands& hands) const override {
    std::vector<Point> way{hands.middleOf(d.marker)};
    for (int k : d.path) way.push_back(hands.middleOf(d.checkpointPrefix + std::to_string(k)));
    hands.stroke(d.marker, way);
  }
};

const TraceKind theTraceKind;

}  // namespace

const PuzzleKind& traceKind() { return theTraceKind; }

}  // namespace sb
