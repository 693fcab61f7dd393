/*
 * Checks a level's declarations against its art and against the flags, numbers and operations the
 * level declares, and gives back one line of text for each distinct mismatch. The run first finds
 * the level's own symbol, since later lookups start there, then goes through scenes, level-wide
 * clips, the strip, item uses, props and puzzles. Paths are followed from placement to symbol
 * through the art library, starting on a scene's frame where one is known. Every finding ends in
 * one list that drops repeats, so a check can report without asking whether another already did.
 */
#include "game/room/levelCheck.h"

#include <algorithm>
#include <set>

#include "game/room/levelRegistry.h"
#include "game/room/roomLevel.h"

namespace sb {

namespace {

// Splits a dotted path: "box.lid" gives "box" and "lid". A path with no dot gives itself, and an
// empty one gives a single empty part, so the result is never empty.
std::vector<std::string> pathParts(const std::string& path) {
  std::vector<std::string> parts;
  size_t from = 0;
  while (true) {
    size_t dot = path.find('.', from);
    parts.push_back(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) return parts;
    from = dot + 1;
  }
}

// A condition may ask for a flag to be unset with a leading '!': "!open" and "open" both name the
// flag "open".
std::string flagOf(const std::string& condition) {
  return !condition.empty() && condition[0] == '!' ? condition.substr(1) : condition;
}

// One run over one level. It keeps references to the data, the level and the art, so all three
// must outlive it, and run() sets up the level symbol that the private checks rely on.
class Checker {
 public:
  // The checker's tools as a puzzle's kind uses them.
  class PuzzleTools : public PuzzleArtCheck {
   public:
    // Holds the Checker it reports to, so what a puzzle finds goes through the same list and the
    // same dropping of repeats as everything else.
    explicit PuzzleTools(Checker& c) : c_(c) {}
    const ArtLibrary& art() const override { return c_.art; }
    const Symbol* symbol(const std::string& kinds, const std::string& className) override { return c_.needSymbol(kinds, className); }
    const Placement* cell(const std::string& where, const Symbol& s, const std::string& name) override {
      return c_.needCell(where, s, name);
    }
    void child(const std::string& where, const Symbol& s, int frame, const std::string& name) override {
      c_.needChild(where, s, frame, name);
    }
    void flag(const std::string& where, const std::string& name) override { c_.needFlag(where, name); }
    void number(const std::string& where, const std::string& name) override {
      if (!c_.level.schema().isNumber(name)) c_.fault(where, name, "is no declared number");
    }
    void operation(const std::string& where, const std::string& name) override { c_.needOperation(where, name); }
    void send(const std::string& where, const std::string& path, int frame) override {
      if (!path.empty()) c_.checkSend(where, path, frame);
    }
    void scene(const std::string& where, const std::string& label) override {
      if (!label.empty()) c_.knownScene(where, label);
    }
    void fault(const std::string& where, const std::string& name, const std::string& what) override { c_.fault(where, name, what); }

   private:
    Checker& c_;
  };

  Checker(const LevelData& d, RoomLevel& l, const ArtLibrary& a) : data(d), level(l), art(a) {}

  // Returns the faults in the order they were found; an empty list means no check had anything to
  // report. Without the level's symbol no scene or path can be looked up, so that one fault ends
  // the run.
  std::vector<std::string> run() {
    const RoomTable& t = data.room;
    levelSymbol = art.find(t.className);
    if (!levelSymbol) {
      fault("", t.className, "has no art symbol");
      return faults;
    }
    checkScenesAndNavigation();
    checkLevelWide();
    checkStrip();
    for (const auto& s : data.scenes) checkScene(s);
    checkUses();
    for (const auto& p : data.props) checkProp(p);
    // Each puzzle entry checks itself, as what it needs depends on its kind; it reaches the art
    // and the level's declarations through these tools.
    PuzzleTools tools(*this);
    for (const auto& p : data.puzzles) p.check(tools);
    return faults;
  }

 private:
  const LevelData& data;
  RoomLevel& level;
  const ArtLibrary& art;
  // Set by run() before any check. sceneFrame and needPath use it without testing for null.
  const Symbol* levelSymbol = nullptr;
  std::vector<std::string> faults;
  // Lines already reported, to spot repeats; `faults` keeps the order, which a set would lose.
  std::set<std::string> said;

