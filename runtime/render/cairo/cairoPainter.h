#pragma once
// The painter over a cairo image surface (ARGB32, premultiplied).
#include <cairo.h>

#include <memory>
#include <vector>

#include "runtime/render/painter.h"

namespace sb {

class CairoPainter final : public Painter {
 public:
  // Draws into `target` (an image surface; the painter holds a reference to it).
  explicit CairoPainter(cairo_surface_t* target);
  ~CairoPainter() override;
  CairoPainter(const CairoPainter&) = delete;
  CairoPainter& operator=(const CairoPainter&) = delete;

  void save() override;
  void restore() override;
  void setTransform(const Matrix& m) override;
  void transform(const Matrix& m) override;
  Matrix currentTransform() const override { return user_; }

  void beginPath() override;
  void moveTo(Point p) override;
  void lineTo(Point p) override;
  void cubicTo(Point c1, Point c2, Point end) override;
  void closePath() override;
  void fill(const Color& c) override;
  void fillGradient(const Gradient& g) override;
  void stroke(const Color& c, const StrokeStyle& style) override;

  TextMetrics measureText(const std::string& text, const Font& font) override;
  void fillText(const std::string& text, Point baseline, const Font& font, const Color& c) override;

  void clear(const Color& c) override;
  Rect targetArea() const override;

  void clipTo(const std::vector<PixelRect>& areas) override;
  void unclip() override;

  void beginGroup(const Rect& area) override;
  void endGroup(double alpha, const GlowStyle* glow) override;

  std::shared_ptr<Layer> createLayer(int width, int height) override;
  void drawLayer(const Layer& layer, const Matrix& m, double alpha) override;
  std::shared_ptr<Layer> copyTarget() override;

  // Groups still open (0 outside any group).
  size_t groupDepth() const { return targets_.size() - 1; }
  // False once cairo has failed on the device target (the painter should then be replaced).
  bool ok() const { return cairo_status(targets_.front().cr) == CAIRO_STATUS_SUCCESS; }

 private:
  bool fillConcentric(const Gradient& gradient);
  struct Target {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    int x0 = 0, y0 = 0, w = 0, h = 0;  // area in device pixels
  };
  cairo_t* cr() const { return targets_.back().cr; }
  void applyTransform();
  void useFont(const Font& font);
  cairo_font_face_t* face(bool bold);
  cairo_t* newContext(cairo_surface_t* surface);
  void addGlow(const Target& t, const GlowStyle& glow);

  std::vector<Target> targets_;  // the device target first, then open groups
  Matrix user_;
  bool degenerate_ = false;  // the transform is singular: drawing does nothing
  std::vector<Matrix> saved_;
  cairo_font_face_t* faces_[2] = {nullptr, nullptr};  // regular, bold
  cairo_font_options_t* fontOptions_ = nullptr;
  cairo_surface_t* measureSurface_ = nullptr;  // measuring text needs a context but no pixels
  cairo_t* measureCr_ = nullptr;
};

}  // namespace sb
