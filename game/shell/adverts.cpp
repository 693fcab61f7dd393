// Adverts, the rating prompt, music and the app's lifecycle.
#include "runtime/display/stage.h"
#include "game/services/gameServices.h"
#include "game/shell/mainclass.h"

namespace sb {

namespace {
constexpr int logLevelInformational = 1;
constexpr int idleTicksPerAdvert = 7;  // one advert after 21 s without a touch
}  // namespace

void Mainclass::playMusic() { services().sound.play(bgmObj, 0, loopForever); }

void Mainclass::mainAdCallFun() {
  // The title screen calls this on every arrival; the flag lets only the first through, so the
  // prompt is created and the advert services set up once per shell.
  if (adCallVar) return;
  adCallVar = true;
  Services& s = services();
  s.adverts.setUnits(settings_.bannerUnit, settings_.interstitialA);
  s.adverts.showBanner("SMART_BANNER", "BOTTOM_CENTER");
  s.rating.create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                  "Don't ask again", {0, 6, 0});
  if (s.lifecycle.architecture() == "ARM") {
    s.lifecycle.activated().subscribe("shellRateLaunch", [this] {
      services().rating.launched();
      services().lifecycle.keepAwake();
    });
  }
  s.interstitials.setup(logLevelInformational, settings_.publisherKey);
  s.interstitials.load();
}

void Mainclass::interAdFun() {
  Adverts& ads = services().adverts;
  ads.setUnits(settings_.bannerUnit, settings_.interstitialA);
  // When none is ready this call shows nothing and only asks for a load, which a later call can
  // benefit from.
  if (ads.interstitialReady()) ads.showInterstitial();
  else ads.loadInterstitial();
}

void Mainclass::videoAdFun() {
  Adverts& ads = services().adverts;
  // Both advert methods share one service, so each sets its own interstitial unit before asking
  // whether one is ready.
  ads.setUnits(settings_.bannerUnit, settings_.interstitialB);
  if (ads.interstitialReady()) ads.showInterstitial();
  else ads.loadInterstitial();
}

void Mainclass::rateFun() {
  RatingPrompt& rating = services().rating;
  if (!rating.rated()) rating.show("Rate This App", "Please rate my app!");
}

void Mainclass::advertStateOnTitle() {
  Services& s = services();
  adDisplay = false;
  adTimer = false;
  adCnt = 0;
  s.lifecycle.activated().subscribe("shellActivate", [this] {
    if (!pauseSoundVar) playMusic();
    adTimer = false;
  });
  s.lifecycle.deactivated().subscribe("shellDeactivate", [this] {
    services().sound.stopAll();
    // While this is true, idle ticks are not counted and soundEffect() stays silent; activation
    // clears it.
    adTimer = true;
  });
  // No idle adverts on the title: counting starts again when playFun() leaves it.
  stopIdleTick();
  s.interstitials.shown().subscribe("shellAdShown", [this] { adDisplay = true; });
  s.interstitials.hidden().subscribe("shellAdHidden", [this] { adDisplay = false; });
}

void Mainclass::startIdleTick() {
  // Ends the previous interval first, so starting twice never leaves two of them counting.
  stopIdleTick();
  adId = setInterval(3000, [this] { adCallFun(); });
  stage().stagePress.subscribe(*this, "checkClickFun", [this](PointerEvent&) { checkClickFun(); });
}

void Mainclass::stopIdleTick() {
  if (adId) clearInterval(adId);
  stage().stagePress.unsubscribe("checkClickFun");
}

void Mainclass::checkClickFun() { adCnt = 0; }

void Mainclass::adCallFun() {
  // Ticks during an advert or in the background leave the count as it stands, neither raised nor
  // reset.
  if (adDisplay || adTimer) return;
  ++adCnt;
  // The count runs on after an advert: untouched, it asks at 7, 14, 21 and so on, while a press
  // puts it back to 0 and a full 7 ticks must pass again.
  if (adCnt % idleTicksPerAdvert == 0) services().interstitials.show();
}

void Mainclass::removeEventFun() {
  Services& s = services();
  s.lifecycle.activated().unsubscribe("shellActivate");
  s.lifecycle.deactivated().unsubscribe("shellDeactivate");
  stopIdleTick();
  // Reached from the escape screen, where the rating is asked for once idle adverts have stopped.
  rateFun();
}

}  // namespace sb
