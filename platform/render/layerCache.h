#pragma once
// The scene renderer's cache of rasterised shape sets: one layer per (symbol, shape group,
// tint, raster scale, field text), least recently used dropped beyond a limit of pixel memory.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/art/artLibrary.h"
#include "platform/render/painter.h"

namespace sb {

struct RenderCacheStats {
  std::uint64_t hits = 0;         // layers found in the cache
  std::uint64_t misses = 0;       // layers rasterised
  std::uint64_t evictions = 0;    // layers dropped to stay within the limit
  std::uint64_t directDraws = 0;  // shape sets too large to cache, drawn straight to the image
  std::size_t entries = 0;
  std::size_t bytes = 0;          // pixel memory held by cached layers
  std::size_t limitBytes = 0;
};

struct LayerKey {
  const Symbol* symbol = nullptr;
  int group = 0;
  int step = 4;  // raster scale in quarters
  bool tinted = false;
  double tr = 0, tg = 0, tb = 0, amount = 0;
  bool hasText = false;  // the group holds a field and the clip sets its text
  std::string text;
  bool operator==(const LayerKey&) const = default;
};

struct LayerKeyHash {
  size_t operator()(const LayerKey& k) const;
};

struct LayerEntry {
  std::shared_ptr<Layer> layer;  // null when nothing is drawn or the shapes are drawn directly
  bool direct = false;           // too large to cache: drawn straight to the image each frame
  int ox = 0, oy = 0;            // the layer's top left in raster pixels (local units × scale)
  Rect local;                    // what the shapes cover, local units
};

class LayerCache {
 public:
  static constexpr std::size_t defaultLimit = 128u << 20;
  static constexpr std::size_t maxEntries = 8192;

  // The entry for a key, made by `make` when missing; the most recently used afterwards.
  template <class Make>
  const LayerEntry& get(const LayerKey& key, Make&& make) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      ++stats_.hits;
      items_.splice(items_.begin(), items_, it->second);
      it->second->usedIn = frame_;
      return it->second->entry;
    }
    ++stats_.misses;
    LayerEntry e = make();
    items_.push_front({key, std::move(e), frame_});
    index_.emplace(key, items_.begin());
    bytes_ += bytesOf(items_.front().entry);
    trim();
    return items_.front().entry;
  }
  // Layers used in the frame being drawn are never dropped while it is drawn: a scene whose
  // layers exceed the limit keeps them (and reuses them next frame) instead of redrawing them
  // all every frame. Older layers go first, at the end of the frame at the latest.
  void beginFrame() { ++frame_; }
  void endFrame() { trim(); }
  void setLimit(std::size_t bytes) {
    limit_ = bytes;
    trim();
  }
  std::size_t limit() const { return limit_; }
  void clear();
  void countDirect() { ++stats_.directDraws; }
  RenderCacheStats stats() const;

 private:
  struct Item {
    LayerKey key;
    LayerEntry entry;
    std::uint64_t usedIn = 0;  // the frame that last drew it
  };
  static std::size_t bytesOf(const LayerEntry& e) { return e.layer ? e.layer->bytes() : 0; }
  // Drops least recently used entries, never one that the frame being drawn uses.
  void trim();

  std::list<Item> items_;
  std::unordered_map<LayerKey, std::list<Item>::iterator, LayerKeyHash> index_;
  std::size_t bytes_ = 0;
  std::size_t limit_ = defaultLimit;
  std::uint64_t frame_ = 0;
  RenderCacheStats stats_;
};

}  // namespace sb
