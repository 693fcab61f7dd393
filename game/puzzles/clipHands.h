#pragma once
// A puzzle's parts as the display shows them, read the way a player's eyes read them (frames,
// boxes on the stage, glows), and what the level keeps of the puzzle. It makes no touch of its
// own: the hints read a puzzle's next touch through it (firstTouchOf, PuzzleKind::nextTouch).
#include "game/puzzles/puzzleKind.h"
#include "runtime/display/clip.h"

namespace sb {

class ClipHands : public PuzzleHands {
 public:
  ClipHands(Clip& puzzle, const PuzzleState* kept) : puzzle_(puzzle), kept_(kept) {}
  int frameOf(const std::string& part) override;
  Rect boxOf(const std::string& part) override;
  bool lit(const std::string& part) override;
  bool answers(const std::string& part) override;
  const PuzzleState* kept() override { return kept_; }
  void press(const std::string&) override {}
  void tap(const std::string&) override {}
  void pressAt(const std::string&, double, double) override {}
  void tapAt(const std::string&, double, double) override {}
  void stroke(const std::string&, const std::vector<Point>&) override {}
  void wait(int) override {}
  void expect(bool, const std::string&) override {}

 private:
  Clip& puzzle_;
  const PuzzleState* kept_;
};

}  // namespace sb
