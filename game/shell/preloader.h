#pragma once
// The loading clip on the first frame of the shell: it counts up to 100 % and then plays the
// shell on to its title.
#include "runtime/display/clip.h"

namespace sb {

class PreloaderClass : public Clip {
 public:
  void construct() override;
  int loadedval = 0;
  bool loadingVar = false;
  // Everything the game needs is loaded with the art before the first frame.
  double bytesLoaded = 1, bytesTotal = 1;

 private:
  void onTick();
};

}  // namespace sb
