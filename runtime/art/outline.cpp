/*
 * Builds outlines as lists of steps (move, line, cubic, close) from ellipses, rectangles and SVG
 * path text, and tests points against them. The add functions append to the caller's list, while
 * parseSvgPath returns a new list in the same form and throws std::invalid_argument on text it
 * cannot read. Shape::contains drives the tests: after the bounds it takes the rings that flatten
 * cuts from the steps, and gives them to insideRings for the fill and to segmentDistance for the
 * stroke.
 */
#include "runtime/art/outline.h"

#include "runtime/art/artFields.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace sb {

namespace {
constexpr double kappa = 0.5522847498307936;  // cubic approximation of a quarter circle
}  // namespace

// Four cubics, one per quarter, starting at the right end and going towards larger y first. Each
// control point lies kappa times the radius along the tangent, so neighbouring quarters join
// without a corner.
void addEllipse(std::vector<PathOp>& ops, double cx, double cy, double rx, double ry) {
  double ox = rx * kappa, oy = ry * kappa;
  ops.push_back({PathOp::Move, {cx + rx, cy}, {}, {}});
  ops.push_back({PathOp::Cubic, {cx + rx, cy + oy}, {cx + ox, cy + ry}, {cx, cy + ry}});
  ops.push_back({PathOp::Cubic, {cx - ox, cy + ry}, {cx - rx, cy + oy}, {cx - rx, cy}});
  ops.push_back({PathOp::Cubic, {cx - rx, cy - oy}, {cx - ox, cy - ry}, {cx, cy - ry}});
  ops.push_back({PathOp::Cubic, {cx + ox, cy - ry}, {cx + rx, cy - oy}, {cx + rx, cy}});
  ops.push_back({PathOp::Close, {}, {}, {}});
}

void addRoundRect(std::vector<PathOp>& ops, double x, double y, double w, double h, double r) {
  // The radius is cut to half the shorter side so that corners cannot overlap: w 100, h 20, r 30
  // gives 10. A negative radius becomes 0, which leaves square corners.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Distance of a control point from the corner of the box, not from the start of the arc: r 10
  // gives about 4.48.
  double o = r * (1 - kappa);
  ops.push_back({PathOp::Move, {x + r, y}, {}, {}});
  ops.push_back({PathOp::Line, {x + w - r, y}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + w - o, y}, {x + w, y + o}, {x + w, y + r}});
  ops.push_back({PathOp::Line, {x + w, y + h - r}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + w, y + h - o}, {x + w - o, y + h}, {x + w - r, y + h}});
  ops.push_back({PathOp::Line, {x + r, y + h}, {}, {}});
  ops.push_back({PathOp::Cubic, {x + o, y + h}, {x, y + h - o}, {x, y + h - r}});
  ops.push_back({PathOp::Line, {x, y + r}, {}, {}});
  ops.push_back({PathOp::Cubic, {x, y + o}, {x + o, y}, {x + r, y}});
  ops.push_back({PathOp::Close, {}, {}, {}});
}

void addRect(std::vector<PathOp>& ops, double x, double y, double w, double h) {
  ops.push_back({PathOp::Move, {x, y}, {}, {}});
  ops.push_back({PathOp::Line, {x + w, y}, {}, {}});
  ops.push_back({PathOp::Line, {x + w, y + h}, {}, {}});
  ops.push_back({PathOp::Line, {x, y + h}, {}, {}});
  ops.push_back({PathOp::Close, {}, {}, {}});
}

