/*
 * Collects the puzzle kinds as they are constructed and hands them out sorted by their order
 * number. It also finds a puzzle's next touch by running its way of solving against hands that
 * read the real puzzle but stop at the first touch. The rest looks up a level's entry by class
 * name and checks numbered cells against the art.
 */
#include "game/puzzles/puzzleKind.h"

#include <algorithm>

namespace sb {

namespace {
std::vector<const PuzzleKind*>& registered() {
  // Kinds are static objects in several files, whose construction order is not fixed across files;
  // a local static exists by the time the first of them registers.
  static std::vector<const PuzzleKind*> kinds;
  return kinds;
}
}  // namespace

PuzzleKind::PuzzleKind(std::string key, std::string name, int place)
    : sheetKey(std::move(key)), noun(std::move(name)), order(place) {
  registered().push_back(this);
}

std::vector<const PuzzleKind*> puzzleKinds() {
  std::vector<const PuzzleKind*> kinds = registered();
  // Kinds with equal order numbers stay in registration order.
  std::stable_sort(kinds.begin(), kinds.end(), [](const PuzzleKind* a, const PuzzleKind* b) { return a->order < b->order; });
  return kinds;
}

namespace {
// Reads through to the puzzle; the first touch is kept and ends the solving.
class FirstTouch : public PuzzleHands {
 public:
  struct Done {};
  explicit FirstTouch(PuzzleHands& puzzle) : puzzle_(puzzle) {}
  int frameOf(const std::string& part) override { return puzzle_.frameOf(part); }
  Rect boxOf(const std::string& part) override { return puzzle_.boxOf(part); }
  bool lit(const std::string& part) override { return puzzle_.lit(part); }
  bool answers(const std::string& part) override { return puzzle_.answers(part); }
  const PuzzleState* kept() override { return puzzle_.kept(); }
  void press(const std::string& part) override { touched({part}); }
  void tap(const std::string& part) override { touched({part}); }
  void pressAt(const std::string& part, double fx, double fy) override { touchedAt(part, fx, fy); }
  void tapAt(const std::string& part, double fx, double fy) override { touchedAt(part, fx, fy); }
  void stroke(const std::string& startPart, const std::vector<Point>& points) override { touched({startPart, points}); }
  // Time stands still here, so a solving loop must be bounded by its own count, as the reels' tick
  // loop is, or it would never return.
  void wait(int) override {}
  void expect(bool, const std::string&) override {}
  std::optional<PuzzleTouch> touch;

 private:
  void touched(PuzzleTouch t) {
    touch = std::move(t);
    // The throw unwinds out of the solving code, so nothing after its first touch runs.
    throw Done{};
  }
  void touchedAt(const std::string& part, double fx, double fy) {
    // The middle is recorded without a point, as a plain press is; touched throws, so the lines
    // below run only for other places. With x 10, w 40 and fx 0.25 the point's x is 20.
    if (fx == 0.5 && fy == 0.5) touched({part});
    Rect b = puzzle_.boxOf(part);
    touched({part, {Point{b.x + fx * b.w, b.y + fy * b.h}}});
  }
  PuzzleHands& puzzle_;
};
}  // namespace

std::optional<PuzzleTouch> firstTouchOf(PuzzleHands& hands, const std::function<void(PuzzleHands&)>& solve) {
  FirstTouch first(hands);
  try {
    solve(first);
  } catch (const FirstTouch::Done&) {
  }
  // Empty when the solving returned without touching anything.
  return first.touch;
}

const PuzzleEntry* puzzleNamed(const std::vector<PuzzleEntry>& puzzles, const std::string& className) {
  for (const auto& p : puzzles)
    if (p.className == className) return &p;
  // The pointer returned above points into the caller's vector and lasts only while that element
  // stays in place.
  return nullptr;
}

void PuzzleArtCheck::cells(const std::string& where, const Symbol& s, const std::string& prefix, size_t n, int frames) {
  for (size_t k = 1; k <= n; ++k) {
    const std::string name = prefix + std::to_string(k);
    const Placement* pl = cell(where, s, name);
    // A missing cell is already reported by cell(), so it is skipped without a second fault.
    if (!pl) continue;
    const Symbol* cs = art().find(pl->symbol);
    if (cs && cs->frameCount < frames)
      fault(where, name, "has " + std::to_string(cs->frameCount) + " frames for " + std::to_string(frames));
  }
}

}  // namespace sb
