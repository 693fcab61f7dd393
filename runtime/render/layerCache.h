#pragma once
// The scene renderer's cache of rasterised shape sets: one layer per (symbol, shape group,
// tint, raster scale, field text), least recently used dropped beyond a limit of pixel memory.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/render/painter.h"

namespace sb {

struct RenderCacheStats {
  std::uint64_t hits = 0;         // layers found in the cache
  std::uint64_t misses = 0;       // layers rasterised (again, for a larger part of a very large one)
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

// A shape set at one raster scale. Its bounds are known as soon as it is looked up; its
// pixels are rasterised only when a frame shows part of it. A set whose raster would be far
// larger than the image is rasterised in square tiles, and only the tiles that were shown:
// each tile is always drawn from the same origin, so its pixels never depend on which part
// was shown first.
struct LayerEntry {
  static constexpr int tileSize = 256;

  Rect local;        // what the shapes cover, local units
  Rect opaque;       // a part of `local` the shapes cover without a gap, opaque (or empty)
  // The full raster: `local` at the raster scale with room for antialiasing, in raster
  // pixels (local units × scale), and its size.
  int ox = 0, oy = 0;
  double fullW = 0, fullH = 0;
  bool tiled = false;
  std::shared_ptr<Layer> layer;                                // untiled: the raster, once made
  struct Tile {
    std::shared_ptr<Layer> layer;
    std::uint64_t usedIn = 0;  // the frame that last showed it
  };
  std::unordered_map<std::int64_t, Tile> tiles;  // tiled: by row * columns + column
  std::int64_t columns = 0;
  // The raster as a clip shows it turned, or at a scale between raster steps: resampled once
  // into the device pixels it covers (at its alpha), then blitted while it stays put.
  struct Resampled {
    Matrix m;        // raster pixels to device
    double alpha = 1;
    PixelRect area;  // device pixels
    std::shared_ptr<Layer> layer;
    std::uint64_t usedIn = 0;
  };
  std::vector<Resampled> resampled;
  PixelRect opaqueWindow;  // full-raster pixels found opaque in the pixels made (or empty)
  std::size_t bytes = 0;   // pixel memory held
  // The frame that looked it up but drew nothing of it (it lay beneath an opaque backdrop): for
  // that frame it counts as unused, and its pixels may go.
  std::uint64_t hiddenIn = 0;

  bool rasterised() const { return layer || !tiles.empty(); }
};

class LayerCache {
 public:
  static constexpr std::size_t defaultLimit = 128u << 20;
  static constexpr std::size_t maxEntries = 8192;

  // The entry for a key, made by `make` when missing; the most recently used afterwards. It
  // stays in place (and is not dropped) for the rest of the frame.
  template <class Make>
  LayerEntry& get(const LayerKey& key, Make&& make) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      ++stats_.hits;
      items_.splice(items_.begin(), items_, it->second);
      it->second->usedIn = frame_;
      return it->second->entry;
    }
    items_.push_front({key, make(), frame_});
    index_.emplace(key, items_.begin());
    return items_.front().entry;
  }
  // The entry for a key, as get() makes it, for a layer drawn ahead of the frame that shows it:
  // it becomes the most recently used but counts as used by no frame, so the next frame's trim
  // may drop it like any other.
  template <class Make>
  LayerEntry& getAhead(const LayerKey& key, Make&& make) {
    auto it = index_.find(key);
    if (it != index_.end()) {
      items_.splice(items_.begin(), items_, it->second);
      return it->second->entry;
    }
    items_.push_front({key, make(), 0});
    index_.emplace(key, items_.begin());
    return items_.front().entry;
  }
  // Makes an entry the most recently used, if it is cached (its frame stays as it was).
  void touch(const LayerKey& key) {
    auto it = index_.find(key);
    if (it != index_.end()) items_.splice(items_.begin(), items_, it->second);
  }
  // The pixel memory of the entries the last frame drew.
  std::size_t bytesOfFrame() const {
    std::size_t n = 0;
    for (const auto& i : items_)
      if (inUse(i)) n += i.entry.bytes;
    return n;
  }
  std::size_t bytes() const { return bytes_; }

  // Drops every entry that the frame did not use.
  void dropNotUsedIn(std::uint64_t frame);
  // An entry of this frame was given new pixels (a raster or a tile) and now holds
  // e.bytes, where it held `oldBytes` before.
  void rasterised(const LayerEntry& e, std::size_t oldBytes) {
    ++stats_.misses;
    resized(e, oldBytes);
  }
  // An entry of this frame holds e.bytes now (a resampled copy came or went).
  void resized(const LayerEntry& e, std::size_t oldBytes) {
    bytes_ = bytes_ - oldBytes + bytesOf(e);
    trim();
  }
  static std::size_t bytesOf(const LayerEntry& e) { return e.bytes; }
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
  std::uint64_t frame() const { return frame_; }
  void clear();
  void countDirect() { ++stats_.directDraws; }
  RenderCacheStats stats() const;

 private:
  struct Item {
    LayerKey key;
    LayerEntry entry;
    std::uint64_t usedIn = 0;  // the frame that last drew it
  };
  // Drops least recently used entries, never one that the frame being drawn uses.
  void trim();
  bool inUse(const Item& i) const { return i.usedIn == frame_ && i.entry.hiddenIn != frame_; }

  std::list<Item> items_;
  std::unordered_map<LayerKey, std::list<Item>::iterator, LayerKeyHash> index_;
  std::size_t bytes_ = 0;
  std::size_t limit_ = defaultLimit;
  std::uint64_t frame_ = 0;
  RenderCacheStats stats_;
};

}  // namespace sb
