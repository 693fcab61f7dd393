#include "runtime/render/cairo/renderer.h"

#include <stdexcept>

#include "runtime/display/stage.h"
#include "runtime/render/cairo/cairoPainter.h"

namespace sb {

Renderer::Renderer(double scale) : scene_(scale) {}

Renderer::~Renderer() {
  painter_.reset();
  if (image_) cairo_surface_destroy(image_);
}

void Renderer::ensureImage() {
  int w = width(), h = height();
  if (image_ && cairo_image_surface_get_width(image_) == w && cairo_image_surface_get_height(image_) == h) return;
  painter_.reset();
  if (image_) cairo_surface_destroy(image_);
  image_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(image_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image_);
    image_ = nullptr;
    throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " render image");
  }
  // A new image holds none of the last frame's pixels.
  scene_.invalidate();
}

bool Renderer::render(Stage& stage) {
  ensureImage();
  if (!painter_ || !painter_->ok()) {
    painter_ = std::make_unique<CairoPainter>(image_);
    scene_.invalidate();
  }
  bool drawn = false;
  try {
    drawn = scene_.render(stage, *painter_);
  } catch (...) {
    painter_.reset();  // a group may still be open
    throw;
  }
  if (drawn) cairo_surface_flush(image_);
  return drawn;
}

void Renderer::keepPicture(Stage& stage) {
  if (!image_) return;
  ensureImage();
  if (!painter_ || !painter_->ok()) {
    painter_ = std::make_unique<CairoPainter>(image_);
    scene_.invalidate();
  }
  try {
    scene_.keepPicture(stage, *painter_);
  } catch (...) {
    painter_.reset();
    throw;
  }
  cairo_surface_flush(image_);
}

void Renderer::keepPicturesOf(Stage& stage) {
  stage.keepPicture = [this, &stage] { keepPicture(stage); };
}

std::uint32_t Renderer::pixel(int x, int y) const {
  cairo_surface_t* s = image_;
  if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return 0;
  const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

bool Renderer::writePng(const std::string& path) {
  if (!image_) {
    error_ = "cannot write PNG '" + path + "': nothing has been rendered yet";
    return false;
  }
  cairo_status_t st = cairo_surface_write_to_png(image_, path.c_str());
  if (st != CAIRO_STATUS_SUCCESS) {
    error_ = "cannot write PNG '" + path + "': " + cairo_status_to_string(st);
    return false;
  }
  error_.clear();
  return true;
}

}  // namespace sb
