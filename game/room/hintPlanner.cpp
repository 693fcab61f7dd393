/*
 * Finds the next useful touch in a level by a search from the state in play. A Search first
 * explores the views that touches can reach, breadth first, then gathers a candidate for each
 * useful step in them; rank sorts these, and the planner reports the best with the controls that
 * lead to it. The scene on view is read from the live clips, the other scenes from looks that are
 * kept between plans while the flags stay equal. explore must run before candidates, viewIndex and
 * wayTo, which read the views it found.
 */
#include "game/room/hintPlanner.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>

#include "game/room/roomLevel.h"
#include "game/room/roomTouch.h"
#include "game/room/sceneLook.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {

// A scene or a panel that can be reached. dist counts the touches from the first view, and prev is
// an index into the search's list, -1 for the first view.
struct View {
  std::string name{};
  bool panel = false;
  int dist = 0;
  int prev = -1;           // the view it is reached from
  std::string control{};     // the control touched there to reach it
};

// A useful step. thing is the path of what to touch and stays empty when entering the scene is the
// whole step; item 0 means that no item has to be selected.
struct Candidate {
  int view = 0;
  std::string thing{};
  int item = 0;
  int cost = 0;
  const PuzzleEntry* puzzle = nullptr;
  std::string gives{};  // the flag it sets, when it names one
  std::string what{};
  int order = 0;
};

// One plan's reading of the level: the state, the scene on view from the display, the others
// worked out once each.
class Search {
 public:
  // Members are set up in the order they are declared, and some need earlier ones: t_ needs d_,
  // flags_ and here_ need state_, live_ needs here_. Moving a declaration would break that.
  Search(const RoomMap& map, RoomLevel& level, WorkedScenes& worked)
      : map_(map), level_(level), d_(map.data()), t_(d_.room), state_(level.state()), flags_(level.schema(), state_),
        here_(state_.scene), live_(map, level, here_), worked_(worked) {
    // The kept looks are filed by scene name alone, so they hold just for the flags they were made
    // under and are dropped when the flags differ.
    if (worked_.flags != state_.flags) {
      worked_.looks.clear();
      worked_.flags = state_.flags;
    }
    // The blocker is up while something plays out (a panel of a level whose panels lie over the
    // same blocker raises it too, and that is no sequence).
    const Clip* blocker = level.findChild(t_.blocker);
    blocked_ = blocker && blocker->visible() && (state_.panel.empty() || t_.panelBlocker != t_.blocker);
  }

  bool blocked() const { return blocked_; }

  // The views reachable from here, nearest first.
  void explore() {
    // With a panel open the search starts at the panel, and the scene behind it is one touch
    // further, by way of the close button.
    add({.name = state_.panel.empty() ? here_ : state_.panel, .panel = !state_.panel.empty()});
    // The list is also the queue: add appends to it while this loop runs. That is why it goes by
    // index and copies the view, as growth may move the elements. Each step costs one touch, so
    // the first way found to a view is a shortest one.
    for (size_t i = 0; i < views_.size(); ++i) {
      const View v = views_[i];
      if (v.panel) {
        // A panel reached from the scene leads nowhere new, since the scene is already in the
        // list; just the panel that is open now needs its way back.
        if (v.name == state_.panel)
          if (const PanelSettings* p = roomRules::panelNamed(t_, v.name))
            add({.name = here_, .dist = v.dist + 1, .prev = static_cast<int>(i), .control = p->name + "." + p->closeButton});
        continue;
      }
      waysFrom(static_cast<int>(i));
    }
  }

  std::vector<Candidate> candidates() {
    std::vector<Candidate> out;
    for (size_t i = 0; i < views_.size(); ++i) stepsIn(static_cast<int>(i), out);
    return out;
  }

  const View& view(int i) const { return views_[static_cast<size_t>(i)]; }
  int viewIndex(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
  }

  // The controls from the first view to view i, and the views they pass.
  void wayTo(int i, std::vector<std::string>& controls, std::vector<std::string>& through) const {
    // Follows prev back to the first view, putting each index in front. A chain of 0, 2, 5 gives
    // the controls of views 2 and 5: the loop below starts at 1 because nothing is touched to
    // reach the first view.
    std::vector<int> chain;
    for (int at = i; at >= 0; at = views_[static_cast<size_t>(at)].prev) chain.insert(chain.begin(), at);
    for (size_t k = 1; k < chain.size(); ++k) {
      controls.push_back(views_[static_cast<size_t>(chain[k])].control);
      through.push_back(views_[static_cast<size_t>(chain[k])].name);
    }
  }

