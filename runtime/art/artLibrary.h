#pragma once
// The art library: every symbol's frames, labels, stop frames, child placements and vector
// shapes, loaded from the JSON art files in the assets folder.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/geometry.h"

namespace sb {

// What one art file may hold. Anything beyond is refused when the file loads, so that loading
// stays linear in the file's size and every later walk of the art (building clips, drawing,
// hit tests, tearing down) has a known bound.
namespace artLimits {
constexpr std::size_t fileBytes = 64u << 20;  // one art file
constexpr int frames = 100000;                // frames of one symbol
constexpr std::size_t labels = 10000;         // labels of one symbol
constexpr std::size_t shapes = 20000;         // shapes of one symbol
constexpr std::size_t children = 10000;       // placements in one symbol
// Shapes shown, summed over the runs of a symbol's frames that show the same shapes.
constexpr std::size_t shownShapes = 200000;
constexpr int nesting = 64;                   // placements within placements below a symbol
constexpr std::size_t clips = 100000;         // clips a symbol builds over all its frames, itself included
constexpr std::size_t gradientStops = 64;     // stops of one gradient
constexpr double coordinate = 100000;         // |x| and |y| of every point, anchor and position
constexpr double size = 100000;               // widths, heights, radii and text widths: 0 to this
constexpr double strokeWidth = 1000;          // 0 to this
constexpr double textSize = 1000;             // above 0, up to this
constexpr double scale = 1000;                // |scale|, |scaleX|, |scaleY|
constexpr double rotation = 3600;             // |rotation| in degrees
}  // namespace artLimits

struct Color {
  double r = 0, g = 0, b = 0, a = 1;  // each 0..1
};

// An inclusive span of 1-based frames.
struct FrameSpan {
  int from = 1, to = 1;
  bool holds(int frame) const { return frame >= from && frame <= to; }
};

// One step of a vector outline. Every drawn shape is reduced to these at load time.
// A point of an outline, kept in single precision: outlines are the bulk of the art held in
// memory, and art coordinates (at most 100000 either way, drawn to a hundredth of a pixel)
// need no more.
struct OutlinePoint {
  float x = 0, y = 0;
  OutlinePoint() = default;
  OutlinePoint(double px, double py) : x(static_cast<float>(px)), y(static_cast<float>(py)) {}
  OutlinePoint(Point p) : OutlinePoint(p.x, p.y) {}
  operator Point() const { return {x, y}; }
};

struct PathOp {
  enum Kind : std::uint8_t { Move, Line, Cubic, Close } kind = Move;
  OutlinePoint p1, p2, p3;  // Move/Line use p1; Cubic uses p1, p2 (controls) and p3 (end)
};

struct GradientStop {
  double offset = 0;  // 0..1 along the gradient
  Color color;        // its alpha includes the stop's opacity
};

// A gradient fill, in the coordinates of the shape it fills. Beyond its ends the end colours
// continue.
struct Gradient {
  enum Kind { Linear, Radial } kind = Linear;
  Point from, to;         // Linear: offset 0 at `from`, 1 at `to`, constant across the line between
  Point center, focus;    // Radial: offset 0 at the focus, 1 on the circle around the centre
  double radius = 0;
  std::vector<GradientStop> stops;  // two or more, offsets in ascending order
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
  std::optional<Color> fill;               // a solid fill
  std::shared_ptr<const Gradient> gradient;  // or a gradient fill (never both); shared, since
                                             // most shapes have none and a copy need not copy it
  std::optional<Color> stroke;
  double strokeWidth = 0;
  double opacity = 1;
  Point textPos;                           // Text: left/centre/right baseline anchor
  TextStyle textStyle;
  sb::Rect bounds;                         // local bounds, stroke included

