#pragma once
// RoomLevel: a running level, the view of its RoomState. The state (game/room/roomState.h) holds
// everything the level knows — its flags, its strip and selection, the open panel, the scene on
// view and the ways back; the rules that change it without any display are in roomRules.h. This
// class is the adapter between the state and the display tree: it shows the state (frames,
// visibility, positions, glows) and turns touches into changes of the state, and it runs the
// level's timed steps on the runtime's clock.
//
// A level is its data (game/room/levelData.h): `RoomLevel(data)` is all a level class needs.
// The data's tables declare the flags, the scenes' set-ups, the uses and the rest; props are
// registered for their symbols with Prop::factory (game/room/prop.h) and puzzles through their
// kind (game/puzzles/puzzleKind.h). A level made from a bare RoomTable (the engine's own tests)
// declares its flags and set-ups in defineRoom() instead.
//
// What the engine expects of a level's art:
// - the level symbol's labelled frames are its scenes; every scene stops;
// - level-wide children: the strip (table.strip), the blocker, the panel blocker, the panels,
//   the banner, and (where the set-ups show and hide it) the back button;
// - the strip holds the markers pos1..pos30, the icons, both arrows and both covers, so that an
//   icon and its marker share one coordinate space;
// - a panel holds its close button.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/host/levelHints.h"
#include "game/host/resumableLevel.h"
#include "game/puzzles/puzzleHost.h"
#include "game/room/roomRules.h"
#include "game/room/roomState.h"
#include "game/room/roomTable.h"
#include "runtime/display/clip.h"

namespace sb {

class Feedback;
class LevelHost;
struct LevelData;
struct SceneSettings;
struct UseGroup;
struct UseSettings;
struct Later;
struct SlottedTarget;
struct Opener;

// One use of an item on a target: what must hold and what follows.
struct UseRule {
  int item = 0;                    // the selected item it takes
  int target = 0;                  // the shared use target's number M; 0 for a level's own target
  std::string scene{};               // the scene on view must be this one ("" for any)
  std::string mustShowClip{};        // a clip path from the level whose frame is checked ("": the target)
  int mustShow = 0;                // that clip must stand on this frame (0 for any)
  std::string flag{};                // the use's flag: must be false, is set by the use ("" for none)
  std::vector<std::string> when{};   // further flags that must hold; "!name" must not
  bool blocker = false;            // shows the blocker
  std::string send{};                // a clip path from the level sent to sendFrame ("": the target)
  int sendFrame = 0;               // 0: nothing is sent
  // Further clips (paths from the level) sent to frames, where they are on view: the same piece
  // seen again in the scene, say.
  std::vector<std::pair<std::string, int>> alsoSend{};
  bool hideTarget = false;
  bool release = true;             // the item leaves the strip
  bool countedUse = false;         // one piece of the counted item is used: its count drops
  bool advert = false;             // asks the shell for an interstitial
  std::function<void(Clip& target)> then{};  // the level's follow-up, before the item is released
};

// A target that several uses fill part by part; it completes once, after a delay.
struct MultiPart {
  std::vector<std::string> parts{};  // the flags of its parts
  std::string done{};                // the completion flag, set once ("" for none)
  int delayMs = 0;
  std::function<void()> atOnce{};    // when the last part goes in
  std::function<void()> complete{};  // delayMs later
};

class RoomHints;

class RoomLevel : public Clip, public PuzzleLevel, public ResumableLevel, public LevelHints {
 public:
  static constexpr int slotCount = RoomState::slotCount;
  static constexpr int pageSize = 5;

  explicit RoomLevel(RoomTable table);
  // A level described as data (game/room/levelData.h); the data must outlive the level.
  explicit RoomLevel(const LevelData& data);
  ~RoomLevel() override;
  void construct() final;
  const RoomTable& table() const { return table_; }
  const LevelData* data() const { return data_; }
  // Declares the level's flags and operations without showing it (for checks against the art).
  void describe() { define(); }
  // The program hosting the level, handed to it as it is made (a LevelContext); null for a level
  // made outside a host (the checks, some tests).
  LevelHost* host() const { return host_; }
  // The level a clip was made in (the level's context hands it down to everything inside).
  static RoomLevel* levelOf(Clip& c);