  void fault(const std::string& where, const std::string& name, const std::string& what) {
    said_(where, "'" + name + "' " + what);
  }
  // The whole line is the key for repeats, place included: two props sharing a symbol that has no
  // art give one line, while the same missing flag named in two scenes gives two.
  void said_(const std::string& where, const std::string& text) {
    std::string line = "level '" + data.room.className + "': " + (where.empty() ? "" : where + ": ") + text;
    if (said.insert(line).second) faults.push_back(line);
  }
  static std::string sceneWhere(const std::string& label) { return "scene '" + label + "'"; }

  // ---- the art
  static const Placement* placedOn(const Symbol& s, int frame, const std::string& name) {
    // Frame 0 stands for any frame. A caller holding a frame from sceneFrame must therefore rule
    // out 0 first, or an unknown scene would match a clip placed anywhere. The first placement
    // that fits wins.
    for (const auto& p : s.placements)
      if (p.name == name && (frame == 0 || p.frames.holds(frame))) return &p;
    return nullptr;
  }
  // The symbol at the end of a path from `from` (its first part on `frame`, 0 for any frame;
  // later parts on any frame of their parent), or null with the part that is missing.
  const Symbol* resolve(const Symbol& from, int frame, const std::string& path, std::string& missing) const {
    const Symbol* s = &from;
    int f = frame;
    for (const auto& part : pathParts(path)) {
      const Placement* p = placedOn(*s, f, part);
      if (!p) {
        missing = part;
        return nullptr;
      }
      // A part can be placed and still lead nowhere, when the library has no symbol of that name;
      // it counts as missing too.
      s = art.find(p->symbol);
      if (!s) {
        missing = part;
        return nullptr;
      }
      // The frame belongs to the level's timeline and means nothing inside a child. For "box.lid"
      // on frame 3, box must be placed on frame 3, and lid on any frame of box's symbol.
      f = 0;
    }
    return s;
  }
  // Gives 0 for a label the art does not have; callers test for that before using the frame.
  int sceneFrame(const std::string& label) const { return levelSymbol->frameOfLabel(label); }

  // Reports an unknown label and also returns false, so that a caller can leave out the checks
  // that need the scene's frame.
  bool knownScene(const std::string& where, const std::string& label) {
    if (sceneFrame(label)) return true;
    said_(where, "scene '" + label + "' is not a label of the level's art");
    return false;
  }
  // A path from the level that must stand on a scene's frame (or, with no scene, on any).
  const Symbol* needPath(const std::string& where, const std::string& label, const std::string& path) {
    // No label gives frame 0, which searches every frame of the level.
    int frame = label.empty() ? 0 : sceneFrame(label);
    if (!label.empty() && !frame) return nullptr;  // the scene itself is reported
    std::string missing;
    const Symbol* s = resolve(*levelSymbol, frame, path, missing);
    if (!s) fault(where, path, frame ? "is not placed on this scene's frame (" + std::to_string(frame) + ")" : "is not placed in the level");
    return s;
  }
  // Frames count from 1: with 4 frames, 1 to 4 pass, 0 and 5 are reported. A null symbol is passed
  // over, so a path that needPath has just reported does not give a second fault.
  void needFrame(const std::string& where, const std::string& name, const Symbol* s, int frame) {
    if (s && (frame < 1 || frame > s->frameCount))
      fault(where, name, "is sent to frame " + std::to_string(frame) + " but has " + std::to_string(s->frameCount));
  }
  void needChild(const std::string& where, const Symbol& s, int frame, const std::string& name) {
    if (!placedOn(s, frame, name)) fault(where, name, "is not placed on frame " + std::to_string(frame));
  }
  // The art symbol of a prop or a puzzle (one of `kinds`: "locks", "boards", ...), or null.
  const Symbol* needSymbol(const std::string& kinds, const std::string& name) {
    const Symbol* s = art.find(name);
    if (!s) fault(kinds, name, "has no art symbol");
    return s;
  }
  // A puzzle's cell (a card, a tile, a reel), placed on the puzzle's first frame, or null.
  const Placement* needCell(const std::string& where, const Symbol& puzzle, const std::string& cell) {
    const Placement* pl = placedOn(puzzle, 1, cell);
    if (!pl) fault(where, cell, "is not placed on frame 1");
    return pl;
  }

  // ---- the level's own declarations
  void needFlag(const std::string& where, const std::string& condition) {
    // An empty condition is one that was not given, so optional flags can be passed here untested.
    if (condition.empty()) return;
    std::string f = flagOf(condition);
    if (!level.schema().has(f)) fault(where, f, "is no declared flag");
  }
  void needFlags(const std::string& where, const std::vector<std::string>& conditions) {
    for (const auto& c : conditions) needFlag(where, c);
  }
  void needOperation(const std::string& where, const std::string& name) {
    if (!name.empty() && !level.hasOperation(name)) fault(where, name, "is no declared operation");
  }
  void needItem(const std::string& where, int item) {
    if (item < 1 || item > data.room.items)
      fault(where, "item " + std::to_string(item), "is not one of the level's items 1.." + std::to_string(data.room.items));
  }

