// Putting frames on the screen: how the presentation is chosen, the stretch from the stage image
// to the window, and the window surface itself (SDL's dummy driver keeps one in memory) holding,
// after frames that each send only what changed, exactly what sending everything would show:
// at the stage's own size, stretched, and with the house adverts' banner above the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "backends/desktop/pixelCopy.h"
#include "backends/desktop/presentation.h"
#include "game/standins/standInOverlay.h"
#include "tests/app/desktop/windowFixture.h"

namespace sb {
namespace {

using namespace sb::testing;

TEST(DesktopPresentation, ARendererIsChosenOnlyWhereItDrawsOnAGraphicsCard) {
  {
    // An explicit SDL_RENDER_DRIVER outranks the check on the card: even "software", which is no
    // graphics card, must come back as Renderer with that same name.
    EnvVar driver("SDL_RENDER_DRIVER", "software");
    PresentationChoice c = choosePresentation();
    EXPECT_EQ(c.how, Presentation::Renderer) << "the environment's choice stands";
    EXPECT_EQ(c.renderDriver, "software");
  }
  struct Case { const char* gl; bool software; };
  // The AMD name carries "LLVM 15.0.6" just as llvmpipe's does, so matching on LLVM alone would
  // take a real card for a software rasteriser. An empty name counts as not software.
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(softwareRasteriser(c.gl), c.software) << c.gl;
}

// A test image: every pixel different.
std::vector<std::uint32_t> pattern(int w, int h, std::uint32_t seed) {
  // The width is widened before the multiplication, so the product is worked out in size_t and not
  // in int.
  std::vector<std::uint32_t> px(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < px.size(); ++i) {
    // The sum wraps modulo 2^32, which is well defined for unsigned numbers, so one seed gives the
    // same image each time. The low bits of such a sequence repeat quickly; the shift below drops
    // the lowest eight, and the alpha byte is set to 0xff.
    seed = seed * 1664525u + 1013904223u;
    px[i] = 0xff000000u | (seed >> 8);
  }
  return px;
}

PixelImage imageOf(std::vector<std::uint32_t>& px, int w, int h) {
  // This passes the vector's own memory, not a copy, so the vector must outlive the call and keep
  // its size. Rows follow each other without padding, hence w * 4 bytes each. The reference is not
  // const because targets are written through it too.
  return {reinterpret_cast<std::uint8_t*>(px.data()), w, h, w * 4};
}

TEST(DesktopPresentation, AStretchedAreaHoldsEveryWindowPixelTheChangeReaches) {
  struct Case { int sw, sh, tw, th; PixelRect changed; };
  // Rectangles are x, y, width, height: {47, 35, 1, 1} is the very last pixel of a 48x36 image,
  // where rounding in the stretch is most likely to miss an edge.
  const Case cases[] = {
      {40, 30, 40, 30, {5, 5, 3, 2}},     // the same size: a copy
      {48, 36, 41, 30, {0, 0, 1, 1}},     // shrunk, at a corner
      {48, 36, 41, 30, {47, 35, 1, 1}},   // and at the other
      {48, 36, 41, 30, {10, 7, 9, 4}},
      {70, 42, 61, 40, {33, 20, 1, 1}},   // shrunk more across than down
      {30, 20, 47, 33, {12, 9, 2, 3}},    // grown
  };
  for (const auto& c : cases) {
    auto before = pattern(c.sw, c.sh, 1), after = before;
    // The xor turns each colour channel c into 255 - c and leaves alpha alone, so a changed pixel
    // can never end up equal to its old value.
    for (int y = c.changed.y; y < c.changed.bottom(); ++y)
      for (int x = c.changed.x; x < c.changed.right(); ++x) after[size_t(y) * c.sw + x] ^= 0x00ffffffu;
    std::vector<std::uint32_t> a(size_t(c.tw) * c.th), b(a.size());
    copyStretched(imageOf(before, c.sw, c.sh), imageOf(a, c.tw, c.th), {0, 0, c.tw, c.th});
    copyStretched(imageOf(after, c.sw, c.sh), imageOf(b, c.tw, c.th), {0, 0, c.tw, c.th});
    // The check goes one way only: a pixel that differs must lie inside the reach, while a reach
    // somewhat too large passes. One too small would leave stale pixels in the window.
    PixelRect reach = stretchedArea(c.changed, c.sw, c.sh, c.tw, c.th);
    int changed = 0;
    for (int y = 0; y < c.th; ++y)
      for (int x = 0; x < c.tw; ++x)
        if (a[size_t(y) * c.tw + x] != b[size_t(y) * c.tw + x]) {
          ++changed;
          EXPECT_TRUE(reach.contains({x, y, 1, 1})) << c.sw << "x" << c.sh << " to " << c.tw << "x" << c.th << ": (" << x << "," << y << ")";
        }
    // Without this, a stretch that skipped the changed source pixel altogether would pass the loop
    // above with nothing tested.
    EXPECT_GT(changed, 0);
    // Written in pieces, the window comes out as written whole.
    std::vector<std::uint32_t> pieces = a;
    // Starts from the old picture and writes only the reach. Equality with b then needs two
    // things: the reach misses nothing, and a stretch limited to an area gives each pixel the same
    // value as the full one.
    copyStretched(imageOf(after, c.sw, c.sh), imageOf(pieces, c.tw, c.th), reach);
    EXPECT_EQ(pieces, b);
  }
}

// The fixture scene on the window surface, with the stand-ins' overlay above it.
class DesktopSurface : public FixtureWindowTest {
 protected:
  void SetUp() override {
    // Made before the window is opened, because the loop's options carry a bare pointer to it.
    overlay_ = std::make_unique<StandInOverlay>(StandInOverlay::Options{});
    LoopOptions lo;
    lo.overlay = overlay_.get();
    open(lo, PresentationChoice{Presentation::Surface, ""});
    // A skip raised inside open() leaves only that function, so SetUp has to return by itself
    // before it touches window_.
    if (IsSkipped()) return;
    ASSERT_EQ(window_->presentation(), Presentation::Surface);
  }

