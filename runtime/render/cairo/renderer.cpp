/*
 * Keeps one cairo image between frames and has the scene renderer draw the stage into it through a
 * painter bound to that image. Rendering and keeping a picture first make sure that image and
 * painter are usable; whenever either is made anew the scene is invalidated, so it does not build
 * on pixels that are gone. The result can be read by pixel or streamed out as PNG.
 */
#include "runtime/render/cairo/renderer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "runtime/display/stage.h"
#include "runtime/render/cairo/cairoPainter.h"
#include "runtime/services/quote.h"
#include "runtime/services/regularFile.h"

namespace sb {

Renderer::Renderer(double scale) : scene_(scale) {}

Renderer::~Renderer() {
  // The painter draws into the image, so it goes first, while the image is still held here.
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
    // On failure cairo returns an error surface, not null. Dropping it and clearing the pointer
    // keeps "no image" the single failed state, and the next call tries again.
    cairo_surface_destroy(image_);
    image_ = nullptr;
    throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " render image");
  }
  // A new image holds none of the last frame's pixels.
  scene_.invalidate();
}

bool Renderer::render(Stage& stage) {
  ensureImage();
  // The painter is missing after a size change or an exception, and a cairo context that has
  // failed stays failed, so both cases need a new one.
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
  // Pixels are read straight from the image's memory, which is only sure to be up to date after a
  // flush.
  if (drawn) cairo_surface_flush(image_);
  return drawn;
}

bool Renderer::drawAhead(Stage& stage, double budgetMs) {
  if (!painter_ || !painter_->ok()) return false;
  return scene_.drawAhead(stage, *painter_, budgetMs);
}

void Renderer::keepPicture(Stage& stage) {
  // Checked before ensureImage(), which would otherwise create a blank image to fade from.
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
  // The callback holds this renderer and the stage by reference, so both must outlive its last
  // call.
  stage.keepPicture = [this, &stage] { keepPicture(stage); };
}

std::uint32_t Renderer::pixel(int x, int y) const {
  cairo_surface_t* s = image_;
  if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) return 0;
  // The stride is in bytes: with a stride of 4384, pixel (3, 2) starts at byte 2 * 4384 + 3 * 4 =
  // 8780.
  const unsigned char* row = cairo_image_surface_get_data(s) + static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

namespace {

// Where cairo's PNG writer puts its bytes: an open file, until a write fails.
struct PngFile {
  int fd;
  bool failed = false;
};

cairo_status_t writeToFile(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<PngFile*>(closure);
  // write() may take only part of the data, so the loop goes on from where it stopped.
  while (length > 0) {
    ssize_t n = ::write(file->fd, data, length);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      file->failed = true;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= static_cast<unsigned int>(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool Renderer::writePng(const std::string& path) {
  const std::string named = quoteInput(path);
  if (!image_) {
    error_ = "cannot write PNG " + named + ": nothing has been rendered yet";
    return false;
  }
  // Only into a new or a regular file: a named pipe would hold the writer until someone reads
  // it, and a device or a terminal is no place for a picture.
  std::string why;
  PngFile file{openRegularFileForWriting(path, why)};
  if (file.fd < 0) {
    error_ = "cannot write PNG: " + named + " " + why;
    return false;
  }
  cairo_status_t st = cairo_surface_write_to_png_stream(image_, writeToFile, &file);
  // Closed whether or not the writing worked; close() can itself report a failed write, so its
  // result counts too.
  bool closed = ::close(file.fd) == 0;
  if (st != CAIRO_STATUS_SUCCESS || !closed) {
    error_ = "cannot write PNG " + named + ": " + (file.failed || !closed ? std::string(std::strerror(errno)) : cairo_status_to_string(st));
    return false;
  }
  error_.clear();
  return true;
}

}  // namespace sb
