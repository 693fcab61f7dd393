// Art file format (JSON), one or more "*.art.json" files in the assets folder:
//
// { "symbols": {
//     "name": {
//       "frames": 7,                      // frame count, default 1
//       "labels": {"playPage": 3},        // label -> frame, one label per frame
//       "stops": [1, 3] | "all",          // frames where the playhead stops on arrival
//       "note": "what it is for",         // ignored by the game
//       "shapes": [                       // drawn in order, each on a frame span
//         {"kind": "rect", "x":0, "y":0, "w":10, "h":10},
//         {"kind": "roundrect", "x":0, "y":0, "w":10, "h":10, "r":3},
//         {"kind": "ellipse", "cx":0, "cy":0, "rx":5, "ry":5},
//         {"kind": "polygon", "points": [x1, y1, x2, y2, ...]},
//         {"kind": "path", "d": "M0 0 L10 0 C ... Z"},   // commands M L H V C S Q Z, and lower case
//         {"kind": "text", "x":0, "y":20, "text":"12", "size":24, "bold":true,
//          "align":"left|center|right", "width":100, "field":true}
//         // common: "frames": [from, to] or n, "fill": a colour or a gradient (below),
//         //         "stroke": "#rrggbb[aa]", "width": stroke width, "opacity": 0..1
//       ],
//       "children": [                     // placements of other symbols, bottom first
//         {"name": "play_btn", "symbol": "button", "frames": [3, 3], "x":0, "y":0,
//          "scale":1, "scaleX":1, "scaleY":1, "rotation":0, "alpha":1, "visible":true,
//          "tint": {"color": "#c62828", "amount": 1}}
//       ] } } }
//
// Colours are "#rrggbb" or "#rrggbbaa". A fill is a colour or a gradient object, in the
// shape's own (symbol) coordinates:
//
//   {"linear": [x1, y1, x2, y2], "stops": [[0, "#ffd54f"], [1, "#f9a825", 0.4]]}
//       offset 0 at (x1, y1), 1 at (x2, y2); the two points differ
//   {"radial": [cx, cy, r], "focus": [fx, fy], "stops": [[0, "#fff8e1", 0.9], [1, "#ff9800", 0]]}
//       offset 1 on the circle, 0 at the focus (optional, default the centre, inside the circle)
//
// Each stop is [offset 0..1, colour, opacity 0..1 (optional, default 1)]: 2 to 64 stops,
// offsets ascending (equal neighbours make a hard edge). Beyond its ends a gradient keeps its
// end colours. A tint changes a gradient's stop colours as it changes a solid fill. Text takes
// colour fills only.
//
// Every field is checked for its type, and numbers for their range: coordinates (x, y, cx, cy,
// points, path data, gradient points, placement positions) within -100000..100000; sizes (w, h,
// r, rx, ry, text width, gradient radius) 0..100000; stroke width 0..1000; text size above 0
// up to 1000; scales -1000..1000; rotation -3600..3600 degrees; opacity, alpha, tint amount
// 0..1; frame numbers whole and within the symbol's frames. Limits per file and symbol: a file
// of at most 64 MiB; per symbol 100000 frames, 10000 labels, 20000 shapes, 10000 children, and
// 200000 shapes shown counted over each run of frames showing the same shapes; placements
// nest at most 64 deep, and a symbol builds at most 100000 clips over all its frames. Anything
// else is refused with one line naming the file, the symbol and the fault, quoting at most 80
// characters of the input.
//
// Shapes filled at opacity 0 are invisible hit areas.
#include "runtime/art/artLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "runtime/art/artReading.h"
#include "runtime/services/regularFile.h"

