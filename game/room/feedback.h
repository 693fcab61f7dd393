#pragma once
// How a level answers every touch: the looks and sounds laid over what the game just did, and
// nothing else. The engine and the puzzles report what happened (an item taken, a use that
// worked or did not, a cell turned, a puzzle solved, something not yet possible, another
// scene); this draws and sounds it, the same way in every level:
//
//   taken        the item flies from where it lay to its slot (about 300 ms), a sparkle where it
//                lay, a chime
//   worked       a sparkle and a glow that fades on the target, a knock
//   wrong use    the target wobbles, the item slides back to its slot from it, a soft "no"
//   not yet      a small shake of what was touched, a dull knock
//   opened       a sparkle on the lid or door, a creak
//   selected     the icon pops, a blip; a panel slides with a whoosh; a page of the strip swishes
//   cell turned  the cell pops, a click
//   solved       the puzzle glows while it holds before opening, a burst of sparkles, a chime
//   scene        a cross-fade from the picture on view (Stage::crossFade), a soft whoosh
//   level done   sparkles over the banner, a fanfare
//   panel open   the icon of the item in the panel stays in its slot as a ghost
//
// Everything here is a look: clips of the game are only ever given a Nudge (drawn, never hit
// or reported), and the sparkles live in a layer of their own above the level that takes no
// touch and counts in no bounds. No flag, frame, timer or saved value changes, and no clip the
// game knows is made or moved: the motions run on the stage's frame ticks while there are any,
// so a still scene costs nothing. With the host's feel off (LevelHost::feelOn), none of it
// happens.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace sb {

class RoomLevel;

class Feedback {
 public:
  // The sound effects, by the names the program's sound files carry (sounds/NAME.wav).
  struct Sounds {
    static constexpr const char* pickup = "pickup";
    static constexpr const char* worked = "place";
    static constexpr const char* wrong = "no";
    static constexpr const char* notYet = "notYet";
    static constexpr const char* cell = "click";
    static constexpr const char* solved = "solved";
    static constexpr const char* opened = "open";
    static constexpr const char* selected = "select";
    static constexpr const char* panel = "panel";
    static constexpr const char* scene = "step";
    static constexpr const char* page = "page";
    static constexpr const char* levelDone = "complete";
  };
  // Every effect above, once each.
  static const std::vector<std::string>& soundNames();

  static constexpr int fadeMs = 180;    // a scene's cross-fade
  static constexpr int flightMs = 320;  // an item's way to its slot, or back to it
  // 'Not yet': out to one side and back, twice, in this long.
  static constexpr int notYetMs = 220;
  static constexpr double notYetPx = 7;

  explicit Feedback(RoomLevel& level);
  ~Feedback();
  Feedback(const Feedback&) = delete;
  Feedback& operator=(const Feedback&) = delete;

  // Whether touches are answered (the host's feel is on, or there is no host).
  bool on() const;

  // ---- what happened: each takes the clips as they are now, after the game's own change
  // An item taken from `from` (its stage box where it lay) into the slot whose icon is `icon`.
  void taken(const Rect& from, Clip& icon);
  // A use that worked on a target that stood at `at` (its stage box before the use).
  void worked(Clip& target, const Rect& at);
  // An item that does not go there: `icon` is its icon in the strip (null when none is on view).
  void wrongUse(Clip& target, Clip* icon);
  void notYet(Clip& touched);
  void opened(Clip& what);
  void selected(Clip& icon);
  void cellTurned(Clip& cell);
  void solved(Clip& puzzle);
  void panelMoved();
  void pageTurned();
  // Call before the scene changes: the picture on view is what the next one fades in from.
  void sceneChanging();
  void levelDone(Clip& banner);
  // The icon of an item whose panel is open, hidden by the game, drawn as a ghost in its slot.
  void ghost(Clip& icon, bool shown);

 private:
  // A passing change of one clip's look over time.
  struct Motion {
    enum Kind { Wobble, Shake, Home, Pop, Glow } kind;
    std::weak_ptr<Clip> clip;
    std::int64_t start = 0;
    int ms = 0;
    double size = 0;  // Wobble: degrees; Shake: pixels; Pop: extra scale; Glow: opacity
    Point from{};     // Home: the offset it starts from, in the parent's coordinates
  };
  // A sparkle in the layer: it grows, turns and fades.
  struct Spark {
    std::shared_ptr<Clip> clip;
    std::int64_t start = 0;
    int ms = 0;
    double from = 0.3, to = 1.1, spin = 0;
  };

  void sound(const char* name);
  void add(Motion m);
  void spark(Point stageAt, const std::string& symbol, int delayMs, int ms, double from, double to, double spin);
  void sparkleOver(const Rect& box, int count, int delayMs);
  Clip& layer();
  void wake();
  void tick();
  void update(std::int64_t now);
  void look(Clip& c, std::int64_t now);

  RoomLevel& level_;
  std::shared_ptr<Clip> layer_;
  std::vector<Motion> motions_;
  std::vector<Spark> sparks_;
  std::vector<std::weak_ptr<Clip>> nudged_;  // clips whose look this has changed
  std::vector<std::weak_ptr<Clip>> ghosts_;
  bool awake_ = false;
  std::int64_t keepAwakeUntil_ = -1;  // a cross-fade runs until then
};

}  // namespace sb
