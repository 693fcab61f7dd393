#include "app/headlessGame.h"

#include "app/gameAssembly.h"

#include "game/room/roomLevel.h"
#include "game/shell/mainclass.h"

namespace sb {

namespace {
HeadlessOptions headlessOptions(const GameOptions& o, Stage** stage) {
  HeadlessOptions h;
  // Captures the address of the pointer, not its value, so the clock gives 0 until the constructor
  // stores the stage.
  h.clock = [stage] { return *stage ? (*stage)->now() : 0; };
  h.storePath = o.storePath;
  h.messages = gameMessages(o);
  return h;
}
}  // namespace

HeadlessGame::HeadlessGame(const GameOptions& options, const ClassRegistration& registerClasses)
    : art_(loadGameArt(options)),
      settings_(loadSettings(options.assetsDir + "/settings.json")),
      services_(headlessOptions(options, &stagePtr_)),
      serviceSet_(services_.services()) {
  if (registerClasses) registerClasses(registry_, settings_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  stagePtr_ = stage_.get();
  prepareStage(*stage_, options);
  // The runner's pointer and back key go the way a player's do; the runner answers commands
  // after the game asked to exit, so the front end goes on.
  front_ = std::make_unique<FrontEnd>(*stage_, renderer_.scene(),
                                      FrontEndOptions{.lifecycle = &services_.lifecycle(), .endsOnExit = false});
  // Scene changes cross-fade from the picture on view, which the renderer keeps.
  renderer_.keepPicturesOf(*stage_);
  Clip& root = createGameRoot(*stage_, serviceSet_, options);
  if (auto* shell = dynamic_cast<Mainclass*>(&root)) {
    stateSections["shell"] = [shell] { return shell->stateJson(); };
    stateSections["level"] = [shell] { return RoomLevel::stateOf(shell->bgClip.get()); };
    stateSections["hint"] = [shell] { return RoomLevel::hintOf(shell->bgClip.get()); };
  }
}

HeadlessGame::~HeadlessGame() {
  if (stage_) stage_->keepPicture = nullptr;  // the renderer goes first
}

}  // namespace sb
