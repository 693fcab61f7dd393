// iconGen [--maskable] OUTDIR SIZE...: draws the program's icon, a snowflake and a golden key on
// a night-blue tile with a drift of snow, and writes OUTDIR/SIZE/snowbound.png for each size.
// The icon is vector drawing through the game's own painter, so every size is drawn, not
// scaled; the smallest sizes drop the finer strokes.
//
// --maskable draws the icon an app's launcher cuts to its own shape instead (the web page's
// install icon, and the one a phone's home screen shows): the sky and the snow fill the whole
// square, with no rim or corners, and the snowflake and the key keep within the middle circle
// every launcher's mask leaves whole (radius 40 % of the side). It is written as
// OUTDIR/SIZE/snowbound-maskable.png.
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "runtime/render/cairo/cairoPainter.h"

namespace {

using sb::Color;
using sb::Painter;
using sb::Point;

Color rgb(unsigned hex, double a = 1) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, a};
}

// A rounded square in the 256-unit design square.
void tile(Painter& p, double inset, double radius) {
  constexpr double k = 0.5522847498307936;
  double l = inset, t = inset, r = 256 - inset, b = 256 - inset, o = radius * (1 - k);
  p.beginPath();
  p.moveTo({l + radius, t});
  p.lineTo({r - radius, t});
  p.cubicTo({r - o, t}, {r, t + o}, {r, t + radius});
  p.lineTo({r, b - radius});
  p.cubicTo({r, b - o}, {r - o, b}, {r - radius, b});
  p.lineTo({l + radius, b});
  p.cubicTo({l + o, b}, {l, b - o}, {l, b - radius});
  p.lineTo({l, t + radius});
  p.cubicTo({l, t + o}, {l + o, t}, {l + radius, t});
  p.closePath();
}

void circle(Painter& p, Point c, double r) {
  constexpr double k = 0.5522847498307936;
  p.beginPath();
  p.moveTo({c.x + r, c.y});
  p.cubicTo({c.x + r, c.y + k * r}, {c.x + k * r, c.y + r}, {c.x, c.y + r});
  p.cubicTo({c.x - k * r, c.y + r}, {c.x - r, c.y + k * r}, {c.x - r, c.y});
  p.cubicTo({c.x - r, c.y - k * r}, {c.x - k * r, c.y - r}, {c.x, c.y - r});
  p.cubicTo({c.x + k * r, c.y - r}, {c.x + r, c.y - k * r}, {c.x + r, c.y});
  p.closePath();
}

void snowflake(Painter& p, Point c, double r, double width, bool twigs) {
  sb::StrokeStyle s{width, sb::LineCap::Round, sb::LineJoin::Round};
  for (int i = 0; i < 6; ++i) {
    double a = -M_PI / 2 + i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
    p.beginPath();
    p.moveTo(c);
    p.lineTo({c.x + r * ca, c.y + r * sa});
    if (twigs) {
      for (double at : {0.45, 0.72}) {
        Point m{c.x + at * r * ca, c.y + at * r * sa};
        double len = (1.05 - at) * 0.55 * r;
        for (double side : {-1.0, 1.0}) {
          double b = a + side * M_PI / 4;
          p.moveTo(m);
          p.lineTo({m.x + len * std::cos(b), m.y + len * std::sin(b)});
        }
      }
    }
    p.stroke(rgb(0xf5f9ff), s);
  }
  circle(p, c, width * 0.9);
  p.fill(rgb(0xf5f9ff));
}

// A key lying across the lower right: a ring, a shaft and two teeth.
void key(Painter& p, double size) {
  p.save();
  p.transform(sb::Matrix::fromParts(176, 182, 1, 1, -40));
  Color gold = rgb(0xf9a825), outline = rgb(0x1a1a2e);
  double w = size < 32 ? 14 : 10;
  auto shape = [&](const Color& c, double width) {
    sb::StrokeStyle s{width, sb::LineCap::Round, sb::LineJoin::Round};
    circle(p, {-34, 0}, 18);
    p.stroke(c, s);
    p.beginPath();
    p.moveTo({-16, 0});
    p.lineTo({40, 0});
    p.moveTo({26, 0});
    p.lineTo({26, 16});
    p.moveTo({40, 0});
    p.lineTo({40, 20});
    p.stroke(c, s);
  };
  shape(outline, w + 8);
  shape(gold, w);
  p.restore();
}

