#pragma once
// Every outside service the game calls, as the program hands them to it: the runtime's store,
// sound, links, lifecycle and event log, and the game's adverts and rating prompt.
#include "game/services/adverts.h"
#include "runtime/services/eventLog.h"
#include "runtime/services/services.h"
#include "runtime/services/store.h"

namespace sb {

// One of each service, as the game receives them.
struct Services {
  Store& store;
  Sound& sound;
  Links& links;
  Adverts& adverts;
  Adverts2& adverts2;
  RatingPrompt& rating;
  Lifecycle& lifecycle;
  EventLog& events;
};

}  // namespace sb
