#include "app/headlessGame.h"

#include <iostream>

#include "shell/mainclass.h"

namespace sb {

namespace {
HeadlessOptions headlessOptions(const GameOptions& o, Stage** stage) {
  HeadlessOptions h;
  h.clock = [stage] { return *stage ? (*stage)->now() : 0; };
  h.storePath = o.storePath;
  h.messages = o.log;
  return h;
}
}  // namespace

namespace {
ArtLibrary loadArt(const GameOptions& o) {
  ArtLibrary art = ArtLibrary::loadFolder(o.assetsDir);
  for (const auto& file : o.extraArtFiles) art.loadFile(file);
  art.validate();
  return art;
}
}  // namespace

HeadlessGame::HeadlessGame(const GameOptions& options, const ClassRegistration& registerClasses)
    : art_(loadArt(options)),
      settings_(loadSettings(options.assetsDir + "/settings.json")),
      services_(headlessOptions(options, &stagePtr_)),
      serviceSet_(services_.services()) {
  if (registerClasses) registerClasses(registry_, settings_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  stagePtr_ = stage_.get();
  stage_->strict = options.strict;
  stage_->log = options.log ? options.log : [](const std::string& m) { std::cerr << m << '\n'; };
  stage_->random.reseed(options.seed);
  stage_->services = &serviceSet_;
  if (!art_.find(options.rootSymbol))
    throw ArtError(options.assetsDir, options.rootSymbol, "no such root symbol in the art");
  Clip& root = stage_->createRoot(options.rootSymbol);
  if (auto* shell = dynamic_cast<Mainclass*>(&root))
    stateSections["shell"] = [shell] { return shell->stateJson(); };
}

HeadlessGame::~HeadlessGame() = default;

}  // namespace sb