 private:
  bool flag(const std::string& name) const { return flags_.flag(name); }
  bool holds(const std::vector<std::string>& when) const { return flags_.holds(when); }
  bool inHand(int item) const { return item > 0 && state_.slotOf(item) != 0; }
  // In a level without a taken prefix, or whose schema has no Boolean of this name, the item
  // counts as not taken; the flag is read after both checks.
  bool takenItem(int item) const {
    const std::string f = t_.takenPrefix + std::to_string(item);
    return !t_.takenPrefix.empty() && level_.schema().isBoolean(f) && flag(f);
  }
  bool takenPiece(int piece) const { return flag(t_.counted.pieceFlagPrefix + std::to_string(piece)); }

  const ViewLook& lookOf(const std::string& scene) {
    if (scene == here_) return live_;
    return worked(scene);
  }
  const SceneLook& worked(const std::string& scene) {
    // A look is made when first asked for. References to it stay good while further looks are
    // added, which waysFrom relies on: it holds one while its leads may work out other scenes.
    auto& slot = worked_.looks[scene];
    if (!slot) slot = std::make_unique<SceneLook>(map_, level_.schema(), state_, scene);
    return *slot;
  }
  // Where an entry into a scene ends.
  std::string landing(const std::string& scene) { return scene == here_ ? scene : worked(scene).landsIn(); }

  // The first arrival at a view wins, so its distance and prev are never replaced by a longer way.
  // Scenes the map has no frame for are dropped. The index is written before the move, which may
  // empty v.name.
  void add(View v) {
    if (v.name.empty() || index_.count(v.name)) return;
    if (!v.panel && !map_.frameOf(v.name)) return;
    index_[v.name] = static_cast<int>(views_.size());
    views_.push_back(std::move(v));
  }

  // The nodes of a scene's own (not the level-wide ones), in the art's order.
  template <class F>
  void eachSceneNode(const std::string& scene, F&& f) {
    const int frame = map_.frameOf(scene);
    std::vector<int> todo;
    for (auto it = map_.top().rbegin(); it != map_.top().rend(); ++it)
      if (!map_.levelWide(*it) && map_.node(*it).frames.holds(frame)) todo.push_back(*it);
    walk(todo, f);
  }
  template <class F>
  void eachNodeBelow(int top, F&& f) {
    std::vector<int> todo;
    for (auto it = map_.node(top).children.rbegin(); it != map_.node(top).children.rend(); ++it) todo.push_back(*it);
    walk(todo, f);
  }
  template <class F>
  void walk(std::vector<int>& todo, F&& f) {
    // Visits a node before its children, and all below one child before the next: children 4, 5, 6
    // are pushed as 6, 5, 4, so 4 comes out first. When f returns early it skips that node alone;
    // its children are still visited.
    while (!todo.empty()) {
      int n = todo.back();
      todo.pop_back();
      f(n);
      const auto& kids = map_.node(n).children;
      for (auto it = kids.rbegin(); it != kids.rend(); ++it) todo.push_back(*it);
    }
  }

  bool closed() const { return !t_.closedFlag.empty() && flag(t_.closedFlag); }
  bool isMainView(const std::string& scene) const { return roomRules::isMainView(t_, scene); }

