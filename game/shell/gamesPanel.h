#pragma once
// The more-games panel: a scrolling list of links to other games.
#include <array>
#include <string>

#include "runtime/display/clip.h"

namespace sb {

class MoreGamesPanel : public Clip {
 public:
  void construct() override;
  std::array<std::string, 18> linkArray;  // entry 0 empty, 1..17 web addresses
  bool movePanVar = false;

 private:
  void scroll(double by);
};

}  // namespace sb
