#pragma once
// The desktop benchmarks' common steps: the real program in a window on Xvfb, watched from
// outside (its pixels, its processor time, its memory) and driven with real X pointer and
// key events through xdotool.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/classes.h"
#include "app/headlessGame.h"
#include "runtime/render/cairo/renderer.h"
// Last: it brings in Xlib.
#include "tests/app/desktop/desktopHarness.h"

namespace sb::bench {

using namespace sb::desktopHarness;
using Clock = std::chrono::steady_clock;

inline const std::string sourceDir = SNOWBOUND_SOURCE_DIR;
// The program measured: the build's own, or another one named by SNOWBOUND_BENCH_PROGRAM (an
// installed copy, or an older build to compare with).
inline const std::string binary = std::getenv("SNOWBOUND_BENCH_PROGRAM") ? std::getenv("SNOWBOUND_BENCH_PROGRAM") : SNOWBOUND_BINARY;

inline void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

inline double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Why the benchmarks cannot run here, or empty.
inline std::string missingTools() {
  for (const char* p : {"Xvfb", "xdotool"})
    if (!haveProgram(p)) return std::string("needs ") + p;
  return {};
}

inline std::string tempDir(const std::string& name) {
  std::string dir = "/tmp/snowbound-bench-" + name + "-" + std::to_string(::getpid());
  std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
  return dir;
}

// How the program shows its frames: as a player gets it with no options (the program's own
// choice), or with one of SDL's renderers forced through SDL_RENDER_DRIVER.
enum class Presentation { Default, SoftwareRenderer, GlRenderer };

inline const char* nameOf(Presentation p) {
  switch (p) {
    case Presentation::Default: return "the default (as a player runs it)";
    case Presentation::SoftwareRenderer: return "SDL's software renderer, forced";
    case Presentation::GlRenderer: return "SDL's GL renderer, forced (on the processor here)";
  }
  return "";
}

// The environment every run gets: no sound card needed, and the presentation asked for.
inline std::vector<std::string> quietEnv(const std::string& display, Presentation how = Presentation::Default,
                                         const std::string& audio = "dummy") {
  std::vector<std::string> env = {"DISPLAY=" + display, "SDL_AUDIODRIVER=" + audio};
  if (how == Presentation::SoftwareRenderer) {
    env.push_back("SDL_RENDER_DRIVER=software");
    env.push_back("SDL_FRAMEBUFFER_ACCELERATION=0");
  } else if (how == Presentation::GlRenderer) {
    env.push_back("SDL_RENDER_DRIVER=opengl");
  }
  return env;
}

// Share of the screen that is not black (the empty Xvfb screen is).
inline double litShare(const std::vector<std::uint32_t>& pixels) {
  if (pixels.empty()) return 0;
  size_t lit = 0;
  for (size_t i = 0; i < pixels.size(); i += 7) lit += pixels[i] != 0;
  return double(lit) / double((pixels.size() + 6) / 7);
}

// Share of pixels in a region matching a reference image, channels within 6.
inline double matchShare(const std::vector<std::uint32_t>& shown, int w, Renderer& ref, int x0, int y0, int x1, int y1) {
  int match = 0, total = 0;
  for (int y = y0; y < y1; y += 3)
    for (int x = x0; x < x1; x += 3, ++total) {
      std::uint32_t a = shown[size_t(y) * w + x], b = ref.pixel(x, y) & 0xffffff;
      bool same = true;
      for (int s : {0, 8, 16}) same = same && std::abs(int((a >> s) & 0xff) - int((b >> s) & 0xff)) <= 6;
      match += same;
    }
  return total ? double(match) / total : 0;
}

// The title screen as the game draws it once loading is over, rendered in-process.
inline std::unique_ptr<Renderer> titleReference() {
  GameOptions o;
  o.assetsDir = sourceDir + "/assets";
  o.rootSymbol = "Mainclass";
  o.log = [](const std::string&) {};
  HeadlessGame game(o, registerGameClasses);
  game.stage().advance(4600);
  auto r = std::make_unique<Renderer>();
  r->render(game.stage());
  return r;
}

// One run of the program in a 1096x658 window on its own Xvfb screen, which the window fills.
class GameRun {
 public:
  static constexpr int width = 1096, height = 658;

  GameRun(const std::string& name, std::vector<std::string> args, Presentation how = Presentation::Default,
          const std::string& audio = "dummy")
      : dir_(tempDir(name)), display_(width, height, dir_ + "/xvfb.log") {
    if (display_.name().empty()) {
      error_ = "Xvfb did not start; see " + dir_ + "/xvfb.log";
      return;
    }
    reader_ = std::make_unique<ScreenReader>(display_.name());
    if (!reader_->why().empty()) {
      error_ = reader_->why();
      return;
    }
    args.insert(args.begin(), binary);
    child_ = std::make_unique<Child>(args, quietEnv(display_.name(), how, audio), dir_ + "/snowbound.log");
  }

  const std::string& error() const { return error_; }
  Child& child() { return *child_; }
  std::vector<std::uint32_t> screen() { return reader_->pixels(0, width, height); }
  std::string log() { return runText("cat '" + dir_ + "/snowbound.log'"); }

  // Milliseconds from the start until the window first shows a picture; negative on timeout.
  double waitForFirstFrame(int timeoutMs = 10000) {
    while (msSince(child_->started()) < timeoutMs) {
      if (litShare(screen()) > 0.5) return msSince(child_->started());
      if (!child_->running()) break;
    }
    return -1;
  }

  // Waits until the area around the Play button shows the title; false on timeout.
  bool waitForTitle(Renderer& title, int timeoutMs = 15000) {
    auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (Clock::now() < until && child_->running()) {
      auto px = screen();
      if (!px.empty() && matchShare(px, width, title, 400, 260, 700, 540) > 0.85) return true;
      sleepMs(100);
    }
    return false;
  }

  // A real X click at a stage point (the window fills the screen at the stage's own size).
  void click(double x, double y) {
    xdo("mousemove " + std::to_string(int(x)) + " " + std::to_string(int(y)) + " click 1");
  }
  void key(const std::string& name) { xdo("key " + name); }

 private:
  void xdo(const std::string& what) {
    runText("DISPLAY=" + display_.name() + " timeout 5 xdotool " + what + " >/dev/null 2>&1");
  }

  std::string dir_;
  VirtualDisplay display_;
  std::unique_ptr<ScreenReader> reader_;
  std::unique_ptr<Child> child_;
  std::string error_;
};

}  // namespace sb::bench