  // ---- the state
  // The level's state now: the clock from the host, the frames the level's own clips keep.
  RoomState state() const;
  const RoomSchema& schema() const { return schema_; }
  // Puts a state taken from this level (or one like it) on a level that has made its first
  // scene: flags, strip, selection, the kept frames, the open panel, the scene and the ways
  // back, the clock.
  void restore(const RoomState& saved);
  // ---- kept across runs of the program (game/room/roomResume.cpp): the state as JSON
  nlohmann::ordered_json savedState() const override;
  std::string faultOfSaved(const nlohmann::json& saved, const ArtLibrary& art) override;
  void resumeFrom(const nlohmann::json& saved) override;
  bool startedUp() const override;
  bool stepRunning() const override;
  void finishSteps() override;
  bool ending() const override;

  // The runner's view of the shell's bgClip: null unless it is a level on the display.
  static nlohmann::ordered_json stateOf(const Clip* bgClip);
  // The hint it shows, as the runner reports it: null when none shows (game/room/roomHints.h).
  static nlohmann::ordered_json hintOf(const Clip* bgClip);
  nlohmann::ordered_json stateJson() const;

  // ---- flags, by the names the level declared
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value = true);
  std::int32_t number(const std::string& name) const;
  void setNumber(const std::string& name, std::int32_t value);
  bool holds(const std::vector<std::string>& conditions) const;  // all hold; "!name" is negated
  bool taken(int item) const;  // the item's taken flag

  // ---- what puzzles reach: the flags by name, the level's children, its operations and the
  // state it keeps for them
  Clip& levelClip() override { return *this; }
  bool levelFlag(const std::string& name) const override { return flag(name); }
  void setLevelFlag(const std::string& name, bool value) override { setFlag(name, value); }
  void setLevelNumber(const std::string& name, std::int32_t value) override { setNumber(name, value); }
  void runOperation(const std::string& name) override { runOperation(name, nullptr); }
  LevelHost* levelHost() override { return host_; }
  PuzzleState* puzzleState(const std::string& className) override;
  void setPuzzleState(const std::string& className, PuzzleState state) override;
  // How touches feel (game/room/feedback.h): the looks and sounds over what the level does. 'Not
  // yet' is one of them: the clip answers a touch the room cannot take yet.
  Feedback& feel();
  void cellTurned(Clip& cell) override;
  void puzzleSolved(Clip& puzzle) override;
  void notYet(Clip& shown) override;
  // A named operation of the level: a use, an opener, a multi-part target, a release
  // (freefunK) or a one-off; `ev` is the touch that asked for it, null when code did.
  void runOperation(const std::string& name, PointerEvent* ev);
  bool hasOperation(const std::string& name) const;

  // A clip by dotted path from the level: strict, or null when absent.
  Clip& at(const std::string& path);
  Clip* find(const std::string& path);

  // ---- scenes and navigation
  void showScene(const std::string& label) override;  // an unknown label leaves the scene unchanged
  void backFun(PointerEvent&);                          // the back button: the way back, unless the way out is open
  void back();
  void wireLink(Clip& link, const std::string& scene, Input input);
  void showBlocker();
  void hideBlocker();

  // ---- the strip
  // The item slot k holds (0 for none), and the slot that holds an item (0 when not in hand).
  int slotItem(int k) const { return k >= 1 && k <= slotCount ? state_.slots[static_cast<size_t>(k)] : 0; }
  int slotOf(int item) const { return state_.slotOf(item); }
  int page() const { return state_.page; }
  Clip& strip();
  Clip& marker(int k);
  Clip& iconClip(int item);
  bool nextEnabled() const { return roomRules::nextEnabled(state_, table_); }
  bool prevEnabled() const { return roomRules::prevEnabled(state_); }
  bool releaseItem(int item);
  bool freefun1() { return freefun(1); }
  void showPage(int page);  // the strip shows that page of its slots (the hints page to an item)

