#pragma once
// The tile-swap board: tiles dealt in a random order, once per level, each showing one piece of
// a picture. The player chooses two tiles and presses the swap button to exchange their pieces;
// once every tile shows its piece of the solution, and the level's arming flag holds, the board
// opens something in the running level (a board sorted before it was armed stays sorted and
// opens once armed). All its settings come from the level that places it.
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct SwapSettings {
  std::string tilePrefix = "s";  // tiles prefix1..prefixN, N = solution.size(); frame K shows piece K
  std::string button = "r";      // the swap button
  std::vector<int> solution{};     // the piece each tile shows when solved, in tile order
  std::string precondition{};      // a level flag that arms the board
  std::string flag{};              // set on completion
  std::string operation{};         // a level operation run after the flag ("freefun1"), if any
  std::string scene{};             // a scene the level then shows, if any
  bool video = true;             // videoAdFun rather than interAdFun, asked for last
  int completionDelayMs = 300;
  Glow glow{Color{1, 1, 1, 1}, 1, 7, 7, 7, 7};  // marks a chosen tile
};

// The kind, and one board of a level.
const PuzzleKind& swapKind();
inline PuzzleEntry swapPuzzle(std::string className, SwapSettings settings) {
  return puzzleOf(swapKind(), std::move(className), std::move(settings));
}

class puzzlerswap : public Puzzle<SwapSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  int tiles() const { return static_cast<int>(settings_.solution.size()); }
  bool solved() const;

  // Deals the board and wires the tiles and the button; runs once, at the next turn.
  void buttonfunc();
  void click_fun(PointerEvent& ev);   // a press on a tile (its number follows the prefix)
  void click_funk(PointerEvent& ev);  // a press on the swap button
  void glf();                         // the completion
  void armingChanged() override;

  std::vector<int> genarr;  // the deal: tile K showed piece genarr[K-1]
  bool count = false;       // a first tile is chosen, the second awaited
  int st = 0, cf1 = 0;      // the first tile of the pair and the piece it showed then
  int st1 = 0, cf = 0;      // the tile pressed last and the piece it showed then
  int stk = 0;              // the second tile of the pair

 private:
  Clip& tile(int k) { return child(settings_.tilePrefix, k); }
  void clearHighlights();
  void unwireTiles();
  void unwireButton();
  void keepTiles();
  bool ready();     // solved and armed, and not done yet
  void completeLater();

  bool dealt_ = false;
  bool completing_ = false;
  bool done_ = false;  // the completion has run (kept by the level as `solved`)
};

}  // namespace sb
