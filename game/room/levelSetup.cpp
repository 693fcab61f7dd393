// A level described as data, set up on the engine: its flags, its scenes' set-ups and its named
// operations (uses, openers, multi-part targets, releases and one-offs).
#include <algorithm>

#include "game/room/feedback.h"
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {
// The whole number written in name[from, to), or -1 when that is not all digits.
int numberBetween(const std::string& name, size_t from, size_t to) {
  // At most six digits are read, so n stays at or below 999999 and cannot overflow; an empty range
  // gives -1 too.
  if (from >= to || to - from > 6) return -1;
  int n = 0;
  for (size_t i = from; i < to; ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}
}  // namespace

std::vector<FlagDecl> flagFamily(const std::string& prefix, int first, int last, std::vector<int> skip, FlagDecl::Kind kind) {
  std::vector<FlagDecl> out;
  // Both ends count: prefix "key", 1 to 4, skipping 3, gives key1, key2 and key4. With last below
  // first the list is empty.
  for (int n = first; n <= last; ++n)
    if (std::find(skip.begin(), skip.end(), n) == skip.end()) out.push_back({kind, numbered(prefix, n)});
  return out;
}

std::vector<FlagDecl> flagNames(std::initializer_list<const char*> names, FlagDecl::Kind kind) {
  std::vector<FlagDecl> out;
  for (const char* n : names) out.push_back({kind, n});
  return out;
}

std::string numbered(const std::string& prefix, int n, const std::string& suffix) {
  std::string name = prefix;
  return name.append(std::to_string(n)).append(suffix);
}

std::vector<std::string> numberedNames(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int n = first; n <= last; ++n) out.push_back(numbered(prefix, n));
  return out;
}

// Keeps a pointer to the data, not a copy, so the data must outlive the level; what gatheredData
// returns does.
RoomLevel::RoomLevel(const LevelData& data) : RoomLevel(data.room) { data_ = &data; }

void RoomLevel::operation(const std::string& name, std::function<void(PointerEvent*)> run) {
  if (operations_.count(name)) problem("operation '" + name + "' is declared twice");
  operations_[name] = std::move(run);
}

// Besides the declared names, "freefun" plus a number from 1 up to the size of releaseOps counts
// as an operation: with four entries "freefun4" is known, while "freefun5" and a bare "freefun"
// are not.
bool RoomLevel::hasOperation(const std::string& name) const {
  if (operations_.count(name)) return true;
  const std::string prefix = "freefun";
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() <= prefix.size()) return false;
  int k = std::atoi(name.c_str() + prefix.size());
  return k >= 1 && static_cast<size_t>(k) <= table_.releaseOps.size();
}

void RoomLevel::runOperation(const std::string& name, PointerEvent* ev) {
  define();
  auto it = operations_.find(name);
  if (it != operations_.end()) {
    auto run = it->second;  // an operation may declare another while it runs
    run(ev);
    return;
  }
  // Reached when no operation of that name is declared, so a declared one wins over the numbered
  // release.
  const std::string prefix = "freefun";
  if (name.compare(0, prefix.size(), prefix) == 0 && name.size() > prefix.size()) {
    freefun(std::atoi(name.c_str() + prefix.size()));
    return;
  }
  problem("operation '" + name + "' is not declared");
}

void RoomLevel::wireOperation(Clip& c, Input input, const std::string& name) {
  HandlerKey key("roomOperation:" + name);
  // The handler holds the level weakly: it does not keep the level alive, and does nothing once
  // the level is gone.
  std::weak_ptr<Clip> self = weak_from_this();
  auto run = [self, name](PointerEvent& ev) {
    if (auto level = std::dynamic_pointer_cast<RoomLevel>(self.lock())) level->runOperation(name, &ev);
  };
  if (input == Input::Press) c.onPress(key, run);
  else c.onTap(key, run);
}

// ---------------------------------------------------------------- from the data

void RoomLevel::defineFromData() {
  const LevelData& d = *data_;
  for (const auto& f : d.flags) {
    if (f.kind == FlagDecl::Boolean) declare(f.name);
    else declareNumber(f.name);
  }
  for (const auto& s : d.scenes) {
    const SceneSettings* settings = &s;
    scene(s.label, [this, settings] { setUpScene(*settings); });
  }
  for (const auto& g : d.useGroups) {
    const UseGroup* group = &g;
    operation(g.operation, [this, group](PointerEvent* ev) { useGroup(*group, ev); });
  }
  // Shared uses get no operation name; they go to the rule table, and scenes reach them through
  // wireTarget.
  for (const auto& u : d.sharedUses) useRule(withFollowUps(u));
  for (const auto& t : d.slotted) {
    const SlottedTarget* target = &t;
    operation(t.operation, [this, target](PointerEvent* ev) { fillSlot(*target, ev); });
  }
  for (const auto& o : d.openers) {
    const Opener* opener = &o;
    operation(o.operation, [this, opener](PointerEvent* ev) { openerTapped(*opener, ev); });
  }
  for (const auto& [name, run] : d.oneOffs) {
    // Copied into a plain variable because a structured binding cannot be captured by name before
    // C++20.
    auto f = run;
    operation(name, [this, f](PointerEvent* ev) { f(*this, ev); });
  }
}

