#pragma once
// The game assembled on the web backends: art and settings from the page's files, the classes,
// the services, stage and scene renderer, driven by the page's animation frames through the
// web loop. The page's script calls the functions in main.cpp; this is what they reach.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/gameOptions.h"
#include "platform/art/artLibrary.h"
#include "platform/display/registry.h"
#include "platform/display/stage.h"
#include "platform/render/sceneRenderer.h"
#include "platform/web/canvasPainter.h"
#include "platform/web/webLoop.h"
#include "platform/web/webServices.h"
#include "shell/settings.h"

namespace sb {

class WebGame {
 public:
  // Loads the art (throws ArtError) and the settings (throws SettingsError) from
  // options.assetsDir, draws on the page's canvases `gameCanvas` and `overlayCanvas` (numbers
  // the page registered) and makes the root symbol the stage root.
  WebGame(const GameOptions& options, int gameCanvas, int overlayCanvas, WebLoopHooks hooks);
  ~WebGame();

  Stage& stage() { return *stage_; }
  WebLoop& loop() { return *loop_; }
  WebServices& web() { return services_; }
  // The canvases took a new size.
  void canvasesResized(int pixelW, int pixelH);

  // What the game shows now, as the headless runner's `state` answers it: the screen, the
  // shell's fields, the running level and the store.
  nlohmann::ordered_json state();
  // Where a clip is: the target is a dotted path of instance names from the root or a dotted
  // tail naming one clip. Answers its path, frame and label, whether a player can see it and
  // the centre of its visible box in window (CSS) coordinates, and its whole box on the stage;
  // ok false with an error when there is no such clip.
  nlohmann::ordered_json locate(const std::string& target) const;
  // Draws the stage at `scale` onto canvas number `canvas` (of the renderer's size for that
  // scale), as the headless runner's snapshot does; the game's own picture is untouched.
  void snapshot(int canvas, double scale);

 private:
  ArtLibrary art_;
  ShellSettings settings_;
  ClassRegistry registry_;
  WebServices services_;
  Services serviceSet_;
  std::unique_ptr<Stage> stage_;
  SceneRenderer renderer_;
  CanvasPainter gamePainter_;
  CanvasPainter overlayPainter_;
  std::unique_ptr<WebLoop> loop_;
};

}  // namespace sb
