#pragma once
// Settings the puzzle components are tested with: one row per lock member of the game, with
// its variant, cells, code, precondition, advert and effect, and the light grid's S pattern.
// The levels give the same kinds of rows in their own data.
#include <string>
#include <utility>
#include <vector>

#include "game/puzzles/cyclingLock.h"
#include "game/puzzles/toggleGrid.h"

namespace sb::testing {

inline const std::vector<std::pair<std::string, LockSettings>>& lockMembers() {
  using V = LockSettings;
  static const std::vector<std::pair<std::string, LockSettings>> members = {
      //           variant prefix  frames target          precondition video  flag          child               frame operation   scene  counts back
      {"puzzle",   {V::A, "n",   3,  {1, 2, 3},        "a18",  false, "a20",        "draw_mc.l_mc",     2, "",         ""}},
      {"puzzle1",  {V::A, "n",   4,  {2, 3, 4},        "p4",   true,  "a10",        "big_mc",           3, "",         ""}},
      {"puzzle2",  {V::A, "n",   3,  {1, 2, 3},        "p2",   false, "a22",        "star_mc",          2, "",         ""}},
      {"puzzle4",  {V::A, "num", 10, {6, 3, 7, 2},     "a41",  false, "a43",        "btab_mc.num_mc",   2, "",         ""}},
      {"puzzleb1", {V::B, "z",   10, {6, 9, 8, 7},     "use1", false, "opennumber", "",                 0, "",         "s4"}},
      {"puzzleb2", {V::B, "z",   4,  {3, 2, 4, 1},     "use5", false, "opensymbol", "",                 0, "",         "s15"}},
      {"puzzleb3", {V::B, "z",   4,  {2, 1, 3, 4},     "ph8",  true,  "opencolor",  "panel3_mc.clrbox", 3, "",         ""}},
      {"puzzled1", {V::B, "z",   5,  {5, 2, 1, 3, 4},  "ph5",  false, "opencolor",  "panel4_mc.colorbox", 3, "",       ""}},
      {"joy2",     {V::C, "s",   26, {10, 15, 25, 3, 5}, "th11", true, "open2",     "",                 0, "freefun2", "zoom13", true}},
      {"joy3",     {V::C, "s",   4,  {4, 3, 1, 2},     "gap7", false, "open3",      "",                 0, "freefun3", "zoom19"}},
  };
  return members;
}

inline const GridSettings& gridFixture() {
  static const GridSettings grid{"z", {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2},
                             "a36", "a37", "btab_mc.dor_mc", 2};
  return grid;
}

}  // namespace sb::testing