void RoomLevel::setUpScene(const SceneSettings& s) {
  for (const auto& l : s.links) wireLink(at(l.child), l.scene, l.input);
  for (const auto& w : s.wires) wireOperation(at(w.child), w.input, w.operation);
  for (const auto& t : s.targets) wireTarget(at(t));
  // Remembers which scene entry this set-up belongs to. If a restore leads to another scene,
  // entries_ no longer matches and the rest of this set-up is dropped, so it cannot act on the new
  // scene.
  const std::uint64_t entry = entries_;
  for (const auto& r : s.restores) {
    if (entries_ != entry) return;  // a restore showed another scene, which did its own set-up
    if (!holds(r.when)) continue;
    // Handled before at(), because here `child` names a flag and not a clip path.
    if (r.kind == Restore::Set) {
      setFlag(r.child);
      continue;
    }
    Clip& c = at(r.child);
    switch (r.kind) {
      case Restore::Frame: c.gotoAndStop(r.frame); break;
      case Restore::Hide: c.hide(); break;
      case Restore::Show: c.show(); break;
      case Restore::Play: c.gotoAndPlay(r.frame); break;
      case Restore::Set: break;
    }
  }
  // The check inside the loop runs before a restore, so the last one needs this check after it.
  if (entries_ != entry) return;
  if (!s.operation.empty()) runOperation(s.operation, nullptr);
  // The pickups that lie in the scene itself, outside its props.
  if (!table_.pickupPrefix.empty()) {
    // Collected first, so that offering a pickup cannot disturb the walk over the children.
    std::vector<Clip*> pickups;
    for (const auto& c : children())
      if (c->nameNumber(table_.pickupPrefix) >= 1) pickups.push_back(c.get());
    for (Clip* c : pickups) offerPickup(*c);
  }
  hideTakenPictures(*this);
}

// Gives the rule with the level's follow-ups chained behind its own `then`: the rule's step, the
// back button, the scheduled steps. The closure keeps a pointer to `u`, which must therefore be a
// row of the level's data and not a temporary.
UseRule RoomLevel::withFollowUps(const UseSettings& u) {
  UseRule rule = u.rule;
  if (!u.hidesBack && u.later.empty()) return rule;
  auto own = rule.then;
  const UseSettings* settings = &u;
  rule.then = [this, own, settings](Clip& target) {
    if (own) own(target);
    if (settings->hidesBack) child(table_.backButton.name).hide();
    for (const auto& l : settings->later) schedule(l);
  };
  return rule;
}

void RoomLevel::useGroup(const UseGroup& g, PointerEvent* ev) {
  if (!ev || !ev->current) return;
  Clip& target = *ev->current;
  // A strong reference keeps the target alive while a use runs, since its steps may change what is
  // on view; sayNotYet and missed still need the clip.
  auto keep = target.weak_from_this().lock();
  for (const auto& u : g.uses)
    if (tryUse(withFollowUps(u), target)) return;
  // A second pass, made when no use applied, so a gated use early in the list cannot block a ready
  // one after it. The first gated use chooses the "not yet" answer; with none, the tap is a miss.
  for (const auto& u : g.uses)
    if (gated(u.rule, target)) {
      sayNotYet(u.rule, target);
      return;
    }
  missed(target);
}

void RoomLevel::schedule(const Later& l) {
  // ifNow is tested here and ifDue when the timer fires. With ms 500, a flag that changes in
  // between affects ifDue and not ifNow.
  if (!holds(l.ifNow)) return;
  const Later* later = &l;
  setTimeout(l.ms, [this, later] {
    if (!holds(later->ifDue)) return;
    // Set first, so releaseWhen, the operation and the scene shown already see the flag. An empty
    // releaseWhen holds, so the items are then released without condition.
    if (!later->flag.empty()) setFlag(later->flag);
    if (!later->release.empty() && holds(later->releaseWhen)) releaseItems(later->release);
    if (!later->operation.empty()) runOperation(later->operation, nullptr);
    if (!later->scene.empty()) showScene(later->scene);
    if (later->advert) askAdvert();
  });
}

