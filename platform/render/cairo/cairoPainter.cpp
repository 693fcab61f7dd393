/*
 * Draws vector shapes, gradients, text and prepared layers into cairo image surfaces. Drawing goes
 * to the top of a stack of targets: the bottom one is the image the painter was made for, and each
 * open group adds one covering part of the same device space. The current transform is kept in the
 * bottom image's pixels and shifted by the top target's origin, so it is reapplied when either
 * changes. Groups close in reverse order, taking glow and alpha on their way to the target below.
 * Layers are separate images: drawn through their own painter, finished, then painted through a
 * matrix.
 */
#include "platform/render/cairo/cairoPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/render/blur.h"
#include "platform/render/paintLimits.h"
#include "platform/services/utf8.h"

namespace sb {

namespace {

constexpr const char* fontFamily = "DejaVu Sans";

// The order matches cairo's xx, yx, xy, yy, x0, y0, so x' = a·x + c·y + tx and y' = b·x + d·y +
// ty.
cairo_matrix_t toCairo(const Matrix& m) {
  cairo_matrix_t cm;
  cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return cm;
}

using namespace paintLimits;

// An offscreen image with a reusable pattern over it. The painter exists only between the first
// painter() call and finish().
class CairoLayer final : public Layer {
 public:
  CairoLayer(int w, int h) : w_(w), h_(h) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    // Cairo reports failure through an error surface, not null. It is released here because the
    // destructor does not run when the constructor throws.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(surface_);
      throw std::runtime_error("cannot create a " + std::to_string(w) + "x" + std::to_string(h) + " layer");
    }
    pattern_ = cairo_pattern_create_for_surface(surface_);
    // Outside its own pixels a layer is transparent; its edge is not repeated.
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
  // Ends the painter's contexts and completes pending drawing, so that the pixels can be used as a
  // source. A later painter() call starts a new painter on the same pixels, with fresh state.
  void finish() override {
    painter_.reset();
    cairo_surface_flush(surface_);
  }
  cairo_pattern_t* pattern() const { return pattern_; }
  // True only when the whole wanted area lies inside the layer and each of its pixels has full
  // alpha. In a 10x10 layer, a wanted area starting at x = -1 is cut at 0, no longer equals the
  // request, and gives false.
  bool opaque(const PixelRect& wanted) const override {
    PixelRect a = wanted.intersected({0, 0, w_, h_});
    if (a.empty() || !(a == wanted)) return false;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = a.y; y < a.bottom(); ++y) {
      // ARGB32 pixels are native 32-bit words with alpha in the top byte. Rows are stepped by the
      // stride in bytes, which may exceed the width.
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
  // The options must exist before the first newContext call, which copies them into the context.
  fontOptions_ = cairo_font_options_create();
  // Unhinted metrics keep text the same width at every device scale.
  cairo_font_options_set_hint_metrics(fontOptions_, CAIRO_HINT_METRICS_OFF);
  Target t;
  // The painter takes its own reference, so the caller may release the surface while the painter
  // lives.
  t.surface = cairo_surface_reference(target);
  t.cr = newContext(target);
  t.w = cairo_image_surface_get_width(target);
  t.h = cairo_image_surface_get_height(target);
  targets_.push_back(t);
}

CairoPainter::~CairoPainter() {
  // Covers groups still open as well as the bottom target, so a painter can be dropped in the
  // middle of a group.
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

// Drawing and measuring contexts both come from here, so text is measured with the same font
// options it is drawn with.
cairo_t* CairoPainter::newContext(cairo_surface_t* surface) {
  cairo_t* c = cairo_create(surface);
  cairo_set_font_options(c, fontOptions_);
  return c;
}

// Shifts the transform from device space into the top target: with a group starting at (100, 40),
// device point (110, 45) lands on its pixel (10, 5). A matrix that cannot be used is withheld from
// cairo, because a singular one would put the context into a lasting error state; degenerate_ then
// makes path and paint calls do nothing until a usable transform arrives.
void CairoPainter::applyTransform() {
  const Target& t = targets_.back();
  Matrix m = Matrix{1, 0, 0, 1, -static_cast<double>(t.x0), -static_cast<double>(t.y0)} * user_;
  degenerate_ = !usable(m);
  if (degenerate_) return;
  cairo_matrix_t cm = toCairo(m);
  cairo_set_matrix(t.cr, &cm);
}

// Only the transform is saved, not the path, the clip or the open groups. A restore without a
// matching save does nothing.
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
  // The new matrix acts on points first, then the transform already in force.
  user_ = user_ * m;
  applyTransform();
}

void CairoPainter::beginPath() { cairo_new_path(cr()); }

// Cairo converts points to device space as they are added, so a later change of transform does not
// move those already in the path.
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
  // Written as a negated test so that a NaN alpha is refused too.
  if (degenerate_ || !(c.a > 0)) return;
  cairo_t* g = cr();
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_set_fill_rule(g, CAIRO_FILL_RULE_WINDING);
  // The path is kept, so the same outline can be stroked or filled again until beginPath.
  cairo_fill_preserve(g);
}

void CairoPainter::fillGradient(const Gradient& gr) {
  if (degenerate_ || gr.stops.empty()) return;
  bool visible = std::any_of(gr.stops.begin(), gr.stops.end(), [](const GradientStop& s) { return s.color.a > 0; });
  if (!visible) return;
  // A radial gradient runs from a point at the focus to the circle around the centre. Both kinds
  // use the coordinates of the transform in force when the source is set.
  cairo_pattern_t* pattern = gr.kind == Gradient::Linear
                                 ? cairo_pattern_create_linear(gr.from.x, gr.from.y, gr.to.x, gr.to.y)
                                 : cairo_pattern_create_radial(gr.focus.x, gr.focus.y, 0, gr.center.x, gr.center.y, gr.radius);
  for (const auto& s : gr.stops)
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(s.offset, 0.0, 1.0), s.color.r, s.color.g, s.color.b,
                                      std::clamp(s.color.a, 0.0, 1.0));
  // Beyond the first and last stops the end colours continue.
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
  cairo_t* g = cr();
  // Setting a failed pattern as source would put the whole context into error, so the fill is
  // skipped instead.
  if (cairo_pattern_status(pattern) == CAIRO_STATUS_SUCCESS) {
    cairo_set_source(g, pattern);
    cairo_set_fill_rule(g, CAIRO_FILL_RULE_WINDING);
    cairo_fill_preserve(g);
  }
  cairo_pattern_destroy(pattern);
}