// The maskable icon: sky and snow to every edge, the picture shrunk into the safe circle.
void drawMaskable(Painter& p, int size) {
  double k = size / 256.0;
  p.setTransform({k, 0, 0, k, 0, 0});
  p.beginPath();
  p.moveTo({0, 0});
  p.lineTo({256, 0});
  p.lineTo({256, 256});
  p.lineTo({0, 256});
  p.closePath();
  p.fillGradient({sb::Gradient::Linear, {0, 0}, {0, 256}, {}, {}, 0, {{0, rgb(0x2d4580)}, {1, rgb(0x0b1d3a)}}});
  p.beginPath();
  p.moveTo({0, 200});
  p.cubicTo({70, 176}, {130, 210}, {190, 190});
  p.cubicTo({222, 180}, {240, 186}, {256, 184});
  p.lineTo({256, 256});
  p.lineTo({0, 256});
  p.closePath();
  p.fill(rgb(0xdde7f3));
  // The picture's far corner (the key's teeth) lies 123 units from the centre; 0.78 of that
  // keeps it within the 102.4 units of the safe circle.
  constexpr double shrink = 0.78;
  p.transform({shrink, 0, 0, shrink, 128 * (1 - shrink), 128 * (1 - shrink)});
  snowflake(p, {112, 104}, 72, 11, true);
  key(p, size);
}

void drawIcon(Painter& p, int size) {
  double k = size / 256.0;
  p.setTransform({k, 0, 0, k, 0, 0});
  bool small = size <= 24;
  // The tile: night sky, lighter towards the top.
  tile(p, 8, 48);
  p.fillGradient({sb::Gradient::Linear, {0, 8}, {0, 248}, {}, {}, 0,
                  {{0, rgb(0x2d4580)}, {1, rgb(0x0b1d3a)}}});
  // A drift of snow along the bottom, inside the tile.
  p.save();
  p.beginPath();
  p.moveTo({8, 196});
  p.cubicTo({70, 168}, {130, 206}, {190, 184});
  p.cubicTo({222, 172}, {240, 180}, {248, 178});
  p.lineTo({248, 200});
  p.cubicTo({248, 228}, {228, 248}, {200, 248});
  p.lineTo({56, 248});
  p.cubicTo({28, 248}, {8, 228}, {8, 200});
  p.closePath();
  p.fill(rgb(0xdde7f3));
  p.restore();
  snowflake(p, {112, 104}, small ? 78 : 72, small ? 18 : 11, !small);
  key(p, size);
  // The tile's rim.
  tile(p, 8, 48);
  p.stroke(rgb(0x1a1a2e), {small ? 10.0 : 6.0, sb::LineCap::Round, sb::LineJoin::Round});
}

}  // namespace

int main(int argc, char** argv) {
  bool maskable = argc > 1 && std::string(argv[1]) == "--maskable";
  int first = maskable ? 2 : 1;
  if (argc < first + 2) {
    std::cerr << "usage: iconGen [--maskable] OUTDIR SIZE...\n";
    return 2;
  }
  namespace fs = std::filesystem;
  for (int i = first + 1; i < argc; ++i) {
    int size = std::atoi(argv[i]);
    if (size < 8 || size > 1024) {
      std::cerr << "iconGen: size '" << argv[i] << "' is not from 8 to 1024\n";
      return 2;
    }
    fs::path dir = fs::path(argv[first]) / std::to_string(size);
    std::error_code ec;
    fs::create_directories(dir, ec);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    {
      sb::CairoPainter painter(image);
      painter.clear({0, 0, 0, 0});
      if (maskable) drawMaskable(painter, size);
      else drawIcon(painter, size);
    }
    cairo_surface_flush(image);
    std::string file = (dir / (maskable ? "snowbound-maskable.png" : "snowbound.png")).string();
    cairo_status_t st = cairo_surface_write_to_png(image, file.c_str());
    cairo_surface_destroy(image);
    if (st != CAIRO_STATUS_SUCCESS) {
      std::cerr << "iconGen: cannot write " << file << ": " << cairo_status_to_string(st) << "\n";
      return 1;
    }
  }
  return 0;
}
