#pragma once
// The game's window: an SDL window whose whole area shows the stage image, stretched to fill
// it (x and y scaled independently), and the cursor over it.
#include <cairo.h>

#include <cstdint>
#include <string>

#include "platform/art/geometry.h"
#include "platform/render/stageView.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;

namespace sb {

// SDL with its video and event subsystems, for the life of the object; SDL_Quit at the end.
// Throws std::runtime_error when there is no display to open a window on.
class SdlVideo {
 public:
  SdlVideo();
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
};

class DesktopWindow {
 public:
  static constexpr int windowedWidth = 1096, windowedHeight = 658;

  // A resizable window titled `title`, in desktop full screen or at the windowed size.
  // Needs an SdlVideo; throws std::runtime_error naming what SDL could not make.
  DesktopWindow(const std::string& title, bool fullScreen);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* sdlWindow() const { return window_; }
  std::uint32_t id() const;
  // In window coordinates, as mouse events use them.
  void size(int& w, int& h) const;
  // In pixels, as drawn (larger than size() on high-density screens).
  void pixelSize(int& w, int& h) const;
  // The render scale for the window's current pixel size (see stageScaleFor).
  double stageScale() const;

  // False while minimised or hidden.
  bool visible() const;
  bool fullScreen() const;
  void setFullScreen(bool on);

  // Shows the image stretched over the whole window. With `upload` (or when the image size
  // changed since the last upload) the image's pixels are copied to the screen texture first;
  // without it the last uploaded image is shown again.
  void show(cairo_surface_t* image, bool upload);
  // The renderer lost its textures (a device reset); the next show uploads again.
  void textureLost();

  void setHandCursor(bool on);
  bool handCursor() const { return handShown_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int maxTextureSize_ = 0;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  bool handShown_ = false;
};

}  // namespace sb