// A positive width scales with the transform: 2 under a threefold scale is 6 pixels. Zero or
// negative widths give a hairline.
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
    // Only the pen changes with this; the path is already held in device space and stays in place.
    cairo_identity_matrix(g);
    cairo_set_line_width(g, 1);
    cairo_stroke_preserve(g);
    cairo_restore(g);
  }
}

// Each weight is created on first use and kept until the destructor. Callers borrow the pointer
// and must not release it.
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

// Measures on a private context whose matrix stays identity, so the result is in the font's own
// units whatever the current transform. The ink box is relative to the baseline origin, with y
// normally negative above it.
TextMetrics CairoPainter::measureText(const std::string& text, const Font& font) {
  if (text.empty() || !drawableFont(font)) return {};
  if (!measureCr_) {
    measureSurface_ = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    measureCr_ = newContext(measureSurface_);
  }
  // Very large fonts are measured at the limit and scaled up: at twice the limit k is 2 and each
  // figure is doubled. Within the limit k is 1.
  double size = std::min(font.size, largestMeasuredSize), k = font.size / size;
  cairo_set_font_face(measureCr_, face(font.bold));
  cairo_set_font_size(measureCr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(measureCr_, drawableUtf8(text).c_str(), &e);
  return {e.x_advance * k, {e.x_bearing * k, e.y_bearing * k, e.width * k, e.height * k}};
}

void CairoPainter::fillText(const std::string& text, Point baseline, const Font& font, const Color& c) {
  cairo_t* g = cr();
  // The current path is discarded before the checks, so it is gone even when no text is drawn.
  cairo_new_path(g);
  if (degenerate_ || text.empty() || !drawableFont(font) || !(c.a > 0)) return;
  // The limit applies to the size on the device, font size times scale. The negated form also
  // refuses NaN.
  if (!(font.size * user_.meanScale() <= largestDrawnSize)) return;
  useFont(font);
  cairo_set_source_rgba(g, c.r, c.g, c.b, c.a);
  cairo_move_to(g, baseline.x, baseline.y);
  cairo_show_text(g, drawableUtf8(text).c_str());
  // Showing text leaves a current point after the last glyph; this removes it so that the next
  // path starts empty.
  cairo_new_path(g);
}

void CairoPainter::clear(const Color& c) {
  cairo_t* g = cr();
  cairo_save(g);
  cairo_identity_matrix(g);
  // SOURCE replaces pixels, alpha included, instead of blending over them. A clip still applies,
  // so only the clipped areas are cleared.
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
  // Clipping in cairo intersects with the clip in force, so without this reset successive calls
  // could only shrink the area.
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

// Opens a target for the part of the area inside the current one, rounded outwards to whole
// pixels: 10.3 to 20.2 becomes x0 = 10 and w = 21 - 10 = 11. Cutting first also keeps the values
// within the range of an int.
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
  // If the surface could not be made, this is an error context on which drawing has no effect, and
  // endGroup skips the compositing.
  t.cr = newContext(t.surface);
  targets_.push_back(t);
  applyTransform();
}

void CairoPainter::endGroup(double alpha, const GlowStyle* glow) {
  // The bottom target is not a group and is never popped.
  if (targets_.size() < 2) return;
  Target t = targets_.back();
  targets_.pop_back();
  if (t.w > 0 && t.h > 0 && cairo_surface_status(t.surface) == CAIRO_STATUS_SUCCESS) {
    // The glow is drawn through the group's own context, so it has to come before that context is
    // destroyed.
    if (glow && glow->color.a > 0) addGlow(t, *glow);
    cairo_destroy(t.cr);
    cairo_surface_flush(t.surface);
    const Target& parent = targets_.back();
    cairo_t* g = parent.cr;
    cairo_save(g);
    cairo_identity_matrix(g);
    // Both origins are whole device pixels, so the group lands without resampling: x0 = 100 in a
    // parent at 60 is placed at 40.
    cairo_set_source_surface(g, t.surface, t.x0 - parent.x0, t.y0 - parent.y0);
    cairo_paint_with_alpha(g, std::clamp(alpha, 0.0, 1.0));
    cairo_restore(g);
  } else {
    cairo_destroy(t.cr);
  }
  cairo_surface_destroy(t.surface);
  // Points the parent's context at the current transform. A transform set inside the group stays
  // in force, since groups do not save it.
  applyTransform();
}

// Puts the blurred coverage of a group, in the glow colour, beneath the group's own pixels,
// so that the group's alpha later fades both together.
void CairoPainter::addGlow(const Target& t, const GlowStyle& glow) {
  // Drawing must be completed before the pixels are read directly.
  cairo_surface_flush(t.surface);
  std::vector<float> cov(static_cast<size_t>(t.w) * static_cast<size_t>(t.h));
  const unsigned char* data = cairo_image_surface_get_data(t.surface);
  int stride = cairo_image_surface_get_stride(t.surface);
  for (int y = 0; y < t.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < t.w; ++x) cov[static_cast<size_t>(y) * t.w + x] = static_cast<float>(row[x] >> 24) / 255.0f;
  }
  // Gives whole pixels from 0 to 1000, so 2.5 becomes 3; a radius that is not finite counts as 0.
  auto radius = [](double r) {
    return std::isfinite(r) ? static_cast<int>(std::lround(std::clamp(r, 0.0, 1000.0))) : 0;
  };
  blurCoverage(cov, t.w, t.h, radius(glow.radiusX), radius(glow.radiusY), std::clamp(glow.passes, 1, 15),
               glow.strength);
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, t.w, t.h);
  // Without a mask the group keeps its own pixels and simply gets no glow.
  if (cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(mask);
    unsigned char* m = cairo_image_surface_get_data(mask);
    int ms = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < t.h; ++y)
      for (int x = 0; x < t.w; ++x)
        m[static_cast<ptrdiff_t>(y) * ms + x] =
            static_cast<unsigned char>(std::lround(cov[static_cast<size_t>(y) * t.w + x] * 255.0f));
    // Tells cairo the pixels were changed behind its back, so it does not use stale copies.
    cairo_surface_mark_dirty(mask);
    cairo_t* g = t.cr;
    cairo_save(g);
    cairo_identity_matrix(g);
    // Paints underneath: the glow shows only where the group's pixels are not fully opaque.
    cairo_set_operator(g, CAIRO_OPERATOR_DEST_OVER);
    const Color& c = glow.color;
    cairo_set_source_rgba(g, c.r, c.g, c.b, std::clamp(c.a, 0.0, 1.0));
    cairo_mask_surface(g, mask, 0, 0);
    cairo_restore(g);
  }
  cairo_surface_destroy(mask);
}

