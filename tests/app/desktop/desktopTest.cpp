// The desktop backend: the loop driven by SDL events in-process (on SDL's window-less dummy
// video driver), the desktop services, and the program itself in a real X window on Xvfb.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/classes.h"
#include "app/headlessGame.h"
#include "backends/desktop/desktopLoop.h"
#include "game/standins/standInOverlay.h"
#include "app/desktopGameServices.h"
#include "backends/desktop/desktopWindow.h"
#include "tests/app/runProgram.h"
#include "tests/app/desktop/windowFixture.h"
// Last: it brings in Xlib, whose macros (None, Bool, Status...) would clash with names above.
#include "tests/app/desktop/desktopHarness.h"

namespace sb {
namespace {

using namespace sb::testing;
using namespace sb::desktopHarness;
namespace fs = std::filesystem;


// Sets an environment variable (or removes it, for nullopt) for the life of the object.
std::string freshDir(const std::string& name) {
  fs::path dir = tempPath(name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// LeakSanitizer options for a snowbound run that opens SDL's video: the project's
// suppressions plus libdbus, which SDL initialises and never shuts down (SDL unloads it at
// quit, so its few global allocations show as leaks of the process; they are not ours).
// SDL's own start-up leaks are suppressed in the project's suppression file.
std::string sdlLeakOptions() { return std::string("suppressions=") + SNOWBOUND_SOURCE_DIR + "/tests/lsan.supp"; }

// ---------------------------------------------------------------- scale

TEST(DesktopScale, CoversTheWindowInQuarterSteps) {
  struct Case { int w, h, maxTexture; double scale; };
  const Case cases[] = {
      {1096, 658, 0, 1},       // the stage's own size
      {2192, 1316, 0, 2},      // exactly twice
      {1097, 658, 0, 1.25},    // one pixel more is rounded up, never down
      {1918, 1080, 0, 1.75},   // the wider ratio decides (1918 / 1096 = 1.75)
      {1920, 1080, 0, 2},      // 1.7518 is rounded up
      {1096, 1316, 0, 2},      // a tall window: the height decides
      {548, 329, 0, 0.5},      // smaller than the stage
      {100, 60, 0, 0.25},      // never below a quarter
      {20000, 12000, 0, 8},    // never above eight
      {3840, 2160, 4096, 3.5}, // 3.75 would make a 4110 pixel wide image
      {3840, 2160, 16384, 3.75},
  };
  for (const auto& c : cases)
    EXPECT_EQ(stageScaleFor(c.w, c.h, c.maxTexture), c.scale) << c.w << "x" << c.h << " max " << c.maxTexture;
}

// ---------------------------------------------------------------- the loop, in-process


class DesktopLoopTest : public FixtureWindowTest {
 protected:
  void SetUp() override {
    open({});
    if (IsSkipped()) return;
    lifecycle_.activated().subscribe("probe", [this] { focus_ += "+"; });
    lifecycle_.deactivated().subscribe("probe", [this] { focus_ += "-"; });
    flush();
  }

  // Handles what SDL has queued (window events from a resize, for instance).
  void flush() { loop_->turn(0); }
  // Resizes the window and lets the loop see it.
  void resize(int w, int h) {
    SDL_SetWindowSize(window_->sdlWindow(), w, h);
    flush();
  }

  SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_->id();
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_->id();
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
  }
  SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 1, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  SDL_Event key(SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_->id();
    e.key.repeat = repeat;
    e.key.keysym.sym = sym;
    return e;
  }
  SDL_Event windowEvent(Uint8 what, Uint32 windowId = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId ? windowId : window_->id();
    e.window.event = what;
    return e;
  }

  std::string focus_;
};

TEST_F(DesktopLoopTest, MouseAndTouchReachTheStageInStageCoordinates) {
  struct Step {
    enum { Down, Up, Move, RightDown, TouchMouseDown, FingerDown, FingerMove, FingerUp, OtherFingerDown,
           OtherFingerMove, MouseFingerDown } what;
    double x, y;  // window coordinates, or 0..1 across the window for fingers
  };
  struct Case {
    const char* name;
    int windowW, windowH;
    std::vector<Step> steps;
    std::vector<Seen> expected;
  };
  using P = PointerKind;
  const std::vector<Case> cases = {
      {"a click at the stage's own size", 1096, 658,
       {{Step::Down, 100, 200}, {Step::Up, 110, 210}},
       {{P::Press, {100, 200}}, {P::Release, {110, 210}}}},
      {"a stretched window scales x and y apart", 548, 1316,
       {{Step::Move, 274, 658}, {Step::Down, 548, 1316}, {Step::Up, 0, 0}},
       {{P::Move, {548, 329}}, {P::Press, {1096, 658}}, {P::Release, {0, 0}}}},
      {"other buttons and SDL's mouse copies of touches are not the pointer", 1096, 658,
       {{Step::RightDown, 10, 10}, {Step::TouchMouseDown, 20, 20}, {Step::Up, 30, 30}},
       {}},
      {"the first finger drives the pointer; others are ignored", 2192, 1316,
       {{Step::FingerDown, 0.5, 0.25}, {Step::OtherFingerDown, 0.1, 0.1}, {Step::OtherFingerMove, 0.2, 0.2},
        {Step::FingerMove, 0.25, 0.5}, {Step::Move, 5, 5}, {Step::Down, 5, 5}, {Step::FingerUp, 1, 1}},
       {{P::Press, {548, 164.5}}, {P::Move, {274, 329}}, {P::Release, {1096, 658}}}},
      {"touches SDL made from the mouse are not fingers", 1096, 658,
       {{Step::MouseFingerDown, 0.5, 0.5}},
       {}},
  };
  for (const auto& c : cases) {
    resize(c.windowW, c.windowH);
    seen_.clear();
    for (const auto& s : c.steps) {
      int x = static_cast<int>(s.x), y = static_cast<int>(s.y);
      float fx = static_cast<float>(s.x), fy = static_cast<float>(s.y);
      switch (s.what) {
        case Step::Down: loop_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y)); break;
        case Step::Up: loop_->handle(mouseButton(SDL_MOUSEBUTTONUP, x, y)); break;
        case Step::Move: loop_->handle(mouseMotion(x, y)); break;
        case Step::RightDown: loop_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_RIGHT)); break;
        case Step::TouchMouseDown:
          loop_->handle(mouseButton(SDL_MOUSEBUTTONDOWN, x, y, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
          break;
        case Step::FingerDown: loop_->handle(finger(SDL_FINGERDOWN, fx, fy)); break;
        case Step::FingerMove: loop_->handle(finger(SDL_FINGERMOTION, fx, fy)); break;
        case Step::FingerUp: loop_->handle(finger(SDL_FINGERUP, fx, fy)); break;
        case Step::OtherFingerDown: loop_->handle(finger(SDL_FINGERDOWN, fx, fy, 2)); break;
        case Step::OtherFingerMove: loop_->handle(finger(SDL_FINGERMOTION, fx, fy, 2)); break;
        case Step::MouseFingerDown: loop_->handle(finger(SDL_FINGERDOWN, fx, fy, 1, SDL_MOUSE_TOUCHID)); break;
      }
    }
    ASSERT_EQ(seen_.size(), c.expected.size()) << c.name;
    for (size_t i = 0; i < seen_.size(); ++i) {
      EXPECT_EQ(seen_[i].kind, c.expected[i].kind) << c.name << ", event " << i;
      EXPECT_DOUBLE_EQ(seen_[i].at.x, c.expected[i].at.x) << c.name << ", event " << i;
      EXPECT_DOUBLE_EQ(seen_[i].at.y, c.expected[i].at.y) << c.name << ", event " << i;
    }
  }
}

TEST_F(DesktopLoopTest, TheHandCursorFollowsTheControlUnderThePointer) {
  game_->stage().root()->child("btn").buttonMode = true;  // the button sits at (100, 100)
  loop_->handle(mouseMotion(150, 140));
  EXPECT_TRUE(window_->handCursor());
  loop_->handle(mouseMotion(700, 140));
  EXPECT_FALSE(window_->handCursor());
  resize(548, 329);  // now the button is at (50, 50) in the window
  loop_->handle(mouseMotion(75, 70));
  EXPECT_TRUE(window_->handCursor());
}

TEST_F(DesktopLoopTest, EscapeAndTheBackKeyPressBackOnce) {
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    loop_->handle(key(k));
    loop_->handle(key(k, true));  // held down: repeats are not new presses
  }
  loop_->handle(key(SDLK_a));
  EXPECT_EQ(keys_, (std::vector<std::string>{"back", "back"}));
  // Nobody handled them, and the game keeps running.
  EXPECT_FALSE(loop_->done());
  EXPECT_TRUE(loop_->turn(0));
}

