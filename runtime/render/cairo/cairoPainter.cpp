#include "runtime/render/cairo/cairoPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "runtime/render/blur.h"
#include "runtime/render/paintLimits.h"
#include "runtime/services/utf8.h"

namespace sb {

namespace {

constexpr const char* fontFamily = "DejaVu Sans";

cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

using namespace paintLimits;

class CairoLayer final : public Layer {
 public:
  CairoLayer(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " layer");
    }
    pattern_ = cairo_pattern_create_for_surface(surface_);
    cairo_pattern_set_extend(pattern_, CAIRO_EXTEND_NONE);
  }
  ~CairoLayer() override {
    painter_.reset();
    cairo_pattern_destroy(pattern_);
    cairo_surface_destroy(surface_);
  }
  int width() const override { return w_; }
  int height() const override { return h_; }
  Painter& painter() override {
    if (!painter_) painter_ = std::make_unique<CairoPainter>(surface_);
    return *painter_;
  }
  void finish() override {
    painter_.reset();
    cairo_surface_flush(surface_);
  }
  cairo_pattern_t* pattern() const { return pattern_; }
  cairo_surface_t* surface() const { return surface_; }
  bool opaque(const PixelRect& wanted) const override {
    PixelRect a = wanted.intersected({0, 0, w_, h_});
    if (a.empty() || !(a == wanted)) return false;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = a.y; y < a.bottom(); ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      for (int x = a.x; x < a.right(); ++x)
        if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
  }

 private:
  int w_, h_;
  cairo_surface_t* surface_ = nullptr;
  cairo_pattern_t* pattern_ = nullptr;
  std::unique_ptr<CairoPainter> painter_;
};

}  // namespace

CairoPainter::CairoPainter(cairo_surface_t* target) {
  if (!target || cairo_surface_status(target) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
    throw std::invalid_argument("CairoPainter needs a valid image surface");
  fontOptions_ = cairo_font_options_create();
  // Unhinted metrics keep text the same width at every device scale.
  cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_OFF);
  Target t;
  t.surface = cairo_surface_reference(target);
  t.cr = newContext(target);
  t.w = cairo_image_surface_get_width(target);
  t.h = cairo_image_surface_get_height(target);
  targets_.push_back(t);
}

CairoPainter::~CairoPainter() {
  for (auto& t : targets_) {
    cairo_destroy(t.cr);
    cairo_surface_destroy(t.surface);
  }
  if (measureCr_) cairo_destroy(measureCr_);
  if (measureSurface_) cairo_surface_destroy(measureSurface_);
  for (auto* f : faces_)
    if (f) cairo_font_face_destroy(f);
  cairo_font_options_destroy(fontOptions_);
}

cairo_t* CairoPainter::newContext(cairo_surface_t* surface) {
  cairo_t* c = cairo_create(surface);
  cairo_set_font_options(c, fontOptions_);
  return c;
}

void CairoPainter::applyTransform() {
  const Target& t = targets_.back();
  Matrix m = Matrix{1, 0, 0, 1, -static_cast<double>(t.x0), -static_cast<double>(t.y0)} * user_;
  degenerate_ = !usable(m);
  if (degenerate_) return;
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(t.cr, &cm);
}

void CairoPainter::save() { saved_.push_back(user_); }

void CairoPainter::restore() {
  if (saved_.empty()) return;
  user_ = saved_.back();
  saved_.pop_back();
  applyTransform();
}

void CairoPainter::setTransform(const Matrix& m) {
  user_ = m;
  applyTransform();
}

void CairoPainter::transform(const Matrix& m) {
  user_ = user_ * m;
  applyTransform();
}

void CairoPainter::beginPath() { cairo_new_path(cr()); }

void CairoPainter::moveTo(Point p) {
  if (!degenerate_) cairo_move_to(cr(), p.x, p.y);
}

void CairoPainter::lineTo(Point p) {
  if (!degenerate_) cairo_line_to(cr(), p.x, p.y);
}

void CairoPainter::cubicTo(Point c1, Point c2, Point e) {
  if (!degenerate_) cairo_curve_to(cr(), c1.x, c1.y, c2.x, c2.y, e.x, e.y);
}

void CairoPainter::closePath() {
  if (!degenerate_) cairo_close_path(cr());
}

