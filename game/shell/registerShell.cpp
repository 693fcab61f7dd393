/*
 * Ties class names to factories, so that the registry can make the shell's clips by name.
 */
#include "game/shell/registerShell.h"

#include "game/shell/escapeScene.h"
#include "game/shell/gamesPanel.h"
#include "game/shell/mainclass.h"
#include "game/shell/preloader.h"

namespace sb {

void registerShellClasses(ClassRegistry& registry, const ShellSettings& settings) {
  // Mainclass takes a constructor argument, so it gets its own factory, which holds settings by
  // reference.
  registry.add("Mainclass", [&settings] { return std::make_shared<Mainclass>(settings); });
  registry.add<PreloaderClass>("PreloaderClass");
  registry.add<MoreGamesPanel>("shellGamesPanel");
  registry.add<EscapeScene>("shellEscapeScreen");
}

}  // namespace sb
