/*
 * Opens a window through SDL and puts cairo images in it, stretched to fill it. The DesktopWindow
 * constructor settles on one of two ways to present: an SDL renderer with a streaming texture, or
 * the window's own surface, written by the processor. From then on a non-null renderer_ picks the
 * first way in show and pixelSize. Both ways hold on to the last picture, so show copies only the
 * changed areas, or the whole image when the texture or surface is new or a size differs. An
 * SdlVideo has to exist before a window is made and must outlive it.
 */
#include "backends/desktop/desktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "backends/desktop/pixelCopy.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {

// Copies SDL's error text into the exception at once, so cleanup calls made afterwards cannot
// change the message.
std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// The GL renderer string of the current context, or empty.
std::string currentGlRenderer() {
  using GetString = const unsigned char* (*)(unsigned int);
  // Looked up at run time, so the program needs no link to a GL library. The answer describes the
  // context current on this thread, so a GL renderer must exist by the time this is called.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString) return {};
  constexpr unsigned int glRenderer = 0x1F01;
  const unsigned char* s = getString(glRenderer);
  return s ? reinterpret_cast<const char*>(s) : std::string();
}

// Whether a window surface holds pixels laid out as cairo's ARGB32 words.
bool likeCairo(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  return f->BytesPerPixel == 4 && f->Rmask == 0xff0000 && f->Gmask == 0xff00 && f->Bmask == 0xff;
}

}  // namespace

SdlVideo::SdlVideo() {
  // On Android the back button arrives as SDLK_AC_BACK for the game to answer, instead of
  // closing the app behind its back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A constructor that throws gets no destructor call, so the failure branch quits SDL itself,
  // after the error text has been taken.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    auto error = sdlError("cannot open a window");
    SDL_Quit();
    throw error;
  }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

DesktopWindow::DesktopWindow(const std::string& title, bool fullScreen)
    : DesktopWindow(title, fullScreen, choosePresentation()) {}

// Throws when no window can be made or nothing can draw in it. The destructor does not run then,
// so the window is destroyed by hand before the second throw. Missing cursors are no error; they
// stay null and are checked for at each use.
DesktopWindow::DesktopWindow(const std::string& title, bool fullScreen, PresentationChoice choice) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth,
                             windowedHeight, flags);
  if (!window_) throw sdlError("cannot open a window");
  if (choice.how == Presentation::Renderer) openRenderer(choice);
  // Reached when the choice was the surface, and also when openRenderer gave up and left renderer_
  // null. The hint has to be set before the first SDL_GetWindowSurface, which could otherwise set
  // up a renderer of its own behind the surface.
  if (!renderer_) {
    // The window's own surface, with no renderer behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(window_)) {
      presentation_ = Presentation::Surface;
      presentationName_ = "window surface";
    } else {
      // A system without window surfaces: SDL's own software renderer is the last way.
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      if (!renderer_) {
        auto error = sdlError("cannot draw in the window");
        SDL_DestroyWindow(window_);
        throw error;
      }
      presentation_ = Presentation::Renderer;
      presentationName_ = "software";
    }
  }
  // Covers a renderer from either path above. The smaller of the two limits is kept, so one number
  // holds for width and height alike; stageScale passes it on.
  if (renderer_) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
      maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
      presentationName_ = info.name ? info.name : "renderer";
    }
  }
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (arrow_) SDL_SetCursor(arrow_);
}

// Leaves renderer_ null when no suitable renderer is found, which sends the constructor on to the
// window surface.
void DesktopWindow::openRenderer(const PresentationChoice& choice) {
  if (!choice.renderDriver.empty()) {
    // The environment named a driver, and SDL reads it: take what it makes, as it is.
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_) presentation_ = Presentation::Renderer;
    return;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) return;
  SDL_RendererInfo info;
  // A prefix test: "opengl" and "opengles2" both match, "direct3d" does not. Only for a match does
  // a GL context exist to be asked for its renderer string.
  bool gl = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::string(info.name).rfind("opengl", 0) == 0;
  if (gl && softwareRasteriser(currentGlRenderer())) {
    // A GL driver that draws on the processor: the window surface does the same work for less.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return;
  }
  presentation_ = Presentation::Renderer;
}

// The texture belongs to the renderer and the renderer to the window, so they go in that order. A
// window surface is freed by SDL along with its window.
DesktopWindow::~DesktopWindow() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
}

std::uint32_t DesktopWindow::id() const { return SDL_GetWindowID(window_); }

void DesktopWindow::size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

// Real pixels, which outnumber the units of size() on a high-density display. If the renderer
// cannot tell its output size, the window size stands in.
void DesktopWindow::pixelSize(int& w, int& h) const {
  if (renderer_) {
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) size(w, h);
    return;
  }
  SDL_GetWindowSizeInPixels(window_, &w, &h);
}

double DesktopWindow::stageScale() const {
  int w = 0, h = 0;
  pixelSize(w, h);
  return stageScaleFor(w, h, maxTextureSize_);
}

bool DesktopWindow::visible() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