TEST_F(DesktopLoopTest, FocusChangesActivateAndDeactivateOncePerChange) {
  loop_->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));  // already in front
  loop_->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  loop_->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  loop_->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, window_->id() + 100));  // another window
  EXPECT_FALSE(loop_->active());
  loop_->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  EXPECT_EQ(focus_, "-+");
  EXPECT_TRUE(loop_->active());
}

TEST_F(DesktopLoopTest, ClosingTheWindowOrExitingEndsTheLoopWithStatusZero) {
  enum How { WindowClosed, ExitFromAKeyHandler, ExitFromATimer };
  for (How how : {WindowClosed, ExitFromAKeyHandler, ExitFromATimer}) {
    DesktopLifecycle life;
    life.keyDown().subscribe("exit", [&](const std::string&) {
      life.exit();
      return true;
    });
    LoopOptions options;
    options.clock = [this] { return clockMs_; };
    DesktopLoop loop(game_->stage(), game_->renderer(), *window_, life, options);
    ASSERT_TRUE(loop.turn(0)) << how;
    if (how == WindowClosed) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    } else if (how == ExitFromAKeyHandler) {
      loop.handle(key(SDLK_ESCAPE));
    } else {
      game_->stage().addTimer(nullptr, 40, 0, [&] { life.exit(); });
      clockMs_ += 30;
      ASSERT_TRUE(loop.turn(0)) << how << ": the timer is not due yet";
      clockMs_ += 30;
    }
    EXPECT_FALSE(loop.turn(0)) << how;
    EXPECT_TRUE(loop.done()) << how;
    EXPECT_EQ(loop.status(), 0) << how;
    EXPECT_FALSE(loop.turn(0)) << how << ": an ended loop stays ended";
  }
}

