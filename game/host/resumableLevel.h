#pragma once
// What a level offers the program hosting it so that a level in progress outlives the program
// (closed, sent to the back and discarded, killed): its whole state as one JSON value, a check
// of such a value against the level and its art before any of it is shown, the value put back
// on a level just made, and whether one of its timed steps (a door opening, a balloon rising)
// is running, with a way to bring every running step to its end at once.
#include <string>

#include <nlohmann/json.hpp>

#include "runtime/art/artLibrary.h"

namespace sb {

class ResumableLevel {
 public:
  virtual ~ResumableLevel() = default;

  // The level's state now, its clock's seconds with it.
  virtual nlohmann::ordered_json savedState() const = 0;
  // The first thing wrong with a saved state for this level and its art, in one line; "" when
  // it fits. Works on a level that was made and never shown.
  virtual std::string faultOfSaved(const nlohmann::json& saved, const ArtLibrary& art) = 0;
  // Puts a saved state on the level, once the level has started on its first scene. Throws
  // std::runtime_error naming the fault of a state that does not fit; the level is then as it
  // was made.
  virtual void resumeFrom(const nlohmann::json& saved) = 0;
  // The level's own start has run (on its first scene, or after a short delay).
  virtual bool startedUp() const = 0;
  // A timed step of the level is under way: something it set going will change its state.
  virtual bool stepRunning() const = 0;
  // Runs every timed step under way to its end now, ahead of its time. A step that would end
  // the level (its way out opening) is left to its own time.
  virtual void finishSteps() = 0;
  // The way out is open and the level is ending: it will be scored and leave.
  virtual bool ending() const = 0;
};

}  // namespace sb
