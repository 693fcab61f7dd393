#pragma once
// The game assembled on the desktop backends: art, classes, the window, services, stage and
// renderer, driven in real time by the desktop loop.
#include <memory>

#include "app/headlessGame.h"
#include "backends/desktop/desktopLoop.h"
#include "app/desktopGameServices.h"
#include "backends/desktop/desktopWindow.h"

namespace sb {

class DesktopGame {
 public:
  // The layer cache holds this many images' worth of pixels at the window's scale: the scene
  // on view and most of the scenes a touch away, drawn ahead.
  static constexpr double desktopImagesCached = 12;

  // Loads the art (throws ArtError) and the settings (throws SettingsError) before anything
  // appears on screen, opens the window (throws std::runtime_error when there is no
  // display), lets `registerClasses` add the code classes and makes the root symbol the
  // stage root.
  DesktopGame(const GameOptions& options, bool windowed, const ClassRegistration& registerClasses);
  ~DesktopGame();

  // Runs until the window is closed or the game exits; returns the exit status.
  int run() { return loop_->run(); }

  Stage& stage() { return *stage_; }
  DesktopServices& desktop() { return services_; }
  DesktopWindow& window() { return *window_; }
  DesktopLoop& loop() { return *loop_; }
  Renderer& renderer() { return renderer_; }

 private:
  ArtLibrary art_;
  ShellSettings settings_;
  ClassRegistry registry_;
  std::unique_ptr<SdlVideo> video_;
  std::unique_ptr<DesktopWindow> window_;
  DesktopServices services_;
  Services serviceSet_;
  std::unique_ptr<Stage> stage_;
  Renderer renderer_;
  std::unique_ptr<DesktopLoop> loop_;
};

}  // namespace sb
