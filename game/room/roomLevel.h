#pragma once
// RoomLevel: the room mechanics every level shares, written once and configured by the level's
// RoomTable. A level class derives from it, passes its table to the constructor and supplies,
// in defineRoom(), its flags, its scene set-ups and its use rules; its own rules (hit-zone side
// effects, extra start steps, pickup side effects, panel close rules) override the hooks below.
//
// A level in outline:
//
//   class Level3 : public RoomLevel {
//    public:
//     Level3() : RoomLevel(level3Table()) {}      // the one table of names and variants
//     bool use1 = false;                           // flags are plain fields ...
//    protected:
//     void defineRoom() override {
//       declare("use1", use1);                     // ... declared once under their names
//       scene("s3", [this] { wireTarget(child("hitobj1")); if (use1) child("hitobj1").hide(); });
//       useRule({.item = 2, .target = 1, .flag = "use1", .blocker = true, .send = "wood",
//                .sendFrame = 2, .hideTarget = true, .advert = true});
//     }
//   };
//
// defineRoom() only declares: it may run while the first frame's children are still being built
// (a prop that reads a flag as it arrives defines the level first), so it must not touch children.
// Props are registered for their symbols with Prop::factory (game/room/prop.h).
//
// What the engine expects of a level's art:
// - the level symbol's labelled frames are its scenes; every scene stops;
// - level-wide children: the strip (table.strip), the blocker, the panel blocker, the panels,
//   the banner, and (where the set-ups show and hide it) the back button;
// - the strip holds the markers pos1..pos30, the icons, both arrows and both covers, so that an
//   icon and its marker share one coordinate space;
// - a panel holds its close button.
#include <array>
#include <deque>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/room/flagTable.h"
#include "game/room/roomTable.h"
#include "runtime/display/clip.h"
#include "game/puzzles/puzzleHost.h"

namespace sb {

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

class RoomLevel : public Clip, public PuzzleLevel {
 public:
  static constexpr int slotCount = 30;
  static constexpr int pageSize = 5;

  explicit RoomLevel(RoomTable table);
  // A level described as data (game/room/levelData.h); the data must outlive the level.
  explicit RoomLevel(const LevelData& data);
  void construct() final;
  const RoomTable& table() const { return table_; }
  const LevelData* data() const { return data_; }
  // Declares the level's flags and operations without showing it (for checks against the art).
  void describe() { define(); }

  // The running level that holds a clip (its nearest level ancestor), else the shell's bgClip.
  static RoomLevel* levelOf(Clip& c);
  // The runner's view of the shell's bgClip: null unless it is a level on the display.
  static nlohmann::ordered_json stateOf(const Clip* bgClip);
  nlohmann::ordered_json stateJson() const;
  LevelHost* host() const;  // the root, when it hosts levels

  // ---- flags, by the names the level declared
  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value = true);
  std::int32_t number(const std::string& name) const;
  void setNumber(const std::string& name, std::int32_t value);
  bool holds(const std::vector<std::string>& conditions) const;  // all hold; "!name" is negated
  bool taken(int item) const;  // the item's taken flag
  const FlagTable& flags() const { return flags_; }

  // What puzzles reach: the flags by name, the level's children and its release operations.
  Clip& levelClip() override { return *this; }
  bool levelFlag(const std::string& name) const override { return flag(name); }
  void setLevelFlag(const std::string& name, bool value) override { setFlag(name, value); }
  void setLevelNumber(const std::string& name, std::int32_t value) override { setNumber(name, value); }
  void runOperation(const std::string& name) override { runOperation(name, nullptr); }
  // A named operation of the level: a use, an opener, a multi-part target, a release
  // (freefunK) or a one-off; `ev` is the touch that asked for it, null when code did.
  void runOperation(const std::string& name, PointerEvent* ev);
  bool hasOperation(const std::string& name) const;
  void wireOperation(Clip& c, Input input, const std::string& name);

  // A clip by dotted path from the level: strict, or null when absent.
  Clip& at(const std::string& path);
  Clip* find(const std::string& path);

