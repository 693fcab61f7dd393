/*
 * Scrolls a list of links one row per arrow press and opens the address of a pressed row. The
 * arrows and scroll() share movePanVar, which blocks a new step until the running one has ended.
 */
#include "game/shell/gamesPanel.h"

#include "runtime/display/stage.h"
#include "game/services/gameServices.h"
#include "game/shell/mainclass.h"

namespace sb {

namespace {
constexpr double rowPitch = 162;
}

void MoreGamesPanel::construct() {
  addFrameScript(1, [this] {
    movePanVar = false;
    if (auto* shell = dynamic_cast<Mainclass*>(&root())) linkArray = shell->settings().moreGames;
    child("down_mc").hide();
    for (const char* arrow : {"up_mc", "down_mc"})
      child(arrow).tween(TweenSettings().to(500).toScale(1.2).repeating(-1, true, 200));
    // The arrows look the list up when they are pressed: the list of this arrival may be gone
    // by then, and these handlers are not registered again when the panel comes back here.
    child("up_mc").onPress("panelUp", [this](PointerEvent&) {
      double before = child("clip_mc").y();
      // Both tests use the position before the step. From -950 the list still moves, to -1112, and
      // the arrow hides; from -1050 it only hides.
      if (before > -1000 && !movePanVar) {
        child("down_mc").show();
        scroll(-rowPitch);
      }
      if (before < -900) {
        child("down_mc").show();
        child("up_mc").hide();
      }
    });
    child("down_mc").onPress("panelDown", [this](PointerEvent&) {
      double before = child("clip_mc").y();
      if (before < 1030 && !movePanVar) {
        child("up_mc").show();
        scroll(rowPitch);
      }
      if (before > 1000) {
        child("down_mc").hide();
        child("up_mc").show();
      }
    });
    Clip& list = child("clip_mc");
    for (int n = 1; n <= 17; ++n)
      list.child("link", n).onPress("panelLink", [this](PointerEvent& ev) {
        // One handler serves all seventeen rows: the pressed clip's name gives the index, checked
        // before it reaches linkArray.
        int k = ev.current->nameNumber("link");
        if (Services* services = servicesOf(*this); services && k >= 1 && k <= 17) services->links.open(linkArray[k], "_blank");
      });
    child("close_mc").onPress("panelClose", [this](PointerEvent&) { tween(TweenSettings().to(700).toY(1500)); });
  });
}

void MoreGamesPanel::scroll(double by) {
  // Set before the tween starts, because the target is taken from the current y: a second step
  // begun midway would leave the list between rows.
  movePanVar = true;
  Clip& list = child("clip_mc");
  list.tween(TweenSettings().to(500).toY(list.y() + by).then([this] { movePanVar = false; }));
}

}  // namespace sb
