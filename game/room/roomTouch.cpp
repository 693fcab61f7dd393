/*
 * Works out what touching one map node does by trying its sources in a fixed order, the first
 * match winning: a puzzle, then the wires, links and targets of the view's scene, then either the
 * level's own children or the parent prop's calls for the frame it shows. Numbers come out of clip
 * names through numberAfter. The view gives only the scene, the parent's frame and whether that
 * parent is a twin.
 */
#include "game/room/roomTouch.h"

#include "game/room/prop.h"
#include "game/room/roomRules.h"

namespace sb {

int numberAfter(const std::string& name, const std::string& prefix) {
  // An empty prefix matches nothing, so one left blank in the data can't claim names made only of
  // digits.
  if (prefix.empty() || name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    // Seven digits at most, so n stays within 9999999 and can't overflow: "hit007" after "hit"
    // gives 7, while "hit1a" or eight digits give -1.
    if (name[i] < '0' || name[i] > '9' || i - prefix.size() > 6) return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

const SceneSettings* sceneSettings(const LevelData& data, const std::string& label) {
  for (const auto& s : data.scenes)
    if (s.label == label) return &s;
  return nullptr;
}

namespace {

// A pickup of an item or a piece of the counted one, by its name.
Touch pickupNamed(const RoomTable& t, const std::string& name) {
  if (t.counted.item > 0) {
    int piece = numberAfter(name, t.counted.pickupPrefix);
    // Pieces count from 0 but items from 1, hence the two different lower bounds.
    if (piece >= 0) return {.kind = Touch::Piece, .number = piece};
  }
  int item = numberAfter(name, t.pickupPrefix);
  if (item >= 1) return {.kind = Touch::Pickup, .number = item};
  return {};
}

}  // namespace

Touch touchOf(const RoomMap& map, const ViewLook& look, int node) {
  const MapNode& n = map.node(node);
  if (n.puzzle) return {.kind = Touch::Puzzle};
  if (n.name.empty()) return {};
  const LevelData& d = map.data();
  const RoomTable& t = d.room;
  const std::string& scene = look.scene();

  // What the scene's own set-up wires, by the clip's path.
  if (!n.path.empty())
    if (const SceneSettings* s = map.settingsOf(scene)) {
      for (const auto& w : s->wires)
        if (w.child == n.path) return {.kind = Touch::Operation, .name = w.operation};
      for (const auto& l : s->links)
        if (l.child == n.path) return {.kind = Touch::Link, .scene = l.scene};
      for (const auto& target : s->targets)
        if (target == n.path) return {.kind = Touch::Target, .number = numberAfter(n.name, t.targetPrefix)};
    }

  if (n.parent < 0) {
    // The level's own children: hit zones, the buttons, pickups lying in the scene.
    for (const auto& v : t.mainViews) {
      if (v.label != scene) continue;
      int zone = numberAfter(n.name, t.hitPrefix);
      // A zone outside this view's firstHit to lastHit is no hit here and falls through to the
      // button and back checks.
      if (zone >= v.firstHit && zone <= v.lastHit) return {.kind = Touch::Hit, .number = zone, .scene = roomRules::hitTarget(t, zone)};
      if (!v.button.empty() && n.name == v.button) return {.kind = Touch::ViewButton, .scene = v.pushesNext};
    }
    if (n.name == t.backButton.name) return {.kind = Touch::Back};
    return pickupNamed(t, n.name);
  }

  const MapNode& parent = map.node(n.parent);
  if (parent.parent < 0 && parent.name == t.strip) {
    int item = numberAfter(n.name, t.iconPrefix);
    if (item >= 1 && item <= t.items) return {.kind = Touch::Icon, .number = item};
    // Stop here, or another child of the strip could be read as a pickup further down.
    return {};
  }
  if (parent.parent < 0)
    for (const auto& p : t.panels)
      if (parent.name == p.name && n.name == p.closeButton) return {.kind = Touch::Close, .name = p.name};

  if (!parent.prop) return {};
  const int frame = look.frame(n.parent);
  const bool asTwin = look.twin(n.parent);
  for (const auto& call : parent.prop->names()) {
    if (call.frame != frame || call.children.empty() || call.children.front() != n.name) continue;
    // In a twin only a Link that lists this scene in alsoIn still answers; other calls are passed
    // over.
    const bool works = !asTwin || (call.call == PropCall::Link && call.alsoIn.count(scene));
    if (!works) continue;
    switch (call.call) {
      case PropCall::Pickup: return pickupNamed(t, n.name);
      case PropCall::Opener:
        return {.kind = Touch::Opener, .name = call.flags.empty() ? "" : call.flags.front(),
                .toFrame = call.toFrames.empty() ? 0 : call.toFrames.front(), .prop = n.parent};
      case PropCall::Advance:
        return {.kind = Touch::Advance, .toFrame = call.toFrames.empty() ? 0 : call.toFrames.front(), .prop = n.parent};
      case PropCall::Link: return {.kind = Touch::Link, .scene = call.scene};
      case PropCall::Target: return {.kind = Touch::Target, .number = numberAfter(n.name, t.targetPrefix)};
      case PropCall::Call:
        // A Call without an operation doesn't end the search: a later call on the same frame and
        // child may still match.
        if (!call.operation.empty()) return {.kind = Touch::Operation, .name = call.operation};
        break;
      default: break;
    }
  }
  if (parent.prop->holdsItemsOnEveryFrame() && !asTwin) return pickupNamed(t, n.name);
  return {};
}

}  // namespace sb
