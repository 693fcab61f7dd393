#pragma once
// The memory match: a board of face-down cards holding pairs. The player turns cards two at a
// time; a pair that matches stays up, a pair that does not turns the whole board face down
// again after a moment, pairs already found included. Once every card shows its face, the
// board is written into the running level and, after a pause, the level takes over (a flag, and
// the clip that holds the board moved on to its open look).
//
// The board is dealt once per level and keeps its pairs found from one showing to the next; a
// board shown again full (its hand-over cut short) hands over again.
//
// Each card is a clip whose frame 1 is its back and whose frames firstFace..lastFace are the
// faces. The deal draws the order of the faces and the order of the cards with
// randomNumber::generateRandom: the first half of the cards in card order take the faces in
// face order, the second half the same faces in the same order, so every face lies on two cards.
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct MatchSettings {
  std::string cardPrefix = "s";  // cards prefix1..prefixN
  int cards = 16;                // twice the number of faces
  int firstFace = 2, lastFace = 9;
  int dealDelayMs = 300;         // from creation to the deal
  int mismatchMs = 500;          // a wrong pair stays up this long
  int solvedDelayMs = 900;       // from the full board to the hand-over
  std::string numberPrefix{};      // the level's numbers prefix1..prefixN receive each card's face
  bool video = false;            // videoAdFun rather than interAdFun when the board is full
  std::string flag{};              // set on the hand-over
  std::string child{};             // a level child (dotted path) sent to `frame` on the hand-over
  int frame = 0;
};

// The kind, and one board of a level.
const PuzzleKind& matchKind();
inline PuzzleEntry matchPuzzle(std::string className, MatchSettings settings) {
  return puzzleOf(matchKind(), std::move(className), std::move(settings));
}

class MemoryMatch : public Puzzle<MatchSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  bool dealt() const { return dealt_; }
  // The face frame dealt to card k (1-based), 0 before the deal.
  int prob(int k) const;
  bool full();  // every card shows a face

  void buttonfunc();                // the deal
  void click_fun1(PointerEvent& ev);  // a press on a card
  void out1fun1();                  // the hand-over to the level

  bool countt = false;  // a card waits for its partner
  int st = 0;           // the waiting card
  int str = 0;          // the card pressed last
  std::vector<int> genarr, genarr1;

 private:
  Clip& card(int k) { return child(settings_.cardPrefix, k); }
  void wireAll();
  void wire(int k);
  void unwire(int k);
  void keepBoard();
  bool takeUpKept();
  void handOverIfFull();

  std::vector<int> prob_;  // prob_[k]: card k's face frame
  bool dealt_ = false;
  bool done_ = false;  // handed over to the level (kept by the level as `solved`)
};

}  // namespace sb
