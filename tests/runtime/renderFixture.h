/*
 * Builds a display stage from JSON art in one step and turns drawn pixels into values that tests
 * can compare. A test constructs a Scene, changes clips through root, and renders the stage. It
 * then reads colours back with at() and judges them with isBlack, isRed or near.
 */
#pragma once
// A stage from inline art for renderer tests, and reading back what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/art/artLibrary.h"
#include "runtime/display/clip.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo/renderer.h"

namespace sb::testing {

struct Scene {
  // The stage is constructed from art and registry. Members are destroyed in reverse order, so
  // both must stay declared above it to outlive it.
  ArtLibrary art;
  ClassRegistry registry;
  std::unique_ptr<Stage> stage;
  ClipPtr root;

  explicit Scene(const std::string& json, const std::string& rootSymbol = "root") {
    art.loadText(json, "t.art.json");
    art.validate();
    stage = std::make_unique<Stage>(art, registry);
    root = stage->create(rootSymbol);
    stage->setRoot(root);
  }
};

struct Rgba {
  int r, g, b, a;
};

// The word is packed as 0xAARRGGBB, so 0xffff0000 becomes {255, 0, 0, 255}.
inline Rgba rgba(std::uint32_t p) {
  return {static_cast<int>(p >> 16 & 255), static_cast<int>(p >> 8 & 255), static_cast<int>(p & 255),
          static_cast<int>(p >> 24)};
}

// The device pixel under a stage point.
inline Rgba at(const Renderer& r, double x, double y) {
  // At scale 2, x = 100.1 gives floor(200.2) = 200, the first device column of stage unit 100.
  return rgba(r.pixel(static_cast<int>(std::floor(x * r.scale())), static_cast<int>(std::floor(y * r.scale()))));
}

inline bool isBlack(Rgba c) { return c.r < 4 && c.g < 4 && c.b < 4 && c.a == 255; }
inline bool isRed(Rgba c) { return c.r > 250 && c.g < 4 && c.b < 4 && c.a == 255; }

inline ::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 3) {
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << got.r << "," << got.g << "," << got.b << "," << got.a
                                       << ") wanted (" << want.r << "," << want.g << "," << want.b << "," << want.a << ")";
}

}  // namespace sb::testing
