// The two ends of a level: its start, run by its first scene on every entry, and its completion,
// from the exit prop's last frame to the shell's next screen.
#include "game/host/levelHost.h"
#include "game/room/feedback.h"
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"

namespace sb {

void RoomLevel::start() {
  if (table_.everyStartClearsHighlights) fillnull();
  if (host_) host_->setCover(false);
  if (closed()) {
    child(table_.backButton.name).hide();
    for (const auto& name : table_.exitShows) child(name).show();
  } else {
    for (const auto& name : table_.everyStartHides) child(name).hide();
  }
  everyStart();
  if (engineFlag(engine_.started)) {
    prepareView();  // a level restored from a state that had started
    return;         // the clock and the strip start once per level
  }
  setEngineFlag(engine_.started, true);
  if (host_) host_->startClock(table_.number);
  dealPuzzles();
  if (table_.firstStartClearsHighlights) fillnull();
  if (table_.clearsSelection) clearSelection();
  for (const auto& name : table_.firstStartHides) child(name).hide();
  if (table_.startArrowOpacity) {
    for (const auto* cover : {&table_.nextCover, &table_.prevCover}) strip().child(*cover).show();
    for (const auto* arrow : {&table_.nextArrow, &table_.prevArrow}) strip().child(*arrow).setAlpha(*table_.startArrowOpacity);
  }
  prepareView();
}

// Puzzles whose deal shows before they are first on view are dealt now, once per level.
void RoomLevel::dealPuzzles() {
  if (!data_ || !hasStage()) return;
  for (const auto& p : data_->puzzles) {
    if (puzzleState(p.className)) continue;
    if (auto dealt = p.dealtAtStart(stage().random)) setPuzzleState(p.className, std::move(*dealt));
  }
}

// The exit prop's last frame: the way back and the options close, the room stops taking input,
// and the exit prop itself hands over to the completion after a pause.
void RoomLevel::exitReached(Clip& exitProp) {
  if (engineFlag(engine_.ending)) return;  // the level ends and scores once
  setEngineFlag(engine_.ending, true);
  if (table_.exitHidesBack || table_.exitBackTransparent) {
    Clip& backButton = child(table_.backButton.name);
    if (table_.exitHidesBack) backButton.hide();
    if (table_.exitBackTransparent) backButton.setAlpha(0);
  }
  for (const auto& name : table_.exitShows) child(name).show();
  if (host_) host_->setOptionsVisible(false);
  std::weak_ptr<Clip> self = weak_from_this();
  exitProp.setTimeout(table_.exitDelayMs, [self] {
    if (auto level = std::dynamic_pointer_cast<RoomLevel>(self.lock())) level->completion();
  });
}

void RoomLevel::completion() {
  tweeningFunc();
  if (host_) host_->finishLevel(table_.number, table_.saves);
  // The banner shows the level's time, as its tile on the level select will.
  Clip& banner = child(table_.banner);
  if (Clip* time = banner.findChild(table_.bannerTimeField); time && host_)
    time->setText(clockText(host_->clockSeconds(table_.number)));
  feel().levelDone(banner);
}

void RoomLevel::tweeningFunc() {
  child(table_.banner).tween(TweenSettings().to(table_.bannerSlideMs).toX(table_.bannerX).toY(table_.bannerInY));
  setTimeout(table_.bannerHoldMs, [this] { finalTweeingFn33(); });
}

void RoomLevel::finalTweeingFn33() {
  child(table_.banner).tween(TweenSettings().to(table_.bannerSlideMs).toX(table_.bannerX).toY(table_.bannerOutY));
  setTimeout(table_.bannerGoneMs, [this] { finish2ndLevel(); });
}

void RoomLevel::finish2ndLevel() {
  if (host_) host_->showScreen(table_.handOver);
}

}  // namespace sb
