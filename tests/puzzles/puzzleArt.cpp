/*
 * Streams one JSON string piece by piece, each framed cell symbol ahead of the parent that places
 * it, drawing on the same lockMembers() table PuzzleRun registers its locks from, so cell names
 * and frame counts agree.
 */
#include <sstream>

#include "game/puzzles/cyclingLock.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb::testing {

std::string puzzleArt() {
  std::ostringstream a;
  a << R"({"symbols":{"fakeShell":{},"cell1":{"shapes":[)" << square(60) << "]},";
  // Each entry ends in a comma, so another symbol must follow; fakeLevel comes last and closes the
  // JSON.
  auto frames = [&](const std::string& name, int n) {
    a << '"' << name << R"(":{"frames":)" << n << R"(,"stops":"all","shapes":[)" << square(60) << "]},";
  };
  for (const auto& [name, rules] : lockMembers()) {
    frames(name + "Cell", rules.frames);
    a << '"' << name << R"(":{"children":[)";
    for (size_t k = 1; k <= rules.target.size(); ++k)
      a << (k > 1 ? "," : "") << R"({"name":")" << rules.cellPrefix << k << R"(","symbol":")" << name
        << R"(Cell","x":)" << 80 * k << R"(,"y":100})";
    a << "]},";
  }
  frames("gridCell", 2);
  a << R"("puzzle3":{"children":[)";
  // Five columns, row by row: z7 lands in column 1, row 1, at x 70, y 270.
  for (int k = 1; k <= 25; ++k)
    a << (k > 1 ? "," : "") << R"({"name":"z)" << k << R"(","symbol":"gridCell","x":)" << 70 * ((k - 1) % 5)
      << R"(,"y":)" << 200 + 70 * ((k - 1) / 5) << "}";
  a << "]},";
  frames("three", 3);
  // Placed at x 900, the openable clips stay clear of the grid, whose last column starts at 280.
  a << R"("holder":{"children":[{"name":"l_mc","symbol":"three"},{"name":"num_mc","symbol":"three"},
          {"name":"dor_mc","symbol":"three"},{"name":"clrbox","symbol":"three"},{"name":"colorbox","symbol":"three"}]},
        "fakeLevel":{"children":[
          {"name":"draw_mc","symbol":"holder","x":900},{"name":"big_mc","symbol":"three","x":900},
          {"name":"star_mc","symbol":"three","x":900},{"name":"btab_mc","symbol":"holder","x":900},
          {"name":"panel3_mc","symbol":"holder","x":900},{"name":"panel4_mc","symbol":"holder","x":900}]}}})";
  return a.str();
}

}  // namespace sb::testing