// One slot of a multi-part target: the slot's own item goes in, the slot shows it, and once
// every slot is filled the target completes after its delay.
void RoomLevel::fillSlot(const SlottedTarget& t, PointerEvent* ev) {
  if (!ev || !ev->current) return;
  int n = ev->current->nameNumber(t.slotPrefix);
  // Slots count from 1 and the lists from 0: slot 3 takes items[2] and sets flags[2]. A slot
  // number beyond either list is ignored.
  if (n < 1 || static_cast<size_t>(n) > t.items.size() || static_cast<size_t>(n) > t.flags.size()) return;
  UseRule rule = t.base;
  rule.item = t.items[static_cast<size_t>(n) - 1];
  rule.flag = t.flags[static_cast<size_t>(n) - 1];
  if (!rule.sendFrame) rule.sendFrame = 2;
  // Replaces whatever advert setting the base rule had. Slots start at 1, so an advertSlot of 0
  // matches none.
  rule.advert = n == t.advertSlot;
  const SlottedTarget* target = &t;
  auto own = rule.then;
  rule.then = [this, target, own](Clip& slotClip) {
    if (own) own(slotClip);
    // Built anew after a slot's use and handed to partDone with all the slots' flags; the last
    // argument holds what completion does.
    MultiPart whole{target->flags, target->done, target->delayMs, nullptr, [this, target] {
                      if (!target->send.empty())
                        if (Clip* c = find(target->send)) c->gotoAndStop(target->sendFrame);
                      if (target->advert) askAdvert();
                      for (const auto& l : target->later) schedule(l);
                    }};
    partDone(whole);
  };
  Clip& slotClip = *ev->current;
  auto keep = slotClip.weak_from_this().lock();
  if (tryUse(rule, slotClip)) return;
  if (gated(rule, slotClip)) sayNotYet(rule, slotClip);
  else missed(slotClip);
}

void RoomLevel::openerTapped(const Opener& o, PointerEvent* ev) {
  if (o.hidesTapped && ev && ev->current) ev->current->hide();
  if (!o.flag.empty()) setFlag(o.flag);
  // Feedback plays on the clip sent to its frame if it is on view, else on the tapped clip; run
  // without an event and with nothing found, there is none.
  Clip* opened = ev ? ev->current : nullptr;
  if (!o.send.empty())
    if (Clip* c = find(o.send)) {
      c->gotoAndStop(o.frame);
      opened = c;
    }
  if (opened) feel().opened(*opened);
}

// An item's icon as its panel leaves it: the first closing rule that holds, and those after it
// while a rule that applied says so.
void RoomLevel::applyCloseRules(int item) {
  if (!data_ || !slotOf(item)) return;
  for (const auto& r : data_->closeRules) {
    if (!slotOf(item)) return;  // a rule before let it go
    if (r.item != item || !holds(r.when)) continue;
    Clip& ic = iconClip(item);
    if (r.iconFrame) ic.gotoAndStop(r.iconFrame);
    if (!r.iconChild.empty()) ic.child(r.iconChild).gotoAndStop(2);
    if (!r.send.empty()) at(r.send).gotoAndStop(r.sendFrame);
    // An empty list would count as holding, so emptiness is tested first: here it means the item
    // is never let go.
    if (!r.releaseWhen.empty() && holds(r.releaseWhen)) {
      if (!r.releaseFlag.empty()) setFlag(r.releaseFlag);
      releaseItem(item);
    }
    if (!r.next) return;
  }
}

// ---------------------------------------------------------------- items in scenes and props

void RoomLevel::holdItems(Clip& holder, bool asPicture) {
  // As a picture the pickup merely hides once taken; otherwise it is offered for taking.
  if (!table_.pickupPrefix.empty()) {
    std::vector<Clip*> pickups;
    for (const auto& c : holder.children())
      if (c->nameNumber(table_.pickupPrefix) >= 1) pickups.push_back(c.get());
    for (Clip* c : pickups) {
      if (asPicture) hideIfTaken(*c);
      else offerPickup(*c);
    }
  }
  hideTakenPictures(holder);
}

void RoomLevel::hideTakenPictures(Clip& holder) {
  if (!data_ || data_->picturePrefix.empty()) return;
  const std::string& head = data_->picturePrefix;
  const std::string& tail = data_->pictureSuffix;
  // The strip is left out of the walk, so an icon whose name fits the picture pattern is not
  // hidden when its item is taken.
  const Clip* icons = findChild(table_.strip);  // absent while the level's first frame is built
  std::vector<Clip*> todo{&holder};
  while (!todo.empty()) {
    Clip* c = todo.back();
    todo.pop_back();
    for (const auto& k : c->children()) {
      if (k.get() == icons) continue;
      const std::string& name = k->name();
      // The name must be longer than prefix and suffix together, which leaves room for a number
      // and stops the two overlapping. With "pic" and "_mc", "pic12_mc" gives 12, and "pic_mc" is
      // passed over.
      if (name.size() > head.size() + tail.size() && name.compare(0, head.size(), head) == 0 &&
          name.compare(name.size() - tail.size(), tail.size(), tail) == 0) {
        int n = numberBetween(name, head.size(), name.size() - tail.size());
        if (n >= 1 && taken(n)) k->hide();
      }
      // Children are walked at any depth, whether or not their parent matched or was hidden.
      todo.push_back(k.get());
    }
  }
}

}  // namespace sb
