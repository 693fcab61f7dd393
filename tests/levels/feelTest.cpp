// How level 1 answers a touch, played through the runner twice side by side: once as it ships
// and once plainly (--plain, without the looks and sounds over the game). At each moment the
// picture changes at once and visibly (the snapshot 100 ms after the touch differs from the one
// before it, and from the plain game's), while the runner's state answers of the two games are
// the same, before the touch, as it lands and 100 ms later.
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "game/host/levelHost.h"
#include "game/room/feedback.h"
#include "tests/levels/level1Walk.h"

namespace sb {
namespace {

using namespace sb::testing;
using namespace sb::testing::level1Way;

// The stage as the runner's snapshot draws it, pixel by pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
};

// Where the snapshots go: SNOWBOUND_FEEL_PICTURES names a folder to keep them in (to look at
// them); otherwise a temporary one.
std::string pictureFolder() {
  const char* kept = std::getenv("SNOWBOUND_FEEL_PICTURES");
  std::string dir = kept && *kept ? kept : ::testing::TempDir() + "feel-" + std::to_string(::getpid());
  std::filesystem::create_directories(dir);
  return dir;
}

Picture snapshot(GameRun& r, const std::string& name) {
  static const std::string folder = pictureFolder();
  const std::string file = folder + "/" + name + ".png";
  r.cmd("snapshot " + file);
  cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
  Picture p;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    p.width = cairo_image_surface_get_width(s);
    p.height = cairo_image_surface_get_height(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < p.height; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
      p.pixels.insert(p.pixels.end(), row, row + p.width);
    }
  }
  cairo_surface_destroy(s);
  EXPECT_FALSE(p.pixels.empty()) << file;
  return p;
}

// How many pixels differ in some colour by more than a rounding's worth.
int differing(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height;
  int n = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    std::uint32_t x = a.pixels[i], y = b.pixels[i];
    for (int shift = 0; shift < 32; shift += 8)
      if (std::abs(static_cast<int>((x >> shift) & 0xff) - static_cast<int>((y >> shift) & 0xff)) > 12) {
        ++n;
        break;
      }
  }
  return n;
}

// One moment: where the player gets to first (played on both games), then the touch.
struct Moment {
  std::string name;
  Steps before;
  Steps touch;
  bool sceneChange = false;  // the picture 100 ms on lies between the old scene and the new
};

// In level 1's order, each starting where the one before left the player; the places come from
// the art. Nothing is selected until the wrong use, which keeps its selection (level 1 does).
std::vector<Moment> moments(Level1Run& r) {
  auto sceneOf = [&](const std::string& name) { return r.placeOf(name).scene; };
  return {
      {"scene change", {}, {"press hit1"}, true},
      {"pickup", {"go " + sceneOf("thinks16")}, {"take 16"}},
      {"not yet", {"go " + sceneOf("fdoor_mc")}, {r.verbFor("fdoor_mc") + " fdoor_mc"}},
      {"wrong use", {"fetch 6", "go " + sceneOf("ctree_mc"), "select 6"}, {r.verbFor("ctree_mc") + " ctree_mc"}},
  };
}

class Feel : public ::testing::Test {
 protected:
  Level1Run felt, plain{"", true};

  void SetUp() override {
    for (Level1Run* r : {&felt, &plain}) r->enterLevel();
  }
  void both(const Steps& steps) {
    for (Level1Run* r : {&felt, &plain}) r->run(steps);
  }
  void sameState(const std::string& when) {
    EXPECT_EQ(felt.state(), plain.state()) << when;
  }
  // Plays the moment on both games and checks the pictures and states around its touch.
  void check(const Moment& m, const Steps& touch) {
    SCOPED_TRACE(m.name);
    both(m.before);
    ASSERT_FALSE(HasFatalFailure());
    for (Level1Run* r : {&felt, &plain}) r->cmd("wait 500");  // the player looks before touching
    sameState("before the touch");
    std::string stem = m.name;
    std::replace(stem.begin(), stem.end(), ' ', '-');
    Picture before = snapshot(felt, stem + "-0-before");
    both(touch);
    sameState("as the touch lands");
    for (Level1Run* r : {&felt, &plain}) r->cmd("wait 100");
    sameState("100 ms later");
    Picture after = snapshot(felt, stem + "-1-100ms"), plainAfter = snapshot(plain, stem + "-1-100ms-plain");
    EXPECT_GT(differing(before, after), threshold) << "the touch changed too little at once";
    EXPECT_GT(differing(after, plainAfter), threshold) << "the picture 100 ms on is the plain game's";
    if (std::getenv("SNOWBOUND_FEEL_PICTURES"))
      std::printf("%s: %d pixels changed in 100 ms, %d differ from the plain game's\n", m.name.c_str(),
                  differing(before, after), differing(after, plainAfter));
    if (m.sceneChange) {
      for (Level1Run* r : {&felt, &plain}) r->cmd("wait 400");
      sameState("once the fade is over");
      Picture settled = snapshot(felt, stem + "-2-settled");
      EXPECT_GT(differing(after, settled), threshold) << "the picture 100 ms on is the new scene already";
      EXPECT_LT(differing(settled, snapshot(plain, stem + "-2-settled-plain")), 50) << "the new scene is not the plain one";
    }
    for (Level1Run* r : {&felt, &plain}) r->cmd("wait 1000");
    sameState("a second later");
  }

