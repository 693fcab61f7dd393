#pragma once
// The steps that every assembly of the game (headless, desktop, ...) shares.
#include <vector>

#include "app/gameOptions.h"
#include "runtime/art/artLibrary.h"
#include "runtime/display/stage.h"
#include "game/standins/standInOverlay.h"
#include "game/services/gameServices.h"
#include "game/shell/settings.h"

namespace sb {

// The assets folder's art plus any extra files, checked as a whole and for the root symbol.
// Throws ArtError.
ArtLibrary loadGameArt(const GameOptions& options);
// Diagnostics go to the options' sink, or to standard error.
MessageSink gameMessages(const GameOptions& options);
// Strict mode, diagnostics and the random seed, set before the root exists.
void prepareStage(Stage& stage, const GameOptions& options);
// The root of the game's display tree (options.rootSymbol), handed the services.
Clip& createGameRoot(Stage& stage, Services services, const GameOptions& options);
// The more-games entries as the house adverts show them: each entry's address with the
// picture its button has in the more-games list, when the art has that list.
std::vector<PromotedGame> promotedGames(const ShellSettings& settings, const ArtLibrary& art);

}  // namespace sb
