#pragma once
// A level played in-process with the game's real art and code, through the headless runner's
// commands, the way a player's finger plays it: every tap and press goes through hit-testing,
// and each one checks that it landed on what it aimed at (a blocker, a cover or a hidden part
// would take it instead). Everything the driver knows of the room comes from the level's data
// and its art: the ways between scenes, where each pickup, target and lock is drawn, how each
// control reacts and what each lock wants.
//
// A walkthrough is data on top of it: one step a line (see run()), in named stretches played in
// order (playUntil); LevelRun binds the driver to one level's class and data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/room/levelData.h"
#include "game/room/levelRegistry.h"
#include "game/room/feedback.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"
#include "game/shell/mainclass.h"
#include "tests/support/gameRun.h"

namespace sb::testing {

inline std::string sourcePath(const std::string& relative) { return std::string(SNOWBOUND_SOURCE_DIR) + "/" + relative; }

inline nlohmann::json readJson(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  return nlohmann::json::parse(in, nullptr, false);
}

inline std::string numberedName(const std::string& prefix, int n, const std::string& suffix = "") {
  return prefix + std::to_string(n) + suffix;
}

// A stretch of walkthrough steps, one step a line (RoomDriver::run).
using Steps = std::vector<std::string>;

// A puzzle's settings of a level's data by its class name; a name the data lacks, or a puzzle
// of another kind, is a fault of the test.
template <class Settings>
const Settings& puzzleSettings(const LevelData& data, const std::string& name) {
  const PuzzleEntry* p = puzzleNamed(data.puzzles, name);
  const Settings* s = p ? p->as<Settings>() : nullptr;
  if (!s) throw std::runtime_error("no puzzle " + name + " of that kind");
  return *s;
}
inline const LockSettings& lockOf(const LevelData& data, const std::string& name) { return puzzleSettings<LockSettings>(data, name); }

// One interstitial advert asked for: what the player had just done (the instance name of the
// touched clip, or "wait" when it came due while time passed), the item selected then, and the
// unit asked for ("A" from interAdFun, "B" from videoAdFun).
struct AdvertMoment {
  std::string after;
  int selected = 0;
  std::string unit;
  bool operator==(const AdvertMoment&) const = default;
};
inline void PrintTo(const AdvertMoment& m, std::ostream* os) { *os << "{" << m.after << ", " << m.selected << ", " << m.unit << "}"; }

// Where the art draws a clip: the scene whose frame holds it ("" when it is on every scene, as
// the panels are) and its dotted path from the level; a picture is inside a display twin there.
struct Place {
  std::string scene;
  std::string path;
  bool picture = false;
};

class RoomDriver : public GameRun {
 public:
  const LevelData& data;

  explicit RoomDriver(const LevelData& levelData, const std::string& storePath = "", bool plain = false)
      : GameRun("", nullptr, storePath, "x86", "", plain), data(levelData) {}
  // A level of a game already under way (several levels played in one run): the driver takes
  // the game over; hand it on to the next one with std::move.
  RoomDriver(const LevelData& levelData, GameRun&& running) : GameRun(std::move(running)), data(levelData) {}

  // ---- state
  json level() { return state()["level"]; }
  json flags() { return level()["flags"]; }
  bool flag(const std::string& name) {
    json f = flags()[name];
    return f.is_boolean() ? f.get<bool>() : f.get<int>() != 0;
  }
  std::string scene() {
    json l = level();
    return l.is_null() ? std::string() : l["label"].get<std::string>();
  }
  int frameOf(const std::string& t) { return clip(t)["frame"]; }
  bool visible(const std::string& t) { return clip(t)["visible"]; }
  void wait(int ms) {
    cmd("wait " + std::to_string(ms));
    noteAdverts("wait");
  }
  RoomLevel& room() { return dynamic_cast<RoomLevel&>(*main().bgClip); }
  const RoomTable& table() const { return data.room; }

  std::vector<int> held() {
    std::vector<int> items;
    const json slots = level()["strip"]["slots"];  // a copy: the answer is a temporary
    for (const auto& s : slots)
      if (s.get<int>() != 0) items.push_back(s.get<int>());
    return items;
  }
  bool inHand(int item) {
    for (int n : held())
      if (n == item) return true;
    return false;
  }

