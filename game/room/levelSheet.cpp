#include "game/room/levelSheet.h"

#include <map>
#include <set>

#include "game/room/levelRegistry.h"

namespace sb {

namespace {
using json = nlohmann::ordered_json;

const char* inputName(Input i) { return i == Input::Press ? "press" : "tap"; }

json propJson(const LevelData& data, const PropEntry& p) {
  // Per frame: the children it names and the frames it sends itself to.
  std::map<int, std::set<std::string>> children;
  std::set<int> frames{1};
  std::set<std::string> pickups;
  for (const auto& n : p.settings.names()) {
    frames.insert(n.frame);
    for (int f : n.toFrames) frames.insert(f);
    for (const auto& c : n.children) {
      children[n.frame].insert(c);
      if (n.pickup) pickups.insert(c);
    }
  }
  json byFrame = json::object();
  for (const auto& [f, names] : children) byFrame[std::to_string(f)] = std::vector<std::string>(names.begin(), names.end());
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

// Every puzzle class the level places, of every kind: their symbols keep the names the code
// registers them under.
static std::vector<std::string> puzzleClasses(const LevelData& d) {
  std::vector<std::string> names;
  for (const auto& x : d.locks) names.push_back(x.className);
  for (const auto& x : d.grids) names.push_back(x.className);
  for (const auto& x : d.reels) names.push_back(x.className);
  for (const auto& x : d.swaps) names.push_back(x.className);
  for (const auto& x : d.traces) names.push_back(x.className);
  for (const auto& x : d.matches) names.push_back(x.className);
  for (const auto& x : d.dials) names.push_back(x.className);
  return names;
}

json levelSheet(const LevelData& d) {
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
    json links = json::array(), wires = json::array(), restores = json::array();
    for (const auto& l : s.links) links.push_back({{"child", l.child}, {"scene", l.scene}, {"input", inputName(l.input)}});
    for (const auto& w : s.wires) wires.push_back({{"child", w.child}, {"input", inputName(w.input)}, {"operation", w.operation}});
    for (const auto& r : s.restores) {
      static const char* const kinds[] = {"frame", "hide", "show", "play", "set"};
      const char* kind = kinds[r.kind];
      restores.push_back({{"child", r.child}, {"kind", kind}, {"frame", r.frame}, {"when", r.when}});
    }
    scenes.push_back({{"label", s.label}, {"links", links}, {"wires", wires}, {"targets", s.targets}, {"restores", restores}});
  }
  json props = json::array();
  for (const auto& p : d.props) props.push_back(propJson(d, p));
  json locks = json::array();
  for (const auto& l : d.locks)
    locks.push_back({{"className", l.className},
                     {"cellPrefix", l.settings.cellPrefix},
                     {"frames", l.settings.frames},
                     {"target", l.settings.target},
                     {"precondition", l.settings.precondition}});
  json grids = json::array();
  for (const auto& g : d.grids)
    grids.push_back({{"className", g.className}, {"cellPrefix", g.settings.cellPrefix}, {"target", g.settings.target},
                     {"precondition", g.settings.precondition}, {"child", g.settings.child}});
  json reels = json::array();
  for (const auto& r : d.reels)
    reels.push_back({{"className", r.className}, {"cellPrefix", r.settings.cellPrefix}, {"frames", r.settings.frames},
                     {"target", r.settings.target}, {"precondition", r.settings.precondition}, {"child", r.settings.child}});
  json swaps = json::array();
  for (const auto& s : d.swaps)
    swaps.push_back({{"className", s.className}, {"tilePrefix", s.settings.tilePrefix}, {"button", s.settings.button},
                     {"solution", s.settings.solution}, {"precondition", s.settings.precondition}, {"scene", s.settings.scene}});
  json traces = json::array();
  for (const auto& tr : d.traces)
    traces.push_back({{"className", tr.className}, {"marker", tr.settings.marker}, {"surface", tr.settings.surface},
                      {"mark", tr.settings.mark}, {"checkpointPrefix", tr.settings.checkpointPrefix}, {"path", tr.settings.path},
                      {"forbiddenPrefix", tr.settings.forbiddenPrefix}, {"forbidden", tr.settings.forbidden},
                      {"home", {tr.settings.homeX, tr.settings.homeY}}, {"precondition", tr.settings.precondition},
                      {"child", tr.settings.child}});
  json matches = json::array();
  for (const auto& m : d.matches)
    matches.push_back({{"className", m.className}, {"cardPrefix", m.settings.cardPrefix}, {"cards", m.settings.cards},
                       {"faces", {m.settings.firstFace, m.settings.lastFace}}, {"holder", m.settings.child}});
  json dials = json::array();
  for (const auto& dl : d.dials)
    dials.push_back({{"className", dl.className}, {"needle", dl.settings.needle}, {"tip", dl.settings.tip},
                     {"zonePrefix", dl.settings.zonePrefix}, {"zones", dl.settings.zones}, {"order", dl.settings.order},
                     {"lampPrefix", dl.settings.lampPrefix}, {"needleOffset", dl.settings.needleOffset}, {"gate", dl.settings.gate}});
  return {{"className", t.className},
          {"number", t.number},
          {"symbolPrefix", d.symbolPrefix},
          {"firstScene", t.firstScene},
          {"mainViews", views},
          {"hitPrefix", t.hitPrefix},
          {"hitTargets", t.hitTargets},
          {"parents", parents},
          {"backButton", t.backButton.name},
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
          {"props", props},
          {"locks", locks},
          {"grids", grids},
          {"reels", reels},
          {"swaps", swaps},
          {"traces", traces},
          {"matches", matches},
          {"dials", dials},
          {"puzzleClasses", puzzleClasses(d)}};
}

}  // namespace sb