// Close adds no point, so the last point of a ring is not joined to the first here; insideRings
// and Shape::contains wrap the index round instead.
std::vector<std::vector<Point>> flatten(const std::vector<PathOp>& ops) {
  std::vector<std::vector<Point>> rings;
  Point cur, start;
  for (const auto& op : ops) {
    switch (op.kind) {
      case PathOp::Move:
        rings.push_back({op.p1});
        cur = start = op.p1;
        break;
      case PathOp::Line:
        // Steps that begin without a Move get a ring starting at the origin, so back() has
        // something to return.
        if (rings.empty()) rings.push_back({cur});
        rings.back().push_back(op.p1);
        cur = op.p1;
        break;
      case PathOp::Cubic: {
        if (rings.empty()) rings.push_back({cur});
        // Starts at 1 because the curve's first point is already in the ring. At 12 the weights
        // are 0, 0, 0 and 1, so the last piece ends on p3.
        for (int i = 1; i <= 12; ++i) {
          double t = i / 12.0, u = 1 - t;
          double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
          rings.back().push_back({a * cur.x + b * op.p1.x + c * op.p2.x + d * op.p3.x,
                                  a * cur.y + b * op.p1.y + c * op.p2.y + d * op.p3.y});
        }
        cur = op.p3;
        break;
      }
      case PathOp::Close:
        cur = start;
        break;
    }
  }
  return rings;
}

double segmentDistance(Point p, Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double len2 = dx * dx + dy * dy;
  // Projects p onto the line and clamps to the segment's ends. For a (0,0), b (10,0) and p (5,3),
  // t is 0.5 and the distance 3. A segment of no length keeps t at 0, which measures to a and
  // avoids dividing by zero.
  double t = len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
  double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
  return std::sqrt(ex * ex + ey * ey);
}

// Counts the edges that cross the height of p on one side of it, +1 for rising y and -1 for
// falling y. One end of each edge is inclusive and the other exclusive, so a vertex exactly at
// that height is not counted twice.
bool insideRings(const std::vector<std::vector<Point>>& rings, Point p) {
  int winding = 0;
  for (const auto& ring : rings) {
    size_t n = ring.size();
    if (n < 3) continue;
    for (size_t i = 0; i < n; ++i) {
      Point a = ring[i], b = ring[(i + 1) % n];
      if (a.y <= p.y) {
        if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
      } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
        --winding;
      }
    }
  }
  return winding != 0;
}

const std::vector<std::vector<Point>>& Shape::rings() const {
  // Made once and kept: a change to ops after the first call does not show in the rings until
  // rings_ is reset.
  if (!rings_) rings_ = std::make_shared<const std::vector<std::vector<Point>>>(flatten(ops));
  return *rings_;
}

bool Shape::contains(Point p) const {
  // A quick way out that also limits the stroke test below: bounds must include half the stroke
  // width, or touches on the outer edge of a line are refused here.
  if (!bounds.contains(p)) return false;
  // Text is hit anywhere in its box, not only on the letters.
  if (kind == Text) return true;
  if (filled() && insideRings(rings(), p)) return true;
  if (stroke && strokeWidth > 0) {
    for (const auto& ring : rings()) {
      // Three or more points wrap round to the first, two make one segment and one makes none.
      // Subtracting (n > 0) keeps an empty ring at 0 instead of wrapping the unsigned size.
      size_t n = ring.size(), segments = n > 2 ? n : n - (n > 0);
      for (size_t i = 0; i < segments; ++i)
        if (segmentDistance(p, ring[i], ring[(i + 1) % n]) <= strokeWidth / 2) return true;
    }
  }
  return false;
}