  // ---- hints (game/room/roomHints.h): the hint button, the options panel's, and what shows
  void showHint() override;
  RoomHints& hints();  // a level described as data only

  // ---- pickups, as props offer them
  void offerPickup(Clip& pickup);  // wires it to the pickup operation and hides it when taken
  // The pickups among a holder's own children react (or only hide once taken, in a picture of
  // them), and the pictures of taken items anywhere within it hide.
  void holdItems(Clip& holder, bool asPicture);
  void hideIfTaken(Clip& pickup);

  // ---- selection, panels and uses
  int selected() const { return state_.selected; }
  const PanelSettings* panelOf(int item) const { return roomRules::panelOf(table_, item); }
  const PanelSettings* panelNamed(const std::string& name) const { return roomRules::panelNamed(table_, name); }
  const std::string& openPanelName() const { return state_.panel; }
  bool panelIsOpen() const { return !state_.panel.empty(); }
  void openPanel(const PanelSettings& panel);
  void closePanel(const PanelSettings& panel);
  void wireTarget(Clip& target);  // a shared use target, on press
  void partDone(const MultiPart& target);
  void askAdvert();
  // A touch on a target that took nothing: the item selected does not go there, or, with none
  // in hand, the target wants something first.
  void missed(Clip& target);

  // ---- the end: the exit prop's last frame
  void exitReached(Clip& exitProp);

 protected:
  std::shared_ptr<const ClipContext> handOn(std::shared_ptr<const ClipContext> given) override;

  // What a level made from a bare table supplies, and what its own rules use.
  virtual void defineRoom() {}
  virtual void everyStart() {}
  virtual void panelClosed(const PanelSettings& panel);  // by default the icons show again
  void declare(const std::string& name);        // a Boolean flag
  void declareNumber(const std::string& name);  // a whole-number field
  void declareFamily(const std::string& prefix, int first, int last);
  void declareNumberFamily(const std::string& prefix, int first, int last);
  void scene(const std::string& label, std::function<void()> setUp);
  void operation(const std::string& name, std::function<void(PointerEvent*)> run);
  void useRule(UseRule rule) { useRules_.push_back(std::move(rule)); }
  bool tryUse(const UseRule& rule, Clip& target);  // a level's own target: acts only when ready
  std::int32_t countedUsed();                      // one piece used: the count drops and the icon shows it

 private:
  // The engine's own entries of the schema: named when the table names them, else kept apart
  // from the level's flags.
  struct EngineFlags {
    int started = -1, panelOpen = -1, useMark = -1, selection = -1, ending = -1;
    int counter = -1, full = -1;
    std::vector<int> taken;   // by item number; -1 where the item keeps no taken flag
    std::vector<int> pieces;  // by piece number; -1 where none
  };

  // What is wrong with a state for this level and its art ("" when nothing): its scene and ways
  // back among the level's scenes, its page, its panel, items in hand that were never taken,
  // the counted item's count, its puzzles and the clips whose frames it keeps.
  std::string faultOf(const RoomState& s, const ArtLibrary& art);

  // ---- set-up
  void define();
  void defineFromData();
  int declareEngine(const std::string& name, RoomSchema::Kind kind);
  void setUpScene(const SceneSettings& scene);
  void wireOperation(Clip& c, Input input, const std::string& name);
  void react(Clip& c, Input input, void (RoomLevel::*member)(PointerEvent&));
  RoomFlags flags() const;
  // After a flag changed, at the next turn: the puzzles on view (those in the open panel, or
  // all of them while none is open) see whether they are armed now.
  void flagsChanged();
  void noticeArming();
  bool engineFlag(int position) const { return flags().at(position) != 0; }
  void setEngineFlag(int position, bool value) { flags().setAt(position, value ? 1 : 0); }

