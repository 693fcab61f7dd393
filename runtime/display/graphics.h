/*
 * Holds a clip's strokes together with the current pen, which new strokes copy.
 */
#pragma once
// Vector line drawing on a clip, drawn beneath its children.
#include <vector>

#include "runtime/art/artLibrary.h"

namespace sb {

struct LineStroke {
  double width = 1;
  Color color;
  std::vector<Point> points;
};

class Graphics {
 public:
  void lineStyle(double width, Color color, double alpha = 1);
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void clear();
  const std::vector<LineStroke>& strokes() const { return strokes_; }
  bool empty() const { return strokes_.empty(); }
  Rect bounds() const;
  bool contains(Point local) const;
  // Goes up with each moveTo, lineTo and clear, so comparing it with a remembered value shows
  // whether the strokes changed; lineStyle leaves it alone.
  unsigned version() const { return version_; }

 private:
  double width_ = 1;
  Color color_;
  std::vector<LineStroke> strokes_;
  unsigned version_ = 0;
};

}  // namespace sb