// Sizes below 1 become 1, so a layer has at least one pixel. Throws when the image cannot be made.
std::shared_ptr<Layer> CairoPainter::createLayer(int width, int height) {
  return std::make_shared<CairoLayer>(std::max(width, 1), std::max(height, 1));
}

void CairoPainter::drawLayer(const Layer& layer, const Matrix& m, double alpha) {
  const auto* cl = dynamic_cast<const CairoLayer*>(&layer);
  if (!cl || !(alpha > 0)) return;
  const Target& t = targets_.back();
  // Maps layer pixels to pixels of the top target. It is computed afresh and tested itself, so
  // degenerate_ plays no part here.
  Matrix full = Matrix{1, 0, 0, 1, -static_cast<double>(t.x0), -static_cast<double>(t.y0)} * user_ * m;
  if (!usable(full)) return;
  Rect area = full.mapRect({0, 0, static_cast<double>(cl->width()), static_cast<double>(cl->height())});
  if (!area.overlaps({0, 0, static_cast<double>(t.w), static_cast<double>(t.h)})) return;
  cairo_pattern_t* p = cl->pattern();
  cairo_matrix_t pm;
  if (isWholePixelShift(full)) {
    // A pattern matrix goes from target to layer, the inverse of the drawing direction: a layer
    // placed at x = 30 needs -30. With a whole-pixel shift, nearest filtering copies pixels
    // unchanged.
    cairo_matrix_init_translate(&pm, -std::round(full.tx), -std::round(full.ty));
    cairo_pattern_set_filter(p, CAIRO_FILTER_NEAREST);
  } else {
    pm = toCairo(full);
    cairo_matrix_invert(&pm);
    cairo_pattern_set_filter(p, CAIRO_FILTER_GOOD);
  }
  // The pattern is shared by all draws of the layer, so its matrix and filter are set anew each
  // time.
  cairo_pattern_set_matrix(p, &pm);
  cairo_t* g = t.cr;
  // Cairo fixes a source to the matrix in force when it is set. Identity keeps the pattern matrix
  // in target pixels; applyTransform below puts the user's transform back.
  cairo_identity_matrix(g);
  cairo_set_source(g, p);
  if (alpha >= 1) cairo_paint(g);
  else cairo_paint_with_alpha(g, alpha);
  applyTransform();
}

}  // namespace sb

#if defined(__SANITIZE_ADDRESS__)
// Fontconfig, behind cairo's text, keeps its parsed configuration and font patterns for the
// life of the process and never frees them; the leak checker is told so, and nothing else.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
#endif