TEST_F(DesktopLoopTest, TheStageClockFollowsRealTimeAndSkipsLongStalls) {
  std::int64_t start = game_->stage().now();
  struct Step { std::uint64_t realMs; std::int64_t stageMs; };
  const Step steps[] = {
      {0, 0},          // nothing has passed
      {16, 16},        // real milliseconds, one for one
      {100, 100},
      {10100, 350},    // a ten-second stall moves the game on by one step only...
      {10200, 450},    // ...and afterwards it keeps real time again
  };
  std::uint64_t base = clockMs_;
  for (const auto& s : steps) {
    clockMs_ = base + s.realMs;
    ASSERT_TRUE(loop_->turn(0));
    EXPECT_EQ(game_->stage().now() - start, s.stageMs) << "at real " << s.realMs << " ms";
  }
}

TEST_F(DesktopLoopTest, WaitsUntilTheNextFrameTick) {
  // Frame ticks fall at ceil(n * 1000 / 30) ms of stage time: 34, 67, 100, ...
  std::int64_t start = game_->stage().now();
  ASSERT_EQ(start, 0);
  struct Step { std::uint64_t realMs; int wait; };
  const Step steps[] = {{0, 34}, {10, 24}, {34, 33}, {66, 1}, {67, 33}, {100, 34}};
  std::uint64_t base = clockMs_;
  for (const auto& s : steps) {
    clockMs_ = base + s.realMs;
    loop_->catchUp();
    EXPECT_EQ(loop_->msToNextFrame(), s.wait) << "at " << s.realMs << " ms";
  }
  // Behind the real clock (before catching up), there is nothing to wait for.
  clockMs_ = base + 500;
  EXPECT_EQ(loop_->msToNextFrame(), 0);
}

