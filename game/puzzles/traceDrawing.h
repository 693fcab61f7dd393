#pragma once
// The trace drawing: the player drags a marker over a figure, and a line follows the stroke.
// The marker must touch the figure's checkpoints in a fixed order and never touch its
// forbidden areas, which send the count back to nothing; the count carries over from one
// stroke to the next, and from one showing of the drawing to the next. Letting go after the
// last checkpoint solves it once the level's arming flag holds: an advert at once, and a moment
// later the drawing opens something in the running level. Traced before that, it shakes ('not
// yet') and waits: it opens once the flag holds. "Touch" is the overlap of bounding boxes on the stage. It reacts to the
// pointer alone (down on the marker, moves and the release anywhere), so a mouse and a
// finger play it alike. All its settings come from the level that places it.
#include <string>
#include <vector>

#include "runtime/display/clip.h"
#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"

namespace sb {

struct TraceSettings {
  std::string marker = "man";          // the clip the player drags, drawn about its own origin
  std::string surface = "mc";          // the clip the stroke's line is drawn on
  std::string mark = "ball";           // shown from the first press on
  std::string checkpointPrefix = "r";  // checkpoints prefix1..prefixN
  std::vector<int> path{};               // the checkpoints to touch, in order (one may come back)
  std::string forbiddenPrefix = "a";   // forbidden areas prefix1..prefixN
  int forbidden = 0;
  double homeX = 0, homeY = 0;         // where the marker rests, in the drawing's coordinates
  int glideMs = 500;                   // the marker's way home after a stroke
  double lineWidth = 2;
  Color lineColor{1, 0, 0, 1};
  std::string precondition;            // a level flag that arms the drawing
  std::string flag;                    // set on completion
  std::string operation;               // a level operation run after the flag ("freefun1"), if any
  std::string child;                   // a level child (dotted path) sent to `frame` last, if any
  int frame = 0;
  bool video = false;                  // videoAdFun rather than interAdFun, asked for at the release
  int completionDelayMs = 200;

  int checkpoints() const;             // the highest checkpoint the path names
};

// The kind, and one drawing of a level.
const PuzzleKind& traceKind();
inline PuzzleEntry tracePuzzle(std::string className, TraceSettings settings) {
  return puzzleOf(traceKind(), std::move(className), std::move(settings));
}

class puzzleddraw : public Puzzle<TraceSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override;

  bool drawing() const { return drawing_; }
  int steps() const { return static_cast<int>(settings_.path.size()); }

  void startfun();                    // wires the marker; runs at creation
  void click_fun(PointerEvent& ev);   // a press on the marker: a stroke begins
  void move_fun(PointerEvent& ev);    // a move anywhere on the stage during a stroke
  void up_fun(PointerEvent& ev);      // the release anywhere: the stroke ends
  void callfun();                     // the completion
  void armingChanged() override;

  int cnt = 0;  // checkpoints passed in order

 private:
  bool touches(const std::string& prefix, int k);
  Point onSurface(Point stage);
  void keepCount() { keep({.cells = {}, .progress = {cnt}, .solved = done_}); }
  void complete();

  bool drawing_ = false;
  bool completing_ = false;
  bool done_ = false;  // the completion has run (kept by the level as `solved`)
};

}  // namespace sb
