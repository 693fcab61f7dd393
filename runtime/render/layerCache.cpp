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

void LayerCache::trim() {
  while (!items_.empty() && items_.back().usedIn != frame_ && (bytes_ > limit_ || items_.size() > maxEntries)) {
    auto& last = items_.back();
    bytes_ -= bytesOf(last.entry);
    index_.erase(last.key);
    items_.pop_back();
    ++stats_.evictions;
  }
}

}  // namespace sb