  // ---- checks
  void checkScenesAndNavigation() {
    const RoomTable& t = data.room;
    for (const auto& s : data.scenes) knownScene(sceneWhere(s.label), s.label);
    for (const auto& v : t.mainViews) {
      const std::string where = sceneWhere(v.label);
      // Leaving here matters: with an unknown label the frame would be 0, and the lookups below
      // would then accept a hit zone from any scene.
      if (!knownScene("main views", v.label)) continue;
      int f = sceneFrame(v.label);
      // Both ends are included: firstHit 3 and lastHit 5 need zones 3, 4 and 5 on this view's
      // frame.
      for (int n = v.firstHit; n <= v.lastHit; ++n) needChild(where, *levelSymbol, f, t.hitPrefix + std::to_string(n));
      if (!v.button.empty()) needChild(where, *levelSymbol, f, v.button);
      if (!v.pushesNext.empty()) knownScene(where, v.pushesNext);
    }
    knownScene("first scene", t.firstScene);
    // The index is the hit zone's number, counted from 1, so entry 0 is not looked at. An empty
    // entry names no scene to check.
    for (size_t n = 1; n < t.hitTargets.size(); ++n)
      if (!t.hitTargets[n].empty()) knownScene("hit zone " + std::to_string(n), t.hitTargets[n]);
    for (const auto& [zoom, parent] : t.parents) {
      knownScene("back stack", zoom);
      knownScene(sceneWhere(zoom), parent);
    }
    for (const auto& h : data.hitFlags) needFlag("hit zone " + std::to_string(h.zone), h.flag);
    for (const auto& p : data.onPickup) {
      needItem("pickup of item " + std::to_string(p.item), p.item);
      needOperation("pickup of item " + std::to_string(p.item), p.operation);
    }
  }

  // Children of the level that every scene has.
  void checkLevelWide() {
    const RoomTable& t = data.room;
    // These three are looked for even if their names are empty; the optional clips below join the
    // list only when the level names them.
    std::vector<std::string> names = {t.strip, t.blocker, t.panelBlocker};
    // A back button the set-ups show and hide is on every scene; one the art shows is on the
    // zoom views, which all lead back.
    if (t.backButtonBySetup) names.push_back(t.backButton.name);
    if (!t.banner.empty()) names.push_back(t.banner);
    // The hint button and the light its hints put on things.
    if (!t.hintButton.name.empty()) names.push_back(t.hintButton.name);
    if (!t.hintLight.empty()) names.push_back(t.hintLight);
    for (const auto& p : t.panels) names.push_back(p.name);
    for (const auto& n : names) {
      for (const auto& [label, frame] : levelSymbol->labels)
        if (!placedOn(*levelSymbol, frame, n)) {
          fault(sceneWhere(label), n, "is not placed on this scene's frame (" + std::to_string(frame) + ")");
          // One report for each name is enough: a clip left out of ten scenes gives a single line,
          // for the first label that lacks it.
          break;
        }
    }
    if (!t.backButtonBySetup)
      for (const auto& [zoom, parent] : t.parents) {
        // An unknown zoom gives 0 here and is passed over; the back stack check has already
        // reported it.
        int frame = sceneFrame(zoom);
        if (frame && !placedOn(*levelSymbol, frame, t.backButton.name))
          fault(sceneWhere(zoom), t.backButton.name, "is not placed on this scene's frame (" + std::to_string(frame) + ")");
      }
    // The light has three looks (the way, the thing, the detail).
    if (!t.hintLight.empty())
      if (const Placement* pl = placedOn(*levelSymbol, 0, t.hintLight))
        if (const Symbol* s = art.find(pl->symbol); s && s->frameCount < 3)
          fault("the hint light", t.hintLight, "has " + std::to_string(s->frameCount) + " frames for its 3 looks");
    for (const auto& p : t.panels) {
      // Any frame will do to find the panel's symbol, since its presence on each scene was checked
      // with the names above.
      const Placement* pl = placedOn(*levelSymbol, 0, p.name);
      const Symbol* s = pl ? art.find(pl->symbol) : nullptr;
      if (s && !placedOn(*s, 0, p.closeButton)) fault("panel '" + p.name + "'", p.closeButton, "is not placed in the panel");
      for (int item : p.items) needItem("panel '" + p.name + "'", item);
      needFlag("panel '" + p.name + "'", p.openFlag);
    }
    for (size_t k = 0; k < t.releaseOps.size(); ++k) {
      const ReleaseOp& op = t.releaseOps[k];
      // Named by position from 1: the first entry is reported as "freefun1".
      const std::string where = "freefun" + std::to_string(k + 1);
      needFlag(where, op.trigger);
      needFlag(where, op.guard);
      for (int item : op.items) needItem(where, item);
    }
  }

