#pragma once
// A stage built from inline art, for runtime tests.
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"

namespace sb::testing {

struct StageFixture {
  ArtLibrary art;
  ClassRegistry registry;
  std::unique_ptr<Stage> stage;
  std::vector<std::string> logged;

  explicit StageFixture(const std::string& artJson) {
    art.loadText(artJson, "test.art.json");
    art.validate();
  }
  // Registers classes first, then call this.
  Clip& start(const std::string& rootSymbol) {
    stage = std::make_unique<Stage>(art, registry);
    stage->strict = true;
    stage->log = [this](const std::string& m) { logged.push_back(m); };
    return stage->createRoot(rootSymbol);
  }
  Clip& root() { return *stage->root(); }
  void tapAt(double x, double y) {
    stage->pointerDown({x, y});
    stage->pointerUp({x, y});
  }
};

// A square of the given size at the origin, as a symbol body.
inline std::string square(int size, const std::string& fill = "#ffffff", const std::string& extra = "") {
  return R"({"kind":"rect","x":0,"y":0,"w":)" + std::to_string(size) + R"(,"h":)" + std::to_string(size) +
         R"(,"fill":")" + fill + "\"" + extra + "}";
}

}  // namespace sb::testing