void CairoPainter::fill(const Color& c) {
  if (degenerate_ || !(c.a > 0)) return;
  cairo_t* g = cr();
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_set_fill_rule(g, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(g);
}

namespace {

// The colours of a gradient at `size` evenly spaced offsets from 0 to 1, premultiplied, as
// pixman works them out: each channel interpolated between the stops around the offset, then
// multiplied by the interpolated alpha; the end colours beyond the first and last stop.
std::vector<std::uint32_t> gradientRamp(const std::vector<GradientStop>& stops, int size) {
  std::vector<std::uint32_t> ramp(static_cast<size_t>(size));
  size_t right = 0;
  for (int i = 0; i < size; ++i) {
    const double t = static_cast<double>(i) / (size - 1);
    while (right < stops.size() && std::clamp(stops[right].offset, 0.0, 1.0) <= t) ++right;
    const GradientStop& a = stops[right == 0 ? 0 : right - 1];
    const GradientStop& b = stops[right == stops.size() ? stops.size() - 1 : right];
    const double ta = std::clamp(a.offset, 0.0, 1.0), tb = std::clamp(b.offset, 0.0, 1.0);
    const double k = tb > ta ? std::clamp((t - ta) / (tb - ta), 0.0, 1.0) : 0.0;
    auto mix = [k](double x, double y) { return std::clamp(x + (y - x) * k, 0.0, 1.0); };
    const double alpha = 255 * mix(a.color.a, b.color.a);
    auto channel = [alpha](double v) { return static_cast<std::uint32_t>(alpha * v + 0.5); };
    ramp[static_cast<size_t>(i)] = static_cast<std::uint32_t>(alpha + 0.5) << 24 |
                                   channel(mix(a.color.r, b.color.r)) << 16 |
                                   channel(mix(a.color.g, b.color.g)) << 8 | channel(mix(a.color.b, b.color.b));
  }
  return ramp;
}

// The largest area, in device pixels, that a radial gradient is worked out for here; beyond it
// cairo's own gradient is used.
constexpr double largestRampArea = 4096.0 * 4096.0;
constexpr int rampSize = 1024;

// For `count` pixels from (x, y), `step` apart: the distance from the centre, in steps of the
// ramp, plus a half for rounding down to the nearest entry. Without branches, so that the
// compiler works several pixels at once.
void rampDistances(float* __restrict out, int count, float x, float y, float stepX, float stepY) {
  for (int i = 0; i < count; ++i) {
    const float px = x + stepX * static_cast<float>(i), py = y + stepY * static_cast<float>(i);
    out[i] = std::sqrt(px * px + py * py) + 0.5f;
  }
}

}  // namespace

// A radial gradient whose focus is its centre, worked out pixel by pixel into an image of the
// area the path covers and filled from it. pixman's radial gradients solve the general case of
// two circles at every pixel, which made them most of the cost of drawing the rooms' soft light
// and shadows; the concentric case is a distance and a look-up. False when this gradient or
// area is not one for it (cairo's gradient is used then).
bool CairoPainter::fillConcentric(const Gradient& gr) {
  if (gr.kind != Gradient::Radial || gr.focus.x != gr.center.x || gr.focus.y != gr.center.y) return false;
  if (!(gr.radius > 0) || !std::isfinite(gr.radius) || !std::isfinite(gr.center.x) || !std::isfinite(gr.center.y))
    return false;
  cairo_t* g = cr();
  cairo_matrix_t ctm;
  cairo_get_matrix(g, &ctm);
  cairo_matrix_t toUser = ctm;
  if (cairo_matrix_invert(&toUser) != CAIRO_STATUS_SUCCESS) return false;
  cairo_save(g);
  cairo_identity_matrix(g);
  double px1, py1, px2, py2, cx1, cy1, cx2, cy2;
  cairo_fill_extents(g, &px1, &py1, &px2, &py2);
  cairo_clip_extents(g, &cx1, &cy1, &cx2, &cy2);
  double x1 = std::max(px1, cx1), y1 = std::max(py1, cy1), x2 = std::min(px2, cx2), y2 = std::min(py2, cy2);
  if (!(gr.stops.back().color.a > 0)) {
    // Transparent beyond the circle: only the circle's bounds on the device are worked out
    // (the path beyond the image is filled with nothing, as the image's outside is clear).
    double ex = std::hypot(ctm.xx, ctm.xy) * gr.radius, ey = std::hypot(ctm.yx, ctm.yy) * gr.radius;
    double ccx = ctm.xx * gr.center.x + ctm.xy * gr.center.y + ctm.x0;
    double ccy = ctm.yx * gr.center.x + ctm.yy * gr.center.y + ctm.y0;
    x1 = std::max(x1, ccx - ex), x2 = std::min(x2, ccx + ex), y1 = std::max(y1, ccy - ey), y2 = std::min(y2, ccy + ey);
  }
  x1 = std::floor(x1), y1 = std::floor(y1), x2 = std::ceil(x2), y2 = std::ceil(y2);
  if (!(x2 > x1 && y2 > y1)) {
    cairo_restore(g);
    return true;  // nothing of the path is inside the target
  }
  if (!((x2 - x1) * (y2 - y1) <= largestRampArea)) {
    cairo_restore(g);
    return false;
  }
  const int w = static_cast<int>(x2 - x1), h = static_cast<int>(y2 - y1);
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    cairo_restore(g);
    return false;
  }
  cairo_surface_flush(image);
  const std::vector<std::uint32_t> ramp = gradientRamp(gr.stops, rampSize);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  const float scale = static_cast<float>((rampSize - 1) / gr.radius);
  const float last = rampSize - 1;  // the outermost entry, and every pixel beyond it
  std::vector<float> distance(static_cast<size_t>(w));
  for (int j = 0; j < h; ++j) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(j) * static_cast<size_t>(stride));
    // The centre of the row's first pixel in the gradient's own coordinates (in steps of the
    // ramp), and how far one pixel to the right moves it. Single precision is ample for an
    // index into 1024 colours.
    const double dx = x1 + 0.5, dy = y1 + j + 0.5;
    const float ux = static_cast<float>((toUser.xx * dx + toUser.xy * dy + toUser.x0 - gr.center.x) * scale);
    const float uy = static_cast<float>((toUser.yx * dx + toUser.yy * dy + toUser.y0 - gr.center.y) * scale);
    const float stepX = static_cast<float>(toUser.xx) * scale, stepY = static_cast<float>(toUser.yx) * scale;
    rampDistances(distance.data(), w, ux, uy, stepX, stepY);
    for (int i = 0; i < w; ++i) {
      const float d = distance[static_cast<size_t>(i)];
      row[i] = ramp[d < last ? static_cast<size_t>(d) : rampSize - 1];
    }
  }
  cairo_surface_mark_dirty(image);
  cairo_set_source_surface(g, image, x1, y1);
  cairo_set_fill_rule(g, CAIRO_FILL_RULE_WINDING);
  cairo_fill_preserve(g);
  cairo_restore(g);
  cairo_surface_destroy(image);
  return true;
}

