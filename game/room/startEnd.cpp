// The two ends of a level: its start, run by its first scene on every entry, and its completion,
// from the exit prop's last frame to the shell's next screen.
#include "game/room/roomLevel.h"
#include "game/host/levelHost.h"

namespace sb {

void RoomLevel::start() {
  if (table_.everyStartClearsHighlights) fillnull();
  LevelHost* h = host();
  if (h) h->setCover(false);
  if (closed()) {
    child(table_.backButton.name).hide();
    for (const auto& name : table_.exitShows) child(name).show();
  } else {
    for (const auto& name : table_.everyStartHides) child(name).hide();
  }
  everyStart();
  if (started_) return;  // the clock and the strip start once per level
  started_ = true;
  if (h) h->startClock(table_.number);
  if (table_.firstStartClearsHighlights) fillnull();
  if (table_.clearsSelection) clearSelection();
  for (const auto& name : table_.firstStartHides) child(name).hide();
  if (table_.startArrowOpacity) {
    for (const auto* cover : {&table_.nextCover, &table_.prevCover}) strip().child(*cover).show();
    for (const auto* arrow : {&table_.nextArrow, &table_.prevArrow}) strip().child(*arrow).setAlpha(*table_.startArrowOpacity);
  }
  initStrip();
  for (int n = 1; n <= table_.items; ++n) react(iconClip(n), table_.iconInput, &RoomLevel::selectFun);
}

// The exit prop's last frame: the way back and the options close, the room stops taking input,
// and the exit prop itself hands over to the completion after a pause.
void RoomLevel::exitReached(Clip& exitProp) {
  if (ending_) return;  // the level ends and scores once
  ending_ = true;
  if (table_.exitHidesBack || table_.exitBackTransparent) {
    Clip& backButton = child(table_.backButton.name);
    if (table_.exitHidesBack) backButton.hide();
    if (table_.exitBackTransparent) backButton.setAlpha(0);
  }
  for (const auto& name : table_.exitShows) child(name).show();
  if (LevelHost* h = host()) h->setOptionsVisible(false);
  std::weak_ptr<Clip> self = weak_from_this();
  exitProp.setTimeout(table_.exitDelayMs, [self] {
    if (auto level = std::dynamic_pointer_cast<RoomLevel>(self.lock())) level->completion();
  });
}

void RoomLevel::completion() {
  tweeningFunc();
  if (LevelHost* h = host()) h->finishLevel(table_.number, table_.saves);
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
  if (LevelHost* h = host()) h->showScreen(table_.handOver);
}

}  // namespace sb
