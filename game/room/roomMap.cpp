/*
 * Flattens the nested placements of a level's symbol into one vector of nodes that refer to each
 * other by index, then answers lookups by scene label and dotted path. The constructor does all
 * the building in a fixed order, since the nodes point into the props and the level-wide flags
 * read both the scene frames and the nodes. Scene settings are kept as pointers into the level
 * data, which must outlive the map with its scene list unchanged.
 */
#include "game/room/roomMap.h"

#include "game/room/levelRegistry.h"

namespace sb {

namespace {
// Deeper than any level's art nests the clips its code names.
constexpr int maxDepth = 12;

// Empty pieces are kept, so the result has at least one entry and find() may take front()
// unchecked. For "box.lid" the dot at 3 yields "box", the search resumes at 4, and the rest yields
// "lid".
std::vector<std::string> parts(const std::string& path) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    size_t dot = path.find('.', from);
    out.push_back(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) return out;
    from = dot + 1;
  }
}
}  // namespace

RoomMap::RoomMap(const LevelData& data, const ArtLibrary& art) : data_(data), art_(art) {
  // Filled before any node exists, because add() stores addresses of its elements and later growth
  // would leave them dangling.
  props_.reserve(data.props.size());
  for (const auto& p : data.props) props_.push_back(levelProp(data, p));
  const Symbol* level = art.find(data.room.className);
  if (!level) return;
  for (const auto& [label, frame] : level->labels) {
    scenes_.push_back(label);
    sceneFrames_.push_back(frame);
    // The search runs on after a match, so the last settings with a repeated label win, and a
    // label without settings keeps null.
    const SceneSettings* settings = nullptr;
    for (const auto& s : data.scenes)
      if (s.label == label) settings = &s;
    sceneIndex_[label] = {frame, settings};
  }
  nodes_.reserve(4096);
  for (const auto& p : level->placements) top_.push_back(add(p, -1, "", Matrix{}, 0));
  // Sized by node, not by position in top_, so levelWide() takes a node index.
  levelWide_.assign(nodes_.size(), false);
  for (int k : top_) levelWide_[static_cast<size_t>(k)] = placedOnEveryScene(k);
}

int RoomMap::add(const Placement& p, int parent, const std::string& parentPath, const Matrix& above, int depth) {
  const int at = static_cast<int>(nodes_.size());
  MapNode n;
  n.name = p.name;
  n.symbol = p.symbol;
  n.frames = p.frames;
  n.visible = p.visible;
  n.parent = parent;
  const bool addressable = parent < 0 || !parentPath.empty();
  n.path = p.name.empty() || !addressable ? "" : parentPath.empty() ? p.name : parentPath + "." + p.name;
  // If several props share the symbol, the last one wins.
  for (size_t k = 0; k < data_.props.size(); ++k)
    if (propSymbol(data_, data_.props[k]) == p.symbol) n.prop = &props_[k];
  n.puzzle = puzzleNamed(data_.puzzles, p.symbol);
  const Symbol* s = art_.find(p.symbol);
  n.frameCount = s ? s->frameCount : 1;
  const Matrix m = above * Matrix::fromParts(p.x, p.y, p.scaleX, p.scaleY, p.rotation);
  Rect drawn;
  if (s)
    for (const Shape* shape : s->shapesOn(1)) drawn = drawn.united(shape->bounds);
  n.middle = m.apply({drawn.x + drawn.w / 2, drawn.y + drawn.h / 2});
  nodes_.push_back(n);
  // A node at depth 12 is kept without children, which also ends the recursion if symbols nest in
  // a circle.
  if (!s || depth >= maxDepth) return at;
  // Copied because the recursive calls push to nodes_ and may move its storage; the node is
  // reached again by index for the same reason.
  const std::string path = nodes_[static_cast<size_t>(at)].path;
  std::vector<int> kids;
  kids.reserve(s->placements.size());
  for (const auto& child : s->placements) kids.push_back(add(child, at, path, m, depth + 1));
  nodes_[static_cast<size_t>(at)].children = std::move(kids);
  return at;
}

bool RoomMap::onStage(int node) const {
  const Point& p = nodes_[static_cast<size_t>(node)].middle;
  return p.x >= 0 && p.x <= 1096 && p.y >= 0 && p.y <= 658;
}

int RoomMap::frameOf(const std::string& scene) const {
  auto it = sceneIndex_.find(scene);
  return it == sceneIndex_.end() ? 0 : it->second.first;
}

const SceneSettings* RoomMap::settingsOf(const std::string& scene) const {
  auto it = sceneIndex_.find(scene);
  return it == sceneIndex_.end() ? nullptr : it->second.second;
}

bool RoomMap::levelWide(int top) const { return levelWide_[static_cast<size_t>(top)]; }

bool RoomMap::placedOnEveryScene(int top) const {
  const MapNode& n = node(top);
  for (int f : sceneFrames_)
    if (!n.frames.holds(f)) return false;
  return true;
}

int RoomMap::childNamed(int parent, const std::string& name, int frame) const {
  const std::vector<int>& kids = parent < 0 ? top_ : node(parent).children;
  for (int k : kids) {
    const MapNode& c = node(k);
    if (c.name == name && c.frames.holds(frame)) return k;
  }
  // A child named on some other frame of its parent still answers to its name.
  for (int k : kids)
    if (node(k).name == name) return k;
  return -1;
}

int RoomMap::find(const std::string& scene, const std::string& path) const {
  const int frame = frameOf(scene);
  std::vector<std::string> names = parts(path);
  int at = -1;
  // The first name must be placed on the scene's own frame. childNamed() would fall back to a
  // namesake on another frame, which here means another scene.
  for (int k : top_) {
    const MapNode& c = node(k);
    if (c.name == names.front() && c.frames.holds(frame)) {
      at = k;
      break;
    }
  }
  if (at < 0) return -1;
  for (size_t i = 1; i < names.size() && at >= 0; ++i) at = childNamed(at, names[i], 1);
  return at;
}

int RoomMap::findBelow(int from, const std::string& path) const {
  int at = from;
  for (const auto& name : parts(path)) {
    // Stops a failed step, since childNamed() reads a negative parent as the level itself and
    // would search the top clips.
    if (at < 0) return -1;
    at = childNamed(at, name, 1);
  }
  return at;
}

}  // namespace sb
