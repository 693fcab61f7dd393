// A new kind of puzzle is its own code and nothing else: here a bell, rung by one press, is made
// a kind in this file alone, registered, checked against art, written to a level sheet, solved
// the way its kind says, and keeps its state in the level, without a line elsewhere.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/puzzles/puzzle.h"
#include "game/puzzles/puzzleKind.h"
#include "tests/puzzles/puzzleFixture.h"

namespace sb {
namespace {

using testing::PuzzleStage;
using testing::square;

// ---- the new kind, whole
struct BellSettings {
  std::string button = "bell";  // the part that is rung
  std::string flag{};           // set when it rings
};

class Bell : public Puzzle<BellSettings> {
 public:
  using Puzzle::Puzzle;
  void construct() override {
    rung_ = kept() && kept()->solved;
    child(settings_.button).onPress("bell", [this](PointerEvent&) { ring(); });
  }

 private:
  void ring() {
    rung_ = true;
    keep({.cells = {}, .progress = {}, .solved = true});
    if (PuzzleLevel* level = puzzleLevel(*this)) level->setLevelFlag(settings_.flag, true);
  }
  bool rung_ = false;
};

class BellKind : public PuzzleKindOf<BellSettings> {
 public:
  BellKind() : PuzzleKindOf("bells", "bell", 100) {}

 protected:
  ClassRegistry::Factory makeFor(const BellSettings& s) const override {
    return [rules = &s] { return std::make_shared<Bell>(*rules); };
  }
  void checkSettings(const BellSettings& s, const std::string& className, PuzzleArtCheck& c) const override {
    const std::string where = "bell '" + className + "'";
    if (const Symbol* symbol = c.symbol("bells", className)) c.cell(where, *symbol, s.button);
    c.flag(where, s.flag);
  }
  nlohmann::ordered_json sheetOf(const BellSettings& s, const std::string& className) const override {
    return {{"className", className}, {"button", s.button}};
  }
  std::optional<PuzzleAnswer> answerOf(const BellSettings&) const override { return std::nullopt; }
  int settleOf(const BellSettings&) const override { return 0; }
  void solveWith(const BellSettings& s, PuzzleHands& hands) const override { hands.press(s.button); }
};

const BellKind theBellKind;

// ---- the rest of the game, as it sees any kind
std::string bellArt(bool withButton) {
  return R"({"symbols":{"fakeShell":{},"fakeLevel":{},"knob":{"shapes":[)" + square(60) + R"(]},
    "bellPuzzle":{"children":[)" + (withButton ? std::string(R"({"name":"bell","symbol":"knob","x":100,"y":100})") : "") + "]}}}";
}

// A finger on the stage, for the kind's way of solving.
struct StageHands : PuzzleHands {
  Stage& stage;
  Clip& puzzle;
  std::vector<std::string> said;
  StageHands(Stage& s, Clip& p) : stage(s), puzzle(p) {}
  int frameOf(const std::string& part) override { return puzzle.child(part).currentFrame(); }
  Rect boxOf(const std::string& part) override { return puzzle.child(part).bounds(); }
  void press(const std::string& part) override {
    Point p = middleOf(part);
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  void tap(const std::string& part) override { press(part); }
  void pressAt(const std::string& part, double fx, double fy) override {
    Rect b = boxOf(part);
    Point p{b.x + fx * b.w, b.y + fy * b.h};
    stage.pointerDown(p);
    stage.pointerUp(p);
  }
  void tapAt(const std::string& part, double fx, double fy) override { pressAt(part, fx, fy); }
  void stroke(const std::string&, const std::vector<Point>&) override {}
  void wait(int ms) override { stage.advance(ms); }
  void expect(bool ok, const std::string& what) override {
    if (!ok) said.push_back(what);
  }
};

// The level check's side, recording what it would report.
struct RecordingCheck : PuzzleArtCheck {
  const ArtLibrary& library;
  std::vector<std::string> faults;
  explicit RecordingCheck(const ArtLibrary& a) : library(a) {}
  const ArtLibrary& art() const override { return library; }
  const Symbol* symbol(const std::string& kinds, const std::string& className) override {
    const Symbol* s = library.find(className);
    if (!s) faults.push_back(kinds + ": " + className + " has no art symbol");
    return s;
  }
  const Placement* cell(const std::string& where, const Symbol& s, const std::string& name) override {
    for (const auto& p : s.placements)
      if (p.name == name) return &p;
    faults.push_back(where + ": '" + name + "' is not placed on frame 1");
    return nullptr;
  }
  void child(const std::string&, const Symbol&, int, const std::string&) override {}
  void flag(const std::string& where, const std::string& name) override {
    if (name != "rung") faults.push_back(where + ": '" + name + "' is no declared flag");
  }
  void number(const std::string&, const std::string&) override {}
  void operation(const std::string&, const std::string&) override {}
  void send(const std::string&, const std::string&, int) override {}
  void scene(const std::string&, const std::string&) override {}
  void fault(const std::string& where, const std::string& name, const std::string& what) override {
    faults.push_back(where + ": '" + name + "' " + what);
  }
};

TEST(PuzzleKind, ANewKindIsRegisteredCheckedSheetedAndSolvedFromItsOwnFileAlone) {
  const PuzzleEntry bell = puzzleOf(theBellKind, "bellPuzzle", BellSettings{.flag = "rung"});
  std::vector<const PuzzleKind*> kinds = puzzleKinds();
  ASSERT_FALSE(kinds.empty());
  EXPECT_EQ(kinds.back(), &theBellKind) << "it takes its place after the game's own kinds";
  EXPECT_EQ(bell.as<BellSettings>()->flag, "rung");
  EXPECT_EQ(bell.as<LockSettings>(), nullptr);

  // Checked against art that places its button, and against art that does not.
  PuzzleStage good(bellArt(true));
  RecordingCheck fine(good.art);
  bell.check(fine);
  EXPECT_EQ(fine.faults, std::vector<std::string>{});
  PuzzleStage bad(bellArt(false));
  RecordingCheck faulty(bad.art);
  bell.check(faulty);
  EXPECT_EQ(faulty.faults, std::vector<std::string>{"bell 'bellPuzzle': 'bell' is not placed on frame 1"});
  EXPECT_EQ(bell.sheet().dump(), R"({"className":"bellPuzzle","button":"bell"})");

  // Registered and placed in a level, solved the way its kind solves it.
  registerPuzzle(good.registry, bell);
  good.startLevel();
  auto clip = good.stage->create("bellPuzzle", "bellPuzzle", good.inLevel);
  good.level->addChild(clip);
  StageHands hands(*good.stage, *clip);
  bell.solve(hands);
  hands.wait(bell.settleMs());
  EXPECT_TRUE(good.level->levelFlag("rung"));
  EXPECT_EQ(hands.said, std::vector<std::string>{});
}

}  // namespace
}  // namespace sb
