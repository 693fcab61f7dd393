#include "game/levels/common34/room34.h"

#include <algorithm>

namespace sb {

void room34Data(LevelData& d, RoomTable table, std::string symbolPrefix, std::vector<FlagDecl> flags) {
  d.room = std::move(table);
  d.symbolPrefix = std::move(symbolPrefix);
  d.flags = std::move(flags);
  d.propsHoldItems = true;
  d.picturePrefix = "pic";
  d.pictureSuffix = "_mc";
}

RoomTable room34Table(const Room34& r) {
  RoomTable t;
  t.className = r.className;
  t.number = r.number;

  // ---- scenes: "bg1" is the main view and the first scene; every close-up pushes its way back
  // (to "bg1" unless the level says otherwise); the close-ups' art shows the back button.
  t.mainViews = {{"bg1", 1, static_cast<int>(r.zoomarr.size()) - 1}};
  t.firstScene = "bg1";
  t.hitPrefix = "hit";
  t.hitTargets = r.zoomarr;
  for (const auto& label : r.scenes) {
    if (label == "bg1") continue;
    auto own = std::find_if(r.backTo.begin(), r.backTo.end(), [&](const auto& b) { return b.first == label; });
    t.parents.emplace_back(label, own == r.backTo.end() ? "bg1" : own->second);
  }
  t.backStackName = "backArray";
  t.backButton = {"backbtn", Input::Press};
  t.backButtonBySetup = false;
  t.blocker = "stop_mc";
  t.panelBlocker = "panel_stop";

  // ---- the strip: the highlights of markers and icons 1..items are cleared
  t.strip = "inventory";
  t.markerPrefix = "pos";
  t.iconPrefix = "obj";
  t.items = r.items;
  t.slotItemField = "objId";
  t.nextCover = "next_hit";
  t.prevCover = "prev_hit";
  t.lastPage = 4;
  t.highlightMarkers = r.items;
  t.highlightIcons = r.items;
  t.dimmedOpacity = 0.5;
  t.pagingDimmedOpacity = 0.58;
  t.pagingDimmedPages = {2, 3};

  // ---- items: pressed pickups and icons; every touch on a use target ends the selection
  t.pickupPrefix = "object";
  t.pickupInput = Input::Press;
  t.takenPrefix = "n";
  t.takenLimit = r.items;
  t.iconInput = Input::Press;
  t.iconGlow = t.slotGlow = whiteGlow(7, 7, 7);
  t.clearsSelection = true;
  t.targetPrefix = "hitobj";
  t.useMark = "fix";
  t.selectionNumber = "num";

  // ---- panels slide in and out over half a second, the panel blocker behind them
  for (size_t k = 0; k < r.panelItems.size(); ++k) {
    std::string n = std::to_string(k + 1);
    t.panels.push_back({"panel" + n + "_mc", "close" + n, {r.panelItems[k]}, false, ""});
  }
  t.panelOpenFlag = "panelvar1";
  t.panelOpenX = 543;
  t.panelOpenY = 337.2;
  t.panelRestX = 543;
  t.panelRestY = 1214.7;
  t.panelSlideMs = 500;
  t.panelShownOnOpen = true;
  t.releaseOps = {r.freefun1};

  // ---- start: scheduled by "bg1" at the next turn; every run lifts the blocker, the first the
  // panel blocker too
  t.startGuard = "gameStart";
  t.startDelayMs = 0;
  t.everyStartHides = {"stop_mc"};
  t.firstStartClearsHighlights = true;
  t.firstStartHides = {"panel_stop"};

  // ---- the end
  t.banner = "levelCompleted" + std::to_string(r.number);
  t.handOver = r.handOver;
  t.saves = r.saves;
  t.exitHidesBack = true;
  if (r.exitShowsBlocker) t.exitShows = {"stop_mc"};
  return t;
}

std::string useTarget(int m) { return numbered("hitobj", m); }

UseSettings use34(int item, int target, const std::string& scene, const std::string& flag, const std::string& prop, bool advert,
              bool blocker) {
  return {.rule = {.item = item, .target = target, .scene = scene, .flag = flag, .blocker = blocker, .send = prop,
                   .sendFrame = 2, .hideTarget = true, .advert = advert}};
}

SceneSettings linkScene(const std::string& label, const std::string& control, const std::string& to, const std::string& openFlag,
                    std::vector<Restore> restores) {
  SceneSettings s{.label = label, .links = {{control, to, Input::Press}}};
  s.restores.push_back(hideIf({openFlag}, control));
  for (auto& r : restores) s.restores.push_back(std::move(r));
  return s;
}

std::set<std::string> elsewhere(const RoomTable& room, std::initializer_list<const char*> home) {
  std::set<std::string> out;
  for (const auto& v : room.mainViews) out.insert(v.label);
  for (const auto& [zoom, parent] : room.parents) out.insert(zoom);
  for (const char* h : home) out.erase(h);
  return out;
}

PropSettings steps34(int last) {
  PropSettings s;
  s.sequence(2, last, step34).blocker(last, false);
  return s;
}

PropSettings door34(const std::string& wall) {
  PropSettings s;
  s.sequence(2, 5, step34).after(5, step34, [wall](Prop&, RoomLevel* level) {
    if (level) level->showScene(wall);
  });
  return s;
}

PropSettings exitWall34() {
  PropSettings s;
  s.exit(6);
  return s;
}

}  // namespace sb