  // ---- scenes and navigation
  std::vector<std::string> backArray{};  // the back stack, reported under table.backStackName
  std::vector<std::string> nextArray{};  // the second stack of a level with two main views
  void showScene(const std::string& label) override;  // an unknown label leaves the scene unchanged
  void showFrame(int frame);
  bool isMainView(const std::string& label) const;
  const std::string* parentOf(const std::string& label) const;
  void backFun(PointerEvent&);
  void nextFun(PointerEvent&);
  void hitFun(PointerEvent&);
  void back();
  void nextView();
  void wireLink(Clip& link, const std::string& scene, Input input);
  void showBlocker();
  void hideBlocker();
  bool closed() const;  // the way out is open: no way back

  // ---- inventory strip
  struct Slot {
    std::int32_t free = 0;   // 1 when the slot holds an item
    std::int32_t objId = 0;  // the item it holds, 0 for none (named per table.slotItemField)
  };
  struct Icon {
    std::int32_t id = 0;     // its item number, once placed
    std::int32_t refid = 0;  // the slot that holds it
    std::int32_t pressed = 0;
  };
  std::array<double, slotCount + 1> xpos{}, ypos{};  // home positions, 1-based
  std::int32_t scount1 = 0;  // the page shown
  std::int32_t scount2 = 0, scount3 = 0;
  std::int32_t space = 0;    // the slot chosen by the last placing
  bool inVar1 = false, inVar2 = false, inVar3 = false, inVar4 = false;

  Slot& slot(int k) { return slots_.at(static_cast<size_t>(k)); }
  const Slot& slot(int k) const { return slots_.at(static_cast<size_t>(k)); }
  Icon& icon(int item) { return icons_.at(static_cast<size_t>(item)); }
  Clip& strip();
  Clip& marker(int k);
  Clip& iconClip(int item);
  void initStrip();
  int getfreespace() const;
  void addstorage(int item);                       // first free slot, then placeobj
  void addToinvantory1(int item) { addstorage(item); }
  void placeobj(int item);
  void move_inv();
  void movenext_inv(PointerEvent&);
  void moveprev_inv(PointerEvent&);
  void nextPage();
  void prevPage();
  void fillnull();
  int slotOf(int item) const;  // the slot that holds the item, 0 when it is not in hand
  bool releaseItem(int item);
  void releaseItems(const std::vector<int>& items);  // one close-up for all of them
  bool nextEnabled();
  bool prevEnabled();

  // ---- pickup
  void offerPickup(Clip& pickup);   // wires it to the pickup operation and hides it when taken
  // The pickups among a holder's own children react (or only hide once taken, in a picture of
  // them), and the pictures of taken items anywhere within it hide.
  void holdItems(Clip& holder, bool asPicture);
  void hideTakenPictures(Clip& holder);  // children named table.picture* + N, under the holder
  void hideIfTaken(Clip& pickup);
  bool pickupTaken(const Clip& pickup) const;
  void pickupFun(PointerEvent&);
  void countedPickupFun(PointerEvent&);
  void takeItem(Clip& pickup);
  void takeCountedPiece(Clip& piece);
  std::int32_t countedUsed();       // one piece used: the count drops and the icon shows it

  // ---- selection
  struct Selection {
    int id = 0;  // the selected item, 0 for none
  };
  Selection dummy;
  std::int32_t num = 0;
  void selectFun(PointerEvent&);
  void select(Clip& icon);
  int selected() const { return dummy.id; }
  void clearSelection() { dummy.id = 0; }
  void endSelection();  // glows cleared and nothing selected

  // ---- inspection panels
  const PanelSettings* panelOf(int item) const;
  const PanelSettings* panelNamed(const std::string& name) const;
  const std::string& openPanelName() const { return openPanel_; }
  bool panelIsOpen() const { return !openPanel_.empty(); }
  void openPanel(const PanelSettings& panel);
  void closePanel(const PanelSettings& panel);
  void closeFun(PointerEvent&);

