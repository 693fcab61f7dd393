#pragma once
// Props: the clips in scenes and panels with frame scripts of their own. A level describes each
// prop symbol by a PropSettings, a list of actions per frame built from the kinds below, and
// registers it for the symbol with Prop::factory. Actions run in the order given when the prop
// arrives on their frame; an action that moves the prop to another frame ends its frame's list.
//
// Kinds, as builder calls:
//   restored look    hideIf / showIf / frameIf / childFrameIf (flags; "!name" negates)
//   pickup holder    pickup
//   opener           opener
//   step-through     advanceOn, then call on the last step
//   timed sequence   sequence / step / after (owned by the prop: a step that comes due after the
//                    prop left the display does nothing), with blocker, setFlag, showScene
//   scene link       link
//   target holder    target (a shared use target) or call (a level's own target operation)
//   state mirror     mirror (the level's numbers), cellsOf (a puzzle's cells, as the level keeps them)
//   picture link     leadsTo (where the prop is a picture: a touch leads to where it works)
//   fixed picture    fixedPicture
//   exit prop        exit
// In the scenes named by twinIn (or in every scene but those named by ownScenes) the prop is a
// display twin: it restores its look and hides its taken pickups, and takes no input and does
// nothing to the level (no blocker, flag, scene or exit).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/room/roomLevel.h"

namespace sb {

class Prop;

// What one builder call of a prop does, as data: the kind of call (below), on which frame,
// the prop's children it names there, the frames it sends itself or a child to, the flags it
// reads or sets, the scenes it shows and the level operations it calls. The level is checked
// against its art with these before it runs, and the hints read from them what a prop would
// show and what touching it does.
enum class PropCall {
  Other, Hide, Show, Goto, ChildFrame, Pickup, Opener, Advance, Step, After, Blocker, SetFlag, ShowScene, ShowSceneIf,
  LevelFrame, Link, Target, Call, Mirror, CellsOf, LeadsTo, Picture, Exit
};
struct PropNames {
  PropCall call = PropCall::Other;
  int frame = 1;
  std::vector<std::string> children{};
  std::vector<int> toFrames{};
  std::vector<std::pair<std::string, int>> childFrames{};
  std::vector<std::pair<std::string, int>> levelFrames{};  // clips of the level (dotted paths) sent to frames
  std::vector<std::string> flags{};
  std::vector<std::string> numbers{};
  std::string scene{};
  std::string operation{};
  bool pickup = false;  // children are pickups
  std::optional<Input> input{};  // how its child reacts, when it takes touches
  bool asPicture = false;        // it reacts only where the prop is a display twin
  std::string puzzle{};          // a puzzle of the level whose cells it shows
  std::vector<std::string> when{};  // the conditions as written ("!name" must not hold)
  bool shown = false;               // Blocker: shows it (else hides it)
  int ms = 0;                       // Step, After, SetFlag, ShowScene: how long after arriving
  std::set<std::string> alsoIn{};   // Link: display twins in these scenes still lead on; LeadsTo: the scenes it leads from
};

class PropSettings {
 public:
  using Action = std::function<void(Prop&, RoomLevel*)>;
  using LevelOperation = std::function<void(RoomLevel&, Prop&, PointerEvent&)>;  // a level's operation

  // Any action of the level's own.
  PropSettings& on(int frame, Action action) { return add(frame, std::move(action), false); }