TEST_F(DesktopLoopTest, AScreenChangeDropsTheLayersOfTheScreenLeftOnlyWhenAsked) {
  // The fixture's root frames 1 and 3 show different text; a fresh render of frame 3 alone
  // holds only what frame 3 shows.
  Clip& root = *game_->stage().root();
  for (bool drop : {false, true}) {
    root.gotoAndStop(1);
    game_->renderer().clearCache();
    LoopOptions lo;
    lo.clock = [this] { return clockMs_; };
    lo.dropLayersOnScreenChange = drop;
    DesktopLoop loop(game_->stage(), game_->renderer(), *window_, lifecycle_, lo);
    loop.turn(0);
    size_t onFirst = game_->renderer().cacheStats().entries;
    ASSERT_GT(onFirst, 0u);
    root.gotoAndStop(3);
    loop.turn(0);
    Renderer fresh;
    fresh.render(game_->stage());
    size_t onlyThird = fresh.cacheStats().entries;
    if (drop) EXPECT_EQ(game_->renderer().cacheStats().entries, onlyThird);
    else EXPECT_GT(game_->renderer().cacheStats().entries, onlyThird) << "kept for a return";
    // Moving within a screen keeps them.
    size_t before = game_->renderer().cacheStats().entries;
    root.child("btn").setX(130);
    loop.turn(0);
    EXPECT_EQ(game_->renderer().cacheStats().entries, before) << drop;
  }
}

