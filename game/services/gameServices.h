#pragma once
// Every outside service the game calls, as the program hands them to it: the runtime's store,
// sound, links, lifecycle and event log, the document that keeps a level in progress, and the
// game's adverts and rating prompt.
#include "game/services/adverts.h"
#include "runtime/services/document.h"
#include "runtime/services/eventLog.h"
#include "runtime/services/services.h"
#include "runtime/display/clip.h"
#include "runtime/services/store.h"

namespace sb {

// One of each service, as the game receives them.
struct Services {
  Store& store;
  Sound& sound;
  Links& links;
  Adverts& adverts;
  InterstitialAdverts& interstitials;
  RatingPrompt& rating;
  Lifecycle& lifecycle;
  EventLog& events;
  Document& resume;  // the level in progress, apart from the store
};

// The services as the program hands them to the shell's clips: the root is made with this
// context and every clip the art builds under it is handed it too.
struct ServicesContext : ClipContext {
  explicit ServicesContext(Services s, bool plainPlay = false) : services(s), plain(plainPlay) {}
  Services services;
  // Played plainly: touches are answered by the game alone, with none of the looks and sounds
  // laid over it (flourishes, cross-fades, sound effects); everything else is the same.
  bool plain = false;
};

// The services a clip of the shell was handed, or null when it was made without them.
inline Services* servicesOf(const Clip& c) {
  const auto* context = c.contextAs<ServicesContext>();
  return context ? const_cast<Services*>(&context->services) : nullptr;
}

}  // namespace sb
