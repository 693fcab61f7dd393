#pragma once
// What a program shows above its stage and routes the pointer to first: drawn through the
// painter over the finished stage image, and taking the pointer where it says so, so that the
// stage beneath never sees those events. A backend draws it and routes input to it; what it
// shows is the program's business.
#include <cstdint>

#include "runtime/art/geometry.h"

namespace sb {

class Painter;

class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;

  // ---- input, in stage coordinates
  // Whether the overlay takes a pointer event at p.
  virtual bool takesPointer(Point p) const = 0;
  // While modal, the overlay takes every pointer event, wherever it lands.
  virtual bool modal() const = 0;
  virtual void pointerDown(Point p) = 0;
  virtual void pointerMove(Point p) = 0;
  virtual void pointerUp(Point p) = 0;
  virtual bool handCursorAt(Point p) const = 0;
  // The back key, offered to the overlay first; true when it used it.
  virtual bool backKey() = 0;

  // ---- drawing
  virtual bool empty() const = 0;
  // Whether it hides the whole stage (the stage then need not be drawn).
  virtual bool opaque() const = 0;
  // Changes whenever the picture does.
  virtual std::uint64_t version() const = 0;
  // Draws everything shown; the painter's transform maps stage coordinates to its pixels.
  virtual void paint(Painter& p) const = 0;
  // The part of the stage that paint() may draw on (empty when nothing is shown).
  virtual Rect paintArea() const = 0;
};

}  // namespace sb
