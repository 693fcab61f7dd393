/*
 * Maps a tween's linear progress, 0 to 1, onto a curve that starts at 0 and ends at 1.
 */
#include "runtime/display/tween.h"

#include <cmath>

namespace sb {

double applyEase(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return t * (2 - t);
    case Ease::QuadInOut: return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::SineInOut: return -(std::cos(M_PI * t) - 1) / 2;
    case Ease::CubicOut: { double u = t - 1; return u * u * u + 1; }
    // Overshoots before settling: t = 0.5 already gives about 1.09.
    case Ease::BackOut: { const double s = 1.70158; double u = t - 1; return u * u * ((s + 1) * u + s) + 1; }
  }
  return t;
}

}  // namespace sb