void CairoPainter::fillGradient(const Gradient& gr) {
  if (degenerate_ || gr.stops.empty()) return;
  bool visible = std::any_of(gr.stops.begin(), gr.stops.end(), [](const GradientStop& s) { return s.color.a > 0; });
  if (!visible) return;
  if (fillConcentric(gr)) return;
  cairo_pattern_t* pattern = gr.kind == Gradient::Linear
                                 ? cairo_pattern_create_linear(gr.from.x, gr.from.y, gr.to.x, gr.to.y)
                                 : cairo_pattern_create_radial(gr.focus.x, gr.focus.y, 0, gr.center.x, gr.center.y, gr.radius);
  for (const auto& s : gr.stops)
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.offset, 0.0, 1.0), s.color.r, s.color.g, s.color.b,
                                      std::clamp(s.color.a, 0.0, 1.0));
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_t* g = cr();
  if (cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS) {
    cairo_set_source(g, pattern);
    cairo_set_fill_rule(g, CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(g);
  }
  cairo_pattern_destroy(pattern);
}

void CairoPainter::stroke(const Color& c, const StrokeStyle& s) {
  if (degenerate_ || !(c.a > 0) || !std::isfinite(s.width)) return;
  cairo_t* g = cr();
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_set_line_cap(g, s.cap == LineCap::Round    ? CAIRO_LINE_CAP_ROUND
                        : s.cap == LineCap::Square ? CAIRO_LINE_CAP_SQUARE
                                                   : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(g, s.join == LineJoin::Round   ? CAIRO_LINE_JOIN_ROUND
                         : s.join == LineJoin::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                     : CAIRO_LINE_JOIN_MITER);
  if (s.width > 0) {
    cairo_set_line_width(g, s.width);
    cairo_stroke_preserve(g);
  } else {
    // A hairline stays one device pixel wide at any scale.
    cairo_save(g);
    cairo_identity_matrix(g);
    cairo_set_line_width(g, 1);
    cairo_stroke_preserve(g);
    cairo_restore(g);
  }
}

cairo_font_face_t* CairoPainter::face(bool bold) {
  cairo_font_face_t*& f = faces_[bold ? 1 : 0];
  if (!f)
    f = cairo_toy_font_face_create(fontFamily, CAIRO_FONT_SLANT_NORMAL,
                                   bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  return f;
}

void CairoPainter::useFont(const Font& font) {
  cairo_set_font_face(cr(), face(font.bold));
  cairo_set_font_size(cr(), font.size);
}

TextMetrics CairoPainter::measureText(const std::string& text, const Font& font) {
  if (text.empty() || !drawableFont(font)) return {};
  if (!measureCr_) {
    measureSurface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    measureCr_ = newContext(measureSurface_);
  }
  double size = std::min(font.size, largestMeasuredSize), k = font.size / size;
  cairo_set_font_face(measureCr_, face(font.bold));
  cairo_set_font_size(measureCr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(measureCr_, drawableUtf8(text).c_str(), &e);
  return {e.x_advance * k, {e.x_bearing * k, e.y_bearing * k, e.width * k, e.height * k}};
}

void CairoPainter::fillText(const std::string& text, Point baseline, const Font& font, const Color& c) {
  cairo_t* g = cr();
  cairo_new_path(g);
  if (degenerate_ || text.empty() || !drawableFont(font) || !(c.a > 0)) return;
  if (!(font.size * user_.meanScale() <= largestDrawnSize)) return;
  useFont(font);
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_move_to(g, baseline.x, baseline.y);
  cairo_show_text(g, drawableUtf8(text).c_str());
  cairo_new_path(g);
}

void CairoPainter::clear(const Color& c) {
  cairo_t* g = cr();
  cairo_save(g);
  cairo_identity_matrix(g);
  cairo_set_operator(g, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_paint(g);
  cairo_restore(g);
}

Rect CairoPainter::targetArea() const {
  const Target& t = targets_.back();
  return {static_cast<double>(t.x0), static_cast<double>(t.y0), static_cast<double>(t.w), static_cast<double>(t.h)};
}

void CairoPainter::clipTo(const std::vector<PixelRect>& areas) {
  // Whole-pixel rectangles in device space: cairo keeps them as a pixel region, exact at every
  // edge. An empty path clips everything away.
  cairo_t* g = targets_.front().cr;
  cairo_reset_clip(g);
  cairo_identity_matrix(g);
  cairo_new_path(g);
  for (const auto& r : areas)
    if (!r.empty()) cairo_rectangle(g, r.x, r.y, r.w, r.h);
  cairo_clip(g);
  applyTransform();
}

void CairoPainter::unclip() {
  cairo_reset_clip(targets_.front().cr);
}

void CairoPainter::beginGroup(const Rect& area) {
  Rect cut = area.intersected(targetArea());
  Target t;
  if (!cut.empty() && std::isfinite(cut.x) && std::isfinite(cut.y) && std::isfinite(cut.right()) &&
      std::isfinite(cut.bottom())) {
    t.x0 = static_cast<int>(std::floor(cut.x));
    t.y0 = static_cast<int>(std::floor(cut.y));
    t.w = static_cast<int>(std::ceil(cut.right())) - t.x0;
    t.h = static_cast<int>(std::ceil(cut.bottom())) - t.y0;
  }
  // An empty group still gets a (tiny) target so drawing into it stays harmless.
  t.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(t.w, 1), std::max(t.h, 1));
  t.cr = newContext(t.surface);
  targets_.push_back(t);
  applyTransform();
}

void CairoPainter::endGroup(double alpha, const GlowStyle* glow) {
  if (targets_.size() < 2) return;
  Target t = targets_.back();
  targets_.pop_back();
  if (t.w > 0 && t.h > 0 && cairo_surface_status(t.surface) == CAIRO_STATUS_SUCCESS) {
    if (glow && glow->color.a > 0) addGlow(t, *glow);
    cairo_destroy(t.cr);
    cairo_surface_flush(t.surface);
    const Target& parent = targets_.back();
    cairo_t* g = parent.cr;
    cairo_save(g);
    cairo_identity_matrix(g);
    cairo_set_source_surface(g, t.surface, t.x0 - parent.x0, t.y0 - parent.y0);
    cairo_paint_with_alpha(g, std::clamp(alpha, 0.0, 1.0));
    cairo_restore(g);
  } else {
    cairo_destroy(t.cr);
  }
  cairo_surface_destroy(t.surface);
  applyTransform();
}

// Puts the blurred coverage of a group, in the glow colour, beneath the group's own pixels,
// so that the group's alpha later fades both together.
void CairoPainter::addGlow(const Target& t, const GlowStyle& glow) {
  cairo_surface_flush(t.surface);
  std::vector<float> cov(static_cast<size_t>(t.w) * static_cast<size_t>(t.h));
  const unsigned char* data = cairo_image_surface_get_data(t.surface);
  int stride = cairo_image_surface_get_stride(t.surface);
  for (int y = 0; y < t.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < t.w; ++x) cov[static_cast<size_t>(y) * t.w + x] = static_cast<float>(row[x] >> 24) / 255.0f;
  }
  auto radius = [](double r) {
    return std::isfinite(r) ? static_cast<int>(std::lround(std::clamp(r, 0.0, 1000.0))) : 0;
  };
  blurCoverage(cov, t.w, t.h, radius(glow.radiusX), radius(glow.radiusY), std::clamp(glow.passes, 1, 15),
               glow.strength);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, t.w, t.h);
  if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(mask);
    unsigned char* m = cairo_image_surface_get_data(mask);
    int ms = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < t.h; ++y)
      for (int x = 0; x < t.w; ++x)
        m[static_cast<ptrdiff_t>(y) * ms + x] =
            static_cast<unsigned char>(std::lround(cov[static_cast<size_t>(y) * t.w + x] * 255.0f));
    cairo_surface_mark_dirty(mask);
    cairo_t* g = t.cr;
    cairo_save(g);
    cairo_identity_matrix(g);
    cairo_set_operator(g, CAIRO_OPERATOR_DEST_OVER);
    const Color& c = glow.color;
    cairo_set_source_rgba(g, c.r, c.g, c.b, std::clamp(c.a, 0.0, 1.0));
    cairo_mask_surface(g, mask, 0, 0);
    cairo_restore(g);
  }
  cairo_surface_destroy(mask);
}

