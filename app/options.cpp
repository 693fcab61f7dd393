/*
 * Turns the command line into ProgramOptions and words the usage text from such a set.
 * parseOptions fills in the program's own data folder first and lets the arguments override it,
 * which is why usageText can name both folders. Options that belong to the other mode are accepted
 * without complaint.
 */
#include "app/options.h"

#include <stdexcept>

#include "app/dataFolder.h"

namespace sb {

// The last line names the program's own folder only when it differs from the one in use; the two
// are compared as text.
std::string usageText(const ProgramOptions& options) {
  return "usage: snowbound [options]\n"
         "  --headless        run on a virtual clock with no window or audio, reading runner commands\n"
         "  --script FILE     read runner commands from FILE instead of standard input (headless)\n"
         "  --strict          a lookup of a child the art lacks is an error (headless)\n"
         "  --seed N          seed of the random source (default 1)\n"
         "  --plain           play without the looks and sounds over the game (flourishes, cross-fades,\n"
         "                    sound effects): the game itself is the same\n"
         "  --store PATH      the saved-progress file (default: Dediz.json in the player's preferences\n"
         "                    folder; headless: kept in memory only); a level in progress is kept beside\n"
         "                    it in NAME.resume.json, and the rating prompt's answers in rating.json (desktop)\n"
         "  --assets DIR      the folder of art, settings and music (default: the program's own, share/snowbound\n"
         "                    beside its folder); without DIR/music/bgSound.ogg or .wav the program's own\n"
         "                    track plays\n"
         "  --root SYMBOL     the root symbol of the display (default Mainclass)\n"
         "  --windowed        start in a 1096x658 window instead of full screen (desktop)\n"
         "  --level-sheet     print every level's names (scenes, children, props, locks) as JSON, for\n"
         "                    the art generators, and exit\n"
         "  --help, -h        show this list\n"
         "keys (desktop): Escape is the back key, F11 switches between window and full screen\n"
         "data folder in use: " + options.assetsDir + (options.assetsDir == options.dataDir ? "" : " (the program's own: " + options.dataDir + ")") + "\n";
}

ProgramOptions parseOptions(int argc, char** argv) {
  ProgramOptions o;
  // argc may be 0, and then there is no program name to pass on.
  o.dataDir = dataFolderOf(runningProgram(argc > 0 ? argv[0] : nullptr));
  o.assetsDir = o.dataDir;
  // Words are taken from left to right, so the last of a repeated option counts.
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i past the word it takes, so the loop does not read that word as an option. Whatever
    // comes next is taken as the value: "--store --plain" names a file "--plain" and leaves plain
    // off.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument("option " + a + " needs a value");
      return argv[++i];
    };
    if (a == "--headless") o.headless = true;
    else if (a == "--windowed") o.windowed = true;
    else if (a == "--strict") o.strict = true;
    else if (a == "--plain") o.plain = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--level-sheet") o.levelSheet = true;
    else if (a == "--store") o.storePath = value();
    else if (a == "--assets") o.assetsDir = value();
    else if (a == "--script") o.scriptPath = value();
    else if (a == "--root") o.rootSymbol = value();
    else if (a == "--seed") {
      std::string v = value();
      // Counts the characters stoull consumed. Only a value consumed to its end is a number: "12x"
      // gives 2 of 3 and is refused.
      size_t used = 0;
      unsigned long long n = 0;
      try {
        n = std::stoull(v, &used);
      } catch (const std::exception&) {
        // stoull throws when there are no digits or the number does not fit 64 bits. A count of 0
        // then fails the length test below, except for an empty value, whose length is 0 too and
        // which needs its own test.
        used = 0;
      }
      // stoull accepts a minus sign and wraps around, so "-1" would become 18446744073709551615; a
      // value that starts with one is refused.
      if (used != v.size() || v.empty() || v[0] == '-') throw std::invalid_argument("--seed takes a whole number, not '" + v + "'");
      o.seed = n;
    } else {
      throw std::invalid_argument("unknown option '" + a + "'");
    }
  }
  return o;
}

}  // namespace sb