  // Where the window first differs from the image shown stretched over it whole, or empty.
  std::string differenceFromWhole() {
    // Asked for on each call and never kept: SDL invalidates the window surface when the window is
    // resized, which some of the steps below do.
    SDL_Surface* s = SDL_GetWindowSurface(window_->sdlWindow());
    if (!s || s->format->BytesPerPixel != 4) return "no 32-bit window surface";
    cairo_surface_t* image = loop_->shownImage();
    // Cairo may still hold drawing back; its pixels may be read directly only after a flush.
    cairo_surface_flush(image);
    int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    PixelImage source{cairo_image_surface_get_data(image), w, h, cairo_image_surface_get_stride(image)};
    std::vector<std::uint32_t> whole(size_t(s->w) * s->h);
    // The same copyStretched makes the reference, so a difference here points at what was sent or
    // left out, not at the quality of the stretch.
    copyStretched(source, imageOf(whole, s->w, s->h), {0, 0, s->w, s->h});
    for (int y = 0; y < s->h; ++y) {
      // The pitch is in bytes and may be more than four times the width, so rows are found by
      // bytes. The mask below ignores the top byte, which carries no colour.
      auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < s->w; ++x)
        if ((row[x] & 0xffffff) != (whole[size_t(y) * s->w + x] & 0xffffff))
          return "(" + std::to_string(x) + "," + std::to_string(y) + ") of " + std::to_string(s->w) + "x" + std::to_string(s->h);
    }
    return {};
  }

  std::unique_ptr<StandInOverlay> overlay_;
};

TEST_F(DesktopSurface, TheWindowShowsWhatSendingEverythingWouldAfterFramesThatSendOnlyWhatChanged) {
  Clip& root = *game_->stage().root();
  struct Step {
    const char* what;
    std::function<void()> change;
    bool partial;  // only part of the window is sent
  };
  // The order matters: each step starts from what the earlier ones left, such as the banner that
  // stays up and the window's new size. A false in the last field makes no claim about how much is
  // sent.
  const std::vector<Step> steps = {
      {"the button moves", [&] { root.child("btn").setX(140); }, true},
      {"the ring turns", [&] { root.child("ring").setRotation(20); }, true},
      {"another frame of the scene (its backdrop is another picture)", [&] { root.gotoAndStop(2); }, false},
      {"the counter's text changes", [&] { root.child("counter").setText("42"); }, true},
      {"the banner comes up", [&] { overlay_->showBanner(); }, false},
      {"the gift moves beneath the banner", [&] { root.child("gift").setPosition(500, 560); }, true},
      {"and back", [&] { root.child("gift").setPosition(880, 380); }, true},
      {"a stretched window", [&] { SDL_SetWindowSize(window_->sdlWindow(), 1500, 900); }, false},
      {"the button moves, stretched", [&] { root.child("btn").setPosition(300, 200); }, true},
      {"beneath the banner, stretched", [&] { root.child("gift").setPosition(520, 590); }, true},
      {"a window smaller than the stage", [&] { SDL_SetWindowSize(window_->sdlWindow(), 700, 500); }, false},
      {"the ring turns, small", [&] { root.child("ring").setRotation(75); }, true},
      {"the rating dialog comes up over the dimmed game", [&] {
         overlay_->showRating({"Rate", "Please rate", "Rate", "Later", "Never"}, [](RatingChoice) {});
       }, false},
      {"the counter changes beneath it", [&] { root.child("counter").setText("7"); }, true},
      {"the dialog goes", [&] { overlay_->dismiss(); }, false},
  };
  // The first frame is shown before any counting, so its pixels do not weigh on the first step.
  loop_->turn(0);
  ASSERT_EQ(differenceFromWhole(), "");
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // pixelsCopied is a running total, so the amount for one step is the difference across its
    // turn.
    std::uint64_t before = window_->pixelsCopied();
    s.change();
    clockMs_ += 40;
    loop_->turn(0);
    EXPECT_EQ(differenceFromWhole(), "");
    int w = 0, h = 0;
    window_->pixelSize(w, h);
    std::uint64_t sent = window_->pixelsCopied() - before;
    EXPECT_GT(sent, 0u);
    if (s.partial) {
      // At 1500x900 the window has 1,350,000 pixels, so fewer than 270,000 may be sent; at 700x500
      // the limit is 70,000.
      EXPECT_LT(sent, std::uint64_t(w) * h / 5) << "only what changed is sent";
    }
  }
}

TEST_F(DesktopSurface, AStillSceneSendsNothingAndAnExposeShowsItAgain) {
  loop_->turn(0);
  std::uint64_t frames = loop_->framesShown(), sent = window_->pixelsCopied();
  for (int i = 0; i < 5; ++i) {
    clockMs_ += 40;
    loop_->turn(0);
  }
  EXPECT_EQ(loop_->framesShown(), frames);
  EXPECT_EQ(window_->pixelsCopied(), sent);
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  // The event carries this window's own id, as a real one from SDL would.
  e.window.windowID = window_->id();
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  loop_->handle(e);
  loop_->turn(0);
  // An expose counts as a frame yet copies no pixels. The comparison at the end shows that what
  // the surface still held was right.
  EXPECT_EQ(loop_->framesShown(), frames + 1) << "shown again";
  EXPECT_EQ(window_->pixelsCopied(), sent) << "from what the window surface holds";
  EXPECT_EQ(differenceFromWhole(), "");
}

}  // namespace
}  // namespace sb