  // ---- use
  void wireTarget(Clip& target);   // a shared use target, on press
  void useFun(PointerEvent&);
  void use(Clip& target);
  bool ready(const UseRule& rule, Clip& target);
  void applyUse(const UseRule& rule, Clip& target);
  bool tryUse(const UseRule& rule, Clip& target);  // a level's own target: acts only when ready
  void partDone(const MultiPart& target);
  void askAdvert();

  // ---- release operations
  bool freefun(int k);
  bool freefun1() { return freefun(1); }
  bool freefun2() { return freefun(2); }
  bool freefun3() { return freefun(3); }
  bool freefun4() { return freefun(4); }
  bool freefun5() { return freefun(5); }
  bool releaseOnce(const std::string& guard, const std::vector<int>& items);

  // ---- start and completion
  void start();
  void startFunc() { start(); }
  void startGame() { start(); }
  void exitReached(Clip& exitProp);
  void completion();
  void tweeningFunc();
  void finalTweeingFn33();
  void finish2ndLevel();

 protected:
  // What a level supplies.
  virtual void defineRoom() {}
  virtual void beforeHitZone(int /*n*/) {}
  virtual void everyStart() {}
  virtual void afterPickup(int /*item*/) {}
  virtual void panelOpened(const PanelSettings&) {}
  virtual void panelClosed(const PanelSettings& panel);  // by default the icons show again

  void declare(const std::string& name, bool& field);
  void declare(const std::string& name, std::int32_t& field);
  template <size_t N>
  void declareFamily(const std::string& prefix, int first, int last, std::array<bool, N>& fields) {
    for (int n = first; n <= last && n >= 0 && static_cast<size_t>(n) < N; ++n)
      declare(prefix + std::to_string(n), fields[static_cast<size_t>(n)]);
  }
  template <size_t N>
  void declareFamily(const std::string& prefix, int first, int last, std::array<std::int32_t, N>& fields) {
    for (int n = first; n <= last && n >= 0 && static_cast<size_t>(n) < N; ++n)
      declare(prefix + std::to_string(n), fields[static_cast<size_t>(n)]);
  }
  void scene(const std::string& label, std::function<void()> setUp);
  void operation(const std::string& name, std::function<void(PointerEvent*)> run);
  void useRule(UseRule rule) { useRules_.push_back(std::move(rule)); }

 private:
  void define();
  void defineFromData();
  void setUpScene(const SceneSettings& scene);
  void useGroup(const UseGroup& group, PointerEvent* ev);
  UseRule withFollowUps(const UseSettings& use);
  void schedule(const Later& later);
  void fillSlot(const SlottedTarget& target, PointerEvent* ev);
  void openerTapped(const Opener& opener, PointerEvent* ev);
  void applyCloseRules(int item);
  void enterScene();
  void showTopOf(std::vector<std::string>& stack);
  void react(Clip& c, Input input, void (RoomLevel::*member)(PointerEvent&));
  void updateArrows(double nextDimmed);
  void setArrow(const std::string& arrow, const std::string& cover, bool enabled, double dimmed);
  void moveMarker(int k, double x, double y);
  void movePanel(Clip& panel, double x, double y);
  bool holdsItem(int k) const { return k >= 1 && k <= slotCount && slots_[static_cast<size_t>(k)].objId != 0; }
  void flagProblem(const std::string& name, const char* what) const;
  void problem(const std::string& what) const;

  RoomTable table_;
  const LevelData* data_ = nullptr;
  FlagTable flags_;
  std::deque<bool> dataFlags_;            // the data's flags; a deque keeps their addresses
  std::deque<std::int32_t> dataNumbers_;
  std::map<std::string, std::function<void(PointerEvent*)>> operations_;
  std::map<std::string, std::function<void()>> setUps_;
  std::vector<UseRule> useRules_{};
  std::array<Slot, slotCount + 1> slots_{};
  std::vector<Icon> icons_{};
  std::array<bool, 64> taken_{};
  std::array<bool, 64> pieces_{};
  std::int32_t counter_ = 0;
  bool full_ = false;
  bool started_ = false;
  bool panelFlag_ = false;
  bool useMark_ = false;
  bool ending_ = false;
  bool defined_ = false;
  std::string openPanel_{};
  std::uint64_t entries_ = 0;
};

}  // namespace sb
