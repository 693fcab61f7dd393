// The level's identity, its flags by name, its scenes and the ways between them.
#include "game/room/roomLevel.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/display/stage.h"
#include "game/room/levelData.h"
#include "game/host/levelHost.h"

namespace sb {

RoomLevel::RoomLevel(RoomTable table) : table_(std::move(table)) {
  icons_.resize(static_cast<size_t>(std::max(table_.items, 0)) + 1);
}

// The level's names, flags, scene set-ups and use rules. The first frame's props are built
// before construct() and may read flags as they arrive, so whichever comes first defines them.
void RoomLevel::define() {
  if (defined_) return;
  defined_ = true;
  // The engine's own fields, under the names this level gives them.
  if (!table_.startGuard.empty()) declare(table_.startGuard, started_);
  if (!table_.panelOpenFlag.empty()) declare(table_.panelOpenFlag, panelFlag_);
  if (!table_.useMark.empty()) declare(table_.useMark, useMark_);
  if (!table_.selectionNumber.empty()) declare(table_.selectionNumber, num);
  if (!table_.takenPrefix.empty())
    for (int n = 1; n <= table_.takenLimit && static_cast<size_t>(n) < taken_.size(); ++n)
      if (std::find(table_.untaken.begin(), table_.untaken.end(), n) == table_.untaken.end())
        declare(table_.takenPrefix + std::to_string(n), taken_[static_cast<size_t>(n)]);
  const CountedItem& c = table_.counted;
  if (c.item > 0) {
    declareFamily(c.pieceFlagPrefix, c.firstPiece, c.lastPiece, pieces_);
    declare(c.counter, counter_);
    declare(c.fullFlag, full_);
  }
  if (data_) defineFromData();
  defineRoom();
}

void RoomLevel::construct() {
  define();
  // Every labelled frame is a scene; its set-up runs on each arrival.
  if (!symbol()) return;
  // A fresh child may show another scene while the frame is built; that scene has run its own
  // set-up by the time this frame's script would run, so this one stands down.
  for (const auto& [label, frame] : symbol()->labels) {
    int f = frame;
    addFrameScript(f, [this, f] {
      if (currentFrame() == f) enterScene();
    });
  }
}

LevelHost* RoomLevel::host() const { return levelHost(const_cast<RoomLevel&>(*this)); }

RoomLevel* RoomLevel::levelOf(Clip& c) {
  for (Clip* p = &c; p; p = p->parent())
    if (auto* level = dynamic_cast<RoomLevel*>(p)) return level;
  if (LevelHost* h = levelHost(c)) return dynamic_cast<RoomLevel*>(h->runningLevel());
  return nullptr;
}

// ---------------------------------------------------------------- flags

void RoomLevel::declare(const std::string& name, bool& field) {
  if (!flags_.add(name, field)) flagProblem(name, "is declared twice");
}

void RoomLevel::declare(const std::string& name, std::int32_t& field) {
  if (!flags_.add(name, field)) flagProblem(name, "is declared twice");
}

void RoomLevel::flagProblem(const std::string& name, const char* what) const {
  problem("flag '" + name + "' " + what);
}

// A fault of the level's own code or data: thrown in tests and strict runs, logged once otherwise.
void RoomLevel::problem(const std::string& what) const {
  std::string msg = "level '" + table_.className + "': " + what;
  if (!hasStage()) throw std::logic_error(msg);
  if (stage().strict) throw std::runtime_error(msg);
  stage().reportOnce(msg, msg);
}

bool RoomLevel::flag(const std::string& name) const {
  const_cast<RoomLevel*>(this)->define();
  if (bool* b = flags_.boolean(name)) return *b;
  if (std::int32_t* n = flags_.number(name)) return *n != 0;
  flagProblem(name, "is not declared");
  return false;
}

void RoomLevel::setFlag(const std::string& name, bool value) {
  define();
  if (bool* b = flags_.boolean(name)) *b = value;
  else flagProblem(name, "is not a declared Boolean");
}

std::int32_t RoomLevel::number(const std::string& name) const {
  const_cast<RoomLevel*>(this)->define();
  if (std::int32_t* n = flags_.number(name)) return *n;
  flagProblem(name, "is not a declared number");
  return 0;
}

void RoomLevel::setNumber(const std::string& name, std::int32_t value) {
  define();
  if (std::int32_t* n = flags_.number(name)) *n = value;
  else flagProblem(name, "is not a declared number");
}

bool RoomLevel::holds(const std::vector<std::string>& conditions) const {
  for (const auto& c : conditions) {
    bool negated = !c.empty() && c[0] == '!';
    if (flag(negated ? c.substr(1) : c) == negated) return false;
  }
  return true;
}

bool RoomLevel::taken(int item) const {
  return item >= 1 && item <= table_.takenLimit && static_cast<size_t>(item) < taken_.size() &&
         taken_[static_cast<size_t>(item)];
}

Clip& RoomLevel::at(const std::string& path) { return childAt(*this, path); }

Clip* RoomLevel::find(const std::string& path) { return findAt(*this, path); }

void RoomLevel::react(Clip& c, Input input, void (RoomLevel::*member)(PointerEvent&)) {
  if (input == Input::Press) c.onPress(this, member);
  else c.onTap(this, member);
}

// ---------------------------------------------------------------- scenes

void RoomLevel::scene(const std::string& label, std::function<void()> setUp) { setUps_[label] = std::move(setUp); }

bool RoomLevel::isMainView(const std::string& label) const {
  return std::any_of(table_.mainViews.begin(), table_.mainViews.end(), [&](const MainView& v) { return v.label == label; });
}

const std::string* RoomLevel::parentOf(const std::string& label) const {
  for (const auto& [zoom, parent] : table_.parents)
    if (zoom == label) return &parent;
  return nullptr;
}

void RoomLevel::showScene(const std::string& label) { gotoAndStop(label); }
void RoomLevel::showFrame(int frame) { gotoAndStop(frame); }

// A scene's set-up, in order: its place on the back stack, the navigation buttons, the hit zones
// of a main view, the start on the first scene, then the level's own wiring and restores. A
// step that shows another scene (a prop that jumps on creation, a restore that jumps) ends this
// set-up: the scene it showed has run its own.
void RoomLevel::enterScene() {
  const std::uint64_t entry = ++entries_;
  const std::string label = frameLabel();
  auto current = [&] { return entries_ == entry; };
  stop();
  const MainView* view = nullptr;
  for (const auto& v : table_.mainViews)
    if (v.label == label) view = &v;

  if (const std::string* parent = parentOf(label)) {
    backArray.push_back(*parent);
    react(child(table_.backButton.name), table_.backButton.input, &RoomLevel::backFun);
  }
  if (table_.backButtonBySetup) child(table_.backButton.name).setVisible(view == nullptr && !closed());
  for (const auto& v : table_.mainViews)
    if (!v.button.empty()) child(v.button).setVisible(view == &v);
  if (view) {
    if (!view->pushesNext.empty()) nextArray.push_back(view->pushesNext);
    if (!view->button.empty()) react(child(view->button), table_.mainViewButtonInput, &RoomLevel::nextFun);
    for (int n = view->firstHit; n <= view->lastHit; ++n)
      child(table_.hitPrefix, n).onPress(this, &RoomLevel::hitFun);
  }
  if (label == table_.firstScene) {
    strip().child(table_.nextArrow).onPress(this, &RoomLevel::movenext_inv);
    strip().child(table_.prevArrow).onPress(this, &RoomLevel::moveprev_inv);
    if (table_.startDelayMs < 0) start();
    else setTimeout(table_.startDelayMs, [this] { start(); });
    if (!current()) return;
  }
  auto it = setUps_.find(label);
  if (it != setUps_.end()) {
    auto setUp = it->second;  // a set-up may declare another while it runs
    setUp();
  }
}

// Both stacks work the same way: the top entry comes off and is shown; an empty stack does nothing.
void RoomLevel::showTopOf(std::vector<std::string>& stack) {
  if (stack.empty()) return;
  std::string label = stack.back();
  stack.pop_back();
  showScene(label);
}

void RoomLevel::back() { showTopOf(backArray); }
void RoomLevel::nextView() { showTopOf(nextArray); }

void RoomLevel::backFun(PointerEvent& ev) {
  if (closed()) return;  // the way out is open: there is no way back
  if (table_.backResetsAlpha && ev.current) ev.current->setAlpha(1);
  back();
}

bool RoomLevel::closed() const { return !table_.closedFlag.empty() && flag(table_.closedFlag); }

void RoomLevel::nextFun(PointerEvent&) { nextView(); }

void RoomLevel::hitFun(PointerEvent& ev) {
  int n = ev.current ? ev.current->nameNumber(table_.hitPrefix) : -1;
  if (n < 0) return;
  beforeHitZone(n);
  if (data_)
    for (const auto& h : data_->hitFlags)
      if (h.zone == n) setFlag(h.flag);
  if (static_cast<size_t>(n) < table_.hitTargets.size() && !table_.hitTargets[static_cast<size_t>(n)].empty())
    showScene(table_.hitTargets[static_cast<size_t>(n)]);
}

void RoomLevel::wireLink(Clip& link, const std::string& scene, Input input) {
  auto go = [this, scene](PointerEvent&) { showScene(scene); };
  HandlerKey key("roomLink:" + scene);
  if (input == Input::Press) link.onPress(key, go);
  else link.onTap(key, go);
}

void RoomLevel::showBlocker() { child(table_.blocker).show(); }
void RoomLevel::hideBlocker() { child(table_.blocker).hide(); }

// ---------------------------------------------------------------- the runner's view

nlohmann::ordered_json RoomLevel::stateOf(const Clip* bgClip) {
  auto* level = dynamic_cast<const RoomLevel*>(bgClip);
  if (!level || !level->onStage()) return nullptr;
  return level->stateJson();
}

nlohmann::ordered_json RoomLevel::stateJson() const {
  using json = nlohmann::ordered_json;
  auto& self = const_cast<RoomLevel&>(*this);
  json s;
  s["class"] = table_.className;
  s["frame"] = currentFrame();
  s["label"] = currentLabel();
  s["flags"] = flags_.json();
  json slots = json::array();
  for (int k = 1; k <= slotCount; ++k) slots.push_back(slot(k).objId);
  json markers = json::array();
  for (int k = 1; k <= slotCount; ++k) markers.push_back({{"free", slot(k).free}, {table_.slotItemField, slot(k).objId}});
  s["strip"] = {{"page", scount1}, {"slots", slots}, {"next", self.nextEnabled()}, {"prev", self.prevEnabled()},
                {"markers", markers}};
  s["selected"] = dummy.id ? json(dummy.id) : json(nullptr);
  s["panel"] = openPanel_.empty() ? json(nullptr) : json(openPanel_);
  s["backStack"] = backArray;
  json stacks = {{table_.backStackName, backArray}};
  if (!table_.nextStackName.empty()) stacks[table_.nextStackName] = nextArray;
  s["stacks"] = stacks;
  return s;
}

}  // namespace sb