namespace sb {

namespace {

// nlohmann's message without its "[json.exception...]" prefix, the input it quotes (the
// token last read, a number too large) cut to a readable length.
std::string jsonFault(const std::string& what) {
  std::string m = what;
  if (m.rfind("[json.exception.", 0) == 0) {
    size_t close = m.find("] ");
    if (close != std::string::npos) m.erase(0, close + 2);
  }
  for (const char* marker : {"last read: '", "parsing '"}) {
    size_t at = m.find(marker);
    if (at == std::string::npos) continue;
    size_t from = at + std::char_traits<char>::length(marker);
    size_t to = m.size() > from && m.back() == '\'' ? m.size() - 1 : m.size();
    return escapeForMessage(std::string_view(m).substr(0, from), 200) + escapeForMessage(std::string_view(m).substr(from, to - from)) + "'";
  }
  return escapeForMessage(m, 200);
}

}  // namespace

int Symbol::frameOfLabel(const std::string& label) const {
  auto it = labels.find(label);
  return it == labels.end() ? 0 : it->second;
}

std::string Symbol::labelOfFrame(int frame) const {
  auto it = frameLabels.find(frame);
  return it == frameLabels.end() ? std::string() : it->second;
}

std::string Symbol::labelAtOrBefore(int frame) const {
  auto it = frameLabels.upper_bound(frame);
  return it == frameLabels.begin() ? std::string() : std::prev(it)->second;
}

bool Symbol::stopsAt(int frame) const {
  if (frame < 1 || frame > frameCount) return false;
  return stopsEverywhere || std::binary_search(stopFrames.begin(), stopFrames.end(), frame);
}

int Symbol::shapeGroupOf(int frame) const {
  if (frame < 1 || frame > frameCount || shapeRuns.empty()) return -1;
  auto it = std::upper_bound(shapeRuns.begin(), shapeRuns.end(), frame,
                             [](int f, const ShapeRun& run) { return f < run.from; });
  return it == shapeRuns.begin() ? -1 : std::prev(it)->group;
}

const std::vector<const Shape*>& Symbol::shapesOn(int frame) const {
  static const std::vector<const Shape*> none;
  int group = shapeGroupOf(frame);
  return group < 0 ? none : shapeGroups[static_cast<size_t>(group)];
}

Color parseColor(const std::string& text) {
  auto bad = [&](const char* want) {
    return std::invalid_argument("bad colour '" + escapeForMessage(text) + "'" + want);
  };
  auto hex = [&](size_t i) {
    auto digit = [&](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      throw bad("");
    };
    return (digit(text[i]) * 16 + digit(text[i + 1])) / 255.0;
  };
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') throw bad(" (want #rrggbb)");
  return {hex(1), hex(3), hex(5), text.size() == 9 ? hex(7) : 1.0};
}

void ArtLibrary::loadText(const std::string& text, const std::string& fileName) {
  if (text.size() > artLimits::fileBytes)
    throw ArtError(fileName, "-", "the file holds " + std::to_string(text.size()) + " bytes, more than the " +
                                      std::to_string(artLimits::fileBytes) + " an art file may");
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception& e) {  // a syntax error, or a number too large for a double
    throw ArtError(fileName, "-", "bad JSON: " + jsonFault(e.what()));
  }
  if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
    throw ArtError(fileName, "-", "the file must hold an object with a \"symbols\" object");
  for (auto it = doc["symbols"].begin(); it != doc["symbols"].end(); ++it) {
    if (symbols_.count(it.key()))
      throw ArtError(fileName, it.key(), "defined again (first in " + symbols_[it.key()]->file + ")");
    auto sym = std::make_shared<Symbol>();
    sym->name = it.key();
    sym->file = fileName;
    try {
      readSymbol(*sym, it.value());
    } catch (const Json::exception& e) {
      // Every field is checked before it is read; this is the backstop that keeps a missed
      // check a refusal rather than a crash.
      throw ArtError(fileName, sym->name, std::string("unreadable field: ") + jsonFault(e.what()));
    }
    symbols_[sym->name] = sym;
  }
}

void ArtLibrary::add(std::shared_ptr<Symbol> symbol) {
  if (symbols_.count(symbol->name))
    throw ArtError(symbol->file, symbol->name, "defined again (first in " + symbols_[symbol->name]->file + ")");
  symbols_[symbol->name] = std::move(symbol);
}

std::string ArtLibrary::readFile(const std::string& path) {
  FileBytes file = readRegularFile(path, artLimits::fileBytes);
  if (file.status == RegularFile::Status::TooLarge)
    throw ArtError(path, "-", "the file holds " + (file.size > 0 ? std::to_string(file.size) : "more than " + std::to_string(artLimits::fileBytes)) +
                                  " bytes, more than the " + std::to_string(artLimits::fileBytes) + " an art file may");
  if (!file.read()) throw ArtError(path, "-", file.why);
  return std::move(file.bytes);
}

void ArtLibrary::loadFile(const std::string& path) { loadText(readFile(path), path); }