// The desktop full screen flag is made of several bits, one shared with exclusive full screen, so
// all of them are compared; a plain non-zero test would accept either mode.
bool DesktopWindow::fullScreen() const {
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

// With texture_ null, the next showOnTexture makes a new one and uploads the whole image, whatever
// areas it is given.
void DesktopWindow::textureLost() {
  // After a device reset the old texture is gone with the device; only the handle is left.
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  textureW_ = textureH_ = 0;
}

void DesktopWindow::showAll(cairo_surface_t* image) {
  if (!image) return;
  show(image, {PixelRect{0, 0, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image)}});
}

// An empty list of areas means the picture is unchanged and is presented again. The flush comes
// first because both ways read the pixel memory directly, and cairo may still hold drawing back
// from it.
void DesktopWindow::show(cairo_surface_t* image, const std::vector<PixelRect>& changed) {
  if (!image) return;
  cairo_surface_flush(image);
  if (renderer_) showOnTexture(image, changed);
  else showOnSurface(image, changed);
}

void DesktopWindow::showOnTexture(cairo_surface_t* image, const std::vector<PixelRect>& changed) {
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  bool all = false;
  if (!texture_ || w != textureW_ || h != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888. The image is
    // opaque, so no blending is needed.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    // With the sizes zeroed and texture_ null, the next call tries again; nothing is presented
    // this time.
    if (!texture_) {
      textureW_ = textureH_ = 0;
      return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureW_ = w;
    textureH_ = h;
    all = true;
  }
  const unsigned char* data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  const PixelRect whole{0, 0, w, h};
  if (all) {
    SDL_UpdateTexture(texture_, nullptr, data, stride);
    pixelsCopied_ += whole.area();
  } else {
    for (const PixelRect& wanted : changed) {
      // Clipped to the image, so the pointer below never leaves its pixels.
      PixelRect a = wanted.intersected(whole);
      if (a.empty()) continue;
      SDL_Rect r{a.x, a.y, a.w, a.h};
      // Start of the area's first pixel, four bytes each: with a stride of 4096, an area at x 10,
      // y 2 starts at 2 * 4096 + 10 * 4 = 8232. The stride stays that of the whole image, so SDL
      // skips the rest of each row.
      SDL_UpdateTexture(texture_, &r, data + std::ptrdiff_t(a.y) * stride + std::ptrdiff_t(a.x) * 4, stride);
      pixelsCopied_ += a.area();
    }
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void DesktopWindow::showOnSurface(cairo_surface_t* image, const std::vector<PixelRect>& changed) {
  SDL_Surface* s = SDL_GetWindowSurface(window_);
  if (!s) return;
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  // SDL may replace the surface when the window is resized, so it is fetched on every call and
  // compared with the last. A new surface or a changed size means the old pixels cannot be built
  // upon, and the list of areas is ignored.
  bool all = s != surface_ || s->w != surfaceW_ || s->h != surfaceH_ || w != imageW_ || h != imageH_;
  surface_ = s;
  surfaceW_ = s->w;
  surfaceH_ = s->h;
  imageW_ = w;
  imageH_ = h;
  if (!all && changed.empty()) {
    SDL_UpdateWindowSurface(window_);  // shown again as it was
    return;
  }
  const PixelRect whole{0, 0, w, h};
  if (!likeCairo(s)) {
    // Another pixel layout: SDL converts (and stretches) the whole image.
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(image), w, h, 32,
                                                           cairo_image_surface_get_stride(image), SDL_PIXELFORMAT_ARGB8888);
    if (!from) return;
    // A surface with alpha blends by default; this makes the blit overwrite what was there.
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitScaled(from, nullptr, s, nullptr);
    SDL_FreeSurface(from);
    pixelsCopied_ += std::uint64_t(s->w) * std::uint64_t(s->h);
    SDL_UpdateWindowSurface(window_);
    return;
  }
  // The lock comes before s->pixels is read, since the pointer may only be valid while locked, and
  // is released before the window is updated.
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  PixelImage source{cairo_image_surface_get_data(image), w, h, cairo_image_surface_get_stride(image)};
  PixelImage target{static_cast<std::uint8_t*>(s->pixels), s->w, s->h, s->pitch};
  windowRects_.clear();
  // Clips an area to the image, maps it to window pixels and notes the result for the update
  // below. pixelsCopied_ therefore counts window pixels here, but image pixels in showOnTexture.
  auto copy = [&](const PixelRect& area) {
    PixelRect t = stretchedArea(area.intersected(whole), w, h, s->w, s->h);
    if (t.empty()) return;
    copyStretched(source, target, t);
    windowRects_.push_back(t);
    pixelsCopied_ += t.area();
  };
  if (all) copy(whole);
  else
    for (const PixelRect& a : changed) copy(a);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  // Each area was clipped away to nothing, so the window already shows the right picture.
  if (windowRects_.empty()) return;
  std::vector<SDL_Rect> rects;
  rects.reserve(windowRects_.size());
  for (const PixelRect& r : windowRects_) rects.push_back({r.x, r.y, r.w, r.h});
  SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// Does nothing when the state is unchanged, so it can be called on every pointer move. If the
// system has no such cursor, the present one stays.
void DesktopWindow::setHandCursor(bool on) {
  if (on == handShown_) return;
  handShown_ = on;
  SDL_Cursor* c = on ? hand_ : arrow_;
  if (c) SDL_SetCursor(c);
}

}  // namespace sb
