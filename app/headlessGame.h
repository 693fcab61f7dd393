#pragma once
// The game assembled on the headless backends: art, classes, stage, services and renderer.
// The runner drives it; tests build one in-process.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/art/artLibrary.h"
#include "platform/display/registry.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "platform/services/headless.h"
#include "shell/settings.h"

namespace sb {

struct GameOptions {
  std::string assetsDir;
  std::string rootSymbol;
  std::string storePath;
  std::uint64_t seed = 1;
  bool strict = false;
  std::function<void(const std::string&)> log;  // developer diagnostics (stderr by default)
  std::vector<std::string> extraArtFiles;        // more art beside the assets folder's (tests)
};

using ClassRegistration = std::function<void(ClassRegistry&, const ShellSettings&)>;

class HeadlessGame {
 public:
  // Loads the art (throws ArtError) and the settings (throws SettingsError), lets
  // `registerClasses` add the code classes, and makes the root symbol the stage root.
  HeadlessGame(const GameOptions& options, const ClassRegistration& registerClasses);
  ~HeadlessGame();

  Stage& stage() { return *stage_; }
  HeadlessServices& headless() { return services_; }
  Services& services() { return serviceSet_; }
  Renderer& renderer() { return renderer_; }
  const ArtLibrary& art() const { return art_; }
  const ShellSettings& settings() const { return settings_; }

  // Extra sections of the runner's `state` answer ("shell", "level", ...), added by the game.
  std::map<std::string, std::function<nlohmann::ordered_json()>> stateSections;

 private:
  Stage* stagePtr_ = nullptr;  // read by the services' clock, which exists before the stage
  ArtLibrary art_;
  ShellSettings settings_;
  ClassRegistry registry_;
  HeadlessServices services_;
  Services serviceSet_;
  std::unique_ptr<Stage> stage_;
  Renderer renderer_;
};

}  // namespace sb
