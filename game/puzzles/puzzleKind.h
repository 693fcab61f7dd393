#pragma once
// A kind of puzzle (cycling-cell locks, the light grid, reels, ...) as one descriptor: how its
// instances are made from a level's settings, how those settings are checked against the art,
// what the level sheet says of them for the art's generators, what the puzzle's clue must show,
// and how a player solves one on screen (which the tests play and the hints point at). Each kind
// registers itself; a level lists its puzzles as PuzzleEntry values, each naming its kind, so a
// new kind is its own files and the levels that place it.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/puzzles/puzzleState.h"
#include "runtime/art/artLibrary.h"
#include "runtime/art/geometry.h"
#include "runtime/display/random.h"
#include "runtime/display/registry.h"

namespace sb {

// The level check's tools, as a kind checks a puzzle's settings against the art. `where` names
// the puzzle in messages ("lock 'puzzle1'"); names that are empty pass.
class PuzzleArtCheck {
 public:
  virtual ~PuzzleArtCheck() = default;
  virtual const ArtLibrary& art() const = 0;
  // The puzzle's own symbol; a fault (under `kinds`, "locks", "boards", ...) when the art lacks it.
  virtual const Symbol* symbol(const std::string& kinds, const std::string& className) = 0;
  // A child placed on the symbol's first frame (a cell, a tile, a card), or a fault.
  virtual const Placement* cell(const std::string& where, const Symbol& s, const std::string& name) = 0;
  // A child placed on the symbol's given frame, or a fault.
  virtual void child(const std::string& where, const Symbol& s, int frame, const std::string& name) = 0;
  virtual void flag(const std::string& where, const std::string& name) = 0;
  virtual void number(const std::string& where, const std::string& name) = 0;
  virtual void operation(const std::string& where, const std::string& name) = 0;
  // A clip of the level (a dotted path) that must be able to show the frame.
  virtual void send(const std::string& where, const std::string& path, int frame) = 0;
  virtual void scene(const std::string& where, const std::string& label) = 0;
  virtual void fault(const std::string& where, const std::string& name, const std::string& what) = 0;

  // Cells prefix1..prefixN on the first frame, each with at least `frames` frames.
  void cells(const std::string& where, const Symbol& s, const std::string& prefix, size_t n, int frames);
};

// What a way of solving a puzzle works with: the puzzle on screen, read and touched the way a
// finger touches it. Parts are paths from the puzzle ("n2", "smallneedle1.kit1").
class PuzzleHands {
 public:
  virtual ~PuzzleHands() = default;
  virtual int frameOf(const std::string& part) = 0;
  virtual Rect boxOf(const std::string& part) = 0;  // on the stage
  virtual void press(const std::string& part) = 0;  // down at its middle, and up again there
  virtual void tap(const std::string& part) = 0;
  // The same at a point of the part given as fractions of its box (0.5, 0.5 is its middle).
  virtual void pressAt(const std::string& part, double fx, double fy) = 0;
  virtual void tapAt(const std::string& part, double fx, double fy) = 0;
  // A finger's stroke: down at the first point (on `startPart`), along the points, up at the last.
  virtual void stroke(const std::string& startPart, const std::vector<Point>& points) = 0;
  virtual void wait(int ms) = 0;
  // What the way of solving expects to see as it goes (a card shows a face, a reel came round).
  virtual void expect(bool ok, const std::string& what) = 0;
  // Whether a part glows (a tile chosen, a lamp lit), as a player sees it.
  virtual bool lit(const std::string& /*part*/) { return false; }
  // Whether a part takes a touch now, as a player finds by touching it (a card waiting for its
  // partner does not).
  virtual bool answers(const std::string& /*part*/) { return true; }
  // What the level keeps of the puzzle (its faces, its deal, its progress), null for nothing.
  virtual const PuzzleState* kept() { return nullptr; }

  Point middleOf(const std::string& part) {
    Rect b = boxOf(part);
    return {b.x + b.w / 2, b.y + b.h / 2};
  }
};

// What a puzzle's clue must show, and the flag that arms the puzzle.
struct PuzzleAnswer {
  std::vector<int> solution;
  std::string armedBy;
};

// One touch of a player's hand on a puzzle: a press (or tap) on a part, at its middle; or a
// stroke that begins on the part and runs through points on the stage, first to last (one point
// only for a press somewhere else on the part than its middle).
struct PuzzleTouch {
  std::string part{};
  std::vector<Point> stroke{};
};

class PuzzleKind {
 public:
  // `sheetKey` is the kind's list in the level sheet ("locks"), `noun` how the checks name one
  // ("lock"); `order` places the kind among the others in the sheet.
  PuzzleKind(std::string sheetKey, std::string noun, int order);
  virtual ~PuzzleKind() = default;
  PuzzleKind(const PuzzleKind&) = delete;
  PuzzleKind& operator=(const PuzzleKind&) = delete;

  const std::string sheetKey, noun;
  const int order;

