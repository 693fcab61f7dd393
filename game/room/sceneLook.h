#pragma once
// What a scene of a level shows, from the clips on the display, or, for a scene that is not on
// view, worked out from the level's data, its art and a state without building it: each clip's
// frame and whether it shows, and what a scene's entry sets going. The hints read a scene the
// same way whichever it is.
//
// Worked out, an entry goes as the engine takes it: the scene's clips arrive fresh on their
// first frame, each prop running its calls for the frame it arrives on (its PropNames, in the
// order given), then the scene's restores in order, then every timed step plays out as for a
// player who waits. What it finds besides the looks: the scene the entry ends in (a prop that
// shows another scene at once), the flags the entry sets (seen, or set by what plays out), and
// whether the room is left under the blocker.
#include <set>
#include <string>
#include <vector>

#include "game/room/roomMap.h"
#include "game/room/roomRules.h"
#include "game/room/roomState.h"

namespace sb {

class Clip;

class ViewLook {
 public:
  virtual ~ViewLook() = default;
  virtual bool exists(int node) const = 0;
  virtual bool shown(int node) const = 0;   // it and every clip above it are visible
  virtual int frame(int node) const = 0;
  // Whether the clip takes a touch the engine gives it: on the display, whether it has a handler;
  // worked out, whether nothing hides it under the blocker.
  virtual bool reacts(int node) const = 0;
  // Whether the prop it belongs to is a display twin here (a picture that takes no input).
  virtual bool twin(int node) const = 0;
  virtual const std::string& scene() const = 0;
  // Whether a touch at its middle lands on the stage (a clip of a zoomed picture may lie beyond it).
  virtual bool onStage(int node) const = 0;
};

class SceneLook : public ViewLook {
 public:
  SceneLook(const RoomMap& map, const RoomSchema& schema, const RoomState& state, const std::string& scene);

  bool exists(int node) const override { return at(node).exists; }
  bool shown(int node) const override;
  int frame(int node) const override { return at(node).frame; }
  bool reacts(int node) const override { return exists(node) && !blocked_; }
  bool twin(int node) const override;
  const std::string& scene() const override { return scene_; }
  bool onStage(int node) const override { return map_.onStage(node); }

  // The scene the entry ends in: this one, unless a prop shows another at once as it arrives
  // (one that does so a while later, once the scene was seen, moves on).
  const std::string& landsIn() const { return landsIn_.empty() ? scene_ : landsIn_; }
  // Flags the entry sets that the state did not hold.
  const std::set<std::string>& sets() const { return sets_; }
  bool blocked() const { return blocked_; }
  bool ends() const { return ends_; }  // an exit prop reaches its last frame
  // What the entry sets going leads on to another scene by itself, a while later.
  bool movesOn() const { return movesOn_; }

  // The frames a prop would reach from a frame by its timed steps alone, the frame itself first.
  static std::vector<int> stepsFrom(const PropSettings& prop, int frame);

 private:
  struct Node {
    bool exists = false, visible = true, playing = false;
    int frame = 1;
    unsigned arrivals = 0;
  };
  const Node& at(int node) const { return nodes_[static_cast<size_t>(node)]; }
  Node& at(int node) { return nodes_[static_cast<size_t>(node)]; }
  void create(int node);
  void drop(int node);
  void go(int node, int frame, bool play);
  void arrive(int node, int frame);
  void settle();
  bool propIsTwin(const MapNode& n) const;
  bool done() const { return !landsIn_.empty(); }
  bool taken(const std::string& pickupName) const;
  void setFlag(const std::string& name);

  const RoomMap& map_;
  const RoomSchema& schema_;
  RoomState state_;
  std::string scene_, landsIn_;
  std::vector<Node> nodes_;
  std::set<std::string> sets_;
  bool blocked_ = false, ends_ = false, movesOn_ = false;
};

// The scene on view (or the open panel's contents) as the display shows it: each clip found by
// walking down from the level by placement index.
class LiveLook : public ViewLook {
 public:
  LiveLook(const RoomMap& map, Clip& level, const std::string& scene);
  bool exists(int node) const override { return clip(node) != nullptr; }
  bool shown(int node) const override;
  int frame(int node) const override;
  bool reacts(int node) const override;
  bool twin(int node) const override;
  const std::string& scene() const override { return scene_; }
  bool onStage(int node) const override;
  Clip* clip(int node) const { return node >= 0 && static_cast<size_t>(node) < clips_.size() ? clips_[static_cast<size_t>(node)] : nullptr; }

 private:
  void walk(Clip& c, int node);
  const RoomMap& map_;
  std::string scene_;
  std::vector<Clip*> clips_;
};

}  // namespace sb