  void waysFrom(int i) {
    // Name and distance are copied because lead appends to views_, which could leave a reference
    // into it dangling.
    const std::string scene = views_[static_cast<size_t>(i)].name;
    const int dist = views_[static_cast<size_t>(i)].dist;
    const bool live = scene == here_;
    const ViewLook& look = lookOf(scene);
    const bool sceneBlocked = live ? blocked_ : worked(scene).blocked();
    // The view recorded is the one where the entry ends, which may differ from the scene the
    // control names; the control is still the one to touch.
    auto lead = [&](const std::string& to, const std::string& control) {
      add({.name = landing(to), .dist = dist + 1, .prev = i, .control = control});
    };
    // The strip's icons open panels from wherever the player stands.
    if (live)
      for (const auto& p : t_.panels)
        for (int item : p.items) {
          // The first of the panel's items in hand supplies the icon to touch, and the break below
          // ends the search for another.
          if (!inHand(item)) continue;
          // This asks for the taken flags and not for the strip, so an item that has left the
          // player's hand still counts.
          if (p.needsAllItems && !std::all_of(p.items.begin(), p.items.end(), [&](int k) { return takenItem(k); })) continue;
          add({.name = p.name, .panel = true, .dist = dist + 1, .prev = i, .control = iconPath(item)});
          break;
        }
    // The back button and the main views' buttons.
    if (!closed()) {
      // On view, the button's visibility and the back stack tell where it leads. For another scene
      // neither is known yet, so the parent given in the table is used.
      if (live) {
        const Clip* back = level_.findChild(t_.backButton.name);
        if (back && back->visible() && !state_.backStack.empty() && roomRules::parentOf(t_, scene))
          lead(state_.backStack.back(), t_.backButton.name);
      } else if (const std::string* parent = roomRules::parentOf(t_, scene)) {
        lead(*parent, t_.backButton.name);
      }
    }
    for (const auto& v : t_.mainViews)
      if (v.label == scene && !v.button.empty() && !v.pushesNext.empty()) {
        // The clip shows the button as it is now, which says nothing about another scene; there
        // the table's entry is enough.
        const Clip* button = level_.findChild(v.button);
        if (!live || (button && button->visible())) lead(v.pushesNext, v.button);
      }
    // A blocked scene gives no ways through its own zones, but the strip, back and main-view ways
    // gathered above are kept.
    if (sceneBlocked) return;
    // Hit zones and links.
    eachSceneNode(scene, [&](int n) {
      // The walk also visits the children of a node that fails here, so each node has to pass all
      // four tests itself.
      if (!look.exists(n) || !look.shown(n) || !look.reacts(n) || !look.onStage(n)) return;
      Touch touch = touchOf(map_, look, n);
      if ((touch.kind == Touch::Hit || touch.kind == Touch::Link) && !touch.scene.empty()) lead(touch.scene, map_.node(n).path);
    });
  }

  std::string iconPath(int item) const { return t_.strip + "." + t_.iconPrefix + std::to_string(item); }

  // ---- what a use needs, but for the item being selected
  bool ready(const UseRule& r, int target, const ViewLook& look, const std::string& scene) {
    // A field left empty or 0 sets no condition. The item has to be in hand but not selected; the
    // candidate carries its number so that the selection can be part of the hint.
    if (r.item && !inHand(r.item)) return false;
    if (!r.scene.empty() && r.scene != scene) return false;
    if (r.mustShow) {
      // Without a clip of its own the rule looks at the target itself. A negative index means the
      // named clip was not found in this scene, and the use is then not ready.
      int clip = r.mustShowClip.empty() ? target : map_.find(scene, r.mustShowClip);
      if (clip < 0 || !look.exists(clip) || look.frame(clip) != r.mustShow) return false;
    }
    // The flag a use sets being on means the use is done, so it is not offered again.
    if (!r.flag.empty() && flag(r.flag)) return false;
    return holds(r.when);
  }

