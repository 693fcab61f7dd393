#pragma once
// The table of names and variants that configures the room engine for one level. A level class
// fills one RoomTable in one place and hands it to RoomLevel; everything the four levels do the
// same way is code in RoomLevel, everything they do differently is a field here.
#include <optional>
#include <string>
#include <vector>

#include "runtime/display/clip.h"

namespace sb {

// How a control reacts: when the pointer goes down on it, or when it is pressed and released
// over it.
enum class Input { Press, Tap };

struct Control {
  std::string name{};
  Input input = Input::Press;
};

// The white glow round a selected icon or slot, at full opacity: its blur (both ways), strength
// and quality.
inline Glow whiteGlow(double blur, double strength, int quality) {
  return Glow{Color{1, 1, 1, 1}, 1, blur, blur, strength, quality};
}

// A main view of the room: its hit zones and, where the level has two main views, the button
// that switches to the other one.
struct MainView {
  std::string label{};           // the scene's frame label ("s1", "bg1")
  int firstHit = 0;            // hit zones hitFirst..hitLast live on this view
  int lastHit = -1;
  std::string button{};          // the main-view button shown here only ("next_btn"), "" for none
  std::string pushesNext{};      // the label pushed on the second stack at entry ("s2"), "" for none
};

// An inspection panel: a level-wide clip that rests off screen and slides in when its item is
// selected.
struct PanelSettings {
  std::string name{};            // the panel clip, a child of the level ("pan1_mc", "panel22")
  std::string closeButton{};     // a child of the panel, on tap ("close1_mc")
  std::vector<int> items{};      // the item numbers whose selection opens it
  bool needsAllItems = false;  // a group panel opens only once every one of its items was taken
  std::string openFlag{};        // a level flag set whenever it opens ("p3", "gap39"), "" for none
};

// A release operation freefunK: releases its items once, when its trigger flag is set.
struct ReleaseOp {
  std::string trigger{};         // a level flag that must be set ("open2")
  std::string guard{};           // the level flag that records it ran ("fr2"), declared by the level
  std::vector<int> items{};
};

// An item taken from several pieces that share one slot, its icon showing the count.
struct CountedItem {
  int item = 0;                // 0: the level has none
  std::string pickupPrefix{};    // pieces are named prefix + N ("thingss16")
  std::string counter{};         // the level number field that counts pieces in hand ("gcout")
  std::string pieceFlagPrefix{}; // flag prefix + N is set when piece N is taken ("k16")
  int firstPiece = 0, lastPiece = -1;
  std::string fullFlag{};        // set when `full` pieces have been taken ("gvar")
  int full = 0;
  std::string textField{};       // a text child of the item's icon that shows the count
};

struct RoomTable {
  // ---- identity
  std::string className{};       // the class and art symbol ("level1")
  int number = 0;              // the shell's clock and score slot

  // ---- scenes and navigation
  std::vector<MainView> mainViews{};
  std::string firstScene{};      // the scene whose set-up runs the level's start
  std::string hitPrefix = "hit";
  std::vector<std::string> hitTargets{};          // entry N: the scene hit zone N shows ("" none)
  std::vector<std::pair<std::string, std::string>> parents{};  // zoom view -> the scene back returns to
  std::string backStackName = "backArray";
  std::string nextStackName{};   // the second stack of a level with two main views, "" for none
  Control backButton{"back_btn", Input::Tap};
  bool backButtonBySetup = true;   // set-ups hide it on main views and show it on zoom views
  bool backResetsAlpha = false;    // back makes the button fully opaque first
  Input mainViewButtonInput = Input::Tap;
  std::string blocker = "stop_mc";
  std::string panelBlocker = "stop_mc";

