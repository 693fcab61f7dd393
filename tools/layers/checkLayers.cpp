// checkLayers ROOT: checks that every include of the runtime, the backends, the game and the
// programs keeps to the layer order, and that the runtime and the backends name nothing of the
// game, and prints each break as "file:line: rule broken".
//
// Layers, lowest first (dependencies point downwards only):
//
//   runtime core      runtime/display, runtime/art, runtime/services
//   runtime scene     runtime/render: the painter and the scene renderer, on the core
//   runtime cairo     runtime/render/cairo: the cairo painter, on the scene
//   backends          backends/headless (core, scene, cairo), backends/desktop (core, scene,
//                     cairo, SDL), backends/web (core, scene)
//   game services     game/services, on the core; game stand-ins game/standins, on services
//                     and the scene
//   nature < host < puzzles < room < levels, all on the core
//   shell             game/shell: on host, nature, game services and the core, never on
//                     puzzles, room or levels
//   app               app/: the desktop and headless program, above everything but the web's
//   web program       web/: the page's program, above the game, the web backend and app/
//
// No game folder includes a backend; only runtime cairo, the desktop and headless backends and
// app/ include cairo; only the desktop backend and app/ include SDL. The runtime and the
// backends never speak of the game's business: the words listed in gameWords below may not
// appear in their files at all, in code or comments.
//
// Exit status: 0 when every file keeps to the rules, 1 when some do not, 2 when ROOT holds no
// layer sources or cannot be read.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
  std::string name;
  std::vector<std::string> folders;   // relative to the root
  std::vector<std::string> mayUse;    // layers whose headers its files may include
  bool mayIncludeCairo = false;
  bool mayIncludeSdl = false;
  bool checked = true;                // its own files are checked
};

const std::vector<Layer>& layers() {
  const std::string core = "runtime core", scene = "runtime scene", cairo = "runtime cairo";
  const std::string headless = "headless backend", desktop = "desktop backend", web = "web backend";
  const std::string services = "game services", standIns = "game stand-ins";
  static const std::vector<Layer> all = {
      {core, {"runtime/display", "runtime/art", "runtime/services"}, {core}},
      {scene, {"runtime/render"}, {core, scene}},
      {cairo, {"runtime/render/cairo"}, {core, scene, cairo}, true},
      {headless, {"backends/headless"}, {core, scene, cairo, headless}, true},
      {desktop, {"backends/desktop"}, {core, scene, cairo, desktop}, true, true},
      {web, {"backends/web"}, {core, scene, web}},
      {services, {"game/services"}, {core, services}},
      {standIns, {"game/standins"}, {core, scene, services, standIns}},
      {"nature", {"game/nature"}, {core, "nature"}},
      {"host", {"game/host"}, {core, "nature", "host"}},
      {"puzzles", {"game/puzzles"}, {core, "nature", "host", "puzzles"}},
      {"room", {"game/room"}, {core, "nature", "host", "puzzles", "room"}},
      {"levels", {"game/levels"}, {core, "nature", "host", "puzzles", "room", "levels"}},
      {"shell", {"game/shell"}, {core, "nature", "host", services, "shell"}},
      {"app", {"app"}, {core, scene, cairo, headless, desktop, services, standIns, "nature", "host", "puzzles", "room",
                        "levels", "shell", "app"}, true, true},
      {"web program", {"web"}, {core, scene, web, services, standIns, "nature", "host", "puzzles", "room", "levels",
                                "shell", "app", "web program"}},
      // Not checked, only named when a checked file reaches up into them.
      {"tests", {"tests", "bench", "fuzz", "tools", "packaging"}, {}, true, true, false},
  };
  return all;
}

// Words of the game's business that the runtime and the backends never use: they show and
// route whatever a program gives them and know nothing of what it is.
const std::vector<std::string>& gameWords() {
  static const std::vector<std::string> words = {"advert", "rating", "puzzle", "mainclass", "inventory", "dediz"};
  return words;
}

bool speaksOfTheGame(const std::string& layer) { return layer.rfind("runtime", 0) == 0 || layer.find("backend") != std::string::npos; }

bool under(const std::string& path, const std::string& folder) {
  return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// The layer a root-relative path belongs to (the longest folder that holds it).
const Layer* layerOf(const std::string& path) {
  const Layer* best = nullptr;
  size_t bestLength = 0;
  for (const auto& l : layers())
    for (const auto& f : l.folders)
      if (under(path, f) && f.size() > bestLength) best = &l, bestLength = f.size();
  return best;
}

std::string joinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) out += i + 1 == names.size() ? " and " : ", ";
    out += names[i];
  }
  return out;
}

std::string fileName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isSdlHeader(const std::string& inc) {
  std::string name = fileName(inc);
  return inc.rfind("SDL2/", 0) == 0 || name == "SDL.h" || name.rfind("SDL_", 0) == 0;
}

bool isCairoHeader(const std::string& inc) {
  std::string name = fileName(inc);
  return inc.rfind("cairo/", 0) == 0 || name == "cairo.h" || name.rfind("cairo-", 0) == 0;
}

struct Include {
  int line;
  std::string path;
  bool angled;
};

