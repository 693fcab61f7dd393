/*
 * Looks up a clip's host and level through its LevelContext, and formats clock counts.
 */
#include "game/host/levelHost.h"

namespace sb {

LevelHost* levelHost(const Clip& any) {
  const auto* context = any.contextAs<LevelContext>();
  return context ? context->host : nullptr;
}

std::string clockText(std::int32_t seconds) {
  auto two = [](std::int32_t v) {
    std::string s = std::to_string(v);
    return s.size() == 1 ? "0" + s : s;
  };
  // Minutes never roll into hours: 3725 gives "62:05".
  return two(seconds / 60) + ":" + two(seconds % 60);
}

Clip* hostingLevel(const Clip& any) {
  const auto* context = any.contextAs<LevelContext>();
  // Null once the level is gone; the pointer returned does not keep it alive.
  return context ? context->level.lock().get() : nullptr;
}

}  // namespace sb
