/*
 * Opens SDL's video and a resizable window, and puts a cairo image on it through a single
 * streaming texture. An SdlVideo has to exist before a DesktopWindow and outlive it, since its
 * destructor shuts SDL down. The loop asks stageScale() how large to render, then calls show(),
 * which copies the pixels to the texture when needed and stretches it over the whole window.
 */
#include "platform/desktop/desktopWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/stage.h"

namespace sb {

namespace {
std::runtime_error sdlError(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }
}  // namespace

SdlVideo::SdlVideo() {
  // On Android the back button arrives as SDLK_AC_BACK for the game to answer, instead of
  // closing the app behind its back.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    // The message is taken before SDL_Quit, which could disturb SDL's error text. A constructor
    // that throws gets no destructor call, so the shutdown is done here.
    auto error = sdlError("cannot open a window");
    SDL_Quit();
    throw error;
  }
}

SdlVideo::~SdlVideo() { SDL_Quit(); }

DesktopWindow::DesktopWindow(const std::string& title, bool fullScreen) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowedWidth,
                             windowedHeight, flags);
  if (!window_) throw sdlError("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  // When no default renderer can be made, drawing falls back to the processor.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    auto error = sdlError("cannot draw in the window");
    // The destructor won't run for a half-built window, so it is released by hand.
    SDL_DestroyWindow(window_);
    throw error;
  }
  SDL_RendererInfo info;
  // The smaller side limits both directions: a 16384 by 8192 maximum counts as 8192. If the query
  // fails, the limit keeps its earlier value.
  if (SDL_GetRendererInfo(renderer_, &info) == 0)
    maxTextureSize_ = std::min(info.max_texture_width, info.max_texture_height);
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  if (arrow_) SDL_SetCursor(arrow_);
}

DesktopWindow::~DesktopWindow() {
  // Released from the inside out: the texture belongs to the renderer, and the renderer to the
  // window.
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
}

std::uint32_t DesktopWindow::id() const { return SDL_GetWindowID(window_); }

void DesktopWindow::size(int& w, int& h) const { SDL_GetWindowSize(window_, &w, &h); }

void DesktopWindow::pixelSize(int& w, int& h) const {
  // On a high-density screen this exceeds the window size: 800 by 600 at double density is 1600 by
  // 1200 pixels.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) size(w, h);
}

double DesktopWindow::stageScale() const {
  int w = 0, h = 0;
  pixelSize(w, h);
  return stageScaleFor(w, h, maxTextureSize_);
}

bool DesktopWindow::visible() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

bool DesktopWindow::fullScreen() const {
  // The constant has more than one bit, so all of them must match; a non-zero test would also
  // accept plain full screen.
  return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void DesktopWindow::setFullScreen(bool on) { SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0); }

void DesktopWindow::textureLost() {
  // After a device reset the old texture is gone with the device; only the handle is left.
  if (texture_) SDL_DestroyTexture(texture_);
  // With no texture, the next show() makes one and uploads the image even if not asked to.
  texture_ = nullptr;
  textureW_ = textureH_ = 0;
}

void DesktopWindow::show(cairo_surface_t* image, bool upload) {
  if (!image) return;
  int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  if (!texture_ || w != textureW_ || h != textureH_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // Cairo's ARGB32 is a native-endian 32-bit word, which is SDL's ARGB8888. The image is
    // opaque, so no blending is needed.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) {
      // Nothing is shown this time; the next call tries again.
      textureW_ = textureH_ = 0;
      return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureW_ = w;
    textureH_ = h;
    // A new texture has no defined contents, so it must be filled whatever the caller asked.
    upload = true;
  }
  if (upload) {
    // Cairo must finish pending drawing before its memory is read. The stride is passed because
    // rows may be padded beyond w * 4 bytes.
    cairo_surface_flush(image);
    SDL_UpdateTexture(texture_, nullptr, cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image));
  }
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void DesktopWindow::setHandCursor(bool on) {
  // The loop calls this on every mouse move, so an unchanged state returns early.
  if (on == handShown_) return;
  handShown_ = on;
  SDL_Cursor* c = on ? hand_ : arrow_;
  if (c) SDL_SetCursor(c);
}

}  // namespace sb