// The includes of a file, outside comments.
std::vector<Include> includesOf(const fs::path& file) {
  std::vector<Include> out;
  std::ifstream in(file);
  std::string line;
  bool inComment = false;
  for (int number = 1; std::getline(in, line); ++number) {
    // Strip comments, remembering a block comment that runs on.
    std::string code;
    for (size_t i = 0; i < line.size();) {
      if (inComment) {
        size_t end = line.find("*/", i);
        if (end == std::string::npos) break;
        inComment = false;
        i = end + 2;
      } else if (line.compare(i, 2, "//") == 0) {
        break;
      } else if (line.compare(i, 2, "/*") == 0) {
        inComment = true;
        i += 2;
      } else {
        code += line[i++];
      }
    }
    size_t p = code.find_first_not_of(" \t");
    if (p == std::string::npos || code[p] != '#') continue;
    p = code.find_first_not_of(" \t", p + 1);
    if (p == std::string::npos || code.compare(p, 7, "include") != 0) continue;
    p = code.find_first_not_of(" \t", p + 7);
    if (p == std::string::npos || (code[p] != '"' && code[p] != '<')) continue;
    char close = code[p] == '"' ? '"' : '>';
    size_t end = code.find(close, p + 1);
    if (end == std::string::npos) continue;
    out.push_back({number, code.substr(p + 1, end - p - 1), close == '>'});
  }
  return out;
}

bool sourceFile(const fs::path& p) {
  static const std::set<std::string> exts = {".h", ".hpp", ".hh", ".cpp", ".cc", ".cxx", ".inl", ".ipp"};
  return exts.count(p.extension().string()) > 0;
}

// Where a quoted include points, relative to the root: a path from the root when its first
// folder is one of the root's, else one relative to the including file.
std::optional<std::string> resolve(const fs::path& root, const std::string& fromFile, const std::string& inc) {
  if (layerOf(inc)) return inc;
  fs::path beside = (root / fromFile).parent_path() / inc;
  std::error_code ec;
  if (fs::exists(beside, ec)) {
    fs::path rel = fs::weakly_canonical(beside, ec).lexically_relative(fs::weakly_canonical(root, ec));
    std::string r = rel.generic_string();
    if (!r.empty() && r.rfind("..", 0) != 0) return r;
  }
  return std::nullopt;
}

// Prints each line of a runtime or backend file that uses one of the game's words (the first
// it finds on the line); returns how many lines do.
int gameWordsIn(const fs::path& path, const std::string& file, const std::string& layer) {
  std::ifstream in(path);
  std::string line;
  int found = 0;
  for (int number = 1; std::getline(in, line); ++number) {
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const auto& word : gameWords()) {
      if (lower.find(word) == std::string::npos) continue;
      std::cout << file << ":" << number << ": " << layer << " names \"" << word
                << "\": the runtime and the backends know nothing of the game's business\n";
      ++found;
      break;
    }
  }
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: checkLayers ROOT\n";
    return 2;
  }
  std::error_code ec;
  fs::path root = fs::path(argv[1]);
  if (!fs::is_directory(root, ec)) {
    std::cerr << "checkLayers: " << root.string() << " is not a folder\n";
    return 2;
  }
  std::vector<std::string> files;
  for (const auto& l : layers()) {
    if (!l.checked) continue;
    for (const auto& f : l.folders) {
      if (!fs::is_directory(root / f, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(root / f, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec))
        if (it->is_regular_file(ec) && sourceFile(it->path()))
          files.push_back(it->path().lexically_relative(root).generic_string());
    }
  }
  if (files.empty()) {
    std::cerr << "checkLayers: no layer sources under " << root.string() << "\n";
    return 2;
  }
  std::sort(files.begin(), files.end());
  int broken = 0;
  for (const auto& file : files) {
    const Layer& own = *layerOf(file);
    if (speaksOfTheGame(own.name)) broken += gameWordsIn(root / file, file, own.name);
    for (const Include& inc : includesOf(root / file)) {
      std::string where = file + ":" + std::to_string(inc.line) + ": ";
      std::string shown = inc.angled ? "<" + inc.path + ">" : "\"" + inc.path + "\"";
      if (isSdlHeader(inc.path) && !own.mayIncludeSdl) {
        std::cout << where << own.name << " includes " << shown << ": only the desktop backend and app may include SDL\n";
        ++broken;
        continue;
      }
      if (isCairoHeader(inc.path) && !own.mayIncludeCairo) {
        std::cout << where << own.name << " includes " << shown
                  << ": only runtime cairo, the desktop and headless backends and app may include cairo\n";
        ++broken;
        continue;
      }
      if (inc.angled) continue;
      auto target = resolve(root, file, inc.path);
      if (!target) continue;  // not one of ours
      const Layer* theirs = layerOf(*target);
      if (!theirs || std::find(own.mayUse.begin(), own.mayUse.end(), theirs->name) != own.mayUse.end()) continue;
      std::cout << where << own.name << " includes " << shown << " from " << theirs->name << ": " << own.name
                << " may include only " << joinNames(own.mayUse) << "\n";
      ++broken;
    }
  }
  if (broken) {
    std::cout << "checkLayers: " << broken << (broken == 1 ? " line breaks" : " lines break")
              << " the layer rules (" << files.size() << " files checked)\n";
    return 1;
  }
  std::cout << "checkLayers: " << files.size() << " files keep to the layer order\n";
  return 0;
}
