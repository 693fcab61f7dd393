#pragma once
// The game assembled on the web backends: art and settings from the page's files, the classes,
// the services, stage and scene renderer, driven by the page's animation frames through the
// web loop. The page's script calls the functions in main.cpp; this is what they reach.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/gameOptions.h"
#include "runtime/art/artLibrary.h"
#include "runtime/display/registry.h"
#include "runtime/display/stage.h"
#include "runtime/render/sceneRenderer.h"
#include "backends/web/canvasPainter.h"
#include "backends/web/webLoop.h"
#include "web/program/webGameServices.h"
#include "game/shell/settings.h"

namespace sb {

class WebGame {
 public:
  // From this many device pixels a CSS pixel on (a phone's display, most laptops' now), the
  // pixels are too small to see an edge's steps: layers are drawn at their own size, in 8 bits
  // a channel (CanvasPainter::setFineLayers).
  static constexpr double fineRatio = 2;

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

  // The page starts the game with the art its first picture needs and fetches the rest (the
  // levels) while the loading screen shows. The loading screen counts the bytes: `loaded` of
  // `total` are in when the game starts.
  void expectArt(double loaded, double total);
  // A file of the rest has arrived (written at `path`, `bytes` long) and joins the art. Once
  // the last is in, the art is checked as a whole and the loading screen may finish. A fault
  // in the art is reported in the console and ends the game, as the desktop program refuses
  // to start on it; returns false then.
  bool addArt(const std::string& path, double bytes);

  // What the game shows now, as the headless runner's `state` answers it: the screen, the
  // shell's fields, the running level and the store.
  nlohmann::ordered_json state();
  // Where a clip is: the target is a dotted path of instance names from the root or a dotted
  // tail naming one clip. Answers its path, frame and label, whether a player can see it and
  // the centre of its visible box in window (CSS) coordinates, and its whole box on the stage;
  // ok false with an error when there is no such clip.
  nlohmann::ordered_json locate(const std::string& target) const;
  // What the game canvas was given to draw since the page opened: frames drawn, how many of
  // them whole, the pixels redrawn, the canvas's size in pixels, the layers cached now (how
  // many, and the pixels' bytes as the renderer counts them, within its limit), and how many
  // layers were made in all and of them ahead of the frames that showed them.
  nlohmann::ordered_json redrawn() const;
  // Draws the stage at `scale` onto canvas number `canvas` (of the renderer's size for that
  // scale), as the headless runner's snapshot does; the game's own picture is untouched.
  void snapshot(int canvas, double scale);
  // The game asked to leave (the exit dialog's yes): the page cannot close itself, so it ends
  // on a still picture of the escape screen, with nothing above it and the music stopped.
  bool exited() { return services_.lifecycle().exitRequested(); }
  void showEndPicture();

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
  double artLoaded_ = 1, artTotal_ = 1;  // bytes, as the loading screen counts them

  void showLoading(double loaded, double total);
};

}  // namespace sb
