// Symbols from an art file's JSON: frames, labels, stops, shapes, placements, and the grouping
// of frames by the shapes they show.
#include <algorithm>
#include <climits>
#include <map>
#include <set>

#include "runtime/art/artReading.h"

namespace sb {

namespace {

using namespace artRanges;

// Called before a list is walked, so an oversized one is refused before any entry is read or room
// is reserved for it.
void checkCount(const ArtFields& f, const char* what, size_t count, size_t limit) {
  if (count > limit)
    f.fail(std::string("'") + what + "' holds " + std::to_string(count) + " entries, more than the " +
           std::to_string(limit) + " a symbol may have");
}

// Keeps the placed symbol by name only. Whether that symbol exists is left to
// ArtLibrary::validate, since it may come from a file loaded later.
Placement readPlacement(const ArtFields& f, const Json& j, int frameCount, const std::string& where) {
  if (!j.is_object()) f.fail(where + ": not an object");
  Placement p;
  if (!ArtFields::find(j, "symbol")) f.fail(where + ": 'symbol' is missing");
  p.symbol = f.text(j, "symbol", "", where);
  p.name = f.text(j, "name", "", where);
  p.frames = f.span(j, frameCount, where);
  p.x = f.number(j, "x", 0, coordinate, where);
  p.y = f.number(j, "y", 0, coordinate, where);
  // 'scale' is only the default for the two axes and is not multiplied in: scale 2 with scaleX 3
  // gives 3 across and 2 down.
  double s = f.number(j, "scale", 1, scale, where);
  p.scaleX = f.number(j, "scaleX", s, scale, where);
  p.scaleY = f.number(j, "scaleY", s, scale, where);
  p.rotation = f.number(j, "rotation", 0, rotation, where);
  p.alpha = f.number(j, "alpha", 1, unit, where);
  p.visible = f.boolean(j, "visible", true, where);
  // Without a 'tint' field the optional stays empty. With one, the colour is required and the
  // amount defaults to a full tint.
  if (const Json* t = ArtFields::find(j, "tint")) {
    if (!t->is_object()) f.fail(where + ": 'tint' is not an object");
    auto c = f.color(*t, "color", where + " tint");
    if (!c) f.fail(where + ": tint has no colour");
    p.tint = Tint{*c, f.number(*t, "amount", 1, unit, where + " tint")};
  }
  return p;
}

// Fills both label maps together, so that each is the inverse of the other. That holds only
// because a frame may carry at most one label.
void readLabels(const ArtFields& f, Symbol& sym, const Json& labels) {
  if (!labels.is_object()) f.fail("'labels' is not an object");
  checkCount(f, "labels", labels.size(), artLimits::labels);
  for (auto it = labels.begin(); it != labels.end(); ++it) {
    std::string label = "label '" + escapeForMessage(it.key()) + "'";
    // Kept as a long long until it has passed the range check, so that a huge number cannot wrap
    // into a valid frame when narrowed to int.
    long long frame = f.whole(it.value(), label);
    if (frame < 1 || frame > sym.frameCount)
      f.fail(label + " names frame " + std::to_string(frame) + ", which the symbol lacks (1-" +
             std::to_string(sym.frameCount) + ")");
    int fr = static_cast<int>(frame);
    // emplace leaves an existing entry alone, so on a clash `at` still holds the earlier label and
    // the message can name both.
    auto [at, fresh] = sym.frameLabels.emplace(fr, it.key());
    if (!fresh) f.fail("labels '" + escapeForMessage(at->second) + "' and '" + escapeForMessage(it.key()) + "' name the same frame");
    sym.labels[it.key()] = fr;
  }
}

void readStops(const ArtFields& f, Symbol& sym, const Json& stops) {
  if (stops.is_string() && stops.get_ref<const std::string&>() == "all") {
    // `stopFrames` stays empty in this case, so code that asks about stops has to look at this
    // flag as well.
    sym.stopsEverywhere = true;
    return;
  }
  if (!stops.is_array()) f.fail("'stops' must be a list of frames or \"all\"");
  for (size_t i = 0; i < stops.size(); ++i) {
    long long frame = f.whole(stops[i], "'stops' entry " + std::to_string(i + 1));
    if (frame < 1 || frame > sym.frameCount)
      f.fail("'stops' names frame " + std::to_string(frame) + ", which the symbol lacks (1-" +
             std::to_string(sym.frameCount) + ")");
    sym.stopFrames.push_back(static_cast<int>(frame));
  }
  // The file may list stops in any order and more than once: [5, 2, 5] becomes [2, 5].
  std::sort(sym.stopFrames.begin(), sym.stopFrames.end());
  sym.stopFrames.erase(std::unique(sym.stopFrames.begin(), sym.stopFrames.end()), sym.stopFrames.end());
}

}  // namespace

// The caller must have set the symbol's name and file, since every message quotes them. Absent
// fields keep the Symbol's defaults.
void readSymbol(Symbol& sym, const Json& j) {
  ArtFields f(sym.file, sym.name);
  if (!j.is_object()) f.fail("not an object");
  static const std::set<std::string> known = {"frames", "labels", "stops", "shapes", "children", "note"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.count(it.key())) f.fail("unknown field '" + escapeForMessage(it.key()) + "'");
  if (const Json* note = ArtFields::find(j, "note"); note && !note->is_string()) f.fail("'note' must be a string");
  // Read before everything else because labels, stops and the spans of shapes and children are all
  // checked against the frame count. Without the field the symbol has one frame.
  if (const Json* frames = ArtFields::find(j, "frames")) {
    long long n = f.whole(*frames, "'frames'");
    if (n < 1 || n > artLimits::frames)
      f.fail("'frames' is " + std::to_string(n) + "; a symbol has 1 to " + std::to_string(artLimits::frames) + " frames");
    sym.frameCount = static_cast<int>(n);
  }
  if (const Json* labels = ArtFields::find(j, "labels")) readLabels(f, sym, *labels);
  if (const Json* stops = ArtFields::find(j, "stops")) readStops(f, sym, *stops);
  if (const Json* shapes = ArtFields::find(j, "shapes")) {
    if (!shapes->is_array()) f.fail("'shapes' is not a list");
    checkCount(f, "shapes", shapes->size(), artLimits::shapes);
    sym.shapes.reserve(shapes->size());
    for (size_t i = 0; i < shapes->size(); ++i)
      sym.shapes.push_back(readShape(f, (*shapes)[i], sym.frameCount, "shape " + std::to_string(i)));
  }
  if (const Json* children = ArtFields::find(j, "children")) {
    if (!children->is_array()) f.fail("'children' is not a list");
    checkCount(f, "children", children->size(), artLimits::children);
    sym.placements.reserve(children->size());
    for (size_t i = 0; i < children->size(); ++i) {
      const Json& c = (*children)[i];
      std::string where = "child " + std::to_string(i);
      // Adds the child's name to the messages when there is a usable one. A malformed child is let
      // through here, as readPlacement reports it.
      if (c.is_object())
        if (const Json* name = ArtFields::find(c, "name"); name && name->is_string())
          where += " '" + escapeForMessage(name->get_ref<const std::string&>()) + "'";
      sym.placements.push_back(readPlacement(f, c, sym.frameCount, where));
    }
  }
  // Has to come after the last shape is added: the groups hold pointers into `sym.shapes`, and any
  // later growth of that vector would leave them dangling.
  groupShapes(sym);
}

// One sweep over the shapes' span ends plus the shapes the runs show, which the limit on shown
// shapes bounds.
void groupShapes(Symbol& sym) {
  // Old results go first, so the function can be run again on the same symbol after its shapes
  // change.
  sym.shapeRuns.clear();
  sym.shapeGroups.clear();
  // Also true for a symbol without shapes, which gets a single empty group from frame 1.
  bool everywhere = std::all_of(sym.shapes.begin(), sym.shapes.end(), [&](const Shape& s) {
    return s.frames.from == 1 && s.frames.to == sym.frameCount;
  });
  if (everywhere) {  // most symbols: one group of every shape
    std::vector<const Shape*> group;
    group.reserve(sym.shapes.size());
    for (const auto& s : sym.shapes) group.push_back(&s);
    sym.shapeGroups.push_back(std::move(group));
    sym.shapeRuns.push_back({1, 0});
    return;
  }
  // With 10 frames, shape 0 on 1-10 and shape 1 on 4-6, the starts are (1, 0) and (4, 1) and the
  // only end is (7, 1). The runs begin at 1, 4 and 7 with groups 0, 1 and 0, and the total shown
  // is 1 + 2 + 1 = 4.
  std::vector<std::pair<int, size_t>> starts, ends;  // (frame, shape)
  for (size_t i = 0; i < sym.shapes.size(); ++i) {
    starts.push_back({sym.shapes[i].frames.from, i});
    // An end is filed under the first frame without the shape. A shape that lasts to the final
    // frame never leaves, so it needs none.
    if (sym.shapes[i].frames.to < sym.frameCount) ends.push_back({sym.shapes[i].frames.to + 1, i});
  }
  std::sort(starts.begin(), starts.end());
  std::sort(ends.begin(), ends.end());
  // Ordered by index, so equal sets always give equal keys in `groupIds`, and each group lists its
  // shapes in the order of the file.
  std::set<size_t> shown;
  std::map<std::vector<size_t>, int> groupIds;
  size_t nextStart = 0, nextEnd = 0, total = 0;
  for (int frame = 1; frame <= sym.frameCount;) {
    while (nextEnd < ends.size() && ends[nextEnd].first == frame) shown.erase(ends[nextEnd++].second);
    while (nextStart < starts.size() && starts[nextStart].first == frame) shown.insert(starts[nextStart++].second);
    // Checked before the set is copied into a key, so the copying stays within the limit too.
    total += shown.size();
    if (total > artLimits::shownShapes)
      throw ArtError(sym.file, sym.name, "its frames show more than " + std::to_string(artLimits::shownShapes) +
                                             " shapes in all (counting each run of frames that show the same shapes once)");
    // The id offered is the index the next group will get in `shapeGroups`. If the set was seen
    // before, emplace keeps the earlier id and the run reuses that group.
    auto [it, fresh] = groupIds.emplace(std::vector<size_t>(shown.begin(), shown.end()),
                                        static_cast<int>(sym.shapeGroups.size()));
    if (fresh) {
      std::vector<const Shape*> group;
      for (size_t i : it->first) group.push_back(&sym.shapes[i]);
      sym.shapeGroups.push_back(std::move(group));
    }
    if (sym.shapeRuns.empty() || sym.shapeRuns.back().group != it->second) sym.shapeRuns.push_back({frame, it->second});
    // Jumps straight to the next frame where something starts or ends. When both lists are used
    // up, INT_MAX lies beyond any frame count and ends the loop.
    int next = INT_MAX;
    if (nextStart < starts.size()) next = starts[nextStart].first;
    if (nextEnd < ends.size()) next = std::min(next, ends[nextEnd].first);
    frame = next;
  }
}

}  // namespace sb
