/*
 * Builds the frame scripts of props and runs them. Each builder call stores a closure under its
 * frame, and those that name something also leave a PropNames note for other code to read.
 * Prop::factory freezes the finished settings into one const object shared by the props it makes,
 * construct puts a script on each frame, and that script calls arrive, which runs the frame's
 * entries in order. Since the closures are shared, they hold nothing of a single prop: they work
 * on the Prop and level passed to them, and the prop itself keeps only its count of arrivals. The
 * level can be null, so actions that use it test it first.
 */
#include "game/room/prop.h"

#include <algorithm>

#include "game/room/feedback.h"

namespace sb {

namespace {
// A handler on a child of a prop: it runs with the prop and its level, while both exist.
PointerHandler onProp(Prop& p, std::function<void(Prop&, RoomLevel&, PointerEvent&)> f) {
  // Held weakly so that a handler sitting on a child does not keep the prop alive. The level is
  // looked up at the touch, not when the handler is wired.
  std::weak_ptr<Clip> weak = p.weak_from_this();
  return [weak, f](PointerEvent& ev) {
    // Locking an expired pointer gives null and the cast passes null on, so the one test below
    // covers a prop that is gone.
    auto prop = std::dynamic_pointer_cast<Prop>(weak.lock());
    if (!prop) return;
    if (RoomLevel* level = prop->level()) f(*prop, *level, ev);
  };
}

void wire(Clip& c, Input input, const std::string& key, PointerHandler h) {
  if (input == Input::Press) c.onPress(HandlerKey(key), std::move(h));
  else c.onTap(HandlerKey(key), std::move(h));
}
}  // namespace

// Entries on one frame run in the order they were added. With input true a display twin skips the
// entry, except in the scenes of alsoIn. Having an entry at all also makes the prop stop on that
// frame, unless playsOn names it.
PropSettings& PropSettings::add(int frame, Action action, bool input, std::set<std::string> alsoIn) {
  frames_[frame].push_back({std::move(action), input, std::move(alsoIn)});
  return *this;
}

// Notes play no part in running the prop: the closure does the work. A builder whose action
// changes must have its note changed to match, or readers of names() are told something else.
PropSettings& PropSettings::note(PropNames n) {
  names_.push_back(std::move(n));
  return *this;
}

namespace {
// Strips one leading "!": "!open" gives "open", and "open" stays as it is. The notes keep these
// bare names in flags and the conditions as written in when.
std::vector<std::string> flagNamesOf(const std::vector<std::string>& conditions) {
  std::vector<std::string> out;
  for (const auto& c : conditions) out.push_back(!c.empty() && c[0] == '!' ? c.substr(1) : c);
  return out;
}
}  // namespace

// The flags are tested on arrival only, so one set while the prop stands on the frame has no
// effect until it arrives again. Where they do not hold the child is left as it was, not shown.
PropSettings& PropSettings::hideIf(int frame, std::vector<std::string> flags, std::string child) {
  note({.call = PropCall::Hide, .frame = frame, .children = {child}, .flags = flagNamesOf(flags), .when = flags});
  return add(frame, [flags, child](Prop& p, RoomLevel* l) {
    if (l && l->holds(flags)) p.child(child).hide();
  }, false);
}

PropSettings& PropSettings::showIf(int frame, std::vector<std::string> flags, std::string child) {
  note({.call = PropCall::Show, .frame = frame, .children = {child}, .flags = flagNamesOf(flags), .when = flags});
  return add(frame, [flags, child](Prop& p, RoomLevel* l) {
    if (l && l->holds(flags)) p.child(child).show();
  }, false);
}

// Moving the prop ends the frame's list, so among several of these the first that holds wins. With
// {"a"} to 2 and then {"b"} to 3, a prop that finds both set goes to 2.
PropSettings& PropSettings::frameIf(int frame, std::vector<std::string> flags, int toFrame) {
  note({.call = PropCall::Goto, .frame = frame, .toFrames = {toFrame}, .flags = flagNamesOf(flags), .when = flags});
  return add(frame, [flags, toFrame](Prop& p, RoomLevel* l) {
    if (l && l->holds(flags)) p.gotoAndStop(toFrame);
  }, false);
}

PropSettings& PropSettings::frameIf(int frame, std::vector<std::string> flags, int toFrame, int asTwin) {
  // Both frames are noted, because which one is shown is settled only on arrival.
  note({.call = PropCall::Goto, .frame = frame, .toFrames = {toFrame, asTwin}, .flags = flagNamesOf(flags), .when = flags});
  return add(frame, [flags, toFrame, asTwin](Prop& p, RoomLevel* l) {
    if (l && l->holds(flags)) p.gotoAndStop(p.twin() ? asTwin : toFrame);
  }, false);
}

PropSettings& PropSettings::childFrameIf(int frame, std::vector<std::string> flags, std::string child, int childFrame) {
  note({.call = PropCall::ChildFrame, .frame = frame, .children = {child}, .childFrames = {{child, childFrame}},
        .flags = flagNamesOf(flags), .when = flags});
  return add(frame, [flags, child, childFrame](Prop& p, RoomLevel* l) {
    if (l && l->holds(flags)) p.child(child).gotoAndStop(childFrame);
  }, false);
}

// Added as no input although it offers a pickup: a twin has to run it too, to hide what is taken,
// so the action chooses between the two itself.
PropSettings& PropSettings::pickup(int frame, std::string child) {
  note({.call = PropCall::Pickup, .frame = frame, .children = {child}, .pickup = true});
  // A twin shows the pickup as a picture: hidden once taken, never taken from here.
  return add(frame, [child](Prop& p, RoomLevel* l) {
    if (!l) return;
    if (p.twin()) l->hideIfTaken(p.child(child));
    else l->offerPickup(p.child(child));
  }, false);
}

PropSettings& PropSettings::opener(int frame, std::string child, std::string flag, int openFrame, Input input) {
  note({.call = PropCall::Opener, .frame = frame, .children = {child}, .toFrames = {openFrame},
        .flags = flag.empty() ? std::vector<std::string>{} : std::vector<std::string>{flag}, .input = input});
  // Made once, while the settings are built, so each arrival and each prop sharing these settings
  // wires under the same key. The number keeps two openers of one description apart.
  std::string key = "propOpener" + std::to_string(nextKey_++);
  return add(frame, [child, flag, openFrame, key, input](Prop& p, RoomLevel*) {
    wire(p.child(child), input, key, onProp(p, [flag, openFrame](Prop& prop, RoomLevel& level, PointerEvent&) {
      // Set before the prop moves, so that conditions on openFrame are tested with the flag
      // already set.
      if (!flag.empty()) level.setFlag(flag);
      prop.gotoAndStop(openFrame);
      level.feel().opened(prop);
    }));
  }, true);
}

// The goal is counted from the frame given here, not from where the prop stands at the touch:
// advanceOn(2, ...) leads to 3.
PropSettings& PropSettings::advanceOn(int frame, std::string child, Input input) {
  note({.call = PropCall::Advance, .frame = frame, .children = {child}, .toFrames = {frame + 1}, .input = input});
  std::string key = "propAdvance" + std::to_string(nextKey_++);
  return add(frame, [child, frame, key, input](Prop& p, RoomLevel*) {
    wire(p.child(child), input, key, onProp(p, [frame](Prop& prop, RoomLevel& level, PointerEvent&) {
      prop.gotoAndStop(frame + 1);
      level.feel().cellTurned(prop);
    }));
  }, true);
}

namespace {
// The action ms later, while the prop still stands on the frame it arrived at.
PropSettings::Action delayed(int ms, PropSettings::Action action) {
  return [ms, action](Prop& p, RoomLevel*) {
    // Taken as the delay is set and compared when it comes due. A prop on arrival 5 that leaves
    // and returns is on arrival 7, so the old delay does nothing and the new arrival's own delay
    // counts from its start.
    std::uint64_t arrival = p.arrival();
    Prop* self = &p;  // the prop's own delay runs only while the prop is on the display
    p.setTimeout(ms, [self, arrival, action] {
      if (self->stillOn(arrival)) action(*self, self->level());
    });
  };
}
}  // namespace

// Not marked as input, so a display twin runs it as well. An action that changes the level belongs
// in acting instead.
PropSettings& PropSettings::after(int frame, int ms, Action action) {
  note({.call = PropCall::After, .frame = frame, .ms = ms});
  return add(frame, delayed(ms, std::move(action)), false);
}

// What changes the level rather than the prop's own look: a display twin leaves it out.
PropSettings& PropSettings::acting(int frame, Action action, int afterMs) {
  // With afterMs at 0 the action runs during the arrival itself. Whether the prop is a twin is
  // decided on arrival, when the entry is run or passed over, not when the delay comes due.
  return add(frame, afterMs > 0 ? delayed(afterMs, std::move(action)) : std::move(action), true);
}

// A twin runs its steps too, since they change only the prop's own look.
PropSettings& PropSettings::step(int frame, int ms, int toFrame) {
  int to = toFrame ? toFrame : frame + 1;
  note({.call = PropCall::Step, .frame = frame, .toFrames = {to}, .ms = ms});
  return add(frame, delayed(ms, [to](Prop& p, RoomLevel*) { p.gotoAndStop(to); }), false);
}

PropSettings& PropSettings::sequence(int from, int to, int ms) {
  // The last frame gets no step, so the prop comes to rest there: sequence(2, 5, 100) adds steps
  // on 2, 3 and 4 and reaches 5 after three delays of 100 ms. With from at or past to, nothing is
  // added.
  for (int f = from; f < to; ++f) step(f, ms);
  return *this;
}

// Leaving the frame does not undo this, so a description that shows the blocker also needs a later
// frame that hides it.
PropSettings& PropSettings::blocker(int frame, bool shown) {
  note({.call = PropCall::Blocker, .frame = frame, .shown = shown});
  return acting(frame, [shown](Prop&, RoomLevel* l) {
    if (!l) return;
    if (shown) l->showBlocker();
    else l->hideBlocker();
  });
}

PropSettings& PropSettings::setFlag(int frame, std::string flag, int afterMs) {
  note({.call = PropCall::SetFlag, .frame = frame, .flags = {flag}, .ms = afterMs});
  return acting(frame, [flag](Prop&, RoomLevel* l) {
    if (l) l->setFlag(flag);
  }, afterMs);
}

PropSettings& PropSettings::showScene(int frame, std::string label, int afterMs) {
  note({.call = PropCall::ShowScene, .frame = frame, .scene = label, .ms = afterMs});
  return acting(frame, [label](Prop&, RoomLevel* l) {
    if (l) l->showScene(label);
  }, afterMs);
}

// Goes through acting, so a twin arriving on the same frame does not change the scene.
PropSettings& PropSettings::showSceneIf(int frame, std::vector<std::string> flags, std::string label) {
  note({.call = PropCall::ShowSceneIf, .frame = frame, .flags = flagNamesOf(flags), .scene = label, .when = flags});
  return acting(frame, [flags, label](Prop&, RoomLevel* l) {
    if (l && l->holds(flags)) l->showScene(label);
  });
}

PropSettings& PropSettings::levelFrame(int frame, std::string path, int toFrame) {
  note({.call = PropCall::LevelFrame, .frame = frame, .levelFrames = {{path, toFrame}}});
  return acting(frame, [path, toFrame](Prop&, RoomLevel* l) {
    // The path is looked up on each arrival, not while the settings are built.
    if (l) l->at(path).gotoAndStop(toFrame);
  });
}

PropSettings& PropSettings::link(int frame, std::string child, std::string scene, Input input, std::set<std::string> alsoIn) {
  // The note copies alsoIn and must come first, since add below moves it away.
  note({.call = PropCall::Link, .frame = frame, .children = {child}, .scene = scene, .input = input, .alsoIn = alsoIn});
  return add(frame, [child, scene, input](Prop& p, RoomLevel* l) {
    if (l) l->wireLink(p.child(child), scene, input);
  }, true, std::move(alsoIn));
}

PropSettings& PropSettings::target(int frame, std::string child) {
  note({.call = PropCall::Target, .frame = frame, .children = {child}, .input = Input::Press});
  return add(frame, [child](Prop& p, RoomLevel* l) {
    if (l) l->wireTarget(p.child(child));
  }, true);
}

PropSettings& PropSettings::call(int frame, std::string child, Input input, std::string operation) {
  note({.call = PropCall::Call, .frame = frame, .children = {child}, .operation = operation, .input = input});
  // Built from the operation's name, so two calls of one operation on the same child share a key.
  // The overload below numbers its keys instead.
  std::string key = "propCall:" + operation;
  return add(frame, [child, input, operation, key](Prop& p, RoomLevel*) {
    wire(p.child(child), input, key, onProp(p, [operation](Prop&, RoomLevel& level, PointerEvent& ev) {
      level.runOperation(operation, &ev);
    }));
  }, true);
}

PropSettings& PropSettings::call(int frame, std::string child, Input input, LevelOperation operation) {
  // A function has no name to note, so readers of the notes learn the child and the input but not
  // what the touch does.
  note({.call = PropCall::Call, .frame = frame, .children = {child}, .input = input});
  std::string key = "propCall" + std::to_string(nextKey_++);
  return add(frame, [child, input, operation, key](Prop& p, RoomLevel*) {
    wire(p.child(child), input, key, onProp(p, [operation](Prop& prop, RoomLevel& level, PointerEvent& ev) { operation(level, prop, ev); }));
  }, true);
}

// The level's numbers are used as frames unchanged. With prefixes "d" and "n" and a count of 3,
// child d2 stops on the frame held in n2. They are read on arrival, so a later change shows only
// at the next one.
PropSettings& PropSettings::mirror(int frame, std::string childPrefix, int count, std::string numberPrefix) {
  PropNames n{.call = PropCall::Mirror, .frame = frame};
  for (int i = 1; i <= count; ++i) {
    n.children.push_back(childPrefix + std::to_string(i));
    n.numbers.push_back(numberPrefix + std::to_string(i));
  }
  note(std::move(n));
  return add(frame, [childPrefix, count, numberPrefix](Prop& p, RoomLevel* l) {
    if (!l) return;
    for (int i = 1; i <= count; ++i) p.child(childPrefix, i).gotoAndStop(l->number(numberPrefix + std::to_string(i)));
  }, false);
}

PropSettings& PropSettings::cellsOf(int frame, std::string childPrefix, int count, std::string puzzle) {
  PropNames n{.call = PropCall::CellsOf, .frame = frame, .puzzle = puzzle};
  for (int i = 1; i <= count; ++i) n.children.push_back(childPrefix + std::to_string(i));
  note(std::move(n));
  return add(frame, [childPrefix, count, puzzle](Prop& p, RoomLevel* l) {
    // Null both without a level and where the level keeps no state for the puzzle; either way the
    // children show frame 1.
    const PuzzleState* kept = l ? l->puzzleState(puzzle) : nullptr;
    for (int i = 1; i <= count; ++i) {
      // Children count from 1 and cells from 0, so child 3 shows cells[2]. If only two cells are
      // kept, child 3 falls back to frame 1.
      const size_t k = static_cast<size_t>(i) - 1;
      p.child(childPrefix, i).gotoAndStop(kept && k < kept->cells.size() ? kept->cells[k] : 1);
    }
  }, false);
}

PropSettings& PropSettings::leadsTo(int frame, std::string child, std::string scene, std::set<std::string> from,
                                    std::vector<std::string> when) {
  note({.call = PropCall::LeadsTo, .frame = frame, .children = {child}, .flags = flagNamesOf(when), .scene = scene,
        .input = Input::Tap, .asPicture = true, .when = when, .alsoIn = from});
  // Where the prop is itself the child does what its own frame says; as a picture it leads on.
  // Several for one child share a key, so the first that holds is the one wired.
  std::string key = "propLeads:" + child;
  // Added as no input on purpose: arrive skips input entries in a twin, which is the one case
  // where this must run. The test below does the reverse and leaves when the prop is not a twin.
  return add(frame, [child, scene, from, when, key](Prop& p, RoomLevel* l) {
    if (!l || !p.twin() || (!from.empty() && !from.count(l->frameLabel())) || !l->holds(when)) return;
    std::weak_ptr<Clip> weak = p.weak_from_this();
    p.child(child).onTap(HandlerKey(key), [weak, scene](PointerEvent&) {
      auto prop = std::dynamic_pointer_cast<Prop>(weak.lock());
      if (RoomLevel* level = prop ? prop->level() : nullptr) level->showScene(scene);
    });
  }, false);
}

// The length of frames sets how many children are named: prefix "c" with {2, 5} stops c1 on 2 and
// c2 on 5.
PropSettings& PropSettings::fixedPicture(int frame, std::string childPrefix, std::vector<int> frames) {
  PropNames n{.call = PropCall::Picture, .frame = frame};
  for (size_t i = 0; i < frames.size(); ++i) {
    std::string c = childPrefix + std::to_string(i + 1);
    n.children.push_back(c);
    n.childFrames.emplace_back(c, frames[i]);
  }
  note(std::move(n));
  return add(frame, [childPrefix, frames](Prop& p, RoomLevel*) {
    for (size_t i = 0; i < frames.size(); ++i) p.child(childPrefix, static_cast<int>(i) + 1).gotoAndStop(frames[i]);
  }, false);
}

PropSettings& PropSettings::exit(int frame) {
  note({.call = PropCall::Exit, .frame = frame});
  return acting(frame, [](Prop& p, RoomLevel* l) {
    if (l) l->exitReached(p);
  });
}

PropSettings& PropSettings::append(const PropSettings& more) {
  for (const auto& [frame, entries] : more.frames_)
    for (const auto& e : entries) frames_[frame].push_back(e);
  playing_.insert(more.playing_.begin(), more.playing_.end());
  // A set that more fills replaces this one's whole set and is not merged with it. The two sets
  // are replaced separately, so own scenes already held here stay, and isTwinIn still asks them
  // before any twin scenes taken over.
  if (!more.twinScenes_.empty()) twinScenes_ = more.twinScenes_;
  if (!more.ownScenes_.empty()) ownScenes_ = more.ownScenes_;
  names_.insert(names_.end(), more.names_.begin(), more.names_.end());
  // These three can be switched on by more but not off.
  holdsItems_ = holdsItems_ || more.holdsItems_;
  neverTwin_ = neverTwin_ || more.neverTwin_;
  passesAsTwin_ = passesAsTwin_ || more.passesAsTwin_;
  // Keys numbered after this point differ from those either description has already used.
  nextKey_ = std::max(nextKey_, more.nextKey_);
  return *this;
}

PropSettings& PropSettings::playsOn(int frame) {
  playing_.insert(frame);
  return *this;
}

PropSettings& PropSettings::twinIn(std::set<std::string> scenes) {
  twinScenes_ = std::move(scenes);
  return *this;
}

PropSettings& PropSettings::ownScenes(std::set<std::string> scenes) {
  ownScenes_ = std::move(scenes);
  return *this;
}

// Own scenes outrank twin scenes. With own scenes {"desk"}, "desk" gives false and any other label
// gives true, whatever twinScenes_ holds.
bool PropSettings::isTwinIn(const std::string& scene) const {
  if (neverTwin_) return false;
  if (!ownScenes_.empty()) return !ownScenes_.count(scene);
  return twinScenes_.count(scene) > 0;
}

PropSettings& PropSettings::holdsItems() {
  holdsItems_ = true;
  return *this;
}

PropSettings& PropSettings::passesTouchesAsTwin() {
  passesAsTwin_ = true;
  return *this;
}

PropSettings& PropSettings::neverTwin() {
  // The flag outlasts the cleared sets: a later twinIn or ownScenes fills them again, but isTwinIn
  // still answers false.
  neverTwin_ = true;
  twinScenes_.clear();
  ownScenes_.clear();
  return *this;
}

// ---------------------------------------------------------------- Prop

std::function<std::shared_ptr<Clip>()> Prop::factory(PropSettings setup) {
  // The props share this object, so changes made to the caller's settings afterwards do not reach
  // them.
  auto shared = std::make_shared<const PropSettings>(std::move(setup));
  return [shared] { return std::make_shared<Prop>(shared); };
}

void Prop::construct() {
  // Frames without entries need the script too, because each arrival has to be counted: a delay
  // set on frame 3 is out of date once the prop reaches 4, even if 4 has nothing to do.
  for (int f = 1; f <= totalFrames(); ++f) addFrameScript(f, [this, f] { arrive(f); });
}

// The answer depends on the scene the level shows at the moment, so it can change while the prop
// lives. Without a level the prop is not a twin.
bool Prop::twin() {
  if (settings_->neverTwin_ || (settings_->twinScenes_.empty() && settings_->ownScenes_.empty())) return false;
  RoomLevel* l = level();
  return l && settings_->isTwinIn(l->frameLabel());
}

// Each arrival counts, so that a delay set on an earlier arrival knows it is out of date.
void Prop::arrive(int frame) {
  const std::uint64_t mine = ++arrivals_;
  auto it = settings_->frames_.find(frame);
  bool hasActions = it != settings_->frames_.end();
  // A playing prop runs on through frames that have no entry, apart from frame 1, unless it holds
  // items. A frame named by playsOn does not stop it in either case.
  if ((frame == 1 || hasActions || settings_->holdsItems_) && !settings_->playing_.count(frame)) stop();
  // Set before the early return below, so it is renewed on each arrival, even on a frame with no
  // actions.
  if (settings_->passesAsTwin_) mouseEnabled = mouseChildren = !twin();
  if (!hasActions && !settings_->holdsItems_) return;
  RoomLevel* l = level();
  bool asTwin = twin();
  // The count catches a prop that left and came back to the same frame, where the frame number
  // alone looks unchanged. The frame number catches a move whose frame script has not run yet.
  auto movedOn = [&] { return arrivals_ != mine || currentFrame() != frame; };
  if (hasActions) {
    for (const auto& entry : it->second) {
      if (movedOn()) return;  // an action moved the prop on: the frame it arrived on did the rest
      // A link with alsoIn {"hall"} is still wired for a twin while the level shows "hall", and is
      // passed over for a twin in other scenes.
      if (entry.input && asTwin && (!l || !entry.alsoIn.count(l->frameLabel()))) continue;
      entry.action(*this, l);
    }
  }
  // Comes after the actions so that it meets the children as they left them. The loop does not
  // check after its last entry, so movedOn is asked again here: on a move, the new frame's arrival
  // sees to the items.
  if (settings_->holdsItems_ && !movedOn() && l) l->holdItems(*this, asTwin);
}

}  // namespace sb
