/*
 * Gathers what one touch could bring into view, so it can be drawn ahead. Scenes are added as
 * frames of the level's own clip, panels as their own clips with frame 0. The order of the steps
 * sets the order in out, and an entry already there keeps its earlier place.
 */
#include "game/room/scenesAhead.h"

#include <algorithm>
#include <string>

#include "game/room/levelData.h"
#include "game/room/roomLevel.h"
#include "game/room/roomRules.h"

namespace sb {

void scenesOneTouchAway(RoomLevel& level, FramesAhead& out) {
  const Symbol* symbol = level.symbol();
  if (!symbol) return;
  const std::string label = level.currentLabel();
  auto scene = [&](const std::string& to) {
    int frame = symbol->frameOfLabel(to);
    // Drops unknown labels and the scene on view, so the steps below needn't check what they pass.
    if (frame <= 0 || frame == level.currentFrame()) return;
    FrameAhead f{&level, frame, {}};
    if (std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  };
  const RoomTable& table = level.table();
  const RoomState state = level.state();
  // Once the way out is open there is no way back.
  bool closed = !table.closedFlag.empty() && level.flag(table.closedFlag);
  if (!closed)
    if (const std::string* parent = roomRules::parentOf(table, label)) scene(*parent);
  for (const MainView& view : table.mainViews) {
    if (view.label != label) continue;
    if (!view.button.empty() && !state.nextStack.empty()) scene(state.nextStack.back());
    // Both ends count: 3 to 5 tries zones 3, 4 and 5.
    for (int n = view.firstHit; n <= view.lastHit; ++n) scene(roomRules::hitTarget(table, n));
  }
  if (const LevelData* data = level.data())
    for (const SceneSettings& s : data->scenes)
      if (s.label == label)
        for (const SceneLink& link : s.links) scene(link.scene);
  // A selected item's panel slides in from off the stage.
  for (int k = 1; k <= RoomLevel::slotCount; ++k) {
    // Slots are read from index 1, and item 0 is an empty slot.
    int item = state.slots[static_cast<size_t>(k)];
    const PanelSettings* panel = item ? level.panelOf(item) : nullptr;
    Clip* clip = panel ? level.find(panel->name) : nullptr;
    FrameAhead f{clip, 0, {}};
    if (clip && std::find(out.begin(), out.end(), f) == out.end()) out.push_back(f);
  }
}

}  // namespace sb