std::vector<std::string> ArtLibrary::artFilesIn(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) throw ArtError(dir, "-", "no such art folder");
  std::vector<std::string> files;
  // Every entry is looked at without throwing: what is not named as art (a link in a circle, a
  // file or folder of another name) is none of the art's business. An entry named as art that
  // is not a folder is kept, even when it is no regular file, so that reading it names what is
  // wrong with it.
  fs::directory_iterator it(dir, ec), end;
  if (ec) throw ArtError(dir, "-", "the art folder cannot be read (" + ec.message() + ")");
  for (; it != end; it.increment(ec)) {
    if (ec) throw ArtError(dir, "-", "the art folder cannot be read (" + ec.message() + ")");
    std::string name = it->path().filename().string();
    if (name.size() <= 9 || !name.ends_with(".art.json")) continue;
    std::error_code kind;
    if (!it->is_directory(kind)) files.push_back(it->path().string());
  }
  if (ec) throw ArtError(dir, "-", "the art folder cannot be read (" + ec.message() + ")");
  std::sort(files.begin(), files.end());
  if (files.empty()) throw ArtError(dir, "-", "holds no *.art.json file");
  return files;
}

ArtLibrary ArtLibrary::loadFolder(const std::string& dir) {
  ArtLibrary lib;
  for (const auto& f : artFilesIn(dir)) lib.loadFile(f);
  lib.validate();
  return lib;
}

void ArtLibrary::validate() const {
  for (const auto& [name, sym] : symbols_)
    for (const auto& p : sym->placements)
      if (!symbols_.count(p.symbol))
        throw ArtError(sym->file, name, "child '" + escapeForMessage(p.name) + "' places unknown symbol '" + escapeForMessage(p.symbol) + "'");
  // One depth-first walk over the placements, on a stack of its own so that no chain of
  // symbols can exhaust the program's: a symbol that contains itself would never finish
  // building, one nested too deep or building too many clips is refused here.
  struct Seen {
    int state = 0;          // 1 while on the walk's path, 2 when done
    int nesting = 0;        // the longest chain of placements below it
    std::size_t clips = 1;  // the clips it builds, itself included (capped just past the limit)
  };
  std::unordered_map<const Symbol*, Seen> seen;
  struct Step {
    const Symbol* symbol;
    std::size_t next;  // its next placement to visit
  };
  std::vector<Step> path;
  for (const auto& [name, top] : symbols_) {
    if (seen[top.get()].state == 2) continue;
    seen[top.get()].state = 1;
    path.push_back({top.get(), 0});
    while (!path.empty()) {
      Step& step = path.back();
      const Symbol& s = *step.symbol;
      if (step.next < s.placements.size()) {
        const Symbol* child = symbols_.at(s.placements[step.next++].symbol).get();
        Seen& c = seen[child];
        if (c.state == 1) throw ArtError(s.file, s.name, "places '" + escapeForMessage(child->name) + "', which contains '" + escapeForMessage(s.name) + "' again");
        if (c.state == 0) {
          if (path.size() > static_cast<std::size_t>(artLimits::nesting)) {
            const Symbol& outer = *path.front().symbol;
            throw ArtError(outer.file, outer.name, "placements nest more than " + std::to_string(artLimits::nesting) +
                                                       " deep (down to '" + escapeForMessage(child->name) + "')");
          }
          c.state = 1;
          path.push_back({child, 0});
        }
        continue;
      }
      Seen& me = seen[&s];
      for (const auto& p : s.placements) {
        const Seen& c = seen[symbols_.at(p.symbol).get()];
        me.nesting = std::max(me.nesting, c.nesting + 1);
        me.clips = std::min(artLimits::clips + 1, me.clips + c.clips);
      }
      if (me.nesting > artLimits::nesting)
        throw ArtError(s.file, s.name, "placements nest " + std::to_string(me.nesting) + " deep, more than " +
                                           std::to_string(artLimits::nesting));
      if (me.clips > artLimits::clips)
        throw ArtError(s.file, s.name, "would build more than " + std::to_string(artLimits::clips) +
                                           " clips over its frames");
      me.state = 2;
      path.pop_back();
    }
  }
}

const Symbol* ArtLibrary::find(const std::string& name) const {
  auto it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : it->second.get();
}

}  // namespace sb
