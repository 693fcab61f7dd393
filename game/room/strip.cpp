// The inventory strip: thirty slots in taking order, five on view at a time.
#include <algorithm>

#include "game/room/roomLevel.h"

#include <cstdlib>

#include "runtime/display/stage.h"

namespace sb {

Clip& RoomLevel::strip() { return child(table_.strip); }
Clip& RoomLevel::marker(int k) { return strip().child(table_.markerPrefix, k); }
Clip& RoomLevel::iconClip(int item) { return strip().child(table_.iconPrefix, item); }

void RoomLevel::initStrip() {
  for (int k = 1; k <= slotCount; ++k) {
    Clip& m = marker(k);
    xpos[static_cast<size_t>(k)] = m.x();
    ypos[static_cast<size_t>(k)] = m.y();
    slot(k) = Slot{};
  }
}

int RoomLevel::getfreespace() const {
  for (int k = 1; k <= slotCount; ++k)
    if (slot(k).free == 0) return k;
  return 0;
}

int RoomLevel::slotOf(int item) const {
  for (int k = 1; k <= slotCount; ++k)
    if (slot(k).objId == item) return k;
  return 0;
}

void RoomLevel::addstorage(int item) {
  if (item < 1 || item > table_.items) return;
  // An item already in hand keeps its one slot: a second slot would show one icon twice.
  if (slotOf(item)) {
    move_inv();
    return;
  }
  int k = getfreespace();
  if (k == 0) return;  // all thirty taken: a level never holds that many
  slot(k).free = 1;
  space = k;
  placeobj(item);
}

void RoomLevel::placeobj(int item) {
  if (item < 1 || item > table_.items || space < 1 || space > slotCount) return;
  Icon& ic = icon(item);
  ic.pressed = 0;
  ic.id = item;
  ic.refid = space;
  slot(space).objId = item;
  Clip& m = marker(space);
  iconClip(item).setPosition(m.x(), m.y());  // where the slot is now, parked or on view
  move_inv();
}

// Thirty passes, each closing the gap at the lowest empty slot by one when the slot after it
// holds an item. A single gap closes completely; two or more adjacent empty slots stay open.
void RoomLevel::move_inv() {
  for (int pass = 0; pass < slotCount; ++pass) {
    int k = getfreespace();
    updateArrows(table_.dimmedOpacity);
    if (k == 0 || k == slotCount) continue;
    Slot& after = slot(k + 1);
    if (after.free != 1 || after.objId == 0) continue;
    int item = after.objId;
    slot(k) = Slot{1, item};
    after = Slot{};
    if (item >= 1 && item <= table_.items) {
      icon(item).refid = k;
      Clip& m = marker(k);
      iconClip(item).setPosition(m.x(), m.y());
    }
  }
  updateArrows(table_.dimmedOpacity);
}

void RoomLevel::setArrow(const std::string& arrow, const std::string& cover, bool enabled, double dimmed) {
  strip().child(arrow).setAlpha(enabled ? 1 : dimmed);
  strip().child(cover).setVisible(!enabled);
}

// The next arrow leads on while the page is not the last and the next page's first slot holds
// an item; the previous arrow leads back from every page but the first.
void RoomLevel::updateArrows(double nextDimmed) {
  inVar1 = holdsItem(6);
  inVar2 = holdsItem(11);
  inVar3 = holdsItem(16);
  inVar4 = holdsItem(21);
  int p = scount1;
  bool next = p != table_.lastPage && holdsItem(pageSize * p + pageSize + 1);
  setArrow(table_.nextArrow, table_.nextCover, next, nextDimmed);
  setArrow(table_.prevArrow, table_.prevCover, p != 0, table_.dimmedOpacity);
}

bool RoomLevel::nextEnabled() { return !strip().child(table_.nextCover).visible(); }
bool RoomLevel::prevEnabled() { return !strip().child(table_.prevCover).visible(); }

void RoomLevel::moveMarker(int k, double x, double y) {
  marker(k).setPosition(x, y);
  int item = slot(k).objId;
  if (item >= 1 && item <= table_.items) iconClip(item).setPosition(x, y);
}

void RoomLevel::nextPage() {
  if (scount1 < table_.lastPage) ++scount1;
  int p = scount1;
  const auto& pages = table_.pagingDimmedPages;
  bool onDimmedPage = std::find(pages.begin(), pages.end(), p) != pages.end();
  updateArrows(onDimmedPage ? table_.pagingDimmedOpacity : table_.dimmedOpacity);
  setArrow(table_.prevArrow, table_.prevCover, true, table_.dimmedOpacity);
  scount2 = pageSize * p;
  for (int k = 1; k <= slotCount; ++k) {
    if (k <= scount2) {
      moveMarker(k, table_.parkX, table_.parkY);
    } else {
      scount3 = k - scount2;
      moveMarker(k, xpos[static_cast<size_t>(scount3)], ypos[static_cast<size_t>(scount3)]);
    }
  }
}

void RoomLevel::prevPage() {
  int p = scount1;
  if (p <= 0) return;
  scount2 = pageSize * (p - 1);
  for (int k = slotCount; k > scount2; --k) {
    scount3 = k - scount2;
    moveMarker(k, xpos[static_cast<size_t>(scount3)], ypos[static_cast<size_t>(scount3)]);
  }
  --scount1;
  updateArrows(table_.dimmedOpacity);
}

void RoomLevel::movenext_inv(PointerEvent&) { nextPage(); }
void RoomLevel::moveprev_inv(PointerEvent&) { prevPage(); }

void RoomLevel::fillnull() {
  for (int k = 1; k <= table_.highlightMarkers && k <= slotCount; ++k) marker(k).setGlow(std::nullopt);
  for (int n = 1; n <= table_.highlightIcons && n <= table_.items; ++n) iconClip(n).setGlow(std::nullopt);
}

void RoomLevel::releaseItems(const std::vector<int>& items) {
  bool any = false;
  for (int item : items) {
    if (item < 1 || item > table_.items) continue;
    int k = icon(item).refid;
    // Only the slot that still holds this item: a released item's old slot may hold another now.
    if (k < 1 || k > slotCount || slot(k).objId != item) continue;
    slot(k) = Slot{};
    iconClip(item).hide();
    any = true;
  }
  if (any) move_inv();
}

bool RoomLevel::releaseItem(int item) {
  bool inHand = item >= 1 && item <= table_.items && slotOf(item) != 0;
  releaseItems({item});
  return inHand;
}

bool RoomLevel::releaseOnce(const std::string& guard, const std::vector<int>& items) {
  if (flag(guard)) return false;
  setFlag(guard);
  releaseItems(items);
  return true;
}

bool RoomLevel::freefun(int k) {
  if (k < 1 || static_cast<size_t>(k) > table_.releaseOps.size()) return false;
  const ReleaseOp& op = table_.releaseOps[static_cast<size_t>(k) - 1];
  if (!flag(op.trigger)) return false;
  return releaseOnce(op.guard, op.items);
}

}  // namespace sb
