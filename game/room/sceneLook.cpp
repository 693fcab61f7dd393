/*
 * Answers the same questions about a scene from two sources. SceneLook plays an entry through on
 * its own copy of the state: its constructor creates the clips, applies the restores, hides taken
 * pickups and settles, while go and arrive call each other as frames change. Once a prop shows
 * another scene, done() turns true and the remaining work is cut short. LiveLook matches the
 * display's clips to map nodes once, then reads those clips at each question. Both keep one entry
 * per map node, indexed by its number.
 */
#include "game/room/sceneLook.h"

#include <algorithm>

#include "game/room/prop.h"
#include "game/room/roomTouch.h"

namespace sb {

namespace {
// More timed steps than any prop of a level plays out on its own.
constexpr int settleRounds = 200;

// The calls arrive skips for a twin, apart from a Link listed for the scene. They include flags,
// scene changes, the blocker and the exit, so a picture of a prop changes its own looks but not
// the room.
bool isInput(PropCall c) {
  switch (c) {
    case PropCall::Opener: case PropCall::Advance: case PropCall::Link: case PropCall::Target: case PropCall::Call:
    case PropCall::Blocker: case PropCall::SetFlag: case PropCall::ShowScene: case PropCall::ShowSceneIf:
    case PropCall::LevelFrame: case PropCall::Exit:
      return true;
    default:
      return false;
  }
}

bool hasCallsOn(const PropSettings& p, int frame) {
  for (const auto& n : p.names())
    if (n.frame == frame) return true;
  return false;
}
}  // namespace

SceneLook::SceneLook(const RoomMap& map, const RoomSchema& schema, const RoomState& state, const std::string& scene)
    : map_(map), schema_(schema), state_(state), scene_(scene), nodes_(map.nodes().size()) {
  const int f = map.frameOf(scene);
  // A scene without a frame leaves every node not existing and nothing set.
  if (!f) return;
  const LevelData& d = map.data();
  const RoomTable& t = d.room;
  RoomFlags flags(schema_, state_);
  for (int k : map.top())
    if (!map.levelWide(k) && map.node(k).frames.holds(f)) create(k);
  if (done()) return;
  // With a negative delay the start runs before the restores, otherwise after them. The order
  // matters because both can change blocked_, and the later one wins.
  const bool startsAtOnce = scene == t.firstScene && t.startDelayMs < 0;
  // Read after the clips have arrived, so a flag set by an arriving prop already counts.
  const bool closed = !t.closedFlag.empty() && flags.flag(t.closedFlag);
  auto start = [&] {
    if (scene != t.firstScene) return;
    // Only the blocker is followed from these lists. A closed room hides nothing at the start and
    // may show the blocker instead.
    const auto& hidden = closed ? std::vector<std::string>{} : t.everyStartHides;
    if (closed && std::find(t.exitShows.begin(), t.exitShows.end(), t.blocker) != t.exitShows.end()) blocked_ = true;
    if (std::find(hidden.begin(), hidden.end(), t.blocker) != hidden.end()) blocked_ = false;
  };
  if (startsAtOnce) start();
  if (const SceneSettings* s = map.settingsOf(scene)) {
    for (const auto& r : s->restores) {
      if (done()) return;
      // The condition is tested afresh for each restore, so a Set earlier in the list can make a
      // later one apply.
      if (!RoomFlags(schema_, state_).holds(r.when)) continue;
      if (r.kind == Restore::Set) {
        setFlag(r.child);
        continue;
      }
      int n = map.find(scene, r.child);
      if (n < 0 || !exists(n)) {
        // The blocker may have no node in the map, so hiding or showing it is kept in blocked_
        // alone.
        if (r.child == t.blocker && (r.kind == Restore::Hide || r.kind == Restore::Show)) blocked_ = r.kind == Restore::Show;
        continue;
      }
      switch (r.kind) {
        case Restore::Frame: go(n, r.frame, false); break;
        case Restore::Play: go(n, r.frame, true); break;
        case Restore::Hide: at(n).visible = false; break;
        case Restore::Show: at(n).visible = true; break;
        case Restore::Set: break;
      }
    }
  }
  if (done()) return;
  // The pickups lying in the scene itself hide once taken.
  for (int k : map.top())
    if (exists(k) && taken(map.node(k).name)) at(k).visible = false;
  if (!startsAtOnce) start();
  settle();
}

bool SceneLook::shown(int node) const {
  for (int n = node; n >= 0; n = map_.node(n).parent)
    if (!at(n).exists || !at(n).visible) return false;
  return true;
}

bool SceneLook::propIsTwin(const MapNode& n) const {
  const PropSettings& p = *n.prop;
  if (p.isNeverTwin() || !p.twinScenesGiven()) return false;
  return p.isTwinIn(scene_);
}

// A clip nested at any depth inside a twin counts as one, whereas arrive and settle ask only about
// the prop itself.
bool SceneLook::twin(int node) const {
  for (int n = node; n >= 0; n = map_.node(n).parent)
    if (map_.node(n).prop && propIsTwin(map_.node(n))) return true;
  return false;
}

bool SceneLook::taken(const std::string& name) const {
  const RoomTable& t = map_.data().room;
  RoomFlags flags(schema_, const_cast<RoomState&>(state_));
  if (t.counted.item > 0) {
    // Pieces are tried before items, the same order touchOf uses, so both read a name alike.
    int piece = numberAfter(name, t.counted.pickupPrefix);
    if (piece >= 0) return flags.flag(t.counted.pieceFlagPrefix + std::to_string(piece));
  }
  int item = numberAfter(name, t.pickupPrefix);
  if (item < 1 || t.takenPrefix.empty()) return false;
  const std::string flag = t.takenPrefix + std::to_string(item);
  return schema_.isBoolean(flag) && flags.flag(flag);
}

void SceneLook::setFlag(const std::string& name) {
  RoomFlags flags(schema_, state_);
  // Must come before the flag is set, since afterwards it could no longer be told apart from one
  // the state already held.
  if (!flags.flag(name)) sets_.insert(name);
  flags.setFlag(name);
}

void SceneLook::create(int node) {
  const MapNode& n = map_.node(node);
  Node& x = at(node);
  x = Node{};
  x.exists = true;
  x.visible = n.visible;
  // Children come first, because the prop's own calls in arrive may hide them or change their
  // frame, and creating them later would reset that.
  for (int k : n.children)
    if (map_.node(k).frames.holds(1)) create(k);
  if (n.prop && !done()) arrive(node, 1);
}

void SceneLook::drop(int node) {
  at(node).exists = false;
  for (int k : map_.node(node).children) drop(k);
}

void SceneLook::go(int node, int frame, bool play) {
  const MapNode& n = map_.node(node);
  // Frames count from 1: in a clip of 5 frames, 0 becomes 1 and 9 becomes 5.
  frame = std::clamp(frame, 1, std::max(1, n.frameCount));
  Node& x = at(node);
  x.playing = play && n.frameCount > 1;
  // Staying on the same frame is no new arrival, so the calls don't run again; only the playing
  // mark has changed.
  if (frame == x.frame) return;
  const int from = x.frame;
  x.frame = frame;
  // A child on frames 2 to 4 is created fresh going from 1 to 3, keeps its state from 3 to 4, and
  // is dropped from 4 to 5.
  for (int k : n.children) {
    const FrameSpan& span = map_.node(k).frames;
    if (!span.holds(frame)) drop(k);
    else if (!span.holds(from)) create(k);
  }
  if (n.prop && !done()) arrive(node, frame);
}

void SceneLook::arrive(int node, int frame) {
  const MapNode& n = map_.node(node);
  const PropSettings& p = *n.prop;
  // A call below can move this prop and run arrive again inside this one. The frame alone wouldn't
  // show a trip from 1 to 2 and back to 1, but the count does, and the outer run then stops.
  const unsigned mine = ++at(node).arrivals;
  const bool holdsItems = p.holdsItemsOnEveryFrame();
  if ((frame == 1 || hasCallsOn(p, frame) || holdsItems) && !p.playsOnAt(frame)) at(node).playing = false;
  const bool asTwin = propIsTwin(n);
  auto movedOn = [&] { return done() || at(node).arrivals != mine || at(node).frame != frame; };
  auto child = [&](const PropNames& call) { return call.children.empty() ? -1 : map_.childNamed(node, call.children.front(), frame); };
  auto holds = [&](const std::vector<std::string>& when) { return RoomFlags(schema_, state_).holds(when); };
  for (const auto& call : p.names()) {
    if (call.frame != frame) continue;
    if (movedOn()) return;
    if (isInput(call.call) && asTwin && !(call.call == PropCall::Link && call.alsoIn.count(scene_))) continue;
    switch (call.call) {
      case PropCall::Goto:
        if (holds(call.when) && !call.toFrames.empty())
          go(node, asTwin && call.toFrames.size() > 1 ? call.toFrames[1] : call.toFrames[0], false);
        break;
      case PropCall::Hide:
      case PropCall::Show:
        if (int c = child(call); c >= 0 && holds(call.when)) at(c).visible = call.call == PropCall::Show;
        break;
      case PropCall::ChildFrame:
        if (int c = child(call); c >= 0 && holds(call.when) && !call.childFrames.empty()) go(c, call.childFrames.front().second, false);
        break;
      case PropCall::Pickup:
        if (int c = child(call); c >= 0 && taken(map_.node(c).name)) at(c).visible = false;
        break;
      case PropCall::SetFlag:
        // Only immediate flags are set here; those with a delay wait for settle.
        if (call.ms == 0)
          for (const auto& f : call.flags) setFlag(f);
        break;
      case PropCall::ShowScene:
        if (call.ms == 0) landsIn_ = call.scene;
        break;
      case PropCall::ShowSceneIf:
        if (holds(call.when)) landsIn_ = call.scene;
        break;
      case PropCall::Blocker: blocked_ = call.shown; break;
      case PropCall::Exit: ends_ = true; break;
      default: break;
    }
  }
  // Such props need no Pickup call for each item: any child named as a taken one is hidden.
  if (holdsItems && !movedOn())
    for (int k : n.children)
      if (exists(k) && taken(map_.node(k).name)) at(k).visible = false;
}

// What the scene's props do on their own once it has been entered, as a player waiting sees it:
// the timed steps, the calls that act some time after their prop arrived, the clips that play.
void SceneLook::settle() {
  // The limit ends props that step in a circle or play in a loop, which would otherwise keep moved
  // true for ever.
  for (int round = 0; round < settleRounds && !done(); ++round) {
    bool moved = false;
    for (size_t i = 0; i < nodes_.size() && !done(); ++i) {
      const int node = static_cast<int>(i);
      const MapNode& n = map_.node(node);
      if (!n.prop || !exists(node)) continue;
      const int frame = at(node).frame;
      const bool asTwin = propIsTwin(n);
      for (const auto& call : n.prop->names()) {
        // An earlier call may have moved the prop, and the rest of the old frame's calls then no
        // longer apply.
        if (call.frame != frame || done() || at(node).frame != frame) continue;
        if (call.call == PropCall::Step && !call.toFrames.empty()) {
          go(node, call.toFrames.front(), false);
          moved = true;
        } else if (call.call == PropCall::After) {
          movesOn_ = true;
        } else if (call.ms > 0 && !asTwin && call.call == PropCall::SetFlag) {
          for (const auto& f : call.flags) setFlag(f);
        } else if (call.ms > 0 && !asTwin && call.call == PropCall::ShowScene) {
          movesOn_ = true;  // the player sees the scene, then the level shows the other one
          // landsIn_ stays empty, so landsIn() still names this scene.
          return;
        }
      }
      // A prop that a step has already moved this round doesn't also play on. Playing wraps, so
      // frame 4 of 4 goes to 1.
      if (at(node).playing && at(node).frame == frame) {
        go(node, frame >= n.frameCount ? 1 : frame + 1, true);
        moved = true;
      }
    }
    if (!moved) return;
  }
}

std::vector<int> SceneLook::stepsFrom(const PropSettings& prop, int frame) {
  std::vector<int> out{frame};
  for (int guard = 0; guard < settleRounds; ++guard) {
    int next = 0;
    for (const auto& call : prop.names())
      if (call.frame == out.back() && call.call == PropCall::Step && !call.toFrames.empty()) next = call.toFrames.front();
    // Ends at a frame without a step or one already listed: steps 1 to 2, 2 to 3 and 3 to 2 give
    // 1, 2, 3.
    if (!next || std::find(out.begin(), out.end(), next) != out.end()) break;
    out.push_back(next);
  }
  return out;
}

// ---------------------------------------------------------------- the display

LiveLook::LiveLook(const RoomMap& map, Clip& level, const std::string& scene)
    : map_(map), scene_(scene), clips_(map.nodes().size(), nullptr) {
  // The clips are matched once and held by plain pointers, so this look must not outlive them and
  // misses clips placed later.
  for (const auto& c : level.children()) {
    int pi = c->placementIndex();
    if (pi >= 0 && static_cast<size_t>(pi) < map.top().size()) walk(*c, map.top()[static_cast<size_t>(pi)]);
  }
}

void LiveLook::walk(Clip& c, int node) {
  if (map_.node(node).symbol != c.symbolName()) return;  // not the clip the art placed there
  clips_[static_cast<size_t>(node)] = &c;
  const auto& kids = map_.node(node).children;
  for (const auto& k : c.children()) {
    int pi = k->placementIndex();
    if (pi >= 0 && static_cast<size_t>(pi) < kids.size()) walk(*k, kids[static_cast<size_t>(pi)]);
  }
}

bool LiveLook::shown(int node) const {
  for (int n = node; n >= 0; n = map_.node(n).parent) {
    const Clip* c = clip(n);
    if (!c || !c->visible()) return false;
  }
  return true;
}

int LiveLook::frame(int node) const {
  const Clip* c = clip(node);
  // 0 means the clip isn't on the display.
  return c ? c->currentFrame() : 0;
}

bool LiveLook::reacts(int node) const {
  const Clip* c = clip(node);
  return c && c->reactsToPointer();
}

bool LiveLook::onStage(int node) const {
  const Clip* c = clip(node);
  if (!c) return false;
  Rect b = c->bounds();
  // Only the middle counts: a clip at x 1000 and 300 wide has it at 1150, past the right edge at
  // 1096, though part of it is on stage.
  double x = b.x + b.w / 2, y = b.y + b.h / 2;
  return x >= 0 && x <= 1096 && y >= 0 && y <= 658;
}

bool LiveLook::twin(int node) const {
  for (int n = node; n >= 0; n = map_.node(n).parent)
    if (auto* p = dynamic_cast<Prop*>(clip(n)); p && p->twin()) return true;
  return false;
}

}  // namespace sb
