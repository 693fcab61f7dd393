// The level's identity, its flags by name, its state as one value, its scenes and the ways
// between them.
#include "game/room/roomLevel.h"

#include <algorithm>
#include <stdexcept>

#include "game/host/levelHost.h"
#include "game/room/feedback.h"
#include "game/puzzles/puzzle.h"
#include "game/room/levelData.h"
#include "game/room/roomHints.h"
#include "runtime/display/stage.h"

namespace sb {

RoomLevel::RoomLevel(RoomTable table) : table_(std::move(table)) {}

RoomLevel::~RoomLevel() = default;

Feedback& RoomLevel::feel() {
  if (!feel_) feel_ = std::make_unique<Feedback>(*this);
  return *feel_;
}

void RoomLevel::cellTurned(Clip& cell) { feel().cellTurned(cell); }
void RoomLevel::puzzleSolved(Clip& puzzle) { feel().solved(puzzle); }
void RoomLevel::notYet(Clip& shown) { feel().notYet(shown); }

// The level's names, flags, scene set-ups and use rules. The first frame's props are built
// before construct() and may read flags as they arrive, so whichever comes first defines them.
void RoomLevel::define() {
  if (defined_) return;
  defined_ = true;
  using Kind = RoomSchema::Kind;
  // The engine's own entries, under the names this level gives them.
  engine_.started = declareEngine(table_.startGuard.empty() ? ".started" : table_.startGuard, Kind::Boolean);
  engine_.panelOpen = declareEngine(table_.panelOpenFlag.empty() ? ".panelOpen" : table_.panelOpenFlag, Kind::Boolean);
  engine_.useMark = declareEngine(table_.useMark.empty() ? ".useMark" : table_.useMark, Kind::Boolean);
  engine_.selection = declareEngine(table_.selectionNumber.empty() ? ".selection" : table_.selectionNumber, Kind::Number);
  engine_.ending = declareEngine(".ending", Kind::Boolean);
  engine_.taken.assign(static_cast<size_t>(std::max(table_.takenLimit, 0)) + 1, -1);
  if (!table_.takenPrefix.empty())
    for (int n = 1; n <= table_.takenLimit; ++n)
      if (std::find(table_.untaken.begin(), table_.untaken.end(), n) == table_.untaken.end())
        engine_.taken[static_cast<size_t>(n)] = declareEngine(table_.takenPrefix + std::to_string(n), Kind::Boolean);
  const CountedItem& c = table_.counted;
  if (c.item > 0) {
    engine_.pieces.assign(static_cast<size_t>(std::max(c.lastPiece, 0)) + 1, -1);
    for (int n = c.firstPiece; n <= c.lastPiece; ++n)
      if (n >= 0) engine_.pieces[static_cast<size_t>(n)] = declareEngine(c.pieceFlagPrefix + std::to_string(n), Kind::Boolean);
    engine_.counter = declareEngine(c.counter, Kind::Number);
    engine_.full = declareEngine(c.fullFlag, Kind::Boolean);
  }
  if (data_) defineFromData();
  defineRoom();
}

int RoomLevel::declareEngine(const std::string& name, RoomSchema::Kind kind) {
  bool shown = name.empty() || name[0] != '.';
  auto at = schema_.add(name, kind, shown);
  if (!at) {
    flagProblem(name, "is declared twice");
    return schema_.position(name).value_or(-1);
  }
  state_.flags.resize(static_cast<size_t>(schema_.size()), 0);
  return *at;
}

void RoomLevel::declare(const std::string& name) {
  if (!schema_.add(name, RoomSchema::Kind::Boolean)) flagProblem(name, "is declared twice");
  state_.flags.resize(static_cast<size_t>(schema_.size()), 0);
}

void RoomLevel::declareNumber(const std::string& name) {
  if (!schema_.add(name, RoomSchema::Kind::Number)) flagProblem(name, "is declared twice");
  state_.flags.resize(static_cast<size_t>(schema_.size()), 0);
}

void RoomLevel::declareFamily(const std::string& prefix, int first, int last) {
  for (int n = first; n <= last; ++n) declare(prefix + std::to_string(n));
}

void RoomLevel::declareNumberFamily(const std::string& prefix, int first, int last) {
  for (int n = first; n <= last; ++n) declareNumber(prefix + std::to_string(n));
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

// Everything made inside the level is handed the host and the level itself.
std::shared_ptr<const ClipContext> RoomLevel::handOn(std::shared_ptr<const ClipContext> given) {
  auto mine = std::make_shared<LevelContext>();
  if (const auto* level = dynamic_cast<const LevelContext*>(given.get())) mine->host = level->host;
  mine->level = weak_from_this();
  host_ = mine->host;
  return mine;
}

RoomLevel* RoomLevel::levelOf(Clip& c) { return dynamic_cast<RoomLevel*>(hostingLevel(c)); }

// ---------------------------------------------------------------- flags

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

RoomFlags RoomLevel::flags() const {
  const_cast<RoomLevel*>(this)->define();
  auto* self = const_cast<RoomLevel*>(this);
  return RoomFlags(schema_, state_, [this](const std::string& name, const char* what) { flagProblem(name, what); },
                   [self] { self->flagsChanged(); });
}

void RoomLevel::flagsChanged() {
  if (armingDue_ || !hasStage() || !onStage()) return;
  armingDue_ = true;
  setTimeout(0, [this] {
    armingDue_ = false;
    noticeArming();
  });
}

void RoomLevel::noticeArming() {
  const Clip* panel = panelIsOpen() ? findChild(state_.panel) : nullptr;
  std::vector<std::weak_ptr<Clip>> onView;
  std::vector<Clip*> todo{this};
  while (!todo.empty()) {
    Clip* c = todo.back();
    todo.pop_back();
    if (dynamic_cast<PuzzleClip*>(c) && (!panel || panel->isAncestorOf(*c))) onView.push_back(c->weak_from_this());
    for (const auto& k : c->children()) todo.push_back(k.get());
  }
  // One puzzle opening may take others off the display.
  for (const auto& w : onView)
    if (auto p = std::dynamic_pointer_cast<PuzzleClip>(w.lock()))
      if (p->onStage()) p->armingChanged();
}

bool RoomLevel::flag(const std::string& name) const { return flags().flag(name); }
void RoomLevel::setFlag(const std::string& name, bool value) { flags().setFlag(name, value); }
std::int32_t RoomLevel::number(const std::string& name) const { return flags().number(name); }
void RoomLevel::setNumber(const std::string& name, std::int32_t value) { flags().setNumber(name, value); }
bool RoomLevel::holds(const std::vector<std::string>& conditions) const { return flags().holds(conditions); }

bool RoomLevel::taken(int item) const {
  const_cast<RoomLevel*>(this)->define();
  if (item < 1 || static_cast<size_t>(item) >= engine_.taken.size()) return false;
  int at = engine_.taken[static_cast<size_t>(item)];
  return at >= 0 && engineFlag(at);
}

Clip& RoomLevel::at(const std::string& path) { return childAt(*this, path); }

Clip* RoomLevel::find(const std::string& path) { return findAt(*this, path); }

void RoomLevel::react(Clip& c, Input input, void (RoomLevel::*member)(PointerEvent&)) {
  if (input == Input::Press) c.onPress(this, member);
  else c.onTap(this, member);
}

// ---------------------------------------------------------------- puzzles' own state

PuzzleState* RoomLevel::puzzleState(const std::string& className) {
  auto it = state_.puzzles.find(className);
  return it == state_.puzzles.end() ? nullptr : &it->second;
}

void RoomLevel::setPuzzleState(const std::string& className, PuzzleState s) { state_.puzzles[className] = std::move(s); }


// ---------------------------------------------------------------- scenes

void RoomLevel::scene(const std::string& label, std::function<void()> setUp) { setUps_[label] = std::move(setUp); }

void RoomLevel::showScene(const std::string& label) {
  // Another scene fades in from the one on view (a look only; the new one takes touches at once).
  if (entries_ > 0 && symbol() && label != frameLabel() && symbol()->frameOfLabel(label)) feel().sceneChanging();
  gotoAndStop(label);
}

// A scene's set-up, in order: its place on the back stack, the navigation buttons, the hit zones
// of a main view, the start on the first scene, then the level's own wiring and restores. A
// step that shows another scene (a prop that jumps on creation, a restore that jumps) ends this
// set-up: the scene it showed has run its own.
void RoomLevel::enterScene() {
  const std::uint64_t entry = ++entries_;
  const std::string label = frameLabel();
  auto current = [&] { return entries_ == entry; };
  stop();
  state_.scene = label;
  state_.seen.insert(label);
  const MainView* view = nullptr;
  for (const auto& v : table_.mainViews)
    if (v.label == label) view = &v;

  if (const std::string* parent = roomRules::parentOf(table_, label)) {
    state_.backStack.push_back(*parent);
    react(child(table_.backButton.name), table_.backButton.input, &RoomLevel::backFun);
  }
  if (table_.backButtonBySetup) child(table_.backButton.name).setVisible(view == nullptr && !closed());
  for (const auto& v : table_.mainViews)
    if (!v.button.empty()) child(v.button).setVisible(view == &v);
  if (data_ && !table_.hintButton.name.empty())
    if (Clip* hint = findChild(table_.hintButton.name)) react(*hint, table_.hintButton.input, &RoomLevel::hintFun);
  if (view) {
    if (!view->pushesNext.empty()) state_.nextStack.push_back(view->pushesNext);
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

void RoomLevel::back() {
  std::string label = roomRules::popTop(state_.backStack);
  if (!label.empty()) showScene(label);
}

void RoomLevel::nextView() {
  std::string label = roomRules::popTop(state_.nextStack);
  if (!label.empty()) showScene(label);
}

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
  if (data_)
    for (const auto& h : data_->hitFlags)
      if (h.zone == n) setFlag(h.flag);
  std::string to = roomRules::hitTarget(table_, n);
  if (!to.empty()) showScene(to);
}

// ---------------------------------------------------------------- hints

RoomHints& RoomLevel::hints() {
  if (!data_) throw std::logic_error("level '" + table_.className + "': hints come from a level's data");
  if (!hints_) hints_ = std::make_unique<RoomHints>(*this);
  return *hints_;
}

void RoomLevel::showHint() {
  if (data_ && hasStage()) hints().press();
}

void RoomLevel::hintFun(PointerEvent&) { showHint(); }

void RoomLevel::wireLink(Clip& link, const std::string& scene, Input input) {
  auto go = [this, scene](PointerEvent&) { showScene(scene); };
  HandlerKey key("roomLink:" + scene);
  if (input == Input::Press) link.onPress(key, go);
  else link.onTap(key, go);
}

void RoomLevel::showBlocker() { child(table_.blocker).show(); }
void RoomLevel::hideBlocker() { child(table_.blocker).hide(); }

// ---------------------------------------------------------------- the state as one value

namespace {
// The path of a clip below the level, or "" when it is not below it.
std::string pathBelow(const Clip& level, const Clip& c) {
  std::string path;
  for (const Clip* p = &c; p && p != &level; p = p->parent()) {
    if (!p->parent()) return "";
    path = path.empty() ? p->name() : p->name() + "." + path;
  }
  return path;
}
}  // namespace

std::map<std::string, std::int32_t> RoomLevel::keptLooks() const {
  std::map<std::string, std::int32_t> looks;
  auto& self = const_cast<RoomLevel&>(*this);
  auto keep = [&](const Clip& c) {
    if (c.currentFrame() != 1 && !c.isPlaying()) looks[pathBelow(*this, c)] = c.currentFrame();
  };
  if (const Clip* s = findChild(table_.strip))
    for (int n = 1; n <= table_.items; ++n)
      if (const Clip* icon = s->findChild(table_.iconPrefix + std::to_string(n))) {
        keep(*icon);
        for (const auto& part : icon->children()) keep(*part);
      }
  for (const auto& p : table_.panels)
    if (Clip* panel = self.findChild(p.name))
      for (const auto& content : panel->children()) keep(*content);
  return looks;
}

RoomState RoomLevel::state() const {
  const_cast<RoomLevel*>(this)->define();
  RoomState s = state_;
  s.looks = keptLooks();
  if (host_) s.clockSeconds = host_->clockSeconds(table_.number);
  return s;
}

void RoomLevel::restore(const RoomState& saved) {
  define();
  prepareView();
  // The scene on view was built from the state before. Saved on that same scene, the state
  // needs it built afresh: the level steps off it onto a neighbouring frame first, whose
  // set-up runs on the state before and is undone by what follows.
  if (!saved.scene.empty() && saved.scene == frameLabel() && totalFrames() > 1)
    gotoAndStop(currentFrame() < totalFrames() ? currentFrame() + 1 : currentFrame() - 1);
  // The scene first, so that what it builds sees the rest of the state as it restores itself;
  // its set-up pushes its own way back, which the saved stacks then replace.
  state_.flags = saved.flags;
  state_.flags.resize(static_cast<size_t>(schema_.size()), 0);
  state_.slots = saved.slots;
  state_.page = saved.page;
  state_.selected = 0;
  state_.puzzles = saved.puzzles;
  state_.panel.clear();
  if (!saved.scene.empty() && saved.scene != frameLabel()) showScene(saved.scene);
  state_.backStack = saved.backStack;
  state_.nextStack = saved.nextStack;
  state_.seen = saved.seen;
  state_.puzzles = saved.puzzles;
  for (const auto& [path, frame] : saved.looks)
    if (Clip* c = find(path)) c->gotoAndStop(frame);
  // The strip: icons in hand at their slots; those of items used up hidden for good (the icons of
  // items not yet taken rest out of view where the art puts them); the counted item's count.
  for (int n = 1; n <= table_.items; ++n) iconClip(n).setVisible(slotOf(n) != 0 || !taken(n));
  showStrip();
  if (!saved.panel.empty())
    if (const PanelSettings* p = panelNamed(saved.panel)) showPanelOpen(*p);
  state_.selected = saved.selected;
  showSelection();
  if (host_) {
    host_->setClockSeconds(table_.number, saved.clockSeconds);
    if (engineFlag(engine_.started)) host_->startClock(table_.number);
  }
}

// ---------------------------------------------------------------- the runner's view

nlohmann::ordered_json RoomLevel::stateOf(const Clip* bgClip) {
  auto* level = dynamic_cast<const RoomLevel*>(bgClip);
  if (!level || !level->onStage()) return nullptr;
  return level->stateJson();
}

nlohmann::ordered_json RoomLevel::hintOf(const Clip* bgClip) {
  auto* level = dynamic_cast<const RoomLevel*>(bgClip);
  if (!level || !level->onStage() || !level->hints_) return nullptr;
  return level->hints_->json();
}

nlohmann::ordered_json RoomLevel::stateJson() const {
  using json = nlohmann::ordered_json;
  const_cast<RoomLevel*>(this)->define();
  json s;
  s["class"] = table_.className;
  s["frame"] = currentFrame();
  s["label"] = currentLabel();
  s["flags"] = schema_.flagsJson(state_);
  json slots = json::array();
  for (int k = 1; k <= slotCount; ++k) slots.push_back(slotItem(k));
  json markers = json::array();
  for (int k = 1; k <= slotCount; ++k) markers.push_back({{"free", slotItem(k) ? 1 : 0}, {table_.slotItemField, slotItem(k)}});
  // The arrows as the player sees them: enabled while their covers are hidden.
  Clip& strip = const_cast<RoomLevel*>(this)->strip();
  bool next = !strip.child(table_.nextCover).visible(), prev = !strip.child(table_.prevCover).visible();
  s["strip"] = {{"page", state_.page}, {"slots", slots}, {"next", next}, {"prev", prev}, {"markers", markers}};
  s["selected"] = state_.selected ? json(state_.selected) : json(nullptr);
  s["panel"] = state_.panel.empty() ? json(nullptr) : json(state_.panel);
  s["backStack"] = state_.backStack;
  json stacks = {{table_.backStackName, state_.backStack}};
  if (!table_.nextStackName.empty()) stacks[table_.nextStackName] = state_.nextStack;
  s["stacks"] = stacks;
  return s;
}

}  // namespace sb
