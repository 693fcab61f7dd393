#include "app/desktopGame.h"

#include "app/gameAssembly.h"

namespace sb {

namespace {
DesktopOptions desktopOptions(const GameOptions& o) {
  DesktopOptions d;
  d.storePath = o.storePath;
  d.musicDir = o.assetsDir + "/music";
  d.messages = gameMessages(o);
  return d;
}
}  // namespace

DesktopGame::DesktopGame(const GameOptions& options, bool windowed, const ClassRegistration& registerClasses)
    // All of the art is read and checked before the window opens, so a broken install fails
    // without flashing one.
    : art_(loadGameArt(options)),
      settings_(loadSettings(options.assetsDir + "/settings.json")),
      video_(std::make_unique<SdlVideo>()),
      window_(std::make_unique<DesktopWindow>("Snowbound", !windowed)),
      services_(desktopOptions(options)),
      serviceSet_(services_.services()) {
  if (registerClasses) registerClasses(registry_, settings_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  prepareStage(*stage_, serviceSet_, options);
  stage_->createRoot(options.rootSymbol);
  loop_ = std::make_unique<DesktopLoop>(*stage_, renderer_, *window_, services_.lifecycle());
}

DesktopGame::~DesktopGame() = default;

}  // namespace sb
