#include "app/gameAssembly.h"

#include "app/artCache.h"

#include <iostream>

#include "levels/gameLevels.h"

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

void prepareStage(Stage& stage, Services& services, const GameOptions& o) {
  stage.strict = o.strict;
  stage.log = gameMessages(o);
  stage.random.reseed(o.seed);
  stage.services = &services;
}

}  // namespace sb
