/*
 * Collects one object's declaration through chained setters, then turns it into rows of the
 * level's tables. Nothing reaches the level until addTo(), which appends uses, openers, wires,
 * restores and the prop, all derived from the same stored clip, scenes and flags. The scenes it
 * names must already be in the level data by then, and so must the target prefix if a shared use
 * has a scene. Repeated calls add up for uses, looks and scenes seen or shared, while the other
 * setters replace what was set before.
 */
#include "game/room/roomObject.h"

#include <stdexcept>

namespace sb {

RoomObject::RoomObject(std::string clip) : clip_(std::move(clip)) {}

RoomObject& RoomObject::in(std::string scene) {
  scene_ = std::move(scene);
  return *this;
}

RoomObject& RoomObject::alsoIn(std::string scene) {
  alsoIn_.push_back(std::move(scene));
  return *this;
}

// Empty when no scene was given; addTo() then writes no wires and no restores for the object's own
// touch.
std::vector<std::string> RoomObject::scenes() const {
  std::vector<std::string> out;
  if (!scene_.empty()) out.push_back(scene_);
  out.insert(out.end(), alsoIn_.begin(), alsoIn_.end());
  return out;
}

RoomObject& RoomObject::touchedBy(Input input, std::string touched) {
  input_ = input;
  touched_ = std::move(touched);
  return *this;
}

RoomObject& RoomObject::takes(ObjectUse use) {
  uses_.push_back(std::move(use));
  return *this;
}

RoomObject& RoomObject::opens(std::string flag, int frame, bool hidesTouched, std::string send) {
  open_ = Open{std::move(flag), frame, hidesTouched, std::move(send)};
  return *this;
}

RoomObject& RoomObject::looks(std::vector<std::string> when, int frame) {
  looks_.emplace_back(std::move(when), frame);
  return *this;
}

RoomObject& RoomObject::seenIn(std::string scene, int frame) {
  seen_.emplace_back(std::move(scene), frame);
  return *this;
}

// Passes no frame, so each of these scenes shows the look's own.
RoomObject& RoomObject::seenIn(std::initializer_list<const char*> scenes) {
  for (const char* s : scenes) seenIn(s);
  return *this;
}

RoomObject& RoomObject::plays(PropSettings prop, bool restoresItsLook) {
  prop_ = std::move(prop);
  propRestores_ = restoresItsLook;
  return *this;
}

RoomObject& RoomObject::symbol(std::string symbol) {
  symbol_ = std::move(symbol);
  return *this;
}

// Rows are appended as it goes: a throw for an unknown scene leaves the earlier ones in place, and
// a second call adds them all again.
void RoomObject::addTo(LevelData& d) const {
  auto sceneNamed = [&](const std::string& label) -> SceneSettings& {
    for (auto& s : d.scenes)
      if (s.label == label) return s;
    throw std::logic_error("object '" + clip_ + "': the level has no scene '" + label + "'");
  };
  const bool throughOther = !touched_.empty() && touched_ != clip_;

  // Uses of its own touch: one operation that tries them in order, in each scene it is touched in.
  UseGroup own{operationName("use"), {}};
  const std::vector<std::string> touchedIn = scenes();
  for (const auto& u : uses_) {
    // Without a scene the use is still written once, with an empty scene name. With two uses and
    // two scenes the group gets four entries, the first use for both scenes before the second.
    for (const std::string& here : touchedIn.empty() ? std::vector<std::string>{""} : touchedIn) {
      UseSettings use{.rule = {.item = u.item,
                               .target = u.target,
                               .scene = here,
                               .flag = u.flag,
                               .when = u.when,
                               .blocker = u.blocker,
                               .sendFrame = u.to,
                               .alsoSend = u.alsoSend,
                               .release = u.release,
                               .countedUse = u.countedUse,
                               .advert = u.advert},
                      .hidesBack = u.hidesBack,
                      .later = u.later};
      if (u.target > 0) {
        // A shared use target in its scene: it goes once the use is done.
        use.rule.send = u.send.empty() ? clip_ : u.send;
        use.rule.hideTarget = true;
        d.sharedUses.push_back(use);
        if (!here.empty()) {
          // The scene lists the target, and if the use sets a flag, a restore keeps the target
          // hidden on later entries.
          SceneSettings& s = sceneNamed(here);
          const std::string target = numbered(d.room.targetPrefix, u.target);
          s.targets.push_back(target);
          if (!u.flag.empty()) s.restores.push_back(hideIf({u.flag}, target));
        }
      } else {
        use.rule.mustShow = u.from;
        // An explicit clip comes first. Otherwise an object "box" touched through "hit" sends
        // "box", and one touched directly leaves the name empty.
        use.rule.send = !u.send.empty() ? u.send : throughOther ? clip_ : "";
        own.uses.push_back(use);
      }
    }
  }
  if (!own.uses.empty()) {
    // One group serves all the scenes, and each scene's wire refers to it by the operation name.
    d.useGroups.push_back(own);
    for (const std::string& here : touchedIn) sceneNamed(here).wires.push_back({touched(), input_, own.operation});
  }

  // A touch that needs no item.
  if (open_) {
    const std::string op = operationName("open");
    // A single opener is shared by the scenes; only the wires and restores repeat per scene.
    d.openers.push_back(
        {.operation = op, .flag = open_->flag, .send = open_->send.empty() ? clip_ : open_->send, .frame = open_->frame,
         .hidesTapped = open_->hidesTouched});
    for (const std::string& here : touchedIn) {
      SceneSettings& s = sceneNamed(here);
      s.wires.push_back({touched(), input_, op});
      // The touched clip stays hidden on re-entry only if a flag records the opening.
      if (open_->hidesTouched && !open_->flag.empty()) s.restores.push_back(hideIf({open_->flag}, touched()));
    }
  }

  // Its look, restored by the scenes it is touched in and by every scene it is seen in.
  for (const auto& [when, frame] : looks_) {
    for (const std::string& here : touchedIn) sceneNamed(here).restores.push_back(frameIf(when, clip_, frame));
    // A nonzero frame given to seenIn() replaces that of each look: with a look at frame 4 and a
    // scene seen at 3, that scene restores 3 while the object's own restores 4.
    for (const auto& [label, seenFrame] : seen_) sceneNamed(label).restores.push_back(frameIf(when, clip_, seenFrame ? seenFrame : frame));
  }

  // Its prop: the look first, then what it plays.
  if (prop_) {
    PropSettings s;
    // The looks keep their declared order, so a later one such as emptied follows open.
    if (propRestores_)
      for (const auto& [when, frame] : looks_) s.frameIf(1, when, frame);
    s.append(*prop_);
    const size_t dot = clip_.rfind('.');
    // Unless symbol() was called, the name is what follows the last dot, so "shelf.pot" gives
    // "pot".
    d.props.push_back({symbol_.empty() ? (dot == std::string::npos ? clip_ : clip_.substr(dot + 1)) : symbol_, std::move(s)});
  }
}

}  // namespace sb
