#include "game/shell/mainclass.h"

#include <stdexcept>

#include "runtime/display/stage.h"
#include "game/services/gameServices.h"

namespace sb {

namespace {
// Where the level strip stands on each of its three pages, and its one height.
constexpr double pageX[4] = {0, 60, -1000, -2000};
constexpr double stripY = -24.9;
constexpr double panelOpenX = 542, panelOpenY = 329.8, panelClosedY = -489.2;
constexpr double offStageY = 1500;
}  // namespace

Mainclass::Mainclass(const ShellSettings& settings) : settings_(settings) {}

Mainclass::~Mainclass() {
  Services* services = servicesOf(*this);
  if (!services) return;
  Services& s = *services;
  s.lifecycle.keyDown().unsubscribe("shellBack");
  s.lifecycle.activated().unsubscribe("shellActivate");
  s.lifecycle.activated().unsubscribe("shellRateLaunch");
  s.lifecycle.deactivated().unsubscribe("shellDeactivate");
  s.lifecycle.deactivated().unsubscribe("shellResumeNow");
  s.lifecycle.closing().unsubscribe("shellResumeClosing");
  s.interstitials.shown().unsubscribe("shellAdShown");
  s.interstitials.hidden().unsubscribe("shellAdHidden");
}

bool Mainclass::feelOn() const {
  const auto* context = contextAs<ServicesContext>();
  return !context || !context->plain;
}

void Mainclass::soundEffect(const std::string& name) {
  if (pauseSoundVar || adTimer || !feelOn()) return;
  services().sound.effect(name);
}

Services& Mainclass::services() const {
  Services* s = servicesOf(*this);
  if (!s) throw std::logic_error("the shell was made without the game's services");
  return *s;
}

void Mainclass::construct() {
  Services& s = services();
  loadStore();
  // The level in progress is kept after each touch that changed it, and at once when the game
  // goes to the back or closes.
  s.lifecycle.deactivated().subscribe("shellResumeNow", [this] { resume_.writeNow(); });
  s.lifecycle.closing().subscribe("shellResumeClosing", [this] { resume_.writeNow(); });
  stage().stagePress.subscribe(*this, "shellResumePress", [this](PointerEvent&) { resume_.touched(); });
  stage().stageRelease.subscribe(*this, "shellResumeRelease", [this](PointerEvent&) { resume_.touched(); });
  s.lifecycle.keepAwake();
  s.lifecycle.keyDown().subscribe("shellBack", [this](const std::string& key) { return key == "back" && backKey(); });
  // On the stage: the stage fills the screen exactly, full screen, and stays awake.
  s.lifecycle.stageSetup("TL", "exactFit", true);
  s.lifecycle.keepAwake();

  addFrameScript(1, [this] { stop(); });
  addFrameScript(3, [this] { titleScreen(); });
  addFrameScript(4, [this] { levelSelectScreen(); });
  addFrameScript(5, [this] { levelHostScreen(); });
  addFrameScript(6, [this] { escapeScreen(); });
  addFrameScript(7, [this] { scorePage(); });
}

// ---------------------------------------------------------------- title

void Mainclass::titleScreen() {
  stop();
  resume_.load();
  child("stopPanel").hide();
  mainAdCallFun();
  child("play_btn").onPress(this, &Mainclass::playFun);
  services().sound.stopAll();
  if (!pauseSoundVar) playMusic();
  advertStateOnTitle();
  child("more_btn").onTap("shellMore", [this](PointerEvent&) { openGamesPanel(); });
}

void Mainclass::playFun(PointerEvent&) {
  startIdleTick();
  gotoAndStop("levelpage");
}

void Mainclass::openGamesPanel() { child("gamesPanel_mc").tween(TweenSettings().to(700).toY(364)); }

// ---------------------------------------------------------------- level select

Clip& Mainclass::levelStrip() { return child("coml").child("comlevel"); }

void Mainclass::placeStrip(int page) {
  Clip& strip = levelStrip();
  strip.killTweens();
  strip.setPosition(pageX[page], stripY);
  child("nextlevel").setVisible(page != 1);
  child("prevlevel").setVisible(page != 3);
}

void Mainclass::slideStrip(double x) { levelStrip().tween(TweenSettings().to(1000).toX(x).toY(stripY)); }

void Mainclass::levelSelectScreen() {
  stop();
  if (selvar) {
    if (hfj1) placeStrip(1);
    else if (hfj2) placeStrip(2);
    else if (hfj3) placeStrip(3);
  } else if (selectCnt == 3 || selectCnt == 4) {
    placeStrip(2);
  } else if (selectCnt == 5 || selectCnt == 6) {
    placeStrip(3);
  }
  // The arrows look the strip up when they are pressed: the strip they would hold on to now
  // may be gone by then (the art can take it away and make a fresh one).
  // Toward the first levels.
  child("nextlevel").onPress("shellNext", [this](PointerEvent&) {
    const double x = levelStrip().x();
    if (x == pageX[2]) {
      child("nextlevel").hide();
      child("prevlevel").show();
      slideStrip(pageX[1]);
    } else if (x == pageX[3]) {
      child("nextlevel").show();
      child("prevlevel").show();
      slideStrip(pageX[2]);
    }
  });
  // Toward the later levels.
  child("prevlevel").onPress("shellPrev", [this](PointerEvent&) {
    const double x = levelStrip().x();
    if (x == pageX[1]) {
      child("nextlevel").show();
      child("prevlevel").show();
      slideStrip(pageX[2]);
    } else if (x == pageX[2]) {
      child("prevlevel").hide();
      child("nextlevel").show();
      slideStrip(pageX[3]);
    }
  });
  Clip& strip = levelStrip();
  // The counter was range-checked when it was read, so this loop is short. A level the game
  // does not hold yet stays locked, whatever the counter says.
  for (int n = 1; n <= selectCnt && n <= slots; ++n) {
    Clip* button = strip.findChild("levl" + std::to_string(n));
    if (!button) continue;  // levels beyond the strip's buttons have nothing to unlock
    if (!levelExists(n)) continue;
    button->gotoAndStop(2);
    button->onPress(this, &Mainclass::levelFun);
    showFinished(*button, n);
    // The level left in progress carries the resume mark.
    if (Clip* mark = button->findChild("resume_mc")) mark->setVisible(resume_.waitingLevel() == n);
  }
}

// An open tile of a finished level (one that has a score) shows its check mark and its time.
void Mainclass::showFinished(Clip& button, int n) {
  Clip* done = button.findChild("done_mc");
  if (!done) return;
  bool finished = gameScore[n] > 0;
  done->setVisible(finished);
  if (finished) done->setText(timeText(timeCount[n]));
}

bool Mainclass::levelExists(int n) const {
  const std::string name = "level" + std::to_string(n);
  return stage().registry().has(name) && stage().art().find(stage().registry().symbolOf(name));
}

void Mainclass::levelFun(PointerEvent& ev) {
  int n = ev.current->nameNumber("levl");
  if (n < 1 || !levelExists(n)) return;
  lev = n;
  hfj1 = n == 1 || n == 2;
  hfj2 = n == 3 || n == 4;
  hfj3 = n >= 5;
  resume_.entering(n);
  gotoAndStop("addlevel");
}

// ---------------------------------------------------------------- level host

void Mainclass::levelHostScreen() {
  stop();
  child("options").show();
  child("options").onTap(this, &Mainclass::optionsFun);
  child("stopPanel").hide();
  // A level is created for this visit only: if the player has left the host (or left and come
  // back) before the delay ends, this visit's level is not made.
  int visit = ++hostVisits_;
  setTimeout(10, [this, visit] {
    if (visit != hostVisits_ || frameLabel() != "addlevel") return;
    const std::string name = "level" + std::to_string(lev);
    try {
      auto context = std::make_shared<LevelContext>();
      context->host = this;
      bgClip = stage().createClass(name, context);
    } catch (const std::exception& e) {
      if (stage().strict) throw;
      bgClip = nullptr;
      stage().report("the level '" + name + "' could not be made: " + e.what());
    }
    child("stopPanel").hide();
    if (!bgClip) {
      // Nothing to host: back to the level select rather than an empty screen.
      stage().report("no level class '" + name + "': back to the level select");
      gotoAndStop("levelpage");
      return;
    }
    bgClip->setPosition(0, 0);
    child("cont_mc").addChild(bgClip);
    resume_.levelMade();
  });
}

void Mainclass::setCover(bool shown) { child("ophide").setVisible(shown); }
void Mainclass::setOptionsVisible(bool shown) { child("options").setVisible(shown); }

void Mainclass::optionsFun(PointerEvent&) {
  std::string label = currentLabel();
  interAdFun();
  child("stopPanel").show();
  Clip& panel = child("optionsPanel");
  panel.tween(TweenSettings().to(500).toX(panelOpenX).toY(panelOpenY));
  panel.child("closeOp").onTap(this, &Mainclass::closeOpFun);
  stopClock(lev);
  if (label == "addlevel") panel.child("menuBtn").onTap(this, &Mainclass::menuFun);
  panel.child("sound").onTap(this, &Mainclass::soundFun);
  panel.child("walk_mc").onTap(this, &Mainclass::walkFun);
  panel.child("hintBtn").onTap(this, &Mainclass::hintFun);
  panel.child("levelSelectBtn").onTap(this, &Mainclass::levelSelectFun);
  panel.child("sound").gotoAndStop(soundVar ? 2 : 1);
}

void Mainclass::closeOpFun(PointerEvent&) {
  if (exitDialogUp_) return;
  startClock(lev);
  child("stopPanel").hide();
  child("optionsPanel").tween(TweenSettings().to(500).toX(panelOpenX).toY(panelClosedY));
}

void Mainclass::menuFun(PointerEvent&) {
  if (exitDialogUp_) return;
  resume_.levelOver();
  child("stopPanel").hide();
  services().sound.stopAll();
  gotoAndStop("playPage");
}

void Mainclass::levelSelectFun(PointerEvent&) {
  if (exitDialogUp_) return;
  resume_.levelOver();
  child("stopPanel").hide();
  gotoAndStop("levelpage");
}

void Mainclass::soundFun(PointerEvent& ev) {
  if (exitDialogUp_) return;
  Clip& button = *ev.current;
  if (button.currentFrame() == 1) {
    pauseSoundVar = true;
    button.gotoAndStop(2);
    services().sound.stopAll();
    soundVar = true;
  } else {
    pauseSoundVar = false;
    button.gotoAndStop(1);
    playMusic();
    soundVar = false;
  }
}

void Mainclass::walkFun(PointerEvent&) {
  if (exitDialogUp_) return;
  if (lev >= 1 && lev <= 4) services().links.open(settings_.walkthrough[lev], "_blank");
}

// The options close, and the level shows its next hint as its own hint button would.
void Mainclass::hintFun(PointerEvent& ev) {
  if (exitDialogUp_) return;
  closeOpFun(ev);
  if (auto* hints = dynamic_cast<LevelHints*>(bgClip.get())) hints->showHint();
}

// ---------------------------------------------------------------- escape screen and score page

void Mainclass::escapeScreen() {
  stop();
  child("nextbtnn").onPress("shellNextPage", [this](PointerEvent&) { gotoAndStop("scorepage"); });
  setTimeout(10, [this] {
    if (Clip* rate = findChild("rate_mc")) rate->onTap("shellRate", [this](PointerEvent&) { rateFun(); });
  });
  removeEventFun();
}

void Mainclass::scorePage() {
  stop();
  totalScrCalculation();
  child("totaltime_mc").setText(timeText(overallTime));
  child("totalscore_mc").setText(std::to_string(overallScore));
  // Above the totals, what each of the four levels gave them.
  for (int n = 1; n <= 4; ++n)
    if (Clip* card = findChild("levelResult" + std::to_string(n))) {
      card->child("time_txt").setText(timeText(timeCount[n]));
      card->child("score_txt").setText(std::to_string(gameScore[n]));
    }
  child("Again_btn").onPress("shellAgain", [this](PointerEvent&) {
    hfj1 = true;
    hfj2 = hfj3 = false;
    selvar = true;
    final_refresh();
    gotoAndStop("playPage");
  });
  child("newlevel_mc").tween(TweenSettings().to(500).toScale(0.9).repeating(-1, true, 200));
  child("backbtnn").onPress("shellBackPage", [this](PointerEvent&) { gotoAndStop("escapepage"); });
  child("more_btn").onTap("shellMore", [this](PointerEvent&) { openGamesPanel(); });
}

// ---------------------------------------------------------------- exit dialog

// The exit dialog is modal: while it shows, the veil under it takes every touch outside it, so
// nothing behind it (a level's buttons, the options) reacts, and the options panel, which lies
// above the veil, answers none of its buttons (were one to close the options, the veil the
// dialog then puts back would lie over a room with no panel to lift it). The veil is the
// options panel's too; it is left as the dialog found it.
bool Mainclass::backKey() {
  Clip& dialog = child("gamesClose_mc");
  Clip& veil = child("stopPanel");
  if (!exitDialogUp_) veiledBeforeDialog_ = veil.visible();
  exitDialogUp_ = true;
  veil.show();
  dialog.killTweens();
  dialog.setAlpha(1);
  dialog.setPosition(548.5, 329);
  dialog.show();
  dialog.child("yes_btn").onPress("shellYes", [this](PointerEvent&) {
    services().sound.stopAll();
    services().lifecycle.exit();
  });
  // The dialog is looked up when its button is pressed and when its fade ends, never held.
  dialog.child("no_btn").onPress("shellNo", [this](PointerEvent&) {
    child("gamesClose_mc").tween(TweenSettings().to(700).toAlpha(0).then([this] {
      Clip& closed = child("gamesClose_mc");
      closed.hide();
      closed.setY(offStageY);
      exitDialogUp_ = false;
      child("stopPanel").setVisible(veiledBeforeDialog_);
    }));
  });
  return true;  // the system does not close the game
}

}  // namespace sb
