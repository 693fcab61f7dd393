#include "app/classes.h"

namespace sb {

void registerGameClasses(ClassRegistry&) {
  // The shell and the levels register here as they arrive.
}

}  // namespace sb