std::vector<PathOp> parseSvgPath(const std::string& d) {
  std::vector<PathOp> ops;
  size_t i = 0;
  auto skip = [&] {
    while (i < d.size() && (std::isspace(static_cast<unsigned char>(d[i])) || d[i] == ',')) ++i;
  };
  auto atNumber = [&] {
    skip();
    return i < d.size() && (std::isdigit(static_cast<unsigned char>(d[i])) || d[i] == '-' || d[i] == '+' || d[i] == '.');
  };
  auto num = [&]() -> double {
    skip();
    const char* begin = d.c_str() + i;
    char* end = nullptr;
    double v = std::strtod(begin, &end);
    if (end == begin) throw std::invalid_argument("number expected at offset " + std::to_string(i));
    i += static_cast<size_t>(end - begin);
    // strtod also accepts "inf" and "nan" and turns 1e999 into infinity, so such values are
    // stopped here.
    if (!std::isfinite(v)) throw std::invalid_argument("number out of range at offset " + std::to_string(i));
    return v;
  };
  Point cur, start, lastCtrl;
  char cmd = 0, prev = 0;
  // Relative steps reach their points only by adding up, so each point is bounded here, while
  // it is still in double precision (outlines are kept in single precision).
  auto bounded = [](Point p) {
    // Written as a negated <= so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(p.x) <= artLimits::coordinate && std::abs(p.y) <= artLimits::coordinate))
      throw std::invalid_argument("the outline reaches (" + showNumber(p.x) + ", " + showNumber(p.y) + "), outside " +
                                  showNumber(-artLimits::coordinate) + " to " + showNumber(artLimits::coordinate));
    return p;
  };
  while (true) {
    skip();
    if (i >= d.size()) break;
    if (std::isalpha(static_cast<unsigned char>(d[i]))) {
      cmd = d[i++];
    } else if (!cmd) {
      if (ops.empty()) throw std::invalid_argument("path must start with a command");
      throw std::invalid_argument("a command letter is missing at offset " + std::to_string(i));
    }
    bool rel = std::islower(static_cast<unsigned char>(cmd));
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    // Relative points are measured from cur, which the curve cases move only after reading all
    // their points, so every pair of one step counts from that step's start.
    auto pt = [&] {
      double x = num(), y = num();
      return bounded(rel ? Point{cur.x + x, cur.y + y} : Point{x, y});
    };
    switch (up) {
      case 'M':
        cur = start = pt();
        ops.push_back({PathOp::Move, cur, {}, {}});
        // "M 0 0 10 0 10 10" thus gives one Move and two Lines.
        cmd = rel ? 'l' : 'L';  // further pairs are lines
        break;
      case 'L':
        cur = pt();
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      case 'H': {
        double x = num();
        cur.x = rel ? cur.x + x : x;
        bounded(cur);
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      }
      case 'V': {
        double y = num();
        cur.y = rel ? cur.y + y : y;
        bounded(cur);
        ops.push_back({PathOp::Line, cur, {}, {}});
        break;
      }
      case 'C': {
        Point a = pt(), b = pt(), e = pt();
        ops.push_back({PathOp::Cubic, a, b, e});
        lastCtrl = b;
        cur = e;
        break;
      }
      case 'S': {
        // Mirrors the previous second control point through cur to keep the curve smooth: cur
        // (10,0) and lastCtrl (8,4) give (12,-4). After any other command lastCtrl is stale, so
        // cur itself is used.
        Point a = (prev == 'C' || prev == 'S') ? Point{2 * cur.x - lastCtrl.x, 2 * cur.y - lastCtrl.y} : cur;
        Point b = pt(), e = pt();
        ops.push_back({PathOp::Cubic, a, b, e});
        lastCtrl = b;
        cur = e;
        break;
      }
      case 'Q': {
        Point q = pt(), e = pt();
        // Raises the quadratic to a cubic, each control point two thirds of the way from an end to
        // q: from (0,0) by (3,3) to (6,0) gives (2,2) and (4,2).
        ops.push_back({PathOp::Cubic, {cur.x + 2.0 / 3 * (q.x - cur.x), cur.y + 2.0 / 3 * (q.y - cur.y)},
                       {e.x + 2.0 / 3 * (q.x - e.x), e.y + 2.0 / 3 * (q.y - e.y)}, e});
        cur = e;
        break;
      }
      case 'Z':
        ops.push_back({PathOp::Close, {}, {}, {}});
        cur = start;
        break;
      default:
        throw std::invalid_argument("unsupported path command '" + escapeForMessage(std::string(1, cmd)) + "'");
    }
    // Each pass adds exactly one step, so this sees the first step before a second can follow it.
    if (ops.size() == 1 && ops[0].kind != PathOp::Move) throw std::invalid_argument("path must start with M");
    prev = up;
    // Z takes no numbers, so what follows it must be a command letter; after the others, more
    // numbers repeat the command.
    if (up == 'Z' || !atNumber()) cmd = 0;
  }
  if (ops.empty()) throw std::invalid_argument("empty path");
  return ops;
}


}  // namespace sb
