#include "app/headlessGame.h"

#include <iostream>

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

HeadlessGame::HeadlessGame(const GameOptions& options, const std::function<void(ClassRegistry&)>& registerClasses)
    : art_(ArtLibrary::loadFolder(options.assetsDir)),
      services_(headlessOptions(options, &stagePtr_)),
      serviceSet_(services_.services()) {
  if (registerClasses) registerClasses(registry_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  stagePtr_ = stage_.get();
  stage_->strict = options.strict;
  stage_->log = options.log ? options.log : [](const std::string& m) { std::cerr << m << '\n'; };
  stage_->random.reseed(options.seed);
  stage_->services = &serviceSet_;
  if (!art_.find(options.rootSymbol))
    throw ArtError(options.assetsDir, options.rootSymbol, "no such root symbol in the art");
  stage_->createRoot(options.rootSymbol);
}

HeadlessGame::~HeadlessGame() = default;

}  // namespace sb
