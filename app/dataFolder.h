#pragma once
// Where the program finds its data (art, settings, music): in the folder `share/snowbound`
// beside the folder that holds the program, as an installation lays it out
// (PREFIX/bin/snowbound and PREFIX/share/snowbound/). The build lays out its own folder the
// same way (build/<preset>/app/snowbound and build/<preset>/share/snowbound/), so a built
// program and an installed one find their data alike, wherever they are, and no path is built
// into the program.
#include <string>

namespace sb {

// The data folder's place relative to the program's folder.
constexpr const char* dataFolderFromProgram = "../share/snowbound";

// The running program's own file: what the system says it is running, else argv[0] as found
// from the working folder or the PATH. Empty when none of these tells.
std::string runningProgram(const char* argv0);

// The data folder that belongs to a program file (not checked to exist).
std::string dataFolderOf(const std::string& program);

}  // namespace sb