  virtual std::type_index settingsType() const = 0;
  // Instances read the settings, which must outlive the registry's instances (a level's data).
  virtual ClassRegistry::Factory factory(const void* settings) const = 0;
  virtual void check(const void* settings, const std::string& className, PuzzleArtCheck& check) const = 0;
  virtual nlohmann::ordered_json sheet(const void* settings, const std::string& className) const = 0;
  // Nothing for a puzzle that shows its own answer (a memory match).
  virtual std::optional<PuzzleAnswer> answer(const void* settings) const = 0;
  // Touches the puzzle until its last touch; settleMs() later it has opened what it opens.
  virtual void solve(const void* settings, PuzzleHands& hands) const = 0;
  virtual int settleMs(const void* settings) const = 0;
  // The level flag the puzzle sets once it is solved.
  virtual std::string solvedFlag(const void* settings) const = 0;
  // The touch a player makes next on the puzzle as it stands, or nothing when no touch would do
  // anything now (a reel still coming round to its symbol, a wrong pair about to turn down).
  virtual std::optional<PuzzleTouch> nextTouch(const void* settings, PuzzleHands& hands) const = 0;
  // What the puzzle is dealt as the level starts, for one whose deal shows before it is first on
  // view (a board whose pieces a far view of its box shows); nothing for the rest.
  virtual std::optional<PuzzleState> dealtAtStart(const void* /*settings*/, Random& /*random*/) const {
    return std::nullopt;
  }
};

// The first touch a way of solving makes, read from the puzzle as it stands: the hands it is given
// read the puzzle, and the first press, tap or stroke ends the solving there. Waits take no time
// (the puzzle does not move meanwhile), so a way that only waits finds nothing to touch.
std::optional<PuzzleTouch> firstTouchOf(PuzzleHands& hands, const std::function<void(PuzzleHands&)>& solve);

// Every kind, in the level sheet's order.
std::vector<const PuzzleKind*> puzzleKinds();

// A kind over its own settings type.
template <class Settings>
class PuzzleKindOf : public PuzzleKind {
 public:
  using PuzzleKind::PuzzleKind;
  std::type_index settingsType() const final { return typeid(Settings); }
  ClassRegistry::Factory factory(const void* s) const final { return makeFor(*static_cast<const Settings*>(s)); }
  void check(const void* s, const std::string& className, PuzzleArtCheck& c) const final {
    checkSettings(*static_cast<const Settings*>(s), className, c);
  }
  nlohmann::ordered_json sheet(const void* s, const std::string& className) const final {
    return sheetOf(*static_cast<const Settings*>(s), className);
  }
  std::optional<PuzzleAnswer> answer(const void* s) const final { return answerOf(*static_cast<const Settings*>(s)); }
  void solve(const void* s, PuzzleHands& hands) const final { solveWith(*static_cast<const Settings*>(s), hands); }
  int settleMs(const void* s) const final { return settleOf(*static_cast<const Settings*>(s)); }
  std::string solvedFlag(const void* s) const final { return static_cast<const Settings*>(s)->flag; }
  std::optional<PuzzleTouch> nextTouch(const void* s, PuzzleHands& hands) const final {
    return nextTouchOf(*static_cast<const Settings*>(s), hands);
  }

 protected:
  virtual ClassRegistry::Factory makeFor(const Settings& s) const = 0;
  virtual void checkSettings(const Settings& s, const std::string& className, PuzzleArtCheck& c) const = 0;
  virtual nlohmann::ordered_json sheetOf(const Settings& s, const std::string& className) const = 0;
  virtual std::optional<PuzzleAnswer> answerOf(const Settings& s) const = 0;
  virtual void solveWith(const Settings& s, PuzzleHands& hands) const = 0;
  virtual int settleOf(const Settings& s) const = 0;
  // By default the first touch of the way of solving, which takes up wherever the puzzle stands.
  virtual std::optional<PuzzleTouch> nextTouchOf(const Settings& s, PuzzleHands& hands) const {
    return firstTouchOf(hands, [this, &s](PuzzleHands& h) { solveWith(s, h); });
  }
};

// One puzzle of a level: its class (and art symbol) name, its kind and its settings.
struct PuzzleEntry {
  std::string className;
  const PuzzleKind* kind = nullptr;
  std::shared_ptr<const void> settings;

  template <class Settings>
  const Settings* as() const {
    return kind && kind->settingsType() == typeid(Settings) ? static_cast<const Settings*>(settings.get()) : nullptr;
  }
  ClassRegistry::Factory factory() const { return kind->factory(settings.get()); }
  void check(PuzzleArtCheck& c) const { kind->check(settings.get(), className, c); }
  nlohmann::ordered_json sheet() const { return kind->sheet(settings.get(), className); }
  std::optional<PuzzleAnswer> answer() const { return kind->answer(settings.get()); }
  void solve(PuzzleHands& hands) const { kind->solve(settings.get(), hands); }
  int settleMs() const { return kind->settleMs(settings.get()); }
  std::string solvedFlag() const { return kind->solvedFlag(settings.get()); }
  // The flag that arms it ("" for a puzzle that is always armed, as a memory match is).
  std::string armedBy() const {
    auto a = answer();
    return a ? a->armedBy : std::string();
  }
  std::optional<PuzzleTouch> nextTouch(PuzzleHands& hands) const { return kind->nextTouch(settings.get(), hands); }
  std::optional<PuzzleState> dealtAtStart(Random& random) const { return kind->dealtAtStart(settings.get(), random); }
};

template <class Settings>
PuzzleEntry puzzleOf(const PuzzleKind& kind, std::string className, Settings settings) {
  return {std::move(className), &kind, std::make_shared<const Settings>(std::move(settings))};
}

// A puzzle class registered under its name (also its art symbol's) with its settings, which
// must outlive the registry's instances.
inline void registerPuzzle(ClassRegistry& registry, const PuzzleEntry& entry) { registry.add(entry.className, entry.factory()); }
template <class Settings>
void registerPuzzle(ClassRegistry& registry, const PuzzleKind& kind, const std::string& className, const Settings& settings) {
  registry.add(className, kind.factory(&settings));
}

// The entry of a level's puzzles under a class name, or null.
const PuzzleEntry* puzzleNamed(const std::vector<PuzzleEntry>& puzzles, const std::string& className);

}  // namespace sb
