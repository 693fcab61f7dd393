#pragma once
// A level as data: everything a level of the room engine declares, in one place. A level's
// folder fills one LevelData (its names and variants, its flags, its scenes with what each
// wires and restores, its uses, its multi-part targets, its openers, its panels' closing rules,
// its props by kind and its puzzles, each with its kind and settings) and adds C++ only for true
// one-offs, as small named operations.
//
// The data is tables in code rather than a sheet read at run time: the compiler checks its
// shape, designated initialisers keep each row readable, and the one-off handlers it names sit
// beside it. What only the art can confirm (that every name is placed where the data says) is
// checked against the art when the program starts (game/room/levelCheck.h), and the art
// generators read the same names from `snowbound --level-sheet` (game/room/levelSheet.h).
//
// Paths are dotted instance names from the level clip ("lbox_mc.cand_mc"). Conditions are flag
// names, "!name" negated; an empty list always holds.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/room/prop.h"
#include "game/room/roomTable.h"
#include "game/puzzles/cyclingLock.h"
#include "game/puzzles/memoryMatch.h"
#include "game/puzzles/needleDial.h"
#include "game/puzzles/spinningReels.h"
#include "game/puzzles/tileSwap.h"
#include "game/puzzles/toggleGrid.h"
#include "game/puzzles/traceDrawing.h"