  // A moment's pixels: more than a sliver, less than a small item's picture.
  static constexpr int threshold = 400;
};

// Turns every cell of a lock to its code but the last, which stays one turn short; answers the
// touch that completes the code.
Steps oneCellShort(Level1Run& r, const std::string& lock) {
  const LockSettings& s = lockSettings(lock);
  std::string path = r.lockPath(lock);
  const std::string verb = s.variant == LockSettings::A ? "tap " : "press ";
  Steps last;
  for (std::size_t k = 1; k <= s.target.size(); ++k) {
    const std::string cell = path + "." + s.cellPrefix + std::to_string(k);
    int want = s.target[k - 1];
    if (k == s.target.size()) want = want == 1 ? s.frames : want - 1;
    for (int guard = 0; guard < s.frames && r.frameOf(cell) != want; ++guard) r.cmd(verb + cell);
    if (k == s.target.size()) last = {verb.substr(0, verb.size() - 1) + " " + cell};
  }
  return last;
}

TEST_F(Feel, EveryMomentChangesThePictureAtOnceAndNothingElse) {
  for (const Moment& m : moments(felt)) {
    check(m, m.touch);
    ASSERT_FALSE(HasFatalFailure());
  }
  // A solved lock: the drawer's, whose code shows once the tree is lit (the items taken above are
  // in hand already). Every cell but the last is set on both games; the last touch solves it.
  Steps rest;
  for (const auto& line : starters)
    if (line != "fetch 16" && line != "fetch 6") rest.push_back(line);
  for (const Steps* s : std::initializer_list<const Steps*>{&rest, &openers, &book, &tree}) both(*s);
  for (Level1Run* r : {&felt, &plain}) r->goTo(r->placeOf("puzzle"));
  ASSERT_FALSE(HasFatalFailure());
  Steps last = oneCellShort(felt, "puzzle");
  EXPECT_EQ(oneCellShort(plain, "puzzle"), last);
  check({"solved lock", {}, last}, last);
  EXPECT_TRUE(felt.flag(lockSettings("puzzle").flag));
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// The level-complete banner shows the level's time as the level select's tile will, while it is
// on view.
TEST(FeelBanner, TheBannerShowsTheLevelsTime) {
  Level1Run r;
  r.enterLevel();
  Level1Walk{r}.untilTheDoor();
  r.cmd("wait 7000");  // a clock that has counted some seconds
  r.step("use 30 fdoor_mc");
  r.cmd("wait 2600");  // the door swung open, and the banner has come in
  ASSERT_FALSE(::testing::Test::HasFatalFailure());
  json banner = r.clip("levelCompleted1");
  EXPECT_TRUE(banner["shown"]);
  EXPECT_EQ(r.clip("levelCompleted1.time_mc")["text"], clockText(r.shell()["timeCount1"].get<std::int32_t>()));
  EXPECT_TRUE(r.clip("levelCompleted1.time_mc")["shown"]);
  r.cmd("wait 0");
  snapshot(r, "banner");
}

}  // namespace
}  // namespace sb

namespace sb {
namespace {

// Once a touch's looks are over, a still scene draws nothing more: the layer stops listening to
// the frame ticks, and a cross-fade ends.
TEST(FeelStill, AfterTheLooksAStillSceneDrawsNothing) {
  Level1Run r;
  r.enterLevel();
  r.step("fetch 16");
  r.cmd("snapshot " + ::testing::TempDir() + "feel-still.png");
  r.step("go s1");  // a cross-fade, after a picture was drawn
  Renderer& renderer = r.game->renderer();
  Stage& stage = r.game->stage();
  r.cmd("wait 100");
  EXPECT_TRUE(renderer.render(stage)) << "the fade is drawn";
  r.cmd("wait 1500");
  renderer.render(stage);
  r.cmd("wait 1000");
  EXPECT_FALSE(renderer.render(stage)) << "a still scene";
  std::remove((::testing::TempDir() + "feel-still.png").c_str());
}

}  // namespace
}  // namespace sb
