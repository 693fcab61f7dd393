#pragma once
// One object of a room (the flower pot, the toy box, the door) declared once: where it is
// touched, what it takes, what it sets, how its look follows the flags, in which other views it
// is seen, and what it plays. Its declaration writes every row the engine reads for it into the
// level's data: the wire (or the shared use target) in its scene, the use or the opener under a
// name it makes itself, the restores of its look in every scene that shows it, and its prop.
// Nothing ties the rows together by hand, so none can name another wrongly.
//
//   object("fpot_mc").in("s5").touchedBy(Input::Tap)
//       .takes({.item = 1, .from = 1, .flag = "a12", .advert = true})   // item 1 waters it
//       .looks({"a12"}, 4)                                              // watered, for good
//       .plays(PropSettings().sequence(2, 4, 500))                      // the watering
//       .addTo(d);
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/room/levelData.h"

namespace sb {

// An item used on the object.
struct ObjectUse {
  int item = 0;
  int target = 0;             // a shared use target (the table's targetPrefix + M) takes it; 0: the object's own touch
  std::string flag{};         // set by the use, which needs it unset
  int from = 0;               // the object must show this frame (0: any)
  int to = 2;                 // the frame the use sends the object to (0: none)
  std::vector<std::string> when{};
  bool blocker = false;
  bool release = true;
  bool countedUse = false;
  bool advert = false;
  bool hidesBack = false;     // the way back closes (an exit)
  std::string send{};         // another clip (a path from the level) sent to `to` instead of the object
  std::vector<std::pair<std::string, int>> alsoSend{};
  std::vector<Later> later{};
};

class RoomObject {
 public:
  // The object's clip as a path from the level in the scenes that show it; its prop's symbol is
  // the path's last name unless symbol() says otherwise.
  explicit RoomObject(std::string clip);

  // The scene where it is touched (its own close-up).
  RoomObject& in(std::string scene);
  // Another close-up that shows it whole beside its own pieces: there it is touched, used and
  // restored as in its own (the art makes it no picture there).
  RoomObject& alsoIn(std::string scene);
  // How its own touch reaches it, and the clip that takes it (a path from the level; "" for the
  // object's clip itself). A use through another clip sends the object, not the clip touched.
  RoomObject& touchedBy(Input input, std::string touched = "");
  RoomObject& takes(ObjectUse use);
  // A touch that needs no item: sets the flag and sends the object (or `send`) to the frame.
  RoomObject& opens(std::string flag, int frame = 2, bool hidesTouched = false, std::string send = "");
  // Its look once the conditions hold: its prop restores it as it arrives, and its own scene and
  // the scenes it is seen in restore it on entry. An object may have several looks, one after
  // another (open, then emptied): each applies where its conditions hold, in this order.
  RoomObject& looks(std::vector<std::string> when, int frame);
  // A scene (besides its own) that restores its looks on entry, showing `frame` (0: the look's own).
  RoomObject& seenIn(std::string scene, int frame = 0);
  RoomObject& seenIn(std::initializer_list<const char*> scenes);
  // What its prop does besides restoring its look (sequences, pickups, links, twins); a prop
  // that must not restore its look itself as it arrives (its scenes do) says so.
  RoomObject& plays(PropSettings prop, bool restoresItsLook = true);
  RoomObject& symbol(std::string symbol);

  // Writes its rows into the level's data; a scene it names that the data lacks is a fault of
  // the level's code (std::logic_error).
  void addTo(LevelData& data) const;

  // The names of its operations, for a clip elsewhere that passes its touch on (a panel's prop).
  std::string useOperation() const { return operationName("use"); }
  std::string openOperation() const { return operationName("open"); }

 private:
  std::string operationName(const char* what) const { return clip_ + ":" + what; }
  const std::string& touched() const { return touched_.empty() ? clip_ : touched_; }
  std::vector<std::string> scenes() const;  // its own scene, then those it is also in
  std::string clip_, symbol_, scene_, touched_;
  std::vector<std::string> alsoIn_;
  Input input_ = Input::Tap;
  std::vector<ObjectUse> uses_;
  struct Open {
    std::string flag;
    int frame;
    bool hidesTouched;
    std::string send;
  };
  std::optional<Open> open_;
  std::vector<std::pair<std::vector<std::string>, int>> looks_;
  std::vector<std::pair<std::string, int>> seen_;
  std::optional<PropSettings> prop_;
  bool propRestores_ = true;
};

inline RoomObject object(std::string clip) { return RoomObject(std::move(clip)); }

}  // namespace sb
