// Items: taking them from the room, selecting them in the strip, opening them in an inspection
// panel and using them on the room.
#include <algorithm>

#include "game/host/levelHost.h"
#include "game/room/feedback.h"
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"

namespace sb {

// ---------------------------------------------------------------- pickup

namespace {
int countedPiece(const CountedItem& c, const Clip& pickup) {
  return c.item > 0 && !c.pickupPrefix.empty() ? pickup.nameNumber(c.pickupPrefix) : -1;
}
}  // namespace

bool RoomLevel::pickupTaken(const Clip& pickup) const {
  int piece = countedPiece(table_.counted, pickup);
  if (piece >= 0) {
    bool known = static_cast<size_t>(piece) < engine_.pieces.size() && engine_.pieces[static_cast<size_t>(piece)] >= 0;
    return known && engineFlag(engine_.pieces[static_cast<size_t>(piece)]);
  }
  return taken(pickup.nameNumber(table_.pickupPrefix));
}

void RoomLevel::hideIfTaken(Clip& pickup) {
  if (pickupTaken(pickup)) pickup.hide();
}

void RoomLevel::offerPickup(Clip& pickup) {
  bool counted = countedPiece(table_.counted, pickup) >= 0;
  react(pickup, table_.pickupInput, counted ? &RoomLevel::countedPickupFun : &RoomLevel::pickupFun);
  hideIfTaken(pickup);
}

void RoomLevel::pickupFun(PointerEvent& ev) {
  if (ev.current) takeItem(*ev.current);
}

void RoomLevel::countedPickupFun(PointerEvent& ev) {
  if (ev.current) takeCountedPiece(*ev.current);
}

void RoomLevel::takeItem(Clip& pickup) {
  int n = pickup.nameNumber(table_.pickupPrefix);
  if (n < 1) return;
  const Rect from = pickup.bounds();
  pickup.hide();
  if (static_cast<size_t>(n) < engine_.taken.size() && engine_.taken[static_cast<size_t>(n)] >= 0)
    setEngineFlag(engine_.taken[static_cast<size_t>(n)], true);
  if (data_)
    for (const auto& step : data_->onPickup)
      if (step.item == n) runOperation(step.operation, nullptr);
  addstorage(n);
  if (slotOf(n)) feel().taken(from, iconClip(n));
}

void RoomLevel::takeCountedPiece(Clip& piece) {
  const CountedItem& c = table_.counted;
  int n = countedPiece(c, piece);
  if (n < 0) return;
  const Rect from = piece.bounds();
  piece.hide();
  RoomFlags f = flags();
  std::int32_t count = f.at(engine_.counter) + 1;
  f.setAt(engine_.counter, count);
  if (static_cast<size_t>(n) < engine_.pieces.size() && engine_.pieces[static_cast<size_t>(n)] >= 0)
    f.setAt(engine_.pieces[static_cast<size_t>(n)], 1);
  if (count == c.full) f.setAt(engine_.full, 1);
  // The pieces share one slot: only the first one in hand places the item.
  if (count <= 1) addstorage(c.item);
  else move_inv();
  if (slotOf(c.item)) feel().taken(from, iconClip(c.item));
}

std::int32_t RoomLevel::countedUsed() {
  const CountedItem& c = table_.counted;
  if (c.item <= 0) return 0;
  RoomFlags f = flags();
  std::int32_t count = f.at(engine_.counter);
  if (count > 0) f.setAt(engine_.counter, --count);
  iconClip(c.item).child(c.textField).setText(std::to_string(count));
  return count;
}

// ---------------------------------------------------------------- selection

void RoomLevel::selectFun(PointerEvent& ev) {
  if (ev.current) select(*ev.current);
}

void RoomLevel::select(Clip& ic) {
  int n = ic.nameNumber(table_.iconPrefix);
  if (n < 1 || n > table_.items) return;
  fillnull();
  if (table_.clearsSelection) clearSelection();
  state_.selected = n;
  flags().setAt(engine_.selection, n);
  showSelection();
  const PanelSettings* panel = panelIsOpen() ? nullptr : panelOf(n);  // one panel at a time
  if (panel && panel->needsAllItems && !std::all_of(panel->items.begin(), panel->items.end(), [&](int i) { return taken(i); }))
    panel = nullptr;
  if (!panel) {
    feel().selected(ic);  // the item is only selected
    return;
  }
  openPanel(*panel);
}

// The selected item's icon and its slot glow.
void RoomLevel::showSelection() {
  int n = state_.selected;
  if (n < 1 || n > table_.items) return;
  iconClip(n).setGlow(table_.iconGlow);
  if (int k = slotOf(n)) marker(k).setGlow(table_.slotGlow);
}

void RoomLevel::endSelection() {
  fillnull();
  clearSelection();
}

// ---------------------------------------------------------------- inspection panels

void RoomLevel::movePanel(Clip& panel, double x, double y) {
  if (table_.panelSlideMs > 0) {
    panel.tween(TweenSettings().to(table_.panelSlideMs).toX(x).toY(y));
  } else {
    panel.killTweens();
    panel.setPosition(x, y);
  }
}

void RoomLevel::openPanel(const PanelSettings& p) {
  feel().panelMoved();
  showPanelOpen(p);
  if (!p.openFlag.empty()) setFlag(p.openFlag);
  if (table_.clearsSelection) clearSelection();  // the glows stay until it closes
}

// The panel on view as the state has it open: the cover over the options, the blocker behind
// it, its items' icons away from the strip.
void RoomLevel::showPanelOpen(const PanelSettings& p) {
  if (host_) host_->setCover(true);
  setEngineFlag(engine_.panelOpen, true);
  state_.panel = p.name;
  state_.seen.insert(p.name);
  child(table_.panelBlocker).show();
  for (int item : p.items)
    if (item >= 1 && item <= table_.items) {
      iconClip(item).hide();
      // Drawn faintly where it was, so the slot shows what is being worked on.
      if (slotOf(item)) feel().ghost(iconClip(item), true);
    }
  Clip& panel = child(p.name);
  if (table_.panelShownOnOpen) panel.show();
  movePanel(panel, table_.panelOpenX, table_.panelOpenY);
  panel.child(p.closeButton).onTap(this, &RoomLevel::closeFun);
}

void RoomLevel::closeFun(PointerEvent& ev) {
  if (!ev.current) return;
  for (const auto& p : table_.panels) {
    Clip* panel = findChild(p.name);
    if (panel && ev.current->name() == p.closeButton && panel->isAncestorOf(*ev.current)) {
      closePanel(p);
      return;
    }
  }
}

void RoomLevel::closePanel(const PanelSettings& p) {
  if (state_.panel != p.name) return;
  feel().panelMoved();
  for (int item : p.items)
    if (item >= 1 && item <= table_.items) feel().ghost(iconClip(item), false);
  if (host_) host_->setCover(false);
  movePanel(child(p.name), table_.panelRestX, table_.panelRestY);
  if (table_.clearsSelection) clearSelection();
  setEngineFlag(engine_.panelOpen, false);
  state_.panel.clear();
  child(table_.panelBlocker).hide();
  fillnull();
  panelClosed(p);
  flagsChanged();  // the scene is on view again: a puzzle there armed meanwhile may open
}

void RoomLevel::panelClosed(const PanelSettings& p) {
  // Its items come back into view, those still in hand, showing what was done inside.
  for (int item : p.items) {
    if (item < 1 || item > table_.items || !slotOf(item)) continue;
    iconClip(item).show();
    applyCloseRules(item);
  }
}

// ---------------------------------------------------------------- use

void RoomLevel::wireTarget(Clip& target) { target.onPress(this, &RoomLevel::useFun); }

void RoomLevel::useFun(PointerEvent& ev) {
  if (ev.current) use(*ev.current);
}

void RoomLevel::use(Clip& target) {
  if (!state_.selected) {  // nothing selected: nothing happens
    missed(target);
    return;
  }
  auto keep = target.weak_from_this().lock();
  const UseRule* waiting = nullptr;
  bool used = false;
  int m = target.nameNumber(table_.targetPrefix);
  if (m >= 0) {
    for (const auto& rule : useRules_) {
      if (rule.target != m) continue;
      if (!ready(rule, target)) {
        if (!waiting && gated(rule, target)) waiting = &rule;
        continue;
      }
      UseRule chosen = rule;  // the follow-up may declare further rules
      applyUse(chosen, target);
      used = true;
      break;
    }
  }
  if (!used) {
    if (waiting) sayNotYet(*waiting, target);
    else missed(target);
  }
  if (table_.clearsSelection) endSelection();
}

bool RoomLevel::gated(const UseRule& rule, Clip& target) {
  if (!state_.selected || rule.item != state_.selected || rule.when.empty() || holds(rule.when)) return false;
  UseRule open = rule;
  open.when.clear();
  return ready(open, target);
}

// The right item in the right place, before what it needs: what it would go into shakes.
void RoomLevel::sayNotYet(const UseRule& rule, Clip& target) {
  Clip* shown = rule.send.empty() ? nullptr : find(rule.send);
  notYet(shown ? *shown : target);
}

// Nothing took the touch: the item selected does not go there (it wobbles the target and slides
// back to its slot), or, with nothing in hand, the target wants something first.
void RoomLevel::missed(Clip& target) {
  int n = state_.selected;
  if (n >= 1 && n <= table_.items && slotOf(n)) feel().wrongUse(target, &iconClip(n));
  else notYet(target);
}

bool RoomLevel::ready(const UseRule& rule, Clip& target) {
  if (!state_.selected || rule.item != state_.selected) return false;
  if (!rule.scene.empty() && frameLabel() != rule.scene) return false;
  if (rule.mustShow) {
    Clip* c = rule.mustShowClip.empty() ? &target : find(rule.mustShowClip);
    if (!c || c->currentFrame() != rule.mustShow) return false;
  }
  if (!rule.flag.empty() && flag(rule.flag)) return false;
  return holds(rule.when);
}

void RoomLevel::applyUse(const UseRule& rule, Clip& target) {
  auto keep = target.weak_from_this().lock();  // sending a prop on may drop the target from it
  const Rect stood = target.bounds();
  setEngineFlag(engine_.useMark, true);
  if (!rule.flag.empty()) setFlag(rule.flag);
  if (rule.blocker) showBlocker();
  if (rule.sendFrame) (rule.send.empty() ? target : at(rule.send)).gotoAndStop(rule.sendFrame);
  for (const auto& [path, frame] : rule.alsoSend)
    if (Clip* c = find(path)) c->gotoAndStop(frame);
  if (rule.hideTarget) target.hide();
  if (rule.then) rule.then(target);
  if (rule.countedUse) countedUsed();
  if (rule.release) releaseItem(rule.item);
  if (!table_.clearsSelection) fillnull();  // the item stays selected, only its glow goes
  if (rule.advert) askAdvert();
  feel().worked(target, stood);
}

bool RoomLevel::tryUse(const UseRule& rule, Clip& target) {
  if (!ready(rule, target)) return false;
  applyUse(rule, target);
  return true;
}

void RoomLevel::partDone(const MultiPart& t) {
  if (!holds(t.parts) || (!t.done.empty() && flag(t.done))) return;
  if (t.atOnce) t.atOnce();
  setTimeout(t.delayMs, [this, t] {
    if (!holds(t.parts)) return;
    if (!t.done.empty()) {
      if (flag(t.done)) return;  // it completes once
      setFlag(t.done);
    }
    if (t.complete) t.complete();
  });
}

void RoomLevel::askAdvert() {
  if (host_) host_->interAdFun();
}

}  // namespace sb