  // The step a touch on a node offers, if it is useful now.
  std::optional<Candidate> stepOf(int node, const Touch& touch, const ViewLook& look, const std::string& scene) {
    // An empty result means that the touch does nothing useful now. gives is filled with the flag
    // the step sets, which rank compares with the next milestone.
    const MapNode& n = map_.node(node);
    Candidate c;
    c.thing = n.path;
    switch (touch.kind) {
      case Touch::Pickup:
        // With no taken prefix takenItem is false for every item, so the strip is asked instead.
        if (takenItem(touch.number) || (t_.takenPrefix.empty() && inHand(touch.number))) return std::nullopt;
        c.gives = t_.takenPrefix + std::to_string(touch.number);
        c.what = "take item " + std::to_string(touch.number);
        return c;
      case Touch::Piece:
        if (takenPiece(touch.number)) return std::nullopt;
        c.gives = t_.counted.pieceFlagPrefix + std::to_string(touch.number);
        c.what = "take piece " + std::to_string(touch.number);
        return c;
      case Touch::Target:
        // Several rules may share a target; one that is not ready is passed over, and the first
        // ready one in table order is taken.
        for (const auto& u : d_.sharedUses)
          if (u.rule.target == touch.number && ready(u.rule, node, look, scene)) {
            c.item = u.rule.item;
            c.gives = u.rule.flag;
            c.what = "use item " + std::to_string(c.item) + " on " + n.path;
            return c;
          }
        return std::nullopt;
      case Touch::Operation: {
        // The operation is looked up in the use groups, then the slotted uses, then the openers.
        // The first entry with its name decides, even when it offers nothing, so a name in two
        // tables is answered by the earlier one.
        for (const auto& g : d_.useGroups) {
          if (g.operation != touch.name) continue;
          for (const auto& u : g.uses)
            if (ready(u.rule, node, look, scene)) {
              c.item = u.rule.item;
              c.gives = u.rule.flag;
              c.what = "use item " + std::to_string(c.item) + " on " + n.path;
              return c;
            }
          return std::nullopt;
        }
        for (const auto& s : d_.slotted) {
          if (s.operation != touch.name) continue;
          // Slots are numbered from 1 and the lists from 0: slot 3 takes items[2] and flags[2].
          // The number is checked against both lists before either is read.
          int k = numberAfter(n.name, s.slotPrefix);
          if (k < 1 || static_cast<size_t>(k) > s.items.size() || static_cast<size_t>(k) > s.flags.size()) return std::nullopt;
          // The base rule is copied because the slot's own item and flag are filled in before
          // ready judges it.
          UseRule r = s.base;
          r.item = s.items[static_cast<size_t>(k) - 1];
          r.flag = s.flags[static_cast<size_t>(k) - 1];
          if (!ready(r, node, look, scene)) return std::nullopt;
          c.item = r.item;
          c.gives = r.flag;
          c.what = "put item " + std::to_string(c.item) + " in " + n.path;
          return c;
        }
        for (const auto& o : d_.openers) {
          if (o.operation != touch.name) continue;
          if (o.flag.empty() || flag(o.flag)) return std::nullopt;
          c.gives = o.flag;
          c.what = "open " + n.path;
          return c;
        }
        return std::nullopt;
      }
      case Touch::Opener:
        if (touch.name.empty() || flag(touch.name)) return std::nullopt;
        c.gives = touch.name;
        c.what = "open " + n.path;
        return c;
      case Touch::Puzzle: {
        // The pointer is used without a test, so touchOf must report a puzzle just for nodes that
        // have one. A puzzle with an empty armedBy needs no arming.
        const PuzzleEntry& p = *n.puzzle;
        const std::string armedBy = p.armedBy();
        if ((!armedBy.empty() && !flag(armedBy)) || flag(p.solvedFlag())) return std::nullopt;
        c.puzzle = &p;
        c.gives = p.solvedFlag();
        c.what = "solve " + p.className;
        return c;
      }
      case Touch::Hit:
        // A hit zone is mainly a way, which waysFrom handles. It is a step of its own when
        // touching it sets a flag that is still off.
        for (const auto& h : d_.hitFlags)
          if (h.zone == touch.number && !flag(h.flag)) {
            c.gives = h.flag;
            c.what = "look into " + touch.scene;
            return c;
          }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  // Whether a prop, shown on a frame (and what its timed steps reach from there), offers
  // something useful, directly or by further touches of its own.
  bool usefulAhead(int prop, int frame, const ViewLook& look, const std::string& scene, std::set<int>& seen) {
    const PropSettings& p = *map_.node(prop).prop;
    for (int f : SceneLook::stepsFrom(p, frame)) {
      // seen is shared down the recursion, so frames that lead back to each other, such as 1 to 2
      // to 1, do not loop for ever. Callers put the prop's present frame in first, so coming back
      // to it counts as nothing new.
      if (!seen.insert(f).second) continue;
      for (const auto& call : p.names()) {
        if (call.frame != f) continue;
        switch (call.call) {
          case PropCall::SetFlag:
          case PropCall::Opener:
            // One flag still off is enough. An opener whose flags are all on may still matter,
            // through the frame it moves the prop to.
            for (const auto& name : call.flags)
              if (!flag(name)) return true;
            if (call.call == PropCall::Opener && !call.toFrames.empty() && usefulAhead(prop, call.toFrames.front(), look, scene, seen))
              return true;
            break;
          case PropCall::Advance:
            if (!call.toFrames.empty() && usefulAhead(prop, call.toFrames.front(), look, scene, seen)) return true;
            break;
          case PropCall::Call:
            for (const auto& o : d_.openers)
              if (o.operation == call.operation && !o.flag.empty() && !flag(o.flag)) return true;
            break;
          default: break;
        }
      }
      // What lies on that frame: items not taken, puzzles armed and unsolved.
      for (int k : map_.node(prop).children) {
        const MapNode& c = map_.node(k);
        if (!c.frames.holds(f)) continue;
        if (c.puzzle) {
          const std::string armedBy = c.puzzle->armedBy();
          if ((armedBy.empty() || flag(armedBy)) && !flag(c.puzzle->solvedFlag())) return true;
        }
        int item = numberAfter(c.name, t_.pickupPrefix);
        // A name that fits the piece prefix is judged as a piece alone: the item test below needs
        // piece to be negative, so a piece already taken cannot pass for an untaken item.
        int piece = t_.counted.item > 0 ? numberAfter(c.name, t_.counted.pickupPrefix) : -1;
        if (piece >= 0 && !takenPiece(piece)) return true;
        if (piece < 0 && item >= 1 && !takenItem(item)) return true;
      }
    }
    return false;
  }

  void stepsIn(int i, std::vector<Candidate>& out) {
    const View v = views_[static_cast<size_t>(i)];
    // A panel lies over the scene on view, so rules that name a scene are tested against that one,
    // and the panel's clips are read live.
    const std::string scene = v.panel ? here_ : v.name;
    const ViewLook& look = v.panel ? static_cast<const ViewLook&>(live_) : lookOf(scene);
    // Numbering goes on from the candidates of earlier views, so each has its own order, and equal
    // costs fall to the one found first. The calls below pass a cost of 0, which leaves the
    // distance of the view.
    int order = static_cast<int>(out.size());
    auto offer = [&](Candidate c, int cost) {
      c.view = i;
      c.cost = v.dist + cost;
      c.order = order++;
      out.push_back(std::move(c));
    };
    // Opening the panel may itself be the step.
    if (v.panel)
      if (const PanelSettings* p = roomRules::panelNamed(t_, v.name); p && !p->openFlag.empty() && !flag(p->openFlag) && v.prev >= 0) {
        // The touch that opens the panel is made in the view before it, so the step is booked
        // there. For a panel one touch from the start that gives view 0 and cost 0, with the icon
        // as the thing to touch. A panel already open as the first view has no prev and is
        // skipped.
        Candidate c{.thing = v.control, .gives = p->openFlag, .what = "open the panel " + p->name};
        c.view = v.prev;
        c.cost = view(v.prev).dist;
        c.order = order++;
        out.push_back(c);
      }
    // A scene whose entry sets something going.
    if (!v.panel && scene != here_) {
      // Arriving is the whole step here, so no thing is named and the way carries the touches.
      // When the entry sets several flags, the first in the set stands for the step.
      const SceneLook& w = worked(scene);
      if (!w.sets().empty() || w.ends()) {
        Candidate c{.gives = w.sets().empty() ? "" : *w.sets().begin(), .what = "go to " + scene};
        offer(c, 0);
      }
    }
    // Touches inside a blocked scene are not offered; the step of entering it, added above, stays.
    if (!v.panel && scene == here_ && blocked_) return;
    if (!v.panel && scene != here_ && worked(scene).blocked()) return;
    auto consider = [&](int n) {
      if (!look.exists(n) || !look.shown(n) || look.twin(n) || !look.onStage(n)) return;
      Touch touch = touchOf(map_, look, n);
      if (touch.kind == Touch::None) return;
      // A puzzle is considered even if its node does not react to touches itself; other kinds have
      // to.
      if (touch.kind != Touch::Puzzle && !look.reacts(n)) return;
      if (auto c = stepOf(n, touch, look, scene)) {
        offer(*c, 0);
        return;
      }
      // A touch of a prop's own that leads on to something useful in it.
      if (touch.kind == Touch::Opener || touch.kind == Touch::Advance) {
        std::set<int> seen{look.frame(touch.prop)};
        if (touch.toFrame && usefulAhead(touch.prop, touch.toFrame, look, scene, seen))
          offer({.thing = map_.node(n).path, .what = "touch " + map_.node(n).path}, 0);
      }
    };
    if (v.panel) {
      // Panels are looked up by name among the top nodes, and the first match is the one read.
      for (int k : map_.top())
        if (map_.node(k).name == v.name) {
          // The panel's contents as they are, whether it is open or waiting off the stage.
          eachNodeBelow(k, [&](int n) {
            // Climbs from the node to the panel and stops short of it, so a hidden part in between
            // rules the node out while the panel's own visibility is not asked. The climb ends
            // because the nodes visited all lie below k.
            for (int a = map_.node(n).parent; a != k; a = map_.node(a).parent)
              if (!live_.clip(a) || !live_.clip(a)->visible()) return;
            if (!live_.clip(n) || !live_.clip(n)->visible() || look.twin(n)) return;
            Touch touch = touchOf(map_, look, n);
            if (touch.kind == Touch::None || (touch.kind != Touch::Puzzle && !look.reacts(n))) return;
            if (auto c = stepOf(n, touch, look, scene)) {
              offer(*c, 0);
              return;
            }
            if (touch.kind == Touch::Opener || touch.kind == Touch::Advance) {
              std::set<int> seen{look.frame(touch.prop)};
              if (touch.toFrame && usefulAhead(touch.prop, touch.toFrame, look, scene, seen))
                offer({.thing = map_.node(n).path, .what = "touch " + map_.node(n).path}, 0);
            }
          });
          break;
        }
      return;
    }
    eachSceneNode(scene, consider);
  }

  const RoomMap& map_;
  RoomLevel& level_;
  const LevelData& d_;
  const RoomTable& t_;
  RoomState state_;
  RoomFlags flags_;
  std::string here_{};
  LiveLook live_;
  bool blocked_ = false;
  WorkedScenes& worked_;
  std::vector<View> views_{};
  std::map<std::string, int> index_;
};

bool underWay(RoomLevel& level) { return level.hasStage() && level.stage().delaysPendingWithin(level); }

// A panel on its way in or out lies over whatever it passes: the hint waits until it is in place.
bool panelMoving(RoomLevel& level) {
  const RoomTable& t = level.table();
  // Less than half a unit off counts as in place: for a target of 100, 100.4 has arrived and 100.5
  // is still moving.
  auto near = [](double a, double b) { return std::abs(a - b) < 0.5; };
  for (const auto& p : t.panels) {
    const Clip* c = level.findChild(p.name);
    if (!c || !c->visible()) continue;
    const bool open = level.openPanelName() == p.name;
    // The open panel is measured against the open position, any other visible one against the rest
    // position, so a panel sliding out after it was closed also counts as moving.
    if (open ? !(near(c->x(), t.panelOpenX) && near(c->y(), t.panelOpenY)) : !(near(c->x(), t.panelRestX) && near(c->y(), t.panelRestY)))
      return true;
  }
  return false;
}

}  // namespace

namespace {
// The steps in the order a hint takes them: the first milestone not reached yet, then the
// nearest, then the first found.
void rank(std::vector<Candidate>& all, const LevelData& d, RoomLevel& level) {
  RoomState state = level.state();
  RoomFlags flags(level.schema(), state);
  std::string next;
  // next stays empty when all milestones are reached or none are listed, and the first part of the
  // key is then the same for all.
  for (const auto& m : d.hintMilestones)
    if (!flags.flag(m)) {
      next = m;
      break;
    }
  // false sorts before true, so a step that gives the next milestone comes first: at cost 3 it
  // still beats another step at cost 0. Within each group the lower cost wins, then the lower
  // order.
  auto key = [&](const Candidate& c) { return std::make_tuple(next.empty() || c.gives != next, c.cost, c.order); };
  std::stable_sort(all.begin(), all.end(), [&](const Candidate& a, const Candidate& b) { return key(a) < key(b); });
}
}  // namespace

std::vector<std::string> HintPlanner::steps(RoomLevel& level) const {
  // Lists the whole ranking as text, best first, in the form "view +cost: what"; a note about the
  // blocker goes in front of it.
  Search s(map_, level, worked_);
  s.explore();
  std::vector<Candidate> all = s.candidates();
  rank(all, map_.data(), level);
  std::vector<std::string> out;
  for (const auto& c : all) out.push_back(s.view(c.view).name + " +" + std::to_string(c.cost) + ": " + c.what);
  if (s.blocked()) out.insert(out.begin(), underWay(level) ? "(the blocker is up: something plays out)" : "(the blocker is up, nothing under way)");
  return out;
}

HintPlan HintPlanner::plan(RoomLevel& level) const {
  if (panelMoving(level)) return {.kind = HintPlan::Kind::Wait};
  Search s(map_, level, worked_);
  // A blocker with nothing pending is not waited for, as no delay would end it; planning goes on
  // with the ways that remain.
  if (s.blocked() && underWay(level)) return {.kind = HintPlan::Kind::Wait};
  s.explore();
  std::vector<Candidate> all = s.candidates();
  // With delays still pending the level may yet offer something, so the answer is to wait; None is
  // kept for a level at rest.
  if (all.empty()) return {.kind = underWay(level) ? HintPlan::Kind::Wait : HintPlan::Kind::None};
  rank(all, map_.data(), level);
  const Candidate& best = all.front();
  HintPlan p{.kind = HintPlan::Kind::Step, .view = s.view(best.view).name, .thing = best.thing, .item = best.item,
             .puzzle = best.puzzle, .what = best.what};
  s.wayTo(best.view, p.way, p.through);
  return p;
}

std::optional<std::vector<std::string>> HintPlanner::wayTo(RoomLevel& level, const std::string& view) const {
  Search s(map_, level, worked_);
  s.explore();
  int i = s.viewIndex(view);
  // No value means the view cannot be reached, while an empty list means the player is already
  // there.
  if (i < 0) return std::nullopt;
  std::vector<std::string> controls, through;
  s.wayTo(i, controls, through);
  return controls;
}

// ---------------------------------------------------------------- where a clue is read

std::string clueViewOf(const RoomMap& map, const PuzzleEntry& puzzle) {
  // Looks for whatever sets the flag that arms the puzzle and names the view where that happens.
  // The sources are tried in a fixed order and the first match ends the search; an empty name
  // means no arming flag or no source found.
  const std::string flag = puzzle.armedBy();
  if (flag.empty()) return "";
  const LevelData& d = map.data();
  const RoomTable& t = d.room;
  // An item taken arms it: the clue is the item itself, in its panel.
  int item = numberAfter(flag, t.takenPrefix);
  // An item without a panel does not end the search: the same flag is then looked for in the
  // sources below.
  if (item >= 1)
    if (const PanelSettings* p = roomRules::panelOf(t, item)) return p->name;
  for (const auto& p : t.panels)
    if (p.openFlag == flag) return p.name;
  // The clue is read in the scene the zone leads to, not in the one where the zone lies.
  for (const auto& h : d.hitFlags)
    if (h.flag == flag) return roomRules::hitTarget(t, h.zone);
  for (const auto& s : d.scenes)
    for (const auto& r : s.restores)
      if (r.kind == Restore::Set && r.child == flag) return s.label;
  for (const auto& u : d.sharedUses)
    if (u.rule.flag == flag) return u.rule.scene;
  for (const auto& g : d.useGroups)
    for (const auto& u : g.uses)
      if (u.rule.flag == flag) return u.rule.scene;
  for (const auto& s : d.slotted)
    if (s.done == flag || std::find(s.flags.begin(), s.flags.end(), flag) != s.flags.end()) return s.base.scene;
  // A prop sets it: the view that shows that prop as itself.
  for (size_t k = 0; k < map.nodes().size(); ++k) {
    const MapNode& n = map.node(static_cast<int>(k));
    if (!n.prop) continue;
    bool sets = false;
    for (const auto& call : n.prop->names())
      if ((call.call == PropCall::SetFlag || call.call == PropCall::Opener) &&
          std::find(call.flags.begin(), call.flags.end(), flag) != call.flags.end())
        sets = true;
    if (!sets) continue;
    // Panels are known by their top node, and that node's frames tell which scenes show it, so the
    // climb goes to the root first.
    int top = static_cast<int>(k);
    while (map.node(top).parent >= 0) top = map.node(top).parent;
    for (const auto& p : t.panels)
      if (map.node(top).name == p.name) return p.name;
    // A scene where the prop is a twin is passed over. If no panel or scene fits, the loop goes on
    // to the next prop that sets the flag.
    for (const auto& scene : map.scenes())
      if (!map.levelWide(top) && map.node(top).frames.holds(map.frameOf(scene)) && !n.prop->isTwinIn(scene)) return scene;
  }
  return "";
}

}  // namespace sb