  // The strip's symbol is taken from its first placement on any frame, but the markers, icons and
  // arrows must stand on the strip's own frame 1. With no symbol to look into, the rest is left
  // out.
  void checkStrip() {
    const RoomTable& t = data.room;
    const Placement* pl = placedOn(*levelSymbol, 0, t.strip);
    const Symbol* strip = pl ? art.find(pl->symbol) : nullptr;
    if (!strip) return;
    const std::string where = "strip '" + t.strip + "'";
    for (int k = 1; k <= RoomLevel::slotCount; ++k) needChild(where, *strip, 1, t.markerPrefix + std::to_string(k));
    for (int n = 1; n <= t.items; ++n) needChild(where, *strip, 1, t.iconPrefix + std::to_string(n));
    for (const auto* n : {&t.nextArrow, &t.prevArrow, &t.nextCover, &t.prevCover}) needChild(where, *strip, 1, *n);
    if (!t.pageCount.empty())
      for (const auto* n : {&t.nextArrow, &t.prevArrow}) {
        const Placement* arrow = placedOn(*strip, 1, *n);
        // The page count sits inside each arrow, not in the strip, so the arrow's own symbol is
        // searched. An arrow that is not placed was reported just above.
        const Symbol* s = arrow ? art.find(arrow->symbol) : nullptr;
        if (s) needChild(where + ", arrow '" + *n + "'", *s, 1, t.pageCount);
      }
    if (t.counted.item > 0) {
      needItem(where, t.counted.item);
      const Placement* ic = placedOn(*strip, 1, t.iconPrefix + std::to_string(t.counted.item));
      const Symbol* icon = ic ? art.find(ic->symbol) : nullptr;
      if (icon && !placedOn(*icon, 0, t.counted.textField))
        fault(where, t.counted.textField, "is not placed in the counted item's icon");
    }
  }

  void checkScene(const SceneSettings& s) {
    const std::string where = sceneWhere(s.label);
    // checkScenesAndNavigation has already reported this label. Nothing else in the scene is
    // checked, so an unknown label can hide further faults until it is known.
    if (!sceneFrame(s.label)) return;
    for (const auto& l : s.links) {
      needPath(where, s.label, l.child);
      knownScene(where, l.scene);
    }
    for (const auto& w : s.wires) {
      needPath(where, s.label, w.child);
      needOperation(where, w.operation);
    }
    for (const auto& t : s.targets) needPath(where, s.label, t);
    for (const auto& r : s.restores) {
      needFlags(where, r.when);
      // For a Set restore `child` holds a flag's name, not a clip's path, so it must not reach the
      // path lookup below.
      if (r.kind == Restore::Set) {
        needFlag(where, r.child);
        continue;
      }
      const Symbol* c = needPath(where, s.label, r.child);
      if (r.kind == Restore::Frame || r.kind == Restore::Play) needFrame(where, r.child, c, r.frame);
    }
    needOperation(where, s.operation);
  }

  // `withItem` is false for the base rule of a slotted target, whose items are listed apart and
  // checked by checkUses. Paths are looked up on the rule's scene, or on any frame when it names
  // none.
  void checkRule(const std::string& where, const UseRule& r, bool withItem) {
    if (withItem) needItem(where, r.item);
    if (!r.scene.empty()) knownScene(where, r.scene);
    needFlag(where, r.flag);
    needFlags(where, r.when);
    if (!r.send.empty()) {
      const Symbol* s = needPath(where, r.scene, r.send);
      // A sendFrame of 0 means the rule sends nothing, as in RoomLevel::applyUse, so only other
      // values are held against the frame count.
      if (r.sendFrame) needFrame(where, r.send, s, r.sendFrame);
    }
    if (!r.mustShowClip.empty()) needPath(where, r.scene, r.mustShowClip);
    // These clips may stand on any scene, so no label is given. Frame 0 is a fault here, because
    // applyUse sends them on without testing the frame.
    for (const auto& [path, frame] : r.alsoSend) needFrame(where, path, needPath(where, "", path), frame);
  }
  void checkLater(const std::string& where, const Later& l) {
    if (!l.scene.empty()) knownScene(where, l.scene);
    for (int item : l.release) needItem(where, item);
    needFlags(where, l.releaseWhen);
    needFlags(where, l.ifNow);
    needFlags(where, l.ifDue);
    needFlag(where, l.flag);
    needOperation(where, l.operation);
  }
  // Unlike a rule's sendFrame, a frame of 0 is reported here once a path is given.
  void checkSend(const std::string& where, const std::string& path, int frame) {
    if (path.empty()) return;
    const Symbol* s = needPath(where, "", path);
    needFrame(where, path, s, frame);
  }

