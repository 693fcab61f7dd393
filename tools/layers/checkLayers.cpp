// checkLayers ROOT: checks that every include in the runtime core and the game layers keeps to
// the layer order, and prints each one that does not as "file:line: rule broken".
//
// Layers, lowest first (dependencies point downwards only):
//
//   platform core   platform/display, platform/art, platform/services
//   nature < host < puzzles < engine < levels
//   shell           above host: may use host, nature and the core, never puzzles, engine or levels
//
// platform/render and platform/desktop (and app/, tests/, ...) count as above every game layer;
// the render library may use the core, the desktop library the core and render. No game layer
// and no core file includes an SDL or a cairo header; render may include cairo, not SDL.
//
// Exit status: 0 when every include keeps to the rules, 1 when some do not, 2 when ROOT holds
// no layer sources or cannot be read.
#include <algorithm>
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
  static const std::vector<Layer> all = {
      {"platform core", {"platform/display", "platform/art", "platform/services"}, {"platform core"}},
      {"platform render", {"platform/render"}, {"platform core", "platform render"}, true},
      {"platform desktop", {"platform/desktop"}, {"platform core", "platform render", "platform desktop"}, true, true},
      {"nature", {"nature"}, {"platform core", "nature"}},
      {"host", {"host"}, {"platform core", "nature", "host"}},
      {"puzzles", {"puzzles"}, {"platform core", "nature", "host", "puzzles"}},
      {"engine", {"engine"}, {"platform core", "nature", "host", "puzzles", "engine"}},
      {"levels", {"levels"}, {"platform core", "nature", "host", "puzzles", "engine", "levels"}},
      {"shell", {"shell"}, {"platform core", "nature", "host", "shell"}},
      // Not checked, only named when a checked file reaches up into them.
      {"app", {"app"}, {}, true, true, false},
      {"tests", {"tests", "bench", "fuzz", "tools"}, {}, true, true, false},
  };
  return all;
}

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
    for (const Include& inc : includesOf(root / file)) {
      std::string where = file + ":" + std::to_string(inc.line) + ": ";
      std::string shown = inc.angled ? "<" + inc.path + ">" : "\"" + inc.path + "\"";
      if (isSdlHeader(inc.path) && !own.mayIncludeSdl) {
        std::cout << where << own.name << " includes " << shown << ": only platform desktop may include SDL\n";
        ++broken;
        continue;
      }
      if (isCairoHeader(inc.path) && !own.mayIncludeCairo) {
        std::cout << where << own.name << " includes " << shown
                  << ": only platform render and platform desktop may include cairo\n";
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
    std::cout << "checkLayers: " << broken << (broken == 1 ? " include breaks" : " includes break")
              << " the layer order (" << files.size() << " files checked)\n";
    return 1;
  }
  std::cout << "checkLayers: " << files.size() << " files keep to the layer order\n";
  return 0;
}
