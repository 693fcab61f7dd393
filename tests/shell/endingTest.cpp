// The end of the game as the player sees it: the escape screen alive (fireworks, smoke, snow)
// while the still screens draw nothing, and the score page's breakdown of the four levels above
// its totals.
#include <cstdlib>

#include "game/host/levelHost.h"
#include "tests/shell/shellHarness.h"

namespace sb {
namespace {

using namespace sb::testing;

// How many pixels of the stage differ between two of its pictures.
int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
  int n = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

std::vector<std::uint32_t> picture(ShellRun& run) {
  Renderer& r = run.game->renderer();
  r.render(run.game->stage());
  std::vector<std::uint32_t> px;
  for (int y = 0; y < r.height(); ++y)
    for (int x = 0; x < r.width(); ++x) px.push_back(r.pixel(x, y));
  return px;
}

// With SNOWBOUND_FEEL_PICTURES naming a folder, the screen as a PNG there (to look at it).
void keepFor(ShellRun& run, const std::string& name) {
  const char* folder = std::getenv("SNOWBOUND_FEEL_PICTURES");
  if (folder && *folder) run.cmd("snapshot " + std::string(folder) + "/" + name + ".png");
}

// Plays the four stand-in levels, taking the given seconds each, to the escape screen.
void playAll(ShellRun& run, const int (&seconds)[4]) {
  run.toLevelSelect();
  for (int n = 1; n <= 4; ++n) {
    run.enterLevel(n);
    run.finishLevel(seconds[n - 1]);
  }
  ASSERT_EQ(run.screen(), "escapepage");
}

TEST(Ending, TheEscapeScreenMovesWhileStillScreensDrawNothing) {
  ShellRun run;
  run.toTitle();
  Renderer& r = run.game->renderer();
  r.render(run.game->stage());
  run.cmd("wait 1000");
  EXPECT_FALSE(r.render(run.game->stage())) << "the title is still";
  playAll(run, {100, 100, 100, 100});
  run.cmd("wait 500");
  auto first = picture(run);
  keepFor(run, "escape-1");
  run.cmd("wait 1000");
  auto second = picture(run);
  keepFor(run, "escape-2");
  EXPECT_GT(differing(first, second), 2000) << "fireworks, smoke and snow move";
  // Fireworks burst over and over: the same picture never stays for a second.
  for (int k = 0; k < 6; ++k) {
    run.cmd("wait 1000");
    auto next = picture(run);
    EXPECT_GT(differing(second, next), 2000) << "after " << k + 2 << " s";
    second = next;
  }
  run.cmd("press nextbtnn");
  run.cmd("wait 1000");
  r.render(run.game->stage());
  run.cmd("wait 1000");
  // The score page's badge pulses (its own tween); nothing else of the escape screen runs on.
  EXPECT_EQ(run.game->stage().tick.size(), 0u);
}

TEST(Ending, TheScorePageShowsEachLevelsTimeAndScoreAboveTheTotals) {
  ShellRun run;
  playAll(run, {120, 200, 150, 180});
  run.cmd("press nextbtnn");
  ASSERT_EQ(run.screen(), "scorepage");
  keepFor(run, "score-page");
  struct Row { int level; const char* time; const char* score; };
  for (Row row : {Row{1, "02:00", "41666"}, Row{2, "03:20", "25000"}, Row{3, "02:30", "33333"}, Row{4, "03:00", "27777"}}) {
    SCOPED_TRACE(row.level);
    const std::string card = "levelResult" + std::to_string(row.level);
    EXPECT_EQ(run.clip(card + ".time_txt")["text"], row.time);
    EXPECT_EQ(run.clip(card + ".score_txt")["text"], row.score);
    EXPECT_TRUE(run.clip(card)["shown"]);
    // Above the totals, clear of them.
    EXPECT_LT(run.clip(card)["box"][1].get<double>() + run.clip(card)["box"][3].get<double>(),
              run.clip("totaltime_mc")["box"][1].get<double>());
  }
  EXPECT_EQ(run.clip("totaltime_mc")["text"], "10:50");
  EXPECT_EQ(run.clip("totalscore_mc")["text"], "127776");
}

}  // namespace
}  // namespace sb
