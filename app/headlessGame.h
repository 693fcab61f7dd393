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

#include "app/gameOptions.h"
#include "runtime/art/artLibrary.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/cairo/renderer.h"
#include "runtime/render/frontEnd.h"
#include "app/headlessGameServices.h"
#include "game/shell/settings.h"

namespace sb {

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
  // The pointer's way to the stage, the back key and the clock, as a player's window has them.
  FrontEnd& frontEnd() { return *front_; }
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
  std::unique_ptr<FrontEnd> front_;
};

}  // namespace sb