  // ---- inventory strip
  std::string strip{};               // the strip clip, a child of the level
  std::string markerPrefix = "pos";
  std::string iconPrefix = "obj";
  int items = 0;                   // icons iconPrefix1..iconPrefixN
  std::string slotItemField = "objId";  // what a slot marker calls the item number it holds
  std::string nextArrow = "next_inv", prevArrow = "prev_inv";  // children of the strip
  std::string nextCover = "next_hit", prevCover = "prev_hit";  // children of the strip
  // A child of each paging arrow with a text field: how many items in hand lie the arrow's way,
  // shown while the arrow leads there ("" for none), so that an item gone past the page on view
  // is not lost from sight.
  std::string pageCount{};
  int lastPage = 4;
  int highlightMarkers = 30, highlightIcons = 0;  // the markers and icons whose glow is cleared
  double dimmedOpacity = 0.5;
  double pagingDimmedOpacity = 0.5;    // the next arrow's when paging forward onto pagingDimmedPages
  std::vector<int> pagingDimmedPages{};
  std::optional<double> startArrowOpacity{};  // the first start dims both arrows and shows both covers
  double parkX = 0.45, parkY = -428.6;

  // ---- pickup, selection and use
  std::string pickupPrefix{};        // pickups are named prefix + N
  Input pickupInput = Input::Press;
  std::string takenPrefix{};         // flag prefix + N is set when item N is taken
  int takenLimit = 0;              // taken flags exist for items 1..takenLimit
  std::vector<int> untaken{};      // ... but for these (a counted item, numbers no item has)
  Input iconInput = Input::Press;
  Glow iconGlow{}, slotGlow{};
  bool clearsSelection = true;     // selection ends after every use attempt, on panel open and close,
                                   // and at the start; otherwise it is kept and only glows clear
  std::string targetPrefix{};        // shared use targets are named prefix + M ("" for none)
  std::string useMark{};             // a flag set by every successful use ("fix"), "" for none
  std::string selectionNumber{};     // a number field that keeps the last selected item ("num")
  CountedItem counted{};

  // ---- inspection panels
  std::vector<PanelSettings> panels{};
  std::string panelOpenFlag{};       // the flag that marks an open panel ("p5", "panelvar1")
  double panelOpenX = 543, panelOpenY = 337.2;
  double panelRestX = 543, panelRestY = 1214.7;
  double panelSlideMs = 0;         // 0: panels move at once
  bool panelShownOnOpen = false;   // the panel is made visible as it opens

  std::vector<ReleaseOp> releaseOps{};  // entry K-1 is freefunK

  // ---- start
  std::string startGuard{};          // the flag set by the first start ("game")
  int startDelayMs = -1;           // the first scene schedules the start after this; -1: runs it at once
  bool everyStartClearsHighlights = false;
  std::vector<std::string> everyStartHides{};   // children of the level hidden by every start
  bool firstStartClearsHighlights = true;
  std::vector<std::string> firstStartHides{};   // children of the level hidden by the first start

  // ---- hints (game/room/roomHints.h)
  Control hintButton{"hint_btn", Input::Tap};  // a level-wide button on the HUD; "" for none
  std::string hintLight = "hint_mc";           // a level-wide light of three looks (the way, the thing, the detail); "" for none

  // ---- completion
  std::string banner{};              // the level-complete banner, a child of the level
  std::string bannerTimeField = "time_mc";  // its text field for the level's time, where it has one
  double bannerX = 556, bannerInY = 330, bannerOutY = -330;
  double bannerSlideMs = 1000;
  int bannerHoldMs = 1800, bannerGoneMs = 1000;
  int exitDelayMs = 400;
  std::string handOver = "levelpage";  // the shell screen shown at the end
  bool saves = true;                   // the end saves progress in the shell
  bool exitHidesBack = true;
  bool exitBackTransparent = false;
  std::vector<std::string> exitShows{};  // children of the level shown on the exit prop's last frame
  // Once this level flag holds (the way out has been opened), the back button stays hidden and
  // takes no input in every scene, and every start shows exitShows rather than hiding
  // everyStartHides. "" for none.
  std::string closedFlag{};
};

}  // namespace sb
