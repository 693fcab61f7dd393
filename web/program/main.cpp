// snowbound on a web page: the page's script fetches the art, settings and fonts, writes the
// files under /assets, registers its two canvases and starts this program; main() builds the
// game and the script then drives it through the functions below (animation frames, the
// window's size, pointer events, the back key, the page's visibility).
#include <emscripten.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/art/artLibrary.h"
#include "backends/web/canvasPainter.h"
#include "web/program/webGameServices.h"
#include "game/shell/settings.h"
#include "web/program/webGame.h"

namespace {

std::unique_ptr<sb::WebGame> game;
std::string answer;  // the text the last probe returned, kept until the next

// clang-format off
EM_JS(int, sbPlaceCanvases, (double x, double y, double w, double h, int pixelW, int pixelH), {
  let lost = false;
  for (const id of ['game', 'overlay']) {
    const c = document.getElementById(id);
    c.style.left = x + 'px';
    c.style.top = y + 'px';
    c.style.width = w + 'px';
    c.style.height = h + 'px';
    if (c.width !== pixelW || c.height !== pixelH) {
      c.width = pixelW;
      c.height = pixelH;
      lost = true;
    }
  }
  if (Module.onPlaced) Module.onPlaced(x, y, w, h);
  return lost;
});

EM_JS(void, sbHandCursor, (int hand), { document.body.style.cursor = hand ? 'pointer' : ""; });

EM_JS(void, sbEnded, (), { if (Module.onEnded) Module.onEnded(); });
// clang-format on

const char* keep(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

int main() {
  sb::GameOptions options;
  options.assetsDir = "/assets";
  options.rootSymbol = "Mainclass";
  options.log = sb::consoleWarnings();
  sb::WebLoopHooks hooks;
  hooks.setHandCursor = [](bool hand) { sbHandCursor(hand ? 1 : 0); };
  hooks.ended = [] {
    if (game && game->exited()) game->showEndPicture();
    sbEnded();
  };
  hooks.now = [] { return emscripten_get_now(); };
  try {
    int gameCanvas = sb::pageCanvas("game", true);
    int overlayCanvas = sb::pageCanvas("overlay", false);
    if (!gameCanvas || !overlayCanvas) throw std::runtime_error("the page has no game and overlay canvases");
    hooks.placeCanvases = [](const sb::Rect& area, int w, int h) {
      bool lost = sbPlaceCanvases(area.x, area.y, area.w, area.h, w, h) != 0;
      if (lost && game) game->canvasesResized(w, h);
      return lost;
    };
    game = std::make_unique<sb::WebGame>(options, gameCanvas, overlayCanvas, hooks);
  } catch (const sb::ArtError& e) {
    sb::consoleLine(2, std::string("snowbound: art error: ") + e.what());
    return 2;
  } catch (const sb::SettingsError& e) {
    sb::consoleLine(2, std::string("snowbound: settings error: ") + e.what());
    return 2;
  } catch (const std::exception& e) {
    sb::consoleLine(2, std::string("snowbound: ") + e.what());
    return 1;
  }
  return 0;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int sbRunning() { return game ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void sbArtExpected(double loadedBytes, double totalBytes) {
  if (game) game->expectArt(loadedBytes, totalBytes);
}

// The page wrote another art file under /assets.
EMSCRIPTEN_KEEPALIVE int sbArtArrived(const char* path, double bytes) {
  return game && path && game->addArt(path, bytes) ? 1 : 0;
}

// Answers how many ms from now the next frame is wanted: 0 the next animation frame, more to
// sleep until a timer, -1 not until an input.
EMSCRIPTEN_KEEPALIVE double sbFrame(double nowMs) { return game ? game->loop().frame(nowMs) : -1; }

// A pause between frames: draws ahead for at most `budgetMs`; 1 while more remains.
EMSCRIPTEN_KEEPALIVE int sbDrawAhead(double budgetMs) { return game && game->loop().drawAhead(budgetMs) ? 1 : 0; }

// After an input: when the next frame is wanted, as sbFrame answers it.
EMSCRIPTEN_KEEPALIVE double sbNextFrameIn() { return game ? game->loop().nextFrameIn() : -1; }

EMSCRIPTEN_KEEPALIVE void sbResize(double cssW, double cssH, double pixelRatio, int maxCanvasSide) {
  if (game) game->loop().resize(cssW, cssH, pixelRatio, maxCanvasSide);
}

// phase: 0 down, 1 move, 2 up, 3 cancel; finger: 1 for a touch (no cursor, no hover)
EMSCRIPTEN_KEEPALIVE void sbPointer(int phase, int pointer, double x, double y, int finger) {
  if (!game || phase < 0 || phase > 3) return;
  game->loop().pointer(static_cast<sb::PointerPhase>(phase), pointer, x, y, finger != 0);
}

EMSCRIPTEN_KEEPALIVE int sbBack() { return game && game->loop().backKey() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void sbVisibility(int visible) {
  if (game) game->loop().visibility(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void sbClosing() {
  if (game) game->loop().pageClosing();
}

EMSCRIPTEN_KEEPALIVE void sbRepaint() {
  if (game) game->loop().repaint();
}

EMSCRIPTEN_KEEPALIVE double sbFramesDrawn() { return game ? static_cast<double>(game->loop().framesDrawn()) : 0; }

EMSCRIPTEN_KEEPALIVE const char* sbRedrawn() { return keep(game ? game->redrawn().dump() : "null"); }

EMSCRIPTEN_KEEPALIVE const char* sbState() { return keep(game ? game->state().dump() : "null"); }

EMSCRIPTEN_KEEPALIVE const char* sbLocate(const char* target) {
  return keep(game ? game->locate(target ? target : "").dump() : R"({"ok":false,"error":"no game"})");
}

// The stage drawn at `scale` on a new offscreen canvas of the table, whose number is returned
// (0 for none); the page reads it and gives it back with sbRelease.
EMSCRIPTEN_KEEPALIVE int sbSnapshot(double scale) {
  if (!game || !(scale > 0) || scale > sb::SceneRenderer::maxScale) return 0;
  sb::SceneRenderer sizing(scale);
  int canvas = sb::offscreenCanvas(sizing.width(), sizing.height());
  game->snapshot(canvas, scale);
  return canvas;
}

EMSCRIPTEN_KEEPALIVE void sbRelease(int canvas) { sb::releaseCanvas(canvas); }

}  // extern "C"
