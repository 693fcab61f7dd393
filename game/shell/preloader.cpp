/*
 * Moves the loading bar by at most one percent per stage tick, then plays the root from frame 2.
 */
#include "game/shell/preloader.h"

#include <cmath>

#include "runtime/display/stage.h"

namespace sb {

void PreloaderClass::construct() {
  loadedval = 0;
  loadingVar = false;
  stage().tick.subscribe(*this, "preloaderTick", [this] { onTick(); });
}

void PreloaderClass::onTick() {
  int percent = static_cast<int>(std::lround(bytesLoaded / bytesTotal * 100));
  // With both byte counts at 1, percent is 100 at once, yet the bar takes 100 ticks to fill.
  if (percent > loadedval) ++loadedval;
  if (Clip* bar = findChild("bar_mc")) bar->setScaleX(loadedval / 100.0);
  if (loadedval >= 100 && loadedval <= 100 && percent >= 100 && !loadingVar) {
    loadingVar = true;
    stage().tick.unsubscribe("preloaderTick");
    setTimeout(1000, [this] { root().gotoAndPlay(2); });
  }
}

}  // namespace sb
