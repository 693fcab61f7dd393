#pragma once
// Tweens of x, y, scale and opacity over time.
#include <functional>
#include <optional>

namespace sb {

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, SineInOut, CubicOut, BackOut };

double applyEase(Ease ease, double t);

struct TweenSettings {
  double durationMs = 0;
  std::optional<double> x, y, scaleX, scaleY, alpha;  // end values; unset properties stay
  Ease ease = Ease::QuadOut;
  int repeat = 0;            // extra passes after the first; -1 repeats without end
  bool yoyo = false;         // every other pass runs backwards
  double repeatDelayMs = 0;  // pause before each repeat
  std::function<void()> onComplete;  // after the last pass; never for endless tweens

  TweenSettings& to(double ms) { durationMs = ms; return *this; }
  TweenSettings& toX(double v) { x = v; return *this; }
  TweenSettings& toY(double v) { y = v; return *this; }
  TweenSettings& toScale(double v) { scaleX = v; scaleY = v; return *this; }
  TweenSettings& toAlpha(double v) { alpha = v; return *this; }
  TweenSettings& easing(Ease e) { ease = e; return *this; }
  TweenSettings& repeating(int n, bool yo, double delayMs) { repeat = n; yoyo = yo; repeatDelayMs = delayMs; return *this; }
  TweenSettings& then(std::function<void()> f) { onComplete = std::move(f); return *this; }
};

}  // namespace sb
