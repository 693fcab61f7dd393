// A level kept across runs of the program: its state as JSON for the host to keep, the check of
// a kept state against the level and its art (what JSON alone cannot tell: scenes, panels,
// items in hand that still lie in the room, the counted item's count, puzzles, kept frames), the state put back, and the
// level's timed steps, which the host may bring to their ends at once.
#include "game/room/levelData.h"
#include "game/room/roomLevel.h"
#include "runtime/display/stage.h"
#include "runtime/services/quote.h"

namespace sb {

nlohmann::ordered_json RoomLevel::savedState() const { return stateToJson(state(), schema_); }

std::string RoomLevel::faultOfSaved(const nlohmann::json& saved, const ArtLibrary& art) {
  define();
  try {
    return faultOf(stateFromJson(saved, schema_, {.items = table_.items}), art);
  } catch (const RoomStateError& e) {
    return e.what();
  }
}

void RoomLevel::resumeFrom(const nlohmann::json& saved) {
  define();
  RoomState s = stateFromJson(saved, schema_, {.items = table_.items});
  if (hasStage()) {
    std::string fault = faultOf(s, stage().art());
    if (!fault.empty()) throw RoomStateError(fault);
  }
  restore(s);
}

bool RoomLevel::startedUp() const { return engineFlag(engine_.started); }

bool RoomLevel::ending() const { return engineFlag(engine_.ending); }

bool RoomLevel::stepRunning() const { return hasStage() && onStage() && stage().delaysPendingWithin(*this); }

void RoomLevel::finishSteps() {
  if (!hasStage()) return;
  auto keep = shared_from_this();  // a step may take the level's scene away; the level stays
  // Each step that ends may set the next one going (a door's frames one after another); a
  // bound keeps a step that sets itself going for ever from holding the program here.
  for (int n = 0; n < 10000 && !ending() && stage().delaysPendingWithin(*this); ++n) stage().runNextDelayWithin(*this);
}

namespace {

// The symbol at a dotted path of instance names below `from`, through the art's placements.
const Symbol* symbolAt(const ArtLibrary& art, const Symbol* from, const std::string& path) {
  size_t start = 0;
  while (from && start <= path.size()) {
    size_t dot = path.find('.', start);
    std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    const Symbol* next = nullptr;
    for (const auto& p : from->placements)
      if (!part.empty() && p.name == part) {
        next = art.find(p.symbol);
        break;
      }
    from = next;
    if (dot == std::string::npos) return from;
    start = dot + 1;
  }
  return nullptr;
}

}  // namespace

std::string RoomLevel::faultOf(const RoomState& s, const ArtLibrary& art) {
  define();
  const Symbol* levelSymbol = symbol() ? symbol() : art.find(table_.className);
  if (!levelSymbol) return "the level '" + table_.className + "' has no art";
  auto isScene = [&](const std::string& label) { return levelSymbol->labels.count(label) > 0; };
  if (!isScene(s.scene)) return "scene " + quoteInput(s.scene) + " is none of the level's scenes";
  for (const auto* stack : {&s.backStack, &s.nextStack})
    for (const auto& label : *stack)
      if (!isScene(label)) return "the way back holds " + quoteInput(label) + ", none of the level's scenes";
  if (s.page > table_.lastPage)
    return "the strip's page " + std::to_string(s.page) + " is past its last, " + std::to_string(table_.lastPage);

  auto flagAt = [&](int position) { return position >= 0 && static_cast<size_t>(position) < s.flags.size() && s.flags[static_cast<size_t>(position)] != 0; };
  auto nameAt = [&](int position) { return schema_.entries()[static_cast<size_t>(position)].name; };
  if (!s.panel.empty() && !panelNamed(s.panel)) return "panel " + quoteInput(s.panel) + " is none of the level's panels";
  if (engine_.panelOpen >= 0 && flagAt(engine_.panelOpen) != !s.panel.empty())
    return s.panel.empty() ? "flag '" + nameAt(engine_.panelOpen) + "' says a panel is open, and none is"
                           : "panel " + quoteInput(s.panel) + " is open, and flag '" + nameAt(engine_.panelOpen) + "' says none is";

  // Items in hand were taken: none of them still lies in the room.
  for (int k = 1; k <= RoomState::slotCount; ++k) {
    int item = s.slots[static_cast<size_t>(k)];
    if (item < 1 || static_cast<size_t>(item) >= engine_.taken.size()) continue;
    int at = engine_.taken[static_cast<size_t>(item)];
    if (at >= 0 && !flagAt(at))
      return "item " + std::to_string(item) + " is in slot " + std::to_string(k) + " and still lies in the room (flag '" +
             nameAt(at) + "' is false)";
  }
  const CountedItem& c = table_.counted;
  if (c.item > 0 && engine_.counter >= 0) {
    std::int32_t count = s.flags[static_cast<size_t>(engine_.counter)];
    bool inHand = s.slotOf(c.item) != 0;
    if (inHand && count <= 0) return "item " + std::to_string(c.item) + " is in hand with a count of " + std::to_string(count);
    if (!inHand && count > 0) return "number '" + c.counter + "' counts " + std::to_string(count) + " of item " + std::to_string(c.item) + ", which is not in hand";
  }

  if (data_)
    for (const auto& [name, kept] : s.puzzles)
      if (!puzzleNamed(data_->puzzles, name)) return "puzzle " + quoteInput(name) + " is none of the level's puzzles";
  for (const auto& [path, frame] : s.looks) {
    const Symbol* at = symbolAt(art, levelSymbol, path);
    if (!at) return "the kept frame of " + quoteInput(path) + " names no clip of the level";
    if (frame > at->frameCount)
      return "the kept frame of " + quoteInput(path) + " is " + std::to_string(frame) + ", of its " + std::to_string(at->frameCount);
  }
  return "";
}

}  // namespace sb
