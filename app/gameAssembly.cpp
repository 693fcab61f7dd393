/*
 * Carries out the start-up steps in which order matters. The art is loaded and checked before
 * anything is built on it, prepareStage readies a stage that has no root yet, and createGameRoot
 * then makes the root from the symbol the art was checked for. Loading and stage report to the
 * same sink.
 */
#include "app/gameAssembly.h"

#include "app/artCache.h"

#include <iostream>
#include <map>
#include <string>

#include "game/levels/gameLevels.h"
#include "game/room/roomLevel.h"
#include "game/room/scenesAhead.h"
#include "game/shell/mainclass.h"
#include "game/shell/screensAhead.h"

namespace sb {

ArtLibrary loadGameArt(const GameOptions& o) {
  ArtLibrary art = loadArtFolder(o.assetsDir, gameMessages(o));
  for (const auto& file : o.extraArtFiles) art.loadFile(file);
  art.validate();
  if (!art.find(o.rootSymbol)) throw ArtError(o.assetsDir, o.rootSymbol, "no such root symbol in the art");
  checkGameLevels(art);
  return art;
}

MessageSink gameMessages(const GameOptions& o) {
  if (o.log) return o.log;
  return [](const std::string& m) { std::cerr << m << '\n'; };
}

void prepareStage(Stage& stage, const GameOptions& o) {
  stage.strict = o.strict;
  stage.log = gameMessages(o);
  stage.random.reseed(o.seed);
  // What a touch may show next: the shell's screens, and in a running level its scenes.
  stage.framesAhead = [&stage](FramesAhead& out) {
    // Looked up at each call, because there is no root yet when this is installed. A root of
    // another class adds nothing.
    auto* shell = dynamic_cast<Mainclass*>(stage.root());
    if (!shell) return;
    if (auto* level = dynamic_cast<RoomLevel*>(shell->bgClip.get()); level && level->onStage())
      scenesOneTouchAway(*level, out);
    screensOneTouchAway(*shell, out);
  };
}

Clip& createGameRoot(Stage& stage, Services services, const GameOptions& o) {
  return stage.createRoot(o.rootSymbol, std::make_shared<ServicesContext>(services, o.plain));
}

std::vector<PromotedGame> promotedGames(const ShellSettings& settings, const ArtLibrary& art) {
  std::map<std::string, std::string> pictures;
  if (const Symbol* list = art.find("shellGamesList"))
    for (const Placement& p : list->placements) pictures[p.name] = p.symbol;
  std::vector<PromotedGame> games;
  // Entry 0 is passed over, and the index doubles as the button's number: moreGames[2] gets the
  // symbol placed as "link2". An entry without such a button is kept, with an empty picture.
  for (size_t n = 1; n < settings.moreGames.size(); ++n) {
    if (settings.moreGames[n].empty()) continue;
    auto picture = pictures.find("link" + std::to_string(n));
    games.push_back({settings.moreGames[n], picture == pictures.end() ? std::string() : picture->second});
  }
  return games;
}

}  // namespace sb
