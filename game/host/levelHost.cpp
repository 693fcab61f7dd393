#include "game/host/levelHost.h"

#include "runtime/display/clip.h"

namespace sb {

LevelHost* levelHost(Clip& any) { return dynamic_cast<LevelHost*>(&any.root()); }

}  // namespace sb