  // ---- adverts: once recording, every touch and wait notes the interstitials it caused
  bool recordAdverts = false;
  std::vector<AdvertMoment> adverts;
  void noteAdverts(const std::string& after) {
    if (!recordAdverts) return;
    json evs = cmd("events")["events"];
    json sel = level()["selected"];
    for (size_t i = 0; i < evs.size(); ++i) {
      if (evs[i]["kind"] != "ads.units") continue;
      // An interstitial request: the units, then whether one is ready, then load or show.
      ASSERT_LT(i + 2, evs.size()) << evs.dump();
      EXPECT_EQ(evs[i + 1]["kind"], "ads.interstitial.ready?");
      EXPECT_TRUE(evs[i + 2]["kind"] == "ads.interstitial.load" || evs[i + 2]["kind"] == "ads.interstitial.show") << evs.dump();
      std::string unit = evs[i]["arg"]["interstitial"];
      const ShellSettings& set = game->settings();
      adverts.push_back({after, sel.is_number() ? sel.get<int>() : 0,
                         unit == set.interstitialA ? "A" : unit == set.interstitialB ? "B" : unit});
    }
  }

  // ---- a finger
  // Touches the centre of a target and checks that the touch landed on it.
  json touch(const std::string& verb, const std::string& target) {
    std::string aimed;
    try {
      aimed = runner->resolve(target).path();
    } catch (const std::exception&) {
    }
    json a = cmd(verb + " " + target);
    if (!a.value("ok", false)) return a;
    noteAdverts(target.substr(target.rfind('.') + 1));
    std::string hit = a["hit"].is_string() ? a["hit"].get<std::string>() : std::string();
    EXPECT_TRUE(hit == aimed || hit.rfind(aimed + ".", 0) == 0) << verb << " " << target << " landed on " << hit;
    return a;
  }
  // Taps a point of a target given as fractions of its box on the stage.
  void tapAt(const std::string& target, double fx, double fy) {
    std::string aimed = runner->resolve(target).path();
    json box = clip(target)["box"];
    std::string x = std::to_string(box[0].get<double>() + fx * box[2].get<double>());
    std::string y = std::to_string(box[1].get<double>() + fy * box[3].get<double>());
    json a = cmd("down " + x + " " + y);
    cmd("up " + x + " " + y);
    std::string hit = a["hit"].is_string() ? a["hit"].get<std::string>() : std::string();
    EXPECT_TRUE(hit == aimed || hit.rfind(aimed + ".", 0) == 0) << "tap " << target << " landed on " << hit;
    noteAdverts(target.substr(target.rfind('.') + 1));
  }
  void tap(const std::string& t) { touch("tap", t); }
  void press(const std::string& t) { touch("press", t); }
  // Whether a clip is saying 'not yet' (game/room/feedback.h): drawn off its rest now (a look
  // only: the clip itself stays where it is, for touches and for the runner), and back there
  // once its shake is over. Time passes.
  bool shakes(const std::string& t) {
    const double rest = clip(t)["x"].get<double>();
    wait(Feedback::notYetMs / 4);
    const bool out = runner->resolve(t).nudge().dx != 0 && clip(t)["x"].get<double>() == rest;
    wait(Feedback::notYetMs);
    return out && runner->resolve(t).nudge().none() && clip(t)["x"].get<double>() == rest;
  }
  static std::string verbOf(Input i) { return i == Input::Press ? "press" : "tap"; }

  // ---- the level select to the room
  // From the start of the game. A level that is not open yet (the last one, before the one
  // ahead of it was finished) is opened as finishing that one would open it.
  void enterLevel() {
    cmd("wait 4400");
    const int n = table().number;
    if (main().selectCnt < n) main().selectCnt = n;
    tap("play_btn");
    enterFromTheLevelSelect();
  }
  // From the level select, as it is on view.
  void enterFromTheLevelSelect() {
    const int n = table().number;
    toLevelPage(n);
    press("levl" + std::to_string(n));
    cmd("wait 100");
    ASSERT_EQ(scene(), table().firstScene);
  }

