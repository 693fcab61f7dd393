/*
 * Turns a LevelData into one JSON object. levelSheet first has sheetOfLevel copy the room table,
 * the scenes and the props, then adds one list per puzzle kind and the list of puzzle classes.
 * Both functions read the level through const references and build the result from local values.
 * The JSON type is the ordered one, so keys come out in the order they are put in here, and moving
 * an entry changes the output.
 */
#include "game/room/levelSheet.h"

#include <map>
#include <set>

#include "game/room/levelRegistry.h"

namespace sb {

namespace {
using json = nlohmann::ordered_json;

// Whatever is not Press is written as "tap", so a further Input value would need its own name
// here.
const char* inputName(Input i) { return i == Input::Press ? "press" : "tap"; }

// The frames and children come from the notes that the builder calls of PropSettings leave. An
// action added with on() leaves no note, so a frame that only such an action reaches is not
// listed.
json propJson(const LevelData& data, const PropEntry& p) {
  // Per frame: the children it names and the frames it sends itself to.
  std::map<int, std::set<std::string>> children;
  // Frame 1 is listed even for a prop with no notes.
  std::set<int> frames{1};
  std::set<std::string> pickups;
  for (const auto& n : p.settings.names()) {
    if (n.call == PropCall::Blocker || n.call == PropCall::After) continue;  // they name no frame of their own
    frames.insert(n.frame);
    // A step(3, 500) notes frame 3 and toFrames {4}, so both 3 and 4 are listed.
    for (int f : n.toFrames) frames.insert(f);
    for (const auto& c : n.children) {
      children[n.frame].insert(c);
      if (n.pickup) pickups.insert(c);
    }
  }
  json byFrame = json::object();
  // The map walks its frames as numbers, so 2 comes before 10, and the ordered JSON keeps that
  // order although its keys are strings.
  for (const auto& [f, names] : children) byFrame[std::to_string(f)] = std::vector<std::string>(names.begin(), names.end());
  // What follows about items and twins is read from levelProp's result, not from p.settings, whose
  // notes gave the frames above.
  PropSettings s = levelProp(data, p);
  return {{"name", p.symbol},
          {"symbol", propSymbol(data, p)},
          {"frames", std::vector<int>(frames.begin(), frames.end())},
          {"children", byFrame},
          {"holdsItems", s.holdsItemsOnEveryFrame()},
          {"neverTwin", s.isNeverTwin()},
          {"twinScenes", std::vector<std::string>(s.twinScenes().begin(), s.twinScenes().end())},
          {"ownScenes", std::vector<std::string>(s.ownScenesGiven().begin(), s.ownScenesGiven().end())}};
}
}  // namespace

// Every puzzle class the level places, kind by kind: their symbols keep the names the code
// registers them under.
static std::vector<std::string> puzzleClasses(const LevelData& d) {
  // Within a kind the names keep the order of d.puzzles, and a class placed twice is named twice.
  std::vector<std::string> names;
  for (const PuzzleKind* kind : puzzleKinds())
    for (const auto& p : d.puzzles)
      if (p.kind == kind) names.push_back(p.className);
  return names;
}

static json sheetOfLevel(const LevelData& d);

// The level's names, then its puzzles kind by kind (each kind's list, empty where the level has
// none of it), then every puzzle class.
json levelSheet(const LevelData& d) {
  json sheet = sheetOfLevel(d);
  for (const PuzzleKind* kind : puzzleKinds()) {
    json list = json::array();
    for (const auto& p : d.puzzles)
      if (p.kind == kind) list.push_back(p.sheet());
    // The kind's sheetKey becomes a top-level key, so it must differ from the other kinds' keys
    // and from those sheetOfLevel writes: assigning to a key already there replaces its value.
    sheet[kind->sheetKey] = list;
  }
  sheet["puzzleClasses"] = puzzleClasses(d);
  return sheet;
}

static json sheetOfLevel(const LevelData& d) {
  const RoomTable& t = d.room;
  json views = json::array();
  for (const auto& v : t.mainViews)
    views.push_back({{"label", v.label}, {"firstHit", v.firstHit}, {"lastHit", v.lastHit}, {"button", v.button}});
  json parents = json::object();
  for (const auto& [zoom, parent] : t.parents) parents[zoom] = parent;
  json panels = json::array();
  for (const auto& p : t.panels) panels.push_back({{"name", p.name}, {"closeButton", p.closeButton}, {"items", p.items}});
  json scenes = json::array();
  for (const auto& s : d.scenes) {
    // Declared as arrays so that a scene with none of them writes [] rather than null.
    json links = json::array(), wires = json::array(), restores = json::array();
    for (const auto& l : s.links) links.push_back({{"child", l.child}, {"scene", l.scene}, {"input", inputName(l.input)}});
    for (const auto& w : s.wires) wires.push_back({{"child", w.child}, {"input", inputName(w.input)}, {"operation", w.operation}});
    for (const auto& r : s.restores) {
      // Indexed by r.kind, so the names must stay in the order of its values: 0 writes "frame" and
      // 4 writes "set". A new kind needs its name added at the matching place.
      static const char* const kinds[] = {"frame", "hide", "show", "play", "set"};
      const char* kind = kinds[r.kind];
      restores.push_back({{"child", r.child}, {"kind", kind}, {"frame", r.frame}, {"when", r.when}});
    }
    scenes.push_back({{"label", s.label}, {"links", links}, {"wires", wires}, {"targets", s.targets}, {"restores", restores}});
  }
  json props = json::array();
  for (const auto& p : d.props) props.push_back(propJson(d, p));
  // A braced list becomes an object when each of its elements is a pair that starts with a string,
  // and an array otherwise. That is why "strip" is an object while "panelOpen" is an array of two
  // numbers.
  return {{"className", t.className},
          {"number", t.number},
          {"symbolPrefix", d.symbolPrefix},
          {"firstScene", t.firstScene},
          {"mainViews", views},
          {"hitPrefix", t.hitPrefix},
          {"hitTargets", t.hitTargets},
          {"parents", parents},
          {"backButton", t.backButton.name},
          {"hintButton", t.hintButton.name},
          {"hintLight", t.hintLight},
          {"blocker", t.blocker},
          {"panelBlocker", t.panelBlocker},
          {"strip",
           {{"name", t.strip},
            {"markerPrefix", t.markerPrefix},
            {"iconPrefix", t.iconPrefix},
            {"items", t.items},
            {"nextArrow", t.nextArrow},
            {"prevArrow", t.prevArrow},
            {"nextCover", t.nextCover},
            {"prevCover", t.prevCover},
            {"countedItem", t.counted.item},
            {"countText", t.counted.textField}}},
          {"pickupPrefix", t.pickupPrefix},
          {"countedPickupPrefix", t.counted.pickupPrefix},
          {"targetPrefix", t.targetPrefix},
          {"picture", {{"prefix", d.picturePrefix}, {"suffix", d.pictureSuffix}}},
          {"twinScenes", d.twinScenes},
          {"panels", panels},
          {"panelOpen", {t.panelOpenX, t.panelOpenY}},
          {"panelRest", {t.panelRestX, t.panelRestY}},
          {"banner", t.banner},
          {"bannerRest", {t.bannerX, t.bannerOutY}},
          {"parkAt", {t.parkX, t.parkY}},
          {"scenes", scenes},
          {"props", props}};
}

}  // namespace sb