TEST_F(DesktopLoopTest, RendersAtTheWindowsPixelScale) {
  const struct { int w, h; double scale; } cases[] = {{2192, 1316, 2}, {1200, 700, 1.25}, {1096, 658, 1}};
  for (const auto& c : cases) {
    resize(c.w, c.h);
    EXPECT_EQ(game_->renderer().scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_EQ(game_->renderer().width(), static_cast<int>(std::lround(1096 * c.scale))) << c.w << "x" << c.h;
    ASSERT_NE(game_->renderer().surface(), nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(game_->renderer().surface()), game_->renderer().width())
        << c.w << "x" << c.h << ": the turn drew at the new size";
  }
}

// ---------------------------------------------------------------- services

// A mono 16-bit WAV file of silence.
void writeSilentWav(const std::string& path, int ms) {
  const std::uint32_t rate = 22050, samples = rate * ms / 1000, dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { f.put(char(v & 0xff)); f.put(char(v >> 8)); };
  f << "RIFF";
  u32(36 + dataBytes);
  f << "WAVEfmt ";
  u32(16);
  u16(1);         // PCM
  u16(1);         // mono
  u32(rate);
  u32(rate * 2);  // bytes per second
  u16(2);         // bytes per frame
  u16(16);        // bits per sample
  f << "data";
  u32(dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

TEST(DesktopSound, FindsTrackFilesByName) {
  std::string dir = freshDir("music-names");
  for (const char* f : {"snow.ogg", "snow.wav", "bell.wav", "Chime.WAV"}) std::ofstream(dir + "/" + f) << "x";
  fs::create_directories(dir + "/folder.ogg");
  DesktopSound sound({dir});
  struct Case { const char* track; const char* file; };
  const Case cases[] = {
      {"snow", "snow.ogg"},       // .ogg before .wav
      {"bell", "bell.wav"},
      {"bell.wav", "bell.wav"},   // a name with its extension is taken as it is
      {"Chime.WAV", "Chime.WAV"},
      {"folder", nullptr},        // only files
      {"rain", nullptr},
      {"", nullptr},
      {"../snow", nullptr},       // a track is a name in the folder, never a path out of it
      {"sub/snow", nullptr},
      {"..", nullptr},
  };
  for (const auto& c : cases) {
    auto file = sound.trackFile(c.track);
    if (c.file) EXPECT_EQ(file, dir + "/" + c.file) << c.track;
    else EXPECT_FALSE(file) << c.track << " -> " << file.value_or("");
  }
}

TEST(DesktopSound, PlaysAndStopsATrackAndReportsAMissingOneOnce) {
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  std::string dir = freshDir("music-play");
  writeSilentWav(dir + "/bgSound.wav", 3000);
  std::vector<std::string> messages;
  {
    DesktopSound sound({dir}, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_FALSE(sound.playing());
    sound.play("bgSound", 500, 2147483647);
    EXPECT_FALSE(sound.playing()) << "the track loads on the sound's own thread and starts at an update";
    sound.settle();
    if (!sound.playing() && !messages.empty() && messages[0].find("no audio device") != std::string::npos)
      GTEST_SKIP() << messages[0];
    EXPECT_TRUE(sound.playing());
    sound.stopAll();
    EXPECT_FALSE(sound.playing());
    sound.play("bgSound", 0, 0);
    sound.settle();
    EXPECT_TRUE(sound.playing());
    sound.play("nothing", 0, 0);
    sound.play("nothing", 0, 0);
    EXPECT_FALSE(sound.playing()) << "a track that cannot play still stops the last one";
  }
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("'nothing'"), std::string::npos) << messages[0];
}

TEST(DesktopServices, KeepsProgressInThePreferencesFolderUnlessToldWhere) {
  std::string home = freshDir("prefs");
  EnvVar data("XDG_DATA_HOME", home);
  EXPECT_EQ(defaultStorePath(), home + "/Snowbound/snowbound/Dediz.json");

  std::string chosen = freshDir("chosen-store") + "/progress.json";
  for (const std::string& given : {std::string(), chosen}) {
    {
      DesktopOptions o;
      o.storePath = given;
      DesktopServices services(o);
      services.services().store.set("level1", 3);
      services.services().store.flush();
    }
    std::string expected = given.empty() ? home + "/Snowbound/snowbound/Dediz.json" : chosen;
    std::ifstream f(expected);
    ASSERT_TRUE(f) << expected;
    EXPECT_EQ(nlohmann::json::parse(f), nlohmann::json({{"level1", 3}})) << expected;
  }
}

TEST(DesktopServices, StartsWithNoAdvertLoadedAndTheGameUnrated) {
  DesktopOptions o;
  o.storePath = freshDir("quiet") + "/store.json";
  DesktopServices desktop(o);
  Services s = desktop.services();
  EXPECT_FALSE(s.adverts.interstitialReady());
  EXPECT_FALSE(s.rating.rated());
  int shown = 0;
  s.interstitials.shown().subscribe("t", [&] { ++shown; });
  s.interstitials.hidden().subscribe("t", [&] { ++shown; });
  s.interstitials.show();
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(desktop.lifecycle().exitRequested());
  s.lifecycle.exit();
  EXPECT_TRUE(desktop.lifecycle().exitRequested());
}

// ---------------------------------------------------------------- the program

TEST(DesktopProgram, ArtAndSettingsErrorsStopItBeforeAnyWindow) {
  // No display at all: the error must come from the art, before SDL is asked for a window.
  EnvVar display("DISPLAY", std::nullopt);
  EnvVar wayland("WAYLAND_DISPLAY", std::nullopt);
  std::string noSettings = freshDir("no-settings");
  fs::copy_file(fixtureDir + "/fixture.art.json", noSettings + "/fixture.art.json");
  struct Case { std::string args, start; };
  const Case cases[] = {
      {"--windowed --assets /nonexistent-snowbound-folder", "snowbound: art error: "},
      {"--windowed --assets " + fixtureDir + " --root noSuchSymbol", "snowbound: art error: "},
      {"--windowed --assets " + noSettings + " --root fixtureRoot", "snowbound: settings error: "},
  };
  for (const auto& c : cases) {
    auto run = runProgram(c.args, "");
    EXPECT_EQ(run.status, 2) << c.args << "\n" << run.errors;
    EXPECT_EQ(run.errors.rfind(c.start, 0), 0u) << c.args << "\n" << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  }
}

TEST(DesktopProgram, NoDisplayIsOneLineAndStatusOne) {
  EnvVar display("DISPLAY", ":65000");
  EnvVar wayland("WAYLAND_DISPLAY", std::nullopt);
  EnvVar driver("SDL_VIDEODRIVER", "x11");
  EnvVar leaks("LSAN_OPTIONS", sdlLeakOptions());
  auto run = runProgram("--windowed --assets " + fixtureDir + " --root fixtureRoot", "");
  EXPECT_EQ(run.status, 1) << run.errors;
  EXPECT_EQ(run.errors.rfind("snowbound: cannot open a window", 0), 0u) << run.errors;
}

// ---- on an X server

// Pixels that differ from the reference by more than 2 in any channel.
size_t differingPixels(const std::vector<std::uint32_t>& shown, Renderer& reference, int w, int h, std::string& first) {
  size_t count = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t a = shown[static_cast<size_t>(y) * w + x], b = reference.pixel(x, y) & 0xffffff;
      for (int shift : {0, 8, 16}) {
        int ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        if (std::abs(ca - cb) > 2) {
          if (count++ == 0) {
            std::ostringstream s;
            s << "(" << x << "," << y << ") shows " << std::hex << a << ", the stage has " << b;
            first = s.str();
          }
          break;
        }
      }
    }
  return count;
}

// The share of sampled pixels of a region (stage coordinates, every `step` pixels) where the
// window shows the reference image, each channel within `tolerance`.
double matchingShare(const std::vector<std::uint32_t>& shown, int w, int h, Renderer& reference, const Rect& region,
                     int step = 3, int tolerance = 6) {
  int match = 0, total = 0;
  for (int y = std::max(0, int(region.y)); y < std::min(h, int(region.bottom())); y += step)
    for (int x = std::max(0, int(region.x)); x < std::min(w, int(region.right())); x += step) {
      std::uint32_t a = shown[size_t(y) * w + x];
      int sx = int(x * 1096.0 / w), sy = int(y * 658.0 / h);
      std::uint32_t b = reference.pixel(sx, sy) & 0xffffff;
      bool same = true;
      for (int shift : {0, 8, 16}) same = same && std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) <= tolerance;
      match += same;
      ++total;
    }
  return total ? double(match) / total : 0;
}

// The game itself, from the loading screen through the title and the level select to the exit
// dialog's yes button, with real X pointer and key events.
TEST(DesktopProgram, TheRealGameGoesFromTheTitleToTheLevelSelectAndExitsByTheYesButton) {
  if (!haveProgram("Xvfb") || !haveProgram("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  std::string dir = freshDir("realgame");
  VirtualDisplay display(1096, 658, dir + "/xvfb.log");
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start; see " << dir << "/xvfb.log";
  const std::string assets = std::string(SNOWBOUND_SOURCE_DIR) + "/assets";

  // The same screens rendered in-process: the title once loading is over, and the level select
  // after a press on Play.
  GameOptions o;
  o.assetsDir = assets;
  o.rootSymbol = "Mainclass";
  o.log = [](const std::string&) {};
  HeadlessGame reference(o, registerGameClasses);
  reference.stage().advance(4600);
  Renderer title;
  title.render(reference.stage());
  reference.stage().pointerDown({548, 400});
  reference.stage().pointerUp({548, 400});
  reference.stage().advance(100);
  reference.renderer().render(reference.stage());
  Renderer& levelSelect = reference.renderer();
  ASSERT_EQ(reference.stage().root()->currentLabel(), "levelpage");

  std::string log = dir + "/snowbound.log";
  Child game({SNOWBOUND_BINARY, "--windowed", "--store", dir + "/store.json"},
             {"DISPLAY=" + display.name(), "XDG_DATA_HOME=" + dir + "/xdg", "SDL_AUDIODRIVER=dummy",
              "SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0", "LSAN_OPTIONS=" + sdlLeakOptions()},
             log);
  std::string x = "DISPLAY=" + display.name() + " ";
  std::string id = runText(x + "timeout 10 xdotool search --sync --name '^Snowbound$' 2>/dev/null | head -n 1");
  ASSERT_FALSE(id.empty()) << "no Snowbound window appeared; the program said:\n" << runText("cat " + log);
  id.pop_back();
  int w = 1096, h = 658;
  std::string geometry = runText(x + "xdotool getwindowgeometry " + id);
  if (auto at = geometry.find("Geometry: "); at != std::string::npos) std::sscanf(geometry.c_str() + at, "Geometry: %dx%d", &w, &h);
  auto windowAt = [&](double sx, double sy) {
    return std::to_string(int(sx * w / 1096)) + " " + std::to_string(int(sy * h / 658));
  };
  std::string why;
  auto waitFor = [&](Renderer& screen, const Rect& region, double share, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    double best = 0;
    std::vector<std::uint32_t> pixels;
    do {
      pixels = windowPixels(display.name(), std::stoul(id), w, h, why);
      if (pixels.empty()) return pixels;
      best = std::max(best, matchingShare(pixels, w, h, screen, region));
      if (best >= share) return pixels;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < until);
    ADD_FAILURE() << "the window never showed the screen: at best " << best << " of the pixels matched";
    return std::vector<std::uint32_t>{};
  };

  // The title comes after the loading screen (about 4.4 s); its snow falls, so most but not
  // all of the pixels around the Play button match.
  auto shown = waitFor(title, {400, 260, 300, 280}, 0.85, 12000);
  if (!why.empty()) GTEST_SKIP() << "the window's pixels cannot be read: " << why;
  ASSERT_FALSE(shown.empty()) << runText("cat " + log);

  // Play, with a real pointer: the level select appears, and above it our banner.
  runText(x + "timeout 5 xdotool mousemove --window " + id + " " + windowAt(548, 400) + " click 1");
  const Rect aboveBanner{0, 0, 1096, StandInOverlay::bannerBox.y - 2};
  shown = waitFor(levelSelect, aboveBanner, 0.98, 3000);
  ASSERT_FALSE(shown.empty()) << runText("cat " + log);
  EXPECT_LT(matchingShare(shown, w, h, levelSelect, StandInOverlay::bannerBox), 0.5)
      << "the banner is drawn above the game";

  // Escape opens the exit dialog; its yes button ends the game with status 0.
  runText(x + "timeout 5 xdotool windowfocus --sync " + id + " key Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  ASSERT_TRUE(game.running()) << "Escape alone must not end the game\n" << runText("cat " + log);
  runText(x + "timeout 5 xdotool mousemove --window " + id + " " + windowAt(548.5 - 120, 329 + 80) + " click 1");
  auto status = game.waitFor(5000);
  ASSERT_TRUE(status) << "still running 5 s after the yes button; the program said:\n" << runText("cat " + log);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
      << "wait status " << *status << "; the program said:\n" << runText("cat " + log);
  // --store kept everything out of the player's own data folder.
  EXPECT_FALSE(fs::exists(dir + "/xdg/Snowbound")) << "the preferences folder was used despite --store";
  std::string said = runText("cat " + log);
  EXPECT_EQ(said.find("no file for the track"), std::string::npos) << said;
}

TEST(DesktopProgram, ShowsTheStageInAWindowAndQuitsCleanlyOnSigterm) {
  if (!haveProgram("Xvfb") || !haveProgram("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  std::string dir = freshDir("xvfb");
  VirtualDisplay display(1096, 658, dir + "/xvfb.log");
  ASSERT_FALSE(display.name().empty()) << "Xvfb did not start; see " << dir << "/xvfb.log";

  // The software renderer keeps GL drivers (and their own leaks) out of the run, and makes the
  // picture exact.
  std::string log = dir + "/snowbound.log";
  Child game({SNOWBOUND_BINARY, "--windowed", "--assets", fixtureDir, "--root", "fixtureRoot", "--store",
              dir + "/store.json"},
             {"DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
              "SDL_FRAMEBUFFER_ACCELERATION=0", "LSAN_OPTIONS=" + sdlLeakOptions()},
             log);
  std::string x = "DISPLAY=" + display.name() + " ";
  std::string id = runText(x + "timeout 8 xdotool search --sync --name '^Snowbound$' 2>/dev/null | head -n 1");
  ASSERT_FALSE(id.empty()) << "no Snowbound window appeared; the program said:\n" << runText("cat " + log);
  id.pop_back();
  std::string geometry = runText(x + "xdotool getwindowgeometry " + id);
  EXPECT_NE(geometry.find("Geometry: 1096x658"), std::string::npos) << geometry;

  // What the window shows is the stage, pixel for pixel.
  GameOptions o;
  o.assetsDir = fixtureDir;
  o.rootSymbol = "fixtureRoot";
  HeadlessGame reference(o, nullptr);
  reference.renderer().render(reference.stage());
  std::string why, first;
  size_t differ = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  do {
    auto shown = windowPixels(display.name(), std::stoul(id), 1096, 658, why);
    if (shown.empty()) break;
    differ = differingPixels(shown, reference.renderer(), 1096, 658, first);
    if (differ == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  } while (std::chrono::steady_clock::now() < until);
  if (why.empty()) EXPECT_EQ(differ, 0u) << "first at " << first;
  else std::cout << "[ note ] the window's pixels were not checked: " << why << "\n";

  // Escape, unhandled by the fixture, leaves the game running.
  runText(x + "timeout 5 xdotool windowfocus --sync " + id + " mousemove --window " + id + " 160 140 click 1 key Escape");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(game.running()) << runText("cat " + log);

  ::kill(game.pid(), SIGTERM);
  auto status = game.waitFor(5000);
  ASSERT_TRUE(status) << "still running 5 s after SIGTERM";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0)
      << "wait status " << *status << "; the program said:\n" << runText("cat " + log);
}

}  // namespace
}  // namespace sb