  // Restored look.
  PropSettings& hideIf(int frame, std::vector<std::string> flags, std::string child);
  PropSettings& showIf(int frame, std::vector<std::string> flags, std::string child);
  PropSettings& frameIf(int frame, std::vector<std::string> flags, int toFrame);
  // The same, showing `asTwin` instead where the prop is a display twin: a frame that holds a
  // working puzzle stands for itself as a picture in the other views.
  PropSettings& frameIf(int frame, std::vector<std::string> flags, int toFrame, int asTwin);
  PropSettings& childFrameIf(int frame, std::vector<std::string> flags, std::string child, int childFrame);
  // Pickup holder: the child is wired to the level's pickup and hidden once taken.
  PropSettings& pickup(int frame, std::string child);
  // Opener: a press (or tap) on the child sets the flag ("" for none) and shows openFrame.
  PropSettings& opener(int frame, std::string child, std::string flag = "", int openFrame = 2, Input input = Input::Press);
  // Step-through: a press (or tap) on the child moves the prop one frame on.
  PropSettings& advanceOn(int frame, std::string child, Input input = Input::Press);
  // Timed sequence: on arriving at `frame`, `ms` later the prop moves to `toFrame`
  // (frame + 1 when 0); sequence() does this for every frame from `from` up to `to` - 1.
  PropSettings& step(int frame, int ms, int toFrame = 0);
  PropSettings& sequence(int from, int to, int ms);
  PropSettings& after(int frame, int ms, Action action);
  PropSettings& blocker(int frame, bool shown);
  // These two act on arriving at `frame`, or afterMs later while the prop still stands there.
  PropSettings& setFlag(int frame, std::string flag, int afterMs = 0);
  PropSettings& showScene(int frame, std::string label, int afterMs = 0);
  // Restored look that moves the level on: shows the scene when the flags hold.
  PropSettings& showSceneIf(int frame, std::vector<std::string> flags, std::string label);
  // A clip of the level (a dotted path from the level: an icon, say) sent to a frame.
  PropSettings& levelFrame(int frame, std::string path, int toFrame);
  // Scene link; it also works where the prop is a display twin in one of the scenes alsoIn.
  PropSettings& link(int frame, std::string child, std::string scene, Input input, std::set<std::string> alsoIn = {});
  // Target holder.
  PropSettings& target(int frame, std::string child);
  PropSettings& call(int frame, std::string child, Input input, LevelOperation operation);
  // The same, to one of the level's named operations.
  PropSettings& call(int frame, std::string child, Input input, std::string operation);
  // State mirror: children prefix1..prefixN stop on the frames the level's numbers
  // numberPrefix1..numberPrefixN hold.
  PropSettings& mirror(int frame, std::string childPrefix, int count, std::string numberPrefix);
  // State mirror of a puzzle elsewhere (a lock's far view): children prefix1..prefixN stop on
  // the faces the level keeps for the puzzle's cells, frame 1 while it keeps none.
  PropSettings& cellsOf(int frame, std::string childPrefix, int count, std::string puzzle);
  // Picture link: in the scenes `from`, where the prop is a display twin (every such scene when
  // `from` is empty), a tap on the child shows the scene where the prop works (with or without
  // an item selected); the first whose flags hold, when the prop names several.
  PropSettings& leadsTo(int frame, std::string child, std::string scene, std::set<std::string> from = {},
                        std::vector<std::string> when = {});
  // Fixed picture: children prefix1..prefixN stop on the given frames, in child order.
  PropSettings& fixedPicture(int frame, std::string childPrefix, std::vector<int> frames);
  // Exit prop: the level ends from this frame.
  PropSettings& exit(int frame);

  // Everything another description holds, after what this one holds (its twin scenes, if it
  // names any, in place of these).
  PropSettings& append(const PropSettings& more);

  // Frames on which the prop plays on instead of stopping.
  PropSettings& playsOn(int frame);
  PropSettings& twinIn(std::set<std::string> scenes);
  // The scenes where the prop is itself; everywhere else it is a display twin.
  PropSettings& ownScenes(std::set<std::string> scenes);
  bool isTwinIn(const std::string& scene) const;
  // On every frame it shows, after its own actions: its pickups (children named with the
  // level's pickup prefix) react, or only hide once taken where it is a twin, and the pictures
  // of taken items within it hide. Such a prop stops on every frame.
  PropSettings& holdsItems();
  // Never a display twin, whatever the level's twin scenes.
  PropSettings& neverTwin();
  // Where it is a display twin it takes no touch, and a touch on it reaches what lies under it
  // (a fire whose light washes over the pieces round it).
  PropSettings& passesTouchesAsTwin();
  bool holdsItemsOnEveryFrame() const { return holdsItems_; }
  bool playsOnAt(int frame) const { return playing_.count(frame) > 0; }
  bool isNeverTwin() const { return neverTwin_; }
  bool twinScenesGiven() const { return !twinScenes_.empty() || !ownScenes_.empty(); }
  const std::set<std::string>& ownScenesGiven() const { return ownScenes_; }
  const std::set<std::string>& twinScenes() const { return twinScenes_; }

  const std::vector<PropNames>& names() const { return names_; }

 private:
  friend class Prop;
  struct Entry {
    Action action;
    bool input;  // left out in a display twin (input, and what acts on the level)
    std::set<std::string> alsoIn{};  // ... but for these scenes
  };
  PropSettings& add(int frame, Action action, bool input, std::set<std::string> alsoIn = {});
  PropSettings& acting(int frame, Action action, int afterMs = 0);
  PropSettings& note(PropNames n);
  std::map<int, std::vector<Entry>> frames_;
  std::set<int> playing_;
  std::set<std::string> twinScenes_;
  std::set<std::string> ownScenes_;
  std::vector<PropNames> names_;
  bool holdsItems_ = false;
  bool neverTwin_ = false;
  bool passesAsTwin_ = false;
  int nextKey_ = 0;
};

class Prop : public Clip {
 public:
  explicit Prop(std::shared_ptr<const PropSettings> setup) : settings_(std::move(setup)) {}
  static std::function<std::shared_ptr<Clip>()> factory(PropSettings setup);
  void construct() override;

  RoomLevel* level() { return RoomLevel::levelOf(*this); }
  bool twin();
  // True while the prop still stands on the frame it arrived at `arrival`.
  bool stillOn(std::uint64_t arrival) const { return arrivals_ == arrival; }
  std::uint64_t arrival() const { return arrivals_; }

 private:
  void arrive(int frame);
  std::shared_ptr<const PropSettings> settings_;
  std::uint64_t arrivals_ = 0;
};

}  // namespace sb
