#pragma once
// How the window puts the stage image on the screen, and how that is chosen.
//
//   Surface   the window's own surface: the changed areas of the image are copied into it
//             (stretched on the processor when the window's size differs) and only those
//             areas are sent to the screen. No graphics driver is loaded at all.
//   Renderer  an SDL renderer with a streaming texture: the changed areas are uploaded and
//             the graphics card stretches the texture over the window.
//
// A renderer is worth its memory and its driver's start-up only when a graphics card does the
// work; a driver that rasterises on the processor (Mesa's llvmpipe, the usual choice of a
// machine without a graphics card) costs more processor time and three times the memory of
// the window surface for the same picture. So:
//   1. SDL_RENDER_DRIVER set in the environment: the player (or a test) chose; a renderer of
//      that driver.
//   2. A graphics device the system can drive (on Linux a DRM or NVIDIA device node; other
//      systems are taken to have one): an accelerated renderer, given up for the window
//      surface when its GL reports a software rasteriser.
//   3. Otherwise the window surface.
#include <string>

namespace sb {

enum class Presentation { Surface, Renderer };

struct PresentationChoice {
  Presentation how = Presentation::Surface;
  std::string renderDriver;  // Renderer: the driver the environment names; empty for SDL's pick
};

// The first choice, before any window exists (rules 1 to 3 above; rule 2's GL check comes
// once the renderer exists).
PresentationChoice choosePresentation();

// Whether a GL renderer string names a rasteriser that runs on the processor.
bool softwareRasteriser(const std::string& glRenderer);

}  // namespace sb