  // ---- scenes and navigation
  void enterScene();
  bool closed() const;  // the way out is open: no way back
  void nextView();
  void nextFun(PointerEvent&);
  void hitFun(PointerEvent&);
  void hintFun(PointerEvent&);

  // ---- the strip
  void addstorage(int item);  // the first free slot, then the strip closes up
  void move_inv();            // the strip closes up
  void movenext_inv(PointerEvent&);
  void moveprev_inv(PointerEvent&);
  void nextPage();
  void prevPage();
  void fillnull();
  void releaseItems(const std::vector<int>& items);  // one close-up for all of them
  bool freefun(int k);
  bool releaseOnce(const std::string& guard, const std::vector<int>& items);
  // The strip as the state says: every icon in hand at its slot's marker, every marker at its
  // home or parked, the arrows, the counted item's count.
  void showStrip();
  void showArrows();
  void setArrow(const std::string& arrow, const std::string& cover, bool enabled, double dimmed);
  void showPageCount(const std::string& arrow, int count);  // hidden when none
  // Once per instance, before the strip is first shown: the markers' home positions and the
  // icons wired to selection.
  void prepareView();

  // ---- pickups
  void hideTakenPictures(Clip& holder);  // children named with the data's picture prefix + N
  bool pickupTaken(const Clip& pickup) const;
  void pickupFun(PointerEvent&);
  void countedPickupFun(PointerEvent&);
  void takeItem(Clip& pickup);
  void takeCountedPiece(Clip& piece);

  // ---- selection, panels and uses
  void selectFun(PointerEvent&);
  void select(Clip& icon);
  void clearSelection() { state_.selected = 0; }
  void endSelection();  // glows cleared and nothing selected
  void showSelection();
  void closeFun(PointerEvent&);
  void movePanel(Clip& panel, double x, double y);
  void showPanelOpen(const PanelSettings& panel);
  void applyCloseRules(int item);
  void useFun(PointerEvent&);
  void use(Clip& target);
  bool ready(const UseRule& rule, Clip& target);
  // The rule takes this item here, but a condition of its own does not hold yet.
  bool gated(const UseRule& rule, Clip& target);
  void sayNotYet(const UseRule& rule, Clip& target);
  void applyUse(const UseRule& rule, Clip& target);
  void useGroup(const UseGroup& group, PointerEvent* ev);
  UseRule withFollowUps(const UseSettings& use);
  void schedule(const Later& later);
  void fillSlot(const SlottedTarget& target, PointerEvent* ev);
  void openerTapped(const Opener& opener, PointerEvent* ev);

  // ---- start and completion
  void start();
  void completion();
  void dealPuzzles();
  void tweeningFunc();
  void finalTweeingFn33();
  void finish2ndLevel();

  // The frames the level's own clips keep between scenes: the icons and their parts, the
  // panels' contents.
  std::map<std::string, std::int32_t> keptLooks() const;
  void flagProblem(const std::string& name, const char* what) const;
  void problem(const std::string& what) const;

  RoomTable table_;
  const LevelData* data_ = nullptr;
  std::unique_ptr<Feedback> feel_;
  LevelHost* host_ = nullptr;
  RoomSchema schema_;
  mutable RoomState state_;
  EngineFlags engine_;
  std::map<std::string, std::function<void(PointerEvent*)>> operations_;
  std::map<std::string, std::function<void()>> setUps_;
  std::vector<UseRule> useRules_{};
  // The view's own bookkeeping.
  std::array<double, slotCount + 1> homeX_{}, homeY_{};  // the markers' home positions, 1-based
  double nextDimmed_ = 0.5;  // how the next arrow dims, after the last strip change
  bool viewPrepared_ = false;
  bool defined_ = false;
  bool armingDue_ = false;
  std::uint64_t entries_ = 0;
  std::unique_ptr<RoomHints> hints_;
};

}  // namespace sb
