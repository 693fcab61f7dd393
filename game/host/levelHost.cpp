#include "game/host/levelHost.h"

namespace sb {

LevelHost* levelHost(const Clip& any) {
  const auto* context = any.contextAs<LevelContext>();
  return context ? context->host : nullptr;
}

Clip* hostingLevel(const Clip& any) {
  const auto* context = any.contextAs<LevelContext>();
  return context ? context->level.lock().get() : nullptr;
}

}  // namespace sb