  bool filled() const { return fill || gradient; }
  bool contains(Point local) const;        // hit test on the drawn shape, in symbol coordinates
  // The outline flattened into closed rings, for hit tests: worked out the first time a shape
  // is tested, since most shapes never are (and rings are the bulkiest part of the art).
  const std::vector<std::vector<Point>>& rings() const;

 private:
  mutable std::shared_ptr<const std::vector<std::vector<Point>>> rings_;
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
  std::map<std::string, int> labels;        // label -> frame
  std::map<int, std::string> frameLabels;   // frame -> label
  std::vector<int> stopFrames;              // ascending: the playhead stops on arrival there
  bool stopsEverywhere = false;             // "stops": "all"
  std::vector<Placement> placements;
  std::vector<Shape> shapes;
  // Runs of frames that show the same set of shapes share a group; the renderer caches per
  // group. A run lasts from its first frame to the next run's.
  struct ShapeRun {
    int from = 1;
    int group = 0;
  };
  std::vector<ShapeRun> shapeRuns;                    // ascending `from`, the first from frame 1
  std::vector<std::vector<const Shape*>> shapeGroups;

  int frameOfLabel(const std::string& label) const;   // 0 when unknown
  std::string labelOfFrame(int frame) const;          // "" when the frame has none
  // The label of the frame or of the nearest labelled frame before it; "" when none.
  std::string labelAtOrBefore(int frame) const;
  bool stopsAt(int frame) const;
  int shapeGroupOf(int frame) const;                  // -1 outside the symbol's frames
  const std::vector<const Shape*>& shapesOn(int frame) const;
};

// Art input fit for a one-line art refusal (quoted by the caller): control characters and bytes that are not UTF-8
// escaped (\n, \x01), cut after `maxChars` characters with "..." to mark the cut.
std::string escapeForMessage(std::string_view text, std::size_t maxChars = 80);

// One line naming the file, the symbol and what is wrong. The symbol and the file are quoted
// with escapeForMessage; the reason is kept to one line of bounded length.
class ArtError : public std::runtime_error {
 public:
  ArtError(const std::string& file, const std::string& symbol, const std::string& reason);
};

class ArtLibrary {
 public:
  // Loads every "*.art.json" file of a folder, in name order. Throws ArtError.
  static ArtLibrary loadFolder(const std::string& dir);
  // The paths of a folder's "*.art.json" files, in name order, whatever else the folder holds.
  // Throws ArtError when the folder is missing, cannot be read or holds none.
  static std::vector<std::string> artFilesIn(const std::string& dir);
  // Adds one file's symbols. Throws ArtError; call validate() once all files are in.
  void loadFile(const std::string& path);
  // The text of an art file: a regular file of at most artLimits::fileBytes. Throws ArtError
  // naming anything else (a pipe, a device, a link in a circle, a larger file).
  static std::string readFile(const std::string& path);
  void loadText(const std::string& text, const std::string& fileName);
  // Adds a symbol read by other means (a cache of parsed art files). Throws ArtError when the
  // name is taken; call validate() once all are in.
  void add(std::shared_ptr<Symbol> symbol);
  // Checks what spans files: placements of unknown symbols, symbols that contain themselves,
  // placements nested too deep and symbols that would build too many clips.
  void validate() const;

  const Symbol* find(const std::string& name) const;
  const std::map<std::string, std::shared_ptr<Symbol>>& symbols() const { return symbols_; }

 private:
  std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

// Groups a symbol's frames into runs that show the same shapes, and the runs into groups of
// equal shape sets (shapeRuns and shapeGroups, from the shapes' frame spans). Throws ArtError
// when the runs show more than artLimits::shownShapes shapes in all.
void groupShapes(Symbol& symbol);

// SVG path data ("M 0 0 L 10 0 C ... Z") into outline steps. Throws std::invalid_argument.
std::vector<PathOp> parseSvgPath(const std::string& d);
// "#rrggbb" or "#rrggbbaa". Throws std::invalid_argument.
Color parseColor(const std::string& text);

}  // namespace sb
