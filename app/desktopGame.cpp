#include "app/desktopGame.h"

#include <string>
#include <vector>

#include "app/gameAssembly.h"
#include "backends/desktop/freeMemory.h"

namespace sb {

namespace {

DesktopOptions desktopOptions(const GameOptions& o, const ShellSettings& settings, const ArtLibrary& art) {
  DesktopOptions d;
  d.storePath = o.storePath;
  // A track in the assets folder wins over the program's own.
  d.musicDirs = {o.assetsDir + "/music"};
  if (!o.dataDir.empty() && o.dataDir != o.assetsDir) d.musicDirs.push_back(o.dataDir + "/music");
  d.effectDirs = {o.assetsDir + "/sounds"};
  if (!o.dataDir.empty() && o.dataDir != o.assetsDir) d.effectDirs.push_back(o.dataDir + "/sounds");
  d.messages = gameMessages(o);
  d.moreGames = promotedGames(settings, art);
  d.art = &art;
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
      services_(desktopOptions(options, settings_, art_)),
      serviceSet_(services_.services()) {
  // What reading the art files needed beyond the art itself goes back to the system.
  returnFreedMemory();
  if (registerClasses) registerClasses(registry_, settings_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  prepareStage(*stage_, options);
  // Scene changes cross-fade from the picture on view, which the renderer keeps.
  renderer_.keepPicturesOf(*stage_);
  createGameRoot(*stage_, serviceSet_, options);
  LoopOptions loop;
  loop.overlay = &services_.overlay();
  // The shell's frames are the screens: a screen left behind gives its pictures' memory up.
  loop.dropLayersOnScreenChange = true;
  // A music track loads on a thread of its own and starts here, between two frames.
  loop.eachTurn = [this] { services_.sound().update(); };
  // A desktop has the memory to keep more of the scenes one touch away drawn ahead.
  renderer_.scene().setImagesCached(desktopImagesCached);
  loop_ = std::make_unique<DesktopLoop>(*stage_, renderer_, *window_, services_.lifecycle(), loop);
}

DesktopGame::~DesktopGame() {
  if (stage_) stage_->keepPicture = nullptr;  // the renderer goes first
}

}  // namespace sb
