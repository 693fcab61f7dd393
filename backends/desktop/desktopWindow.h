#pragma once
// The game's window: an SDL window whose whole area shows the stage image, stretched to fill
// it (x and y scaled independently), and the cursor over it. The image reaches the screen
// through the window's own surface or an SDL renderer (presentation.h says which and why);
// either way only the areas that changed are copied and sent.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/art/geometry.h"
#include "backends/desktop/presentation.h"
#include "runtime/render/pixelRects.h"
#include "runtime/render/stageView.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
struct SDL_Surface;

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

  // A resizable window titled `title`, in desktop full screen or at the windowed size, shown
  // through the presentation choosePresentation() picks. Needs an SdlVideo; throws
  // std::runtime_error naming what SDL could not make.
  DesktopWindow(const std::string& title, bool fullScreen);
  // The same with the presentation given (tests, benchmarks).
  DesktopWindow(const std::string& title, bool fullScreen, PresentationChoice choice);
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

  Presentation presentation() const { return presentation_; }
  // What shows the image: "window surface", or the SDL renderer's driver name.
  const std::string& presentationName() const { return presentationName_; }

  // False while minimised or hidden.
  bool visible() const;
  bool fullScreen() const;
  void setFullScreen(bool on);

  // Shows the image stretched over the whole window. `changed` are the areas of the image (in
  // its pixels) that differ from the image last shown; only they are copied to the screen's
  // copy of it. With none, the window is shown again as it was (after an expose). A new image
  // size, a resized window or a lost texture copy everything.
  void show(cairo_surface_t* image, const std::vector<PixelRect>& changed);
  // The same with the whole image changed.
  void showAll(cairo_surface_t* image);
  // The renderer lost its textures (a device reset); the next show uploads again.
  void textureLost();
  // Pixels copied to the screen's copy of the image so far (for measurements).
  std::uint64_t pixelsCopied() const { return pixelsCopied_; }

  void setHandCursor(bool on);
  bool handCursor() const { return handShown_; }

 private:
  void openRenderer(const PresentationChoice& choice);
  void showOnSurface(cairo_surface_t* image, const std::vector<PixelRect>& changed);
  void showOnTexture(cairo_surface_t* image, const std::vector<PixelRect>& changed);

  SDL_Window* window_ = nullptr;
  Presentation presentation_ = Presentation::Surface;
  std::string presentationName_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int textureW_ = 0, textureH_ = 0;
  int maxTextureSize_ = 0;
  // The window surface last written, and the image size it was written from: anything else
  // next time means a full copy.
  SDL_Surface* surface_ = nullptr;
  int surfaceW_ = 0, surfaceH_ = 0, imageW_ = 0, imageH_ = 0;
  std::vector<PixelRect> windowRects_;  // reused for each update
  std::uint64_t pixelsCopied_ = 0;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  bool handShown_ = false;
};

}  // namespace sb
