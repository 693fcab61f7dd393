/*
 * Hashes layer keys, and keeps the cache's list, index and byte count in step as entries leave it.
 */
#include "runtime/render/layerCache.h"

#include <functional>

namespace sb {

size_t LayerKeyHash::operator()(const LayerKey& k) const {
  size_t h = std::hash<const void*>{}(k.symbol);
  auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(static_cast<size_t>(k.group));
  mix(static_cast<size_t>(k.step));
  if (k.tinted) {
    std::hash<double> hd;
    mix(hd(k.tr)); mix(hd(k.tg)); mix(hd(k.tb)); mix(hd(k.amount));
  }
  if (k.hasText) mix(std::hash<std::string>{}(k.text) + 1);
  return h;
}

// The counters, the limit and the frame number survive; references from get() do not.
void LayerCache::clear() {
  items_.clear();
  index_.clear();
  bytes_ = 0;
}

RenderCacheStats LayerCache::stats() const {
  RenderCacheStats s = stats_;
  s.entries = items_.size();
  s.bytes = bytes_;
  s.limitBytes = limit_;
  return s;
}

// An entry looked up in that frame but hidden then goes too; these drops don't count as evictions.
void LayerCache::dropNotUsedIn(std::uint64_t frame) {
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->usedIn == frame && it->entry.hiddenIn != frame) {
      ++it;
      continue;
    }
    bytes_ -= bytesOf(it->entry);
    // Must precede the list's erase, which destroys the key read here.
    index_.erase(it->key);
    it = items_.erase(it);
  }
}

void LayerCache::trim() {
  // From the least recently used on; an entry the frame uses is passed over.
  for (auto it = items_.end(); it != items_.begin() && (bytes_ > limit_ || items_.size() > maxEntries);) {
    // Steps back from end() or from the item after a dropped one; if the rest are in use, the
    // cache stays over its limit.
    --it;
    if (inUse(*it)) continue;
    bytes_ -= bytesOf(it->entry);
    index_.erase(it->key);
    it = items_.erase(it);
    ++stats_.evictions;
  }
}

}  // namespace sb
