// The inventory strip as the view shows it: thirty slots in taking order (roomRules.h keeps
// them in the state), five on view at a time.
#include <algorithm>

#include "game/room/feedback.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"

namespace sb {

Clip& RoomLevel::strip() { return child(table_.strip); }
Clip& RoomLevel::marker(int k) { return strip().child(table_.markerPrefix, k); }
Clip& RoomLevel::iconClip(int item) { return strip().child(table_.iconPrefix, item); }

void RoomLevel::prepareView() {
  if (viewPrepared_) return;
  viewPrepared_ = true;
  for (int k = 1; k <= slotCount; ++k) {
    Clip& m = marker(k);
    homeX_[static_cast<size_t>(k)] = m.x();
    homeY_[static_cast<size_t>(k)] = m.y();
  }
  for (int n = 1; n <= table_.items; ++n) react(iconClip(n), table_.iconInput, &RoomLevel::selectFun);
}

void RoomLevel::addstorage(int item) {
  if (!roomRules::place(state_, item, table_.items)) return;
  showStrip();
}

void RoomLevel::move_inv() {
  roomRules::closeUp(state_);
  showStrip();
}

void RoomLevel::releaseItems(const std::vector<int>& items) {
  std::vector<int> gone = roomRules::release(state_, items);
  if (gone.empty()) return;
  for (int item : gone) iconClip(item).hide();
  showStrip();
}

bool RoomLevel::releaseItem(int item) {
  bool inHand = item >= 1 && item <= table_.items && slotOf(item) != 0;
  releaseItems({item});
  return inHand;
}

// Every marker at its home on the page, or parked before it, and every icon in hand on its
// slot's marker; then the arrows and the counted item's count.
void RoomLevel::showStrip() {
  if (!viewPrepared_) return;  // before the first start the strip is as the art has it
  for (int k = 1; k <= slotCount; ++k) {
    Clip& m = marker(k);
    if (roomRules::parked(state_, k)) {
      m.setPosition(table_.parkX, table_.parkY);
    } else {
      size_t home = static_cast<size_t>(roomRules::homeOf(state_, k));
      m.setPosition(homeX_[home], homeY_[home]);
    }
    int item = slotItem(k);
    if (item >= 1 && item <= table_.items) iconClip(item).setPosition(m.x(), m.y());
  }
  showArrows();
  const CountedItem& c = table_.counted;
  if (c.item > 0 && engine_.counter >= 0) iconClip(c.item).child(c.textField).setText(std::to_string(flags().at(engine_.counter)));
}

void RoomLevel::setArrow(const std::string& arrow, const std::string& cover, bool enabled, double dimmed) {
  strip().child(arrow).setAlpha(enabled ? 1 : dimmed);
  strip().child(cover).setVisible(!enabled);
}

void RoomLevel::showArrows() {
  setArrow(table_.nextArrow, table_.nextCover, nextEnabled(), nextDimmed_);
  setArrow(table_.prevArrow, table_.prevCover, prevEnabled(), table_.dimmedOpacity);
  nextDimmed_ = table_.dimmedOpacity;  // only the page change that led here dims it otherwise
  if (!table_.pageCount.empty()) {
    showPageCount(table_.nextArrow, nextEnabled() ? roomRules::inHandAfter(state_) : 0);
    showPageCount(table_.prevArrow, prevEnabled() ? roomRules::inHandBefore(state_) : 0);
  }
}

void RoomLevel::showPageCount(const std::string& arrow, int count) {
  Clip& badge = strip().child(arrow).child(table_.pageCount);
  badge.setVisible(count > 0);
  if (count > 0) badge.setText(std::to_string(count));
}

void RoomLevel::nextPage() {
  int before = state_.page;
  roomRules::nextPage(state_, table_);
  if (state_.page != before) feel().pageTurned();
  const auto& pages = table_.pagingDimmedPages;
  bool onDimmedPage = std::find(pages.begin(), pages.end(), state_.page) != pages.end();
  nextDimmed_ = onDimmedPage ? table_.pagingDimmedOpacity : table_.dimmedOpacity;
  showStrip();
}

void RoomLevel::prevPage() {
  if (state_.page <= 0) return;
  roomRules::prevPage(state_);
  feel().pageTurned();
  showStrip();
}

// Page by page, as the arrows would go.
void RoomLevel::showPage(int page) {
  page = std::clamp(page, 0, table_.lastPage);
  for (int guard = 0; guard <= table_.lastPage && state_.page < page; ++guard) nextPage();
  for (int guard = 0; guard <= table_.lastPage && state_.page > page; ++guard) prevPage();
}

void RoomLevel::movenext_inv(PointerEvent&) { nextPage(); }
void RoomLevel::moveprev_inv(PointerEvent&) { prevPage(); }

void RoomLevel::fillnull() {
  for (int k = 1; k <= table_.highlightMarkers && k <= slotCount; ++k) marker(k).setGlow(std::nullopt);
  for (int n = 1; n <= table_.highlightIcons && n <= table_.items; ++n) iconClip(n).setGlow(std::nullopt);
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