  // ---- where the art draws things
  std::vector<Place> locate(const std::string& name) {
    std::vector<Place> found;
    const Symbol* levelSymbol = game->art().find(table().className);
    if (!levelSymbol) return found;
    std::vector<std::pair<std::string, int>> scenes;  // label, frame
    for (const auto& [label, frame] : levelSymbol->labels) scenes.emplace_back(label, frame);
    for (const auto& p : levelSymbol->placements) {
      bool everywhere = true;
      for (const auto& s : scenes) everywhere = everywhere && p.frames.holds(s.second);
      for (const auto& [label, frame] : scenes) {
        if (!everywhere && !p.frames.holds(frame)) continue;
        std::string where = everywhere ? std::string() : label;
        search(p, p.name, where, false, name, found, 0);
        if (everywhere) break;
      }
    }
    return found;
  }
  // The place to reach a clip by: the scene on view, else the first non-picture place.
  Place placeOf(const std::string& name) {
    std::vector<Place> all = locate(name);
    EXPECT_FALSE(all.empty()) << name << " is drawn nowhere in " << table().className;
    const std::string here = scene();
    for (const auto& p : all)
      if (!p.picture && (p.scene.empty() || p.scene == here)) return p;
    for (const auto& p : all)
      if (!p.picture) return p;
    return all.empty() ? Place{} : all.front();
  }

  // ---- walking: the shortest way by hit zones, main-view buttons, links and the back button
  struct Edge {
    std::string to, verb, control;
  };
  const std::map<std::string, std::vector<Edge>>& ways() {
    if (ways_.empty()) buildWays();
    return ways_;
  }
  std::vector<std::string> scenes() {
    std::vector<std::string> out;
    for (const auto& s : data.scenes) out.push_back(s.label);
    return out;
  }
  bool isMainView(const std::string& label) const {
    for (const auto& v : table().mainViews)
      if (v.label == label) return true;
    return false;
  }
  void toMainView(const std::string& view) { go(view); }
  void go(const std::string& target) {
    for (int step = 0; step < 12 && scene() != target; ++step) {
      std::vector<Edge> path = route(scene(), target);
      ASSERT_FALSE(path.empty()) << "no way from " << scene() << " to " << target;
      const Edge& e = path.front();
      touch(e.verb, e.control);
      // What a scene schedules at once as it is entered (the main view's start) runs before
      // the finger moves on, as it would between a player's touches.
      cmd("wait 0");
      ASSERT_EQ(scene(), e.to) << e.verb << " " << e.control << " on the way to " << target;
    }
    ASSERT_EQ(scene(), target);
  }
  // Goes where a clip is drawn (staying put for the level-wide ones).
  void goTo(const Place& p) {
    if (!p.scene.empty() && p.scene != scene()) go(p.scene);
  }

