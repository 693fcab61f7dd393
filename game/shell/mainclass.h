#pragma once
// The outermost clip of the game: its frames are the screens (loading, title, level select,
// level host, escape screen, score page). It keeps the level clocks, scores and saved
// progress and the record of a level in progress (resumeKeeper.h), asks for adverts and the
// rating prompt, and answers the back key.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/display/clip.h"
#include "game/host/levelHints.h"
#include "game/host/levelHost.h"
#include "game/shell/resumeKeeper.h"
#include "game/shell/settings.h"

namespace sb {

struct Services;

class Mainclass : public Clip, public LevelHost {
 public:
  static constexpr int slots = 7;  // clock and score slots; levels 1 to 4 use the first four
  static constexpr std::int32_t loopForever = 2147483647;

  explicit Mainclass(const ShellSettings& settings);
  ~Mainclass() override;
  void construct() override;

  // ---- screen flow
  std::int32_t lev = 2;
  ClipPtr bgClip;  // the running level
  double selectCnt = 3;
  bool selvar = false;
  bool hfj1 = false, hfj2 = false, hfj3 = false;
  bool pauseSoundVar = false;
  bool soundVar = false;

  // ---- clocks and scores, indexed by level slot 1..7 (index 0 unused)
  std::array<std::int32_t, slots + 1> timeCount{};
  std::array<std::int32_t, slots + 1> tId{};
  std::array<std::int32_t, slots + 1> gameScore{};
  std::int32_t overallScore = 0;
  std::int32_t overallTime = 0;

  // ---- adverts and lifecycle
  bool adCallVar = false;
  std::int32_t adId = 0;
  std::int32_t adCnt = 0;
  bool adDisplay = false;
  bool adTimer = false;
  const std::string bgmObj = "bgSound";  // the one looping music track

  const ShellSettings& settings() const { return settings_; }
  Services& services() const;

  // Clocks: one repeating 1000 ms timer per level slot, counting seconds.
  void startClock(int n) override;
  void stopClock(int n) override;
  std::int32_t clockSeconds(int n) const override;
  void setClockSeconds(int n, std::int32_t seconds) override;
  bool clockRuns(int n) const;
  void timerFunc(int n);
  void scoreFunc(int n);
  void scoreFunc1() { scoreFunc(1); }
  void scoreFunc2() { scoreFunc(2); }
  void scoreFunc3() { scoreFunc(3); }
  void scoreFunc4() { scoreFunc(4); }
  void incFunc();
  void final_refresh();
  void totalScrCalculation();
  static std::string timeText(std::int32_t seconds);

  // Adverts, rating prompt and music.
  void mainAdCallFun();
  void interAdFun() override;
  void videoAdFun() override;
  // Sound effects play over the music unless the player has muted it, or the game is in the
  // background; with plain play (no feel) there are none.
  void soundEffect(const std::string& name) override;
  bool feelOn() const override;

  // What a running level asks of its host besides the clock and the adverts.
  void finishLevel(int n, bool save) override;
  void showScreen(const std::string& label) override { gotoAndStop(label); }
  void setCover(bool shown) override;
  void setOptionsVisible(bool shown) override;
  void rateFun();
  void adCallFun();
  void checkClickFun();
  void startIdleTick();
  void stopIdleTick();
  void removeEventFun();
  void playMusic();

  // The exit dialog of the back key.
  bool backKey();

  nlohmann::ordered_json stateJson() const;

  // The record of a level in progress.
  const ResumeKeeper& resumeKeeper() const { return resume_; }

 private:
  void loadStore();
  std::optional<double> stored(const std::string& key) const;
  void titleScreen();
  void levelSelectScreen();
  void levelHostScreen();
  void escapeScreen();
  void scorePage();
  void advertStateOnTitle();
  // The level select's strip of level buttons, as the art shows it now.
  Clip& levelStrip();
  void placeStrip(int page);
  void showFinished(Clip& button, int n);
  void slideStrip(double x);
  void openGamesPanel();
  void optionsFun(PointerEvent&);
  void closeOpFun(PointerEvent&);
  void menuFun(PointerEvent&);
  void soundFun(PointerEvent&);
  void walkFun(PointerEvent&);
  void hintFun(PointerEvent&);
  void levelSelectFun(PointerEvent&);
  void levelFun(PointerEvent&);
  void playFun(PointerEvent&);

  bool levelExists(int n) const;

  const ShellSettings& settings_;
  ResumeKeeper resume_{*this};
  int hostVisits_ = 0;
  bool exitDialogUp_ = false;
  bool veiledBeforeDialog_ = false;
};

}  // namespace sb
