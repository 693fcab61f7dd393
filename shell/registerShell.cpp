/*
 * Binds registry names to shell classes; Mainclass needs its own factory because its constructor
 * takes the settings, captured here by reference.
 */
#include "shell/registerShell.h"

#include "shell/gamesPanel.h"
#include "shell/mainclass.h"
#include "shell/preloader.h"

namespace sb {

void registerShellClasses(ClassRegistry& registry, const ShellSettings& settings) {
  registry.add("Mainclass", [&settings] { return std::make_shared<Mainclass>(settings); });
  registry.add<PreloaderClass>("PreloaderClass");
  registry.add<MoreGamesPanel>("shellGamesPanel");
}

}  // namespace sb