  // ---- the strip
  int slotOf(int item) {
    json slots = level()["strip"]["slots"];
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k].get<int>() == item) return static_cast<int>(k) + 1;
    return 0;
  }
  // Pages the strip until the item's slot is on view.
  void showSlot(int item) {
    int k = slotOf(item);
    ASSERT_NE(k, 0) << "item " << item << " is not in hand";
    int page = (k - 1) / 5;
    for (int i = 0; i < 7; ++i) {
      int now = level()["strip"]["page"];
      if (now == page) return;
      press(now < page ? table().nextArrow : table().prevArrow);
    }
    FAIL() << "could not page to item " << item;
  }
  void select(int item) {
    showSlot(item);
    touch(verbOf(table().iconInput), numberedName(table().iconPrefix, item));
    EXPECT_EQ(level()["selected"], item);
  }
  // Touches a panel item's icon and waits for its panel to be in place.
  void open(int item) {
    const PanelSettings* panel = room().panelOf(item);
    ASSERT_TRUE(panel) << "item " << item << " opens no panel";
    showSlot(item);
    touch(verbOf(table().iconInput), numberedName(table().iconPrefix, item));
    EXPECT_EQ(level()["panel"], panel->name);
    if (table().panelSlideMs > 0) wait(static_cast<int>(table().panelSlideMs));
  }
  // Closes the open panel with its close button.
  void closePanel() {
    json open = level()["panel"];
    ASSERT_TRUE(open.is_string()) << "no panel is open";
    const PanelSettings* panel = room().panelNamed(open.get<std::string>());
    ASSERT_TRUE(panel);
    tap(panel->name + "." + panel->closeButton);
    EXPECT_TRUE(level()["panel"].is_null());
    if (table().panelSlideMs > 0) wait(static_cast<int>(table().panelSlideMs));
  }
  // Selects the item and touches the target with it.
  void use(int item, const std::string& verb, const std::string& target) {
    select(item);
    touch(verb, target);
  }
  // The same, walking to the target and touching it the way its wiring reacts.
  void use(int item, const std::string& target) {
    std::string wiredIn = sceneWiring(target);
    if (!wiredIn.empty()) go(wiredIn);
    else if (!onDisplay(target)) goTo(placeOf(tail(target)));
    use(item, verbFor(target), target);
  }
  // The scene whose set-up wires a target, or "" when a prop or panel wires it.
  std::string sceneWiring(const std::string& target) const {
    const std::string name = tail(target);
    for (const auto& s : data.scenes) {
      for (const auto& w : s.wires)
        if (tail(w.child) == name) return s.label;
      for (const auto& t : s.targets)
        if (tail(t) == name) return s.label;
    }
    return "";
  }
  // Whether a target names one clip a player can see now.
  bool onDisplay(const std::string& target) {
    json a = runner->execute("clip " + target);
    return a.value("ok", false) && a.value("shown", false);
  }
  // How a control reacts, from the data: its wiring in a scene or a prop, a shared use target.
  std::string verbFor(const std::string& target) {
    const std::string name = tail(target);
    for (const auto& s : data.scenes) {
      for (const auto& w : s.wires)
        if (tail(w.child) == name) return verbOf(w.input);
      for (const auto& l : s.links)
        if (tail(l.child) == name) return verbOf(l.input);
      for (const auto& t : s.targets)
        if (tail(t) == name) return "press";
    }
    for (const auto& p : data.props)
      for (const auto& n : p.settings.names())
        for (const auto& c : n.children)
          if (c == name && n.input) return verbOf(*n.input);
    if (!table().targetPrefix.empty() && name.rfind(table().targetPrefix, 0) == 0) return "press";
    return "tap";
  }

  // ---- items
  std::string pickupName(int item) const { return numberedName(table().pickupPrefix, item); }
  // Takes an item that is on view here.
  void take(int item) {
    touch(verbOf(table().pickupInput), pickupName(item));
    if (!table().takenPrefix.empty()) {
      EXPECT_TRUE(flag(numberedName(table().takenPrefix, item))) << "item " << item;
    }
    EXPECT_TRUE(inHand(item)) << "item " << item;
  }
  // Walks to where the art puts an item and takes it.
  void fetch(int item) {
    goTo(placeOf(pickupName(item)));
    take(item);
  }
  // A piece of the counted item (a battery of a pack): its pickup is named by the piece's number.
  std::string pieceName(int piece) const { return numberedName(table().counted.pickupPrefix, piece); }
  void takePiece(int piece) {
    const CountedItem& c = table().counted;
    ASSERT_GT(c.item, 0) << table().className << " has no counted item";
    int before = flags()[c.counter].get<int>();
    touch(verbOf(table().pickupInput), pieceName(piece));
    EXPECT_TRUE(flag(numberedName(c.pieceFlagPrefix, piece))) << "piece " << piece;
    EXPECT_EQ(flags()[c.counter].get<int>(), before + 1) << "piece " << piece;
    EXPECT_TRUE(inHand(c.item));
  }
  void fetchPiece(int piece) {
    goTo(placeOf(pieceName(piece)));
    takePiece(piece);
  }

  // ---- puzzles, solved the way their kind solves them (game/puzzles/puzzleKind.h)
  // The centre of a clip's box on the stage.
  Point centreOf(const std::string& target) {
    json box = clip(target)["box"];
    return {box[0].get<double>() + box[2].get<double>() / 2, box[1].get<double>() + box[3].get<double>() / 2};
  }
  // A finger's stroke through the runner's raw pointer: down at the first point, moves in steps
  // of at most `step` pixels along the straight lines between the points, up at the last.
  // Answers the down: the path of what it landed on.
  std::string stroke(const std::vector<Point>& points, double step = 12) {
    if (points.empty()) return "";
    auto at = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    json down = cmd("down " + at(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
      Point a = points[i - 1], b = points[i];
      double len = std::hypot(b.x - a.x, b.y - a.y);
      int n = std::max(1, static_cast<int>(std::ceil(len / step)));
      for (int k = 1; k <= n; ++k) cmd("move " + at({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n}));
    }
    cmd("up " + at(points.back()));
    noteAdverts("up");
    return down["hit"].is_string() ? down["hit"].get<std::string>() : std::string();
  }
  std::string lockScene(const std::string& name) { return placeOf(name).scene; }
  std::string lockPath(const std::string& lock) {
    json paths = cmd("find " + lock)["paths"];
    EXPECT_EQ(paths.size(), 1u) << lock << " in " << scene();
    return paths.empty() ? lock : paths[0].get<std::string>();
  }

  // A puzzle on view as a kind's way of solving it reads and touches it: every touch goes
  // through hit-testing and must land on the part it aims at.
  class Hands : public PuzzleHands {
   public:
    Hands(RoomDriver& r, std::string puzzlePath, std::string className = "")
        : r_(r), path_(std::move(puzzlePath)), className_(std::move(className)) {}
    int frameOf(const std::string& part) override { return r_.frameOf(at(part)); }
    bool lit(const std::string& part) override { return r_.runner->resolve(at(part)).glow().has_value(); }
    bool answers(const std::string& part) override { return r_.runner->resolve(at(part)).reactsToPointer(); }
    const PuzzleState* kept() override { return className_.empty() ? nullptr : r_.room().puzzleState(className_); }
    Rect boxOf(const std::string& part) override {
      json box = r_.clip(at(part))["box"];
      return {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
    }
    void press(const std::string& part) override { r_.press(at(part)); }
    void tap(const std::string& part) override { r_.tap(at(part)); }
    void pressAt(const std::string& part, double fx, double fy) override { r_.tapAt(at(part), fx, fy); }
    void tapAt(const std::string& part, double fx, double fy) override { r_.tapAt(at(part), fx, fy); }
    void stroke(const std::string& startPart, const std::vector<Point>& points) override {
      std::string start = r_.runner->resolve(at(startPart)).path();
      std::string hit = r_.stroke(points);
      EXPECT_TRUE(hit == start || hit.rfind(start + ".", 0) == 0) << "the stroke began on " << hit << ", not " << start;
    }
    void wait(int ms) override { r_.wait(ms); }
    void expect(bool ok, const std::string& what) override { EXPECT_TRUE(ok) << path_ << ": " << what; }

   private:
    std::string at(const std::string& part) const { return path_ + "." + part; }
    RoomDriver& r_;
    std::string path_, className_;
  };

  // Touches each cell of a lock on from the face it shows to the face the code wants.
  void enterCode(const std::string& lock, const std::vector<int>& code) {
    const LockSettings& s = lockOf(data, lock);
    Hands hands(*this, lockPath(lock));
    for (size_t k = 0; k < code.size(); ++k) {
      std::string cell = s.cellPrefix + std::to_string(k + 1);
      for (int guard = 0; guard < s.frames && hands.frameOf(cell) != code[k]; ++guard) {
        if (s.variant == LockSettings::A) hands.tap(cell);
        else hands.press(cell);
      }
    }
  }
  // Swaps each piece of a tile board into its place, the board's own way.
  void sortBoard(const std::string& name) {
    const PuzzleEntry* board = puzzleNamed(data.puzzles, name);
    ASSERT_TRUE(board) << name;
    Hands hands(*this, lockPath(name), name);
    board->solve(hands);
  }
  // Takes a dial's needle by its tip, lets it follow the finger to the zone's middle and lets go there.
  void dragNeedleTo(const std::string& dial, int zone) {
    const DialSettings& s = puzzleSettings<DialSettings>(data, dial);
    Hands hands(*this, lockPath(dial));
    const std::string tip = s.needle + "." + s.tip;
    hands.stroke(s.needle, {hands.middleOf(tip), hands.middleOf(s.zonePrefix + std::to_string(zone))});
    noteAdverts(s.needle);
  }
  void solve(const std::string& name) {
    goTo(placeOf(name));
    const PuzzleEntry* p = puzzleNamed(data.puzzles, name);
    ASSERT_TRUE(p) << name << " is no puzzle of " << table().className;
    Hands hands(*this, lockPath(name), name);
    p->solve(hands);
    wait(p->settleMs());
  }

  // ---- the controls on view, as a finger finds them
  // What is wrong with the controls a player can touch now, one line each: each must be a
  // finger wide (60 by 60 stage pixels on view), its own (its centre, and a finger's width round
  // it, land on it and on nothing above it), and a scene's clear of the tray, the back, hint and
  // options buttons and the advert band. Controls behind an open panel or under the blocker,
  // and disabled paging arrows, are not on offer and are left out.
  std::vector<std::string> controlProblems() {
    std::vector<std::string> out;
    RoomLevel& level = room();
    Stage& stage = level.stage();
    const RoomTable& t = table();
    Clip& strip = level.child(t.strip);
    Clip* back = level.findChild(t.backButton.name);
    Clip* options = main().findChild("options");
    const Clip* panel = level.panelIsOpen() ? level.findChild(level.openPanelName()) : nullptr;
    const bool blocked = level.child(t.blocker).visible();
    auto shown = [](const Clip& c) {
      for (const Clip* p = &c; p; p = p->parent())
        if (!p->visible()) return false;
      return true;
    };
    auto within = [](const Clip& c, const Clip* holder) { return holder && holder->isAncestorOf(c); };
    const Rect stageBox{0, 0, Stage::width, Stage::height};
    std::vector<std::pair<std::string, Rect>> reserved{{"the tray", strip.globalMatrix().mapRect(strip.ownLocalBounds())},
                                                       {"the advert band", Rect{0, 600, Stage::width, 58}}};
    if (back && shown(*back)) reserved.emplace_back("the back button", back->bounds());
    if (options && shown(*options)) reserved.emplace_back("the options button", options->bounds());
    Clip* hint = level.findChild(t.hintButton.name);
    if (hint && shown(*hint)) reserved.emplace_back("the hint button", hint->bounds());
    std::vector<Clip*> todo{&level};
    while (!todo.empty()) {
      Clip& c = *todo.back();
      todo.pop_back();
      if (!c.visible()) continue;
      for (const auto& k : c.children()) todo.push_back(k.get());
      if (!c.reactsToPointer() || &c == &level) continue;
      const bool inStrip = within(c, &strip), isBack = &c == back || &c == hint, inPanel = within(c, panel);
      if (panel && !inPanel && !inStrip) continue;             // behind the open panel and its blocker
      if (blocked && !inPanel && !inStrip && !isBack) continue;  // a sequence runs; the room waits
      if ((c.name() == t.nextArrow && strip.child(t.nextCover).visible()) ||
          (c.name() == t.prevArrow && strip.child(t.prevCover).visible()))
        continue;
      Rect box = c.bounds().intersected(stageBox);
      if (box.empty()) continue;  // parked off the stage
      const std::string where = scene() + (panel ? " (" + level.openPanelName() + ")" : "") + ": " + c.path() + ": ";
      if (box.w < 60 || box.h < 60) out.push_back(where + "only " + std::to_string(int(box.w)) + " by " + std::to_string(int(box.h)));
      Point centre{box.x + box.w / 2, box.y + box.h / 2};
      for (Point d : {Point{0, 0}, Point{-20, -20}, Point{20, -20}, Point{-20, 20}, Point{20, 20}}) {
        Clip* hit = stage.hitTest({centre.x + d.x, centre.y + d.y});
        if (!hit || !c.isAncestorOf(*hit)) {
          out.push_back(where + (d.x == 0 ? "its centre" : "a finger's width from its centre") + " lands on " +
                        (hit ? hit->path() : std::string("nothing")));
          break;
        }
      }
      if (inStrip || isBack || inPanel) continue;
      Rect finger{centre.x - 30, centre.y - 30, 60, 60};
      for (const auto& [name, area] : reserved)
        if (!finger.intersected(area).empty()) out.push_back(where + "lies under " + name);
    }
    return out;
  }

  // The control problems of every scene as it first looks (its locks wire their cells after a
  // moment), then of every look each step of the way brings, stretch by stretch from the first
  // scene: none, for a level whose controls all work for a finger.
  std::set<std::string> controlProblemsOnTheWay(const std::vector<const Steps*>& stretches) {
    std::set<std::string> problems;
    auto check = [&] {
      for (const auto& p : controlProblems()) problems.insert(p);
    };
    for (const auto& label : scenes()) {
      room().showScene(label);
      wait(300);
      check();
    }
    room().showScene(table().firstScene);
    wait(1);
    for (const Steps* stretch : stretches) {
      for (const auto& line : *stretch) {
        SCOPED_TRACE(line);
        step(line);
        if (::testing::Test::HasFatalFailure()) return problems;
        check();
      }
    }
    return problems;
  }

  // ---- a walkthrough as data: one step a line
  //   go SCENE | take N (here) | fetch N (wherever the art puts it) | select N
  //   takePiece N | fetchPiece N (a piece of the counted item) | open N (a panel item: its panel) | close (the open panel)
  //   use N TARGET | use N TARGET tap|press | tap T | press T | tapAt T FX FY
  //   solve PUZZLE | wait MS
  //   expect scene S | expect frame T N | expect flag F | expect !flag F | expect held N
  //   expect !held N | expect panel NAME|none | expect shown T | expect !shown T
  void run(const std::vector<std::string>& steps) {
    for (const auto& line : steps) {
      SCOPED_TRACE(line);
      step(line);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
  void step(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return;
    auto n = [&](size_t i) { return std::stoi(w.at(i)); };
    const std::string& v = w[0];
    if (v == "go") go(w.at(1));
    else if (v == "take") take(n(1));
    else if (v == "fetch") fetch(n(1));
    else if (v == "takePiece") takePiece(n(1));
    else if (v == "fetchPiece") fetchPiece(n(1));
    else if (v == "select") select(n(1));
    else if (v == "open") open(n(1));
    else if (v == "close") closePanel();
    else if (v == "use" && w.size() == 3) use(n(1), w[2]);
    else if (v == "use" && w.size() == 4) use(n(1), w[3], w[2]);
    else if (v == "tap") tap(w.at(1));
    else if (v == "press") press(w.at(1));
    else if (v == "tapAt") tapAt(w.at(1), std::stod(w.at(2)), std::stod(w.at(3)));
    else if (v == "solve") solve(w.at(1));
    else if (v == "wait") wait(n(1));
    else if (v == "expect") expect(w);
    else FAIL() << "unknown walkthrough step: " << line;
  }

 private:
  std::map<std::string, std::vector<Edge>> ways_;

  static std::string tail(const std::string& path) {
    size_t dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(dot + 1);
  }

  void expect(const std::vector<std::string>& w) {
    const std::string& what = w.at(1);
    if (what == "scene") {
      EXPECT_EQ(scene(), w.at(2));
    } else if (what == "frame") {
      EXPECT_EQ(frameOf(w.at(2)), std::stoi(w.at(3))) << w.at(2);
    } else if (what == "flag" || what == "!flag") {
      EXPECT_EQ(flag(w.at(2)), what == "flag") << w.at(2);
    } else if (what == "held" || what == "!held") {
      EXPECT_EQ(inHand(std::stoi(w.at(2))), what == "held") << w.at(2);
    } else if (what == "shown" || what == "!shown") {
      EXPECT_EQ(clip(w.at(2))["shown"].get<bool>(), what == "shown") << w.at(2);
    } else if (what == "panel") {
      json p = level()["panel"];
      if (w.at(2) == "none") {
        EXPECT_TRUE(p.is_null()) << p.dump();
      } else {
        EXPECT_EQ(p, w.at(2));
      }
    } else {
      FAIL() << "unknown expectation: " << what;
    }
  }

  // Depth-first through the art below one placement of the level.
  void search(const Placement& p, const std::string& path, const std::string& scene, bool picture, const std::string& name,
              std::vector<Place>& found, int depth) {
    if (depth > 8) return;
    bool twin = picture || isTwinIn(p.symbol, scene);
    if (p.name == name || p.symbol == name) found.push_back({scene, path, twin});
    const Symbol* s = game->art().find(p.symbol);
    if (!s) return;
    for (const auto& c : s->placements)
      if (!c.name.empty()) search(c, path + "." + c.name, scene, twin, name, found, depth + 1);
  }
  bool isTwinIn(const std::string& symbol, const std::string& scene) const {
    if (scene.empty()) return false;
    for (const auto& p : data.props) {
      if (propSymbol(data, p) != symbol) continue;
      return levelProp(data, p).isTwinIn(scene);
    }
    return false;
  }

  void buildWays() {
    const RoomTable& t = table();
    for (const auto& v : t.mainViews) {
      for (int n = v.firstHit; n <= v.lastHit; ++n)
        if (static_cast<size_t>(n) < t.hitTargets.size() && !t.hitTargets[static_cast<size_t>(n)].empty())
          ways_[v.label].push_back({t.hitTargets[static_cast<size_t>(n)], "press", numberedName(t.hitPrefix, n)});
      if (!v.button.empty() && !v.pushesNext.empty())
        ways_[v.label].push_back({v.pushesNext, verbOf(t.mainViewButtonInput), v.button});
    }
    for (const auto& [zoom, parent] : t.parents) ways_[zoom].push_back({parent, verbOf(t.backButton.input), t.backButton.name});
    for (const auto& s : data.scenes)
      for (const auto& l : s.links) ways_[s.label].push_back({l.scene, verbOf(l.input), tail(l.child)});
    // Links inside props, from each scene that shows the prop. (A picture's way to where its
    // piece works lasts only while the piece is there to see: no walk relies on it.)
    for (const auto& p : data.props)
      for (const auto& n : p.settings.names()) {
        if (n.scene.empty() || n.children.empty() || !n.input || n.asPicture) continue;
        for (const auto& place : locate(propSymbol(data, p)))
          if (!place.scene.empty() && !place.picture) ways_[place.scene].push_back({n.scene, verbOf(*n.input), n.children.front()});
      }
  }
  std::vector<Edge> route(const std::string& from, const std::string& to) {
    const auto& w = ways();
    std::map<std::string, std::pair<std::string, Edge>> came;  // scene -> (previous scene, edge)
    std::deque<std::string> todo{from};
    std::set<std::string> seen{from};
    while (!todo.empty()) {
      std::string at = todo.front();
      todo.pop_front();
      if (at == to) break;
      auto it = w.find(at);
      if (it == w.end()) continue;
      for (const auto& e : it->second)
        if (seen.insert(e.to).second) {
          came[e.to] = {at, e};
          todo.push_back(e.to);
        }
    }
    std::vector<Edge> path;
    for (std::string at = to; came.count(at); at = came[at].first) path.insert(path.begin(), came[at].second);
    return path;
  }
};

// Plays the stretches in order, up to and with `last` (all of them when it is none of them).
inline void playUntil(RoomDriver& r, const std::vector<const Steps*>& stretches, const Steps& last) {
  for (const Steps* s : stretches) {
    r.run(*s);
    if (::testing::Test::HasFatalFailure() || s == &last) return;
  }
}

// Plays the stretches in order up to, not with, `stop`.
inline void playBefore(RoomDriver& r, const std::vector<const Steps*>& stretches, const Steps& stop) {
  for (const Steps* s : stretches) {
    if (s == &stop) return;
    r.run(*s);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

// The driver of one level: its data, and the running level as its own class.
template <class Level, const LevelData& (*levelData)()>
struct LevelRun : RoomDriver {
  explicit LevelRun(const std::string& storePath = "", bool plain = false) : RoomDriver(levelData(), storePath, plain) {}
  Level& room() { return dynamic_cast<Level&>(*main().bgClip); }
};

// A test that begins in its level's first scene, entered from the title as a player enters it.
template <class Driver>
struct InLevel : ::testing::Test {
  Driver r;
  void SetUp() override {
    r.enterLevel();
    ASSERT_FALSE(HasFatalFailure());
  }
};

}  // namespace sb::testing
