// Items: taking them from the room, selecting them in the strip, opening them in an inspection
// panel and using them on the room.
#include <algorithm>

#include "game/room/levelData.h"
#include "game/room/roomLevel.h"
#include "game/host/levelHost.h"

namespace sb {

// ---------------------------------------------------------------- pickup

namespace {
int countedPiece(const CountedItem& c, const Clip& pickup) {
  return c.item > 0 && !c.pickupPrefix.empty() ? pickup.nameNumber(c.pickupPrefix) : -1;
}
}  // namespace

bool RoomLevel::pickupTaken(const Clip& pickup) const {
  int piece = countedPiece(table_.counted, pickup);
  if (piece >= 0) return static_cast<size_t>(piece) < pieces_.size() && pieces_[static_cast<size_t>(piece)];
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
  pickup.hide();
  bool flagged = std::find(table_.untaken.begin(), table_.untaken.end(), n) == table_.untaken.end();
  if (flagged && n <= table_.takenLimit && static_cast<size_t>(n) < taken_.size()) taken_[static_cast<size_t>(n)] = true;
  afterPickup(n);
  if (data_)
    for (const auto& step : data_->onPickup)
      if (step.item == n) runOperation(step.operation, nullptr);
  addstorage(n);
}

void RoomLevel::takeCountedPiece(Clip& piece) {
  const CountedItem& c = table_.counted;
  int n = countedPiece(c, piece);
  if (n < 0) return;
  piece.hide();
  ++counter_;
  if (n >= c.firstPiece && n <= c.lastPiece && static_cast<size_t>(n) < pieces_.size()) pieces_[static_cast<size_t>(n)] = true;
  if (counter_ == c.full) full_ = true;
  iconClip(c.item).child(c.textField).setText(std::to_string(counter_));
  // The pieces share one slot: only the first one in hand places the item.
  if (counter_ <= 1) addstorage(c.item);
  else move_inv();
}

std::int32_t RoomLevel::countedUsed() {
  const CountedItem& c = table_.counted;
  if (c.item <= 0) return 0;
  if (counter_ > 0) --counter_;
  iconClip(c.item).child(c.textField).setText(std::to_string(counter_));
  return counter_;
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
  ic.setGlow(table_.iconGlow);
  int k = icon(n).refid;
  if (k >= 1 && k <= slotCount && slot(k).objId == n) marker(k).setGlow(table_.slotGlow);
  dummy.id = n;
  num = n;
  if (panelIsOpen()) return;  // one panel at a time: the item is only selected
  const PanelSettings* panel = panelOf(n);
  if (!panel) return;
  if (panel->needsAllItems && !std::all_of(panel->items.begin(), panel->items.end(), [&](int i) { return taken(i); }))
    return;
  openPanel(*panel);
}

void RoomLevel::endSelection() {
  fillnull();
  clearSelection();
}

// ---------------------------------------------------------------- inspection panels

const PanelSettings* RoomLevel::panelOf(int item) const {
  for (const auto& p : table_.panels)
    if (std::find(p.items.begin(), p.items.end(), item) != p.items.end()) return &p;
  return nullptr;
}

const PanelSettings* RoomLevel::panelNamed(const std::string& name) const {
  for (const auto& p : table_.panels)
    if (p.name == name) return &p;
  return nullptr;
}

void RoomLevel::movePanel(Clip& panel, double x, double y) {
  if (table_.panelSlideMs > 0) {
    panel.tween(TweenSettings().to(table_.panelSlideMs).toX(x).toY(y));
  } else {
    panel.killTweens();
    panel.setPosition(x, y);
  }
}

void RoomLevel::openPanel(const PanelSettings& p) {
  if (LevelHost* h = host()) h->setCover(true);
  panelFlag_ = true;
  openPanel_ = p.name;
  child(table_.panelBlocker).show();
  for (int item : p.items)
    if (item >= 1 && item <= table_.items) iconClip(item).hide();
  if (!p.openFlag.empty()) setFlag(p.openFlag);
  Clip& panel = child(p.name);
  if (table_.panelShownOnOpen) panel.show();
  movePanel(panel, table_.panelOpenX, table_.panelOpenY);
  panel.child(p.closeButton).onTap(this, &RoomLevel::closeFun);
  if (table_.clearsSelection) clearSelection();  // the glows stay until it closes
  panelOpened(p);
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
  if (openPanel_ != p.name) return;
  if (LevelHost* h = host()) h->setCover(false);
  movePanel(child(p.name), table_.panelRestX, table_.panelRestY);
  if (table_.clearsSelection) clearSelection();
  panelFlag_ = false;
  openPanel_.clear();
  child(table_.panelBlocker).hide();
  fillnull();
  panelClosed(p);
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
  if (!dummy.id) return;  // nothing selected: nothing happens
  int m = target.nameNumber(table_.targetPrefix);
  if (m >= 0) {
    for (const auto& rule : useRules_) {
      if (rule.target != m || !ready(rule, target)) continue;
      UseRule chosen = rule;  // the follow-up may declare further rules
      applyUse(chosen, target);
      break;
    }
  }
  if (table_.clearsSelection) endSelection();
}

bool RoomLevel::ready(const UseRule& rule, Clip& target) {
  if (!dummy.id || rule.item != dummy.id) return false;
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
  useMark_ = true;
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
  if (LevelHost* h = host()) h->interAdFun();
}

}  // namespace sb