  void checkUses() {
    for (const auto& g : data.useGroups)
      for (const auto& u : g.uses) {
        checkRule("use '" + g.operation + "'", u.rule, true);
        for (const auto& l : u.later) checkLater("use '" + g.operation + "'", l);
      }
    for (const auto& u : data.sharedUses) {
      const std::string where = "use of item " + std::to_string(u.rule.item) + " on target " + std::to_string(u.rule.target);
      checkRule(where, u.rule, true);
      for (const auto& l : u.later) checkLater(where, l);
    }
    for (const auto& t : data.slotted) {
      const std::string where = "target '" + t.operation + "'";
      checkRule(where, t.base, false);
      // There must be one flag for each item: 3 items with 2 flags is reported, with both counts.
      if (t.items.size() != t.flags.size()) fault(where, t.slotPrefix, "has " + std::to_string(t.items.size()) + " items for " + std::to_string(t.flags.size()) + " flags");
      for (int item : t.items) needItem(where, item);
      needFlags(where, t.flags);
      needFlag(where, t.done);
      checkSend(where, t.send, t.sendFrame);
      for (const auto& l : t.later) checkLater(where, l);
    }
    for (const auto& o : data.openers) {
      needFlag("opener '" + o.operation + "'", o.flag);
      checkSend("opener '" + o.operation + "'", o.send, o.frame);
    }
    for (const auto& r : data.closeRules) {
      const std::string where = "closing rule of item " + std::to_string(r.item);
      needItem(where, r.item);
      needFlags(where, r.when);
      needFlags(where, r.releaseWhen);
      needFlag(where, r.releaseFlag);
      checkSend(where, r.send, r.sendFrame);
    }
  }

  // The prop's settings list what they name frame by frame, and each entry is checked on its own
  // frame of the prop's symbol. Without that symbol there are no frames to check against, so the
  // prop is left.
  void checkProp(const PropEntry& p) {
    const std::string symbol = propSymbol(data, p);
    const std::string where = "prop '" + symbol + "'";
    const Symbol* s = needSymbol("props", symbol);
    if (!s) return;
    for (const auto& scene : p.settings.ownScenesGiven()) knownScene(where, scene);
    for (const auto& n : p.settings.names()) {
      if (n.frame < 1 || n.frame > s->frameCount) {
        fault(where, "frame " + std::to_string(n.frame), "is beyond its " + std::to_string(s->frameCount) + " frames");
        // The rest of the entry looks things up on this frame, so a frame out of range would only
        // bring more faults from the same cause.
        continue;
      }
      for (const auto& c : n.children) needChild(where, *s, n.frame, c);
      for (int f : n.toFrames)
        if (f < 1 || f > s->frameCount) fault(where, symbol, "is sent to frame " + std::to_string(f) + " but has " + std::to_string(s->frameCount));
      for (const auto& [c, f] : n.childFrames) {
        // The target frame is held against the child's own frame count, not the prop's.
        const Placement* pl = placedOn(*s, n.frame, c);
        needFrame(where, c, pl ? art.find(pl->symbol) : nullptr, f);
      }
      // These paths start from the level, while the children above are names within the prop.
      for (const auto& [path, f] : n.levelFrames) checkSend(where, path, f);
      needFlags(where, n.flags);
      for (const auto& num : n.numbers)
        if (!level.schema().isNumber(num)) fault(where, num, "is no declared number");
      if (!n.scene.empty()) knownScene(where, n.scene);
      needOperation(where, n.operation);
      if (!n.puzzle.empty() && !puzzleNamed(data.puzzles, n.puzzle)) fault(where, n.puzzle, "is no puzzle of the level");
    }
  }

};

}  // namespace

std::vector<std::string> checkLevel(const LevelData& data, RoomLevel& level, const ArtLibrary& art) {
  // Must come before the run: the checker asks the level itself which flags, numbers and
  // operations it has.
  level.describe();
  return Checker(data, level, art).run();
}

}  // namespace sb