std::shared_ptr<Layer> CairoPainter::createLayer(int width, int height) {
  return std::make_shared<CairoLayer>(std::max(width, 1), std::max(height, 1));
}

void CairoPainter::drawLayer(const Layer& layer, const Matrix& m, double alpha) {
  const auto* cl = dynamic_cast<const CairoLayer*>(&layer);
  if (!cl || !(alpha > 0)) return;
  const Target& t = targets_.back();
  Matrix full = Matrix{1, 0, 0, 1, -static_cast<double>(t.x0), -static_cast<double>(t.y0)} * user_ * m;
  if (!usable(full)) return;
  Rect area = full.mapRect({0, 0, static_cast<double>(cl->width()), static_cast<double>(cl->height())});
  if (!area.overlaps({0, 0, static_cast<double>(t.w), static_cast<double>(t.h)})) return;
  cairo_pattern_t* p = cl->pattern();
  cairo_matrix_t pm;
  if (isWholePixelShift(full)) {
    cairo_matrix_init_translate(&pm, -std::round(full.tx), -std::round(full.ty));
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  } else {
    pm = toCairo(full);
    cairo_matrix_invert(&pm);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
  }
  cairo_pattern_set_matrix(p, &pm);
  cairo_t* g = t.cr;
  cairo_identity_matrix(g);
  cairo_set_source(g, p);
  if (alpha >= 1) cairo_paint(g);
  else cairo_paint_with_alpha(g, alpha);
  applyTransform();
}

std::shared_ptr<Layer> CairoPainter::copyTarget() {
  const Target& device = targets_.front();
  cairo_surface_flush(device.surface);
  auto copy = std::make_shared<CairoLayer>(std::max(device.w, 1), std::max(device.h, 1));
  cairo_t* g = cairo_create(copy->surface());
  cairo_set_operator(g, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(g, device.surface, 0, 0);
  cairo_paint(g);
  cairo_destroy(g);
  copy->finish();
  return copy;
}

}  // namespace sb

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig, behind cairo's text, keeps its parsed configuration and font patterns for the
// life of the process and never frees them; the leak checker is told so, and nothing else.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
