#pragma once
// What levels 3 and 4 share: one main view "bg1" whose hit zones lead through a table of
// labels, close-ups that each push their way back (most to "bg1") and show the back button in
// their art, pickups "object" + N and use targets "hitobj" + M on press, inspection panels
// panel1_mc, panel2_mc, ... that slide in over the panel blocker, a start run from "bg1" on
// every entry, the door that opens onto "s30" in timed steps and the exit wall there. A level
// of this kind fills a Room34 and builds the rest of its data (scenes, uses, props, puzzles)
// with the helpers below, adding only what is its own.
#include <initializer_list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/room/levelData.h"

namespace sb {

// Every timed step of these rooms: props' sequences, and the door of the way out.
inline constexpr int step34 = 300;

struct Room34 {
  std::string className;                // "level3"
  int number = 0;                       // the shell's clock and score slot
  int items = 0;                        // obj1..objN, object1..objectN, n1..nN
  std::vector<std::string> zoomarr;     // entry N: the scene hit zone N leads to (entry 0 empty)
  std::vector<std::string> scenes;      // every scene label, "bg1" first
  // Close-ups whose way back leads to another close-up rather than "bg1" ("s5" -> "s4").
  std::vector<std::pair<std::string, std::string>> backTo;
  std::vector<int> panelItems;          // panel K (panelK_mc, closed by closeK) opens for item panelItems[K-1]
  ReleaseOp freefun1;                   // what the level lets go when a puzzle solved calls freefun1
  std::string handOver = "levelpage";   // the shell screen after the banner
  bool saves = true;                    // the end saves progress
  bool exitShowsBlocker = true;         // the exit wall's last frame shows the blocker
};

// The engine's table for such a room.
RoomTable room34Table(const Room34& room);

// ---- the data: the level's table, its symbol prefix and its own flags. Every prop of these
// rooms offers the pickups among its children and hides the pictures of taken items (pic1_mc,
// pic2_mc, ...) on each frame it shows; in its twin scenes it is a picture that only shows its
// state. The level adds its scenes, uses, props and puzzles.
void room34Data(LevelData& d, RoomTable table, std::string symbolPrefix, std::vector<FlagDecl> flags);

// ---- uses: every use of these rooms sets its flag, shows the blocker (unless told otherwise),
// sends its prop to frame 2, hides the target, lets the item go and may ask for an advert.
UseSettings use34(int item, int target, const std::string& scene, const std::string& flag, const std::string& prop,
              bool advert, bool blocker = true);

// ---- scenes
// A close-up with a control that leads on to a deeper close-up while `openFlag` is false.
SceneSettings linkScene(const std::string& label, const std::string& control, const std::string& to, const std::string& openFlag,
                    std::vector<Restore> restores = {});
// The name hitobjM.
std::string useTarget(int m);

// ---- props
// Every scene of the room but a piece's own ones: there it is a picture of itself, which
// restores its look and takes no input.
std::set<std::string> elsewhere(const RoomTable& room, std::initializer_list<const char*> home);
// A prop that plays steps 2 -> last at step34 and lifts the blocker on its last frame.
PropSettings steps34(int last);
// The door of the way out: steps 2 -> 5, then the level shows `wall`; frame 6 is its open look.
PropSettings door34(const std::string& wall = "s30");
// The wall with the way out: its frame 6 ends the level.
PropSettings exitWall34();

}  // namespace sb
