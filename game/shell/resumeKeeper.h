#pragma once
// The record of a level in progress, kept apart from the store "Dediz" (whose file and keys are
// untouched by it), so that a level survives the program being closed, sent to the back and
// discarded, or killed.
//
// The record is one JSON object in the services' `resume` document (a file Dediz.resume.json
// beside the store's file on the desktop, the localStorage key "Dediz.resume" on the page):
//
//   {"version": 1, "level": 2, "state": {...}}
//
// `version` is the record's format (this build reads 1 and nothing else), `level` the level's
// number (its class is "level" + number), and `state` the level's whole state as the level
// writes it (game/room/roomState.h: flags by name, the strip's slots and page, the selection,
// the open panel, the scene and the ways back, the frames its clips keep, its puzzles), with its
// clock's seconds in state.clockSeconds.
//
// Written: after the player's touches have changed the level's state (a pickup, a use, a puzzle
// step, a scene, a panel), checkDelayMs after the touch on the runtime's clock, so that a burst
// of touches costs one write; while a timed step of the level runs (a door opening) the write
// waits for its end, so that the record only ever holds a state the level rests in. At once when
// the program goes to the back or closes: a timed step under way is then brought to its end
// first, so that the record holds where it was going. Never while the level is ending.
// Removed: when a level ends, or is left through the options panel's menu or level-select
// button, and when the player enters another level than the record's.
//
// Read once, as the title first shows: a record that cannot be read, is not JSON, is of another
// version, names no level of the game, or does not fit its level (a flag it does not declare, a
// scene it does not have, an item both in hand and lying in the room, ...) is refused with one
// line naming the document and the fault, set aside (PATH.damaged-N, or the key's .damaged-N),
// and the game starts as if there were none. A record that fits marks its level's tile on the
// level select; entering that level puts the state back on the level once it has started, its
// clock going on from the saved seconds.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sb {

class Clip;
class Document;
class Mainclass;
class ResumableLevel;

class ResumeKeeper {
 public:
  static constexpr int formatVersion = 1;
  static constexpr int checkDelayMs = 200;    // from a touch to the look at the level's state
  static constexpr int stepRetryMs = 100;     // while a timed step runs
  static constexpr int stepReportMs = 10000;  // steps running this long are reported
  static constexpr int startWaitMs = 10;      // while the level made for a resume starts
  static constexpr int startTries = 200;

  explicit ResumeKeeper(Mainclass& shell) : shell_(shell) {}

  // Reads the record, once: when the title first shows, by when every level's art is in (the
  // page brings the levels' art in while its loading screen shows).
  void load();
  // The level whose record waits to be resumed, 0 for none.
  int waitingLevel() const { return waiting_ ? waiting_->level : 0; }

  // The player enters level n: true when it resumes from the record; a record of another level
  // is discarded.
  bool entering(int n);
  // The level of this visit has been made and added to the host.
  void levelMade();
  // A touch reached the stage.
  void touched();
  // The program goes to the back or closes.
  void writeNow();
  // The level ended, or the player left it through the options panel.
  void levelOver();

 private:
  struct Waiting {
    int level = 0;
    nlohmann::json state;
  };
  // The running level, when its state may be written.
  ResumableLevel* running() const;
  void check(int waits);
  void write(ResumableLevel& level, bool clockToo);
  void resumeWhenStarted(int tries);
  void refuse(const std::string& fault);
  Document& document() const;
  void report(const std::string& message) const;

  Mainclass& shell_;
  std::optional<Waiting> waiting_;
  bool resumeNext_ = false;  // the level being made resumes from the record
  bool resuming_ = false;    // ... and has not yet
  bool hosted_ = false;      // a level of this visit is on the host
  bool checkDue_ = false;
  bool loaded_ = false;
  bool disabled_ = false;    // a record that could not be set aside: nothing is written over it
  std::string lastState_;    // the state last written (or resumed), without its clock
  std::int64_t lastClock_ = -1;
};

}  // namespace sb
