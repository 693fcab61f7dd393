#pragma once
// Where a level's art puts every clip, as the level's code reaches them: one tree of the level
// symbol's placements and of theirs below them, each node with the frames of its parent it is
// placed on, whether the art shows it, and what the level's data makes of its symbol (a prop's
// behaviour, a puzzle). A node's children are in the order of its symbol's placements, as a
// clip's placement index numbers them, so a clip on the display finds its node by walking down
// from the level.
//
// The hints read it: where a pickup, a target or a puzzle lies, the ways between scenes, and,
// with the flags, what a scene that is not on view would show (game/room/sceneLook.h).
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/room/levelData.h"
#include "runtime/art/artLibrary.h"

namespace sb {

struct MapNode {
  std::string name{};                      // its instance name ("" for a placement without one)
  std::string symbol{};
  int frameCount = 1;                    // of its symbol
  FrameSpan frames;                      // the frames of its parent it is placed on
  bool visible = true;                   // as the art places it
  int parent = -1;                       // -1 for a child of the level
  std::vector<int> children{};             // by placement index
  const PropSettings* prop = nullptr;    // the level's prop of its symbol (with the level's defaults)
  const PuzzleEntry* puzzle = nullptr;   // the level's puzzle of its symbol
  std::string path{};                      // dotted instance names from the level ("" below an unnamed one)
  Point middle{};                          // the middle of its drawing on its first frame, on the stage
};

class RoomMap {
 public:
  RoomMap(const LevelData& data, const ArtLibrary& art);
  RoomMap(const RoomMap&) = delete;
  RoomMap& operator=(const RoomMap&) = delete;

  const LevelData& data() const { return data_; }
  const std::vector<MapNode>& nodes() const { return nodes_; }
  const MapNode& node(int i) const { return nodes_[static_cast<size_t>(i)]; }
  const std::vector<int>& top() const { return top_; }  // the level's own children, by placement index

  // The level's frame of a scene, 0 for a label the level has not.
  int frameOf(const std::string& scene) const;
  // The scene's settings in the level's data, or null.
  const SceneSettings* settingsOf(const std::string& scene) const;
  const std::vector<std::string>& scenes() const { return scenes_; }
  // A child of the level placed on every scene (the strip, the buttons, the panels).
  bool levelWide(int top) const;
  // The node a path names among the clips of a scene (its own and the level-wide ones), -1 for none.
  int find(const std::string& scene, const std::string& path) const;
  // The node a path names below a given node, -1 for none.
  int findBelow(int from, const std::string& path) const;
  // The child of a node placed on a frame of it under a name, -1 for none.
  int childNamed(int parent, const std::string& name, int frame) const;
  // Whether a touch at the middle of its drawing would be on the stage, where the art puts it.
  bool onStage(int node) const;

 private:
  int add(const Placement& p, int parent, const std::string& parentPath, const Matrix& above, int depth);
  bool placedOnEveryScene(int top) const;

  const LevelData& data_;
  const ArtLibrary& art_;
  std::vector<PropSettings> props_{};  // the level's props with its defaults, by prop entry
  std::vector<MapNode> nodes_{};
  std::vector<int> top_{};
  std::vector<std::string> scenes_{};
  std::vector<int> sceneFrames_{};
  std::vector<bool> levelWide_{};  // by node, for the level's own children
  std::map<std::string, std::pair<int, const SceneSettings*>> sceneIndex_{};  // label -> frame, settings
};

}  // namespace sb
