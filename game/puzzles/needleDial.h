#pragma once
// The needle dial: a needle the player drags round its pivot. Each time the player lets go, the
// dial looks at the zone the needle's tip rests on (their boxes overlap). The zones must be
// reached in a fixed order of steps, where one step may name several zones to be taken in any
// order; each zone taken lights its lamp, a wrong release puts every lamp out and starts over,
// and once the last zone is taken the dial opens something in the running level after a moment,
// provided the level's gate flag holds: a dial turned through its whole order before that
// stands with every lamp lit and opens once the gate holds. A wrong release shakes the dial
// ('not yet') as its lamps go out.
//
// The needle turns about the dial's origin: its rotation is the pointer's angle about the
// origin (whole degrees) plus the angle between the needle's drawing and its tip's direction.
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct DialSettings {
  std::string needle = "smallneedle1";  // the needle, turning about the dial's origin
  std::string tip = "kit1";             // a child of the needle: what is held against the zones
  std::string zonePrefix = "hit";       // zones prefix1..prefixN
  int zones = 11;
  std::vector<std::vector<int>> order{};  // the steps; zones of one step in any order
  std::string lampPrefix = "s";         // lamp k lights for the k-th zone of the order
  Glow lampGlow{};
  double needleOffset = 100;            // degrees from the needle's drawing to its tip's direction
  std::string gate;                     // a level flag the opening needs
  int solvedDelayMs = 300;
  bool video = false;
  std::string flag;                     // set on opening
  std::string operation;                // a level operation run after the flag, if any
  std::string scene;                    // a scene shown after that, if any
};

// The kind, and one dial of a level.
const PuzzleKind& dialKind();
inline PuzzleEntry dialPuzzle(std::string className, DialSettings settings) {
  return puzzleOf(dialKind(), std::move(className), std::move(settings));
}

class NeedleDial : public Puzzle<DialSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  bool solved() const { return solved_; }
  bool dragging() const { return dragging_; }
  int steps() const;  // zones in the whole order

  void fun();                          // the needle made pressable
  void bigdragFun1(PointerEvent& ev);  // a press on the needle starts a drag
  void movebigFun1(PointerEvent& ev);  // the needle follows the pointer
  void upbigFun1(PointerEvent& ev);    // a release is judged and the drag ends
  void resetfn();
  void callfn();                       // the success check, a moment after the last step
  void armingChanged() override;
  static double dum(double dy, double dx);  // the pointer's angle in whole degrees

  int mycount1 = 0;            // zones taken so far
  std::vector<int> taken;      // in the order taken
  double angles = 0;
  double xx = 0, yy = 0;

 private:
  void judge();
  bool over(int zone);
  void light(int lamp);
  int lampOf(int zone) const;
  void keepProgress();

  void wrong();  // a release that does not fit: every lamp out, and 'not yet'
  void openSoon();

  bool dragging_ = false;
  bool solved_ = false;
  bool opening_ = false;  // the success check is on its way
};

}  // namespace sb