namespace sb {

// ---------------------------------------------------------------- flags

// Level flags, declared by name in the order the runner lists them.
struct FlagDecl {
  enum Kind { Boolean, Number } kind = Boolean;
  std::string name;
};

// prefix + first..last, leaving out the numbers in `skip`.
std::vector<FlagDecl> flagFamily(const std::string& prefix, int first, int last, std::vector<int> skip = {},
                                 FlagDecl::Kind kind = FlagDecl::Boolean);
std::vector<FlagDecl> flagNames(std::initializer_list<const char*> names, FlagDecl::Kind kind = FlagDecl::Boolean);

// ---------------------------------------------------------------- names and lists

// A family member's name: prefix, number, suffix ("b" 3 "_mc" gives "b3_mc").
std::string numbered(const std::string& prefix, int n, const std::string& suffix = "");
// The members prefix + first..last ("use" 2 4 gives use2, use3, use4).
std::vector<std::string> numberedNames(const std::string& prefix, int first, int last);

// Lists one after another: the flags of several families, the restores of several pieces.
template <class T>
std::vector<T> joined(std::initializer_list<std::vector<T>> parts) {
  std::vector<T> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// ---------------------------------------------------------------- scenes

// A scene child's look restored from the flags on every entry; or a flag a scene sets by being
// seen (Set: `child` names the flag).
struct Restore {
  enum Kind { Frame, Hide, Show, Play, Set } kind = Frame;
  std::vector<std::string> when;
  std::string child;  // a path from the level (Set: the flag)
  int frame = 0;      // Frame, Play (plays on from there)
};
inline Restore frameIf(std::vector<std::string> when, std::string child, int frame) {
  return {Restore::Frame, std::move(when), std::move(child), frame};
}
inline Restore hideIf(std::vector<std::string> when, std::string child) {
  return {Restore::Hide, std::move(when), std::move(child), 0};
}
inline Restore showIf(std::vector<std::string> when, std::string child) {
  return {Restore::Show, std::move(when), std::move(child), 0};
}
inline Restore playIf(std::vector<std::string> when, std::string child, int frame) {
  return {Restore::Play, std::move(when), std::move(child), frame};
}
inline Restore setIf(std::vector<std::string> when, std::string flag) {
  return {Restore::Set, std::move(when), std::move(flag), 0};
}

// A child wired to one of the level's named operations (a use, an opener, a one-off).
struct Wire {
  std::string child;  // a path from the level
  Input input = Input::Tap;
  std::string operation;
};

// A child that shows another scene.
struct SceneLink {
  std::string child;
  std::string scene;
  Input input = Input::Tap;
};

// What a scene's set-up does after the engine's own steps (back stack, buttons, hit zones and
// the start), in this order: links, wires, shared use targets, restores, the one-off, then the
// pickups lying in the scene and the pictures of items already taken.
struct SceneSettings {
  std::string label;
  std::vector<SceneLink> links{};
  std::vector<Wire> wires{};
  std::vector<std::string> targets{};  // shared use targets (table.targetPrefix + M), on press
  std::vector<Restore> restores{};
  std::string operation{};             // a one-off of the level, run last
};

// ---------------------------------------------------------------- uses and operations

// One step the level schedules itself: it runs whatever scene is on view, in this order: the
// flag, the release, the operation, the scene, the advert.
struct Later {
  int ms = 0;
  std::string scene{};                 // shown
  std::vector<int> release{};          // released (when `releaseWhen` holds)
  std::vector<std::string> releaseWhen{};
  std::string operation{};             // run
  std::vector<std::string> ifNow{};    // scheduled only when these hold as it would be
  std::vector<std::string> ifDue{};    // does anything only when these hold as it comes due
  std::string flag{};                  // set
  bool advert = false;                 // asks the shell for an interstitial
};

// A use of an item on a target: what must hold and what follows (the engine's UseRule, plus
// what the level then does, named).
struct UseSettings {
  UseRule rule;
  bool hidesBack = false;      // the way back closes (an exit)
  std::vector<Later> later{};  // scheduled by the level after the use
};

// A target of the level's own: a child wired in its scene to an operation of this name, which
// tries each use in order and applies the first that is ready.
struct UseGroup {
  std::string operation;
  std::vector<UseSettings> uses;
};

// A tap that needs no item: it may hide what was tapped, sets a flag and sends a clip to a frame.
struct Opener {
  std::string operation;
  std::string flag{};
  std::string send{};  // a path from the level; nothing when it is not on view
  int frame = 2;
  bool hidesTapped = false;
};

// A target that several items fill slot by slot and that completes once, after a delay.
struct SlottedTarget {
  std::string operation;           // the handler its slots are wired to
  std::string slotPrefix;          // slots prefix1..prefixN, children of the touched target's parent
  std::vector<int> items;          // slot k takes items[k-1]
  std::vector<std::string> flags;  // and sets flags[k-1]
  int advertSlot = 0;              // the slot whose use asks for an advert, 0 for none
  UseRule base{};                  // what every slot's use also needs (scene, conditions, input)
  std::string done{};              // the completion flag, set once
  int delayMs = 100;
  std::string send{};              // sent to sendFrame on completion (nothing when not on view)
  int sendFrame = 2;
  bool advert = false;             // asks for an advert on completion
  std::vector<Later> later{};      // scheduled on completion
};

// What an item's icon shows when its panel closes (the item still in hand): the first rule
// whose conditions hold applies, and, where it says `next`, the rules after it are tried too.
struct CloseRule {
  int item = 0;
  std::vector<std::string> when{};
  int iconFrame = 0;                   // 0: the icon keeps its frame
  std::string iconChild{};             // a child of the icon sent to frame 2
  std::vector<std::string> releaseWhen{};  // the item is let go when these hold (empty: never)
  std::string send{};                  // a clip (a path from the level) sent to sendFrame, "" for none
  int sendFrame = 1;
  std::string releaseFlag{};           // set when the item is let go ("" for none)
  bool next = false;                   // the rules after this one are tried as well
};

// A hit zone that records a flag before it leads on (a close-up seen arms a lock elsewhere).
struct HitFlag {
  int zone = 0;
  std::string flag;
};

// An operation the level runs when an item is taken, before the item goes into the strip.
struct PickupStep {
  int item = 0;
  std::string operation;
};

// ---------------------------------------------------------------- props and puzzles

// A prop: the art symbol (without the level's prefix) and its behaviour.
struct PropEntry {
  std::string symbol;
  PropSettings settings;
};

// ---------------------------------------------------------------- the level

class RoomLevel;

struct LevelData {
  RoomTable room;
  std::string symbolPrefix;  // every prop symbol of the level carries it ("l1_")
  std::vector<FlagDecl> flags;
  std::vector<SceneSettings> scenes;
  std::vector<HitFlag> hitFlags{};
  std::vector<PickupStep> onPickup{};
  std::vector<UseGroup> useGroups{};
  std::vector<UseSettings> sharedUses{};  // uses on shared targets (rule.target = M)
  std::vector<SlottedTarget> slotted{};
  std::vector<Opener> openers{};
  std::vector<CloseRule> closeRules{};
  // Every prop offers the pickups and hides the pictures of taken items on each frame it shows,
  // and repeats its look without input in these scenes (display twins), unless its settings say
  // otherwise.
  bool propsHoldItems = false;
  std::vector<std::string> twinScenes{};
  // Pictures of items: children named prefix + N + suffix hide once item N is taken.
  std::string picturePrefix{}, pictureSuffix{};
  std::vector<PropEntry> props{};
  // Its puzzles, each of its kind (game/puzzles/puzzleKind.h): lockPuzzle, gridPuzzle, ...
  std::vector<PuzzleEntry> puzzles{};
  // Flags its hints aim at first, in this order, where the nearest step is not the one to take
  // (game/room/hintPlanner.h); most levels need none.
  std::vector<std::string> hintMilestones{};
  // The level's one-offs by name, for what no table above can say.
  std::vector<std::pair<std::string, std::function<void(RoomLevel&, PointerEvent*)>>> oneOffs{};
};

// A level's data as `gather` fills it in from the level's parts, gathered the first time it is
// asked for and kept for the program's life: the level's class, the check against the art, the
// level sheet and the tests all read this one.
template <void (*gather)(LevelData&)>
const LevelData& gatheredData() {
  static const LevelData data = [] {
    LevelData d;
    gather(d);
    return d;
  }();
  return data;
}

}  // namespace sb
