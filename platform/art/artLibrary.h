#pragma once
// The art library: every symbol's frames, labels, stop frames, child placements and vector
// shapes, loaded from the JSON art files in the assets folder.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/art/geometry.h"

namespace sb {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // each 0..1
};

// An inclusive span of 1-based frames.
struct FrameSpan {
  int from = 1, to = 1;
  bool holds(int frame) const { return frame >= from && frame <= to; }
};

// One step of a vector outline. Every drawn shape is reduced to these at load time.
struct PathOp {
  enum Kind { Move, Line, Cubic, Close } kind = Move;
  Point p1, p2, p3;  // Move/Line use p1; Cubic uses p1, p2 (controls) and p3 (end)
};

struct TextStyle {
  std::string text;
  double size = 24;
  bool bold = false;
  enum Align { Left, Center, Right } align = Left;
  double width = 0;     // the field's width; alignment is within it
  bool field = false;   // a text field: shows the string the code sets, if any
};

struct Shape {
  enum Kind { Rect, RoundRect, Ellipse, Polygon, Path, Text } kind = Rect;
  FrameSpan frames;
  std::vector<PathOp> ops;                 // outline (all kinds but Text)
  std::vector<std::vector<Point>> rings;   // outline flattened into closed rings, for hit tests
  std::optional<Color> fill;
  std::optional<Color> stroke;
  double strokeWidth = 0;
  double opacity = 1;
  Point textPos;                           // Text: left/centre/right baseline anchor
  TextStyle textStyle;
  sb::Rect bounds;                         // local bounds, stroke included

  bool contains(Point local) const;        // hit test on the drawn shape, in symbol coordinates
};

struct Tint {
  Color color;
  double amount = 1;  // 0 = no tint, 1 = the tint colour replaces the drawn colours
};

struct Placement {
  std::string name;    // instance name
  std::string symbol;  // symbol placed
  FrameSpan frames;
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
  bool visible = true;
  std::optional<Tint> tint;
};

struct Symbol {
  std::string name;
  std::string file;  // the art file it came from
  int frameCount = 1;
  std::map<std::string, int> labels;
  std::vector<bool> stops;  // index frame-1: the playhead stops on arrival at that frame
  std::vector<Placement> placements;
  std::vector<Shape> shapes;
  // Frames that show the same set of shapes share a group; the renderer caches per group.
  std::vector<int> shapeGroupOfFrame;                 // index frame-1
  std::vector<std::vector<const Shape*>> shapeGroups;

  int frameOfLabel(const std::string& label) const;   // 0 when unknown
  std::string labelOfFrame(int frame) const;          // "" when the frame has none
  bool stopsAt(int frame) const;
  const std::vector<const Shape*>& shapesOn(int frame) const;
};

// One line naming the file, the symbol and what is wrong.
class ArtError : public std::runtime_error {
 public:
  ArtError(const std::string& file, const std::string& symbol, const std::string& reason)
      : std::runtime_error(file + ": symbol '" + symbol + "': " + reason) {}
};

class ArtLibrary {
 public:
  // Loads every "*.art.json" file of a folder, in name order. Throws ArtError.
  static ArtLibrary loadFolder(const std::string& dir);
  // Adds one file's symbols. Throws ArtError; call validate() once all files are in.
  void loadFile(const std::string& path);
  void loadText(const std::string& text, const std::string& fileName);
  // Checks what spans files: placements of unknown symbols, symbols that contain themselves.
  void validate() const;

  const Symbol* find(const std::string& name) const;
  const std::map<std::string, std::shared_ptr<Symbol>>& symbols() const { return symbols_; }

 private:
  std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

// SVG path data ("M 0 0 L 10 0 C ... Z") into outline steps. Throws std::invalid_argument.
std::vector<PathOp> parseSvgPath(const std::string& d);
// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument.
Color parseColor(const std::string& text);

}  // namespace sb
