// artCacheGen OUTDIR FILE.art.json...: reads each art file alone and writes its parsed form as
// OUTDIR/FILE.art.cache (see app/artCache.h). Art the program would refuse stops it with the
// program's own message, so the build names the fault.
#include <filesystem>
#include <iostream>
#include <string>

#include "app/artCache.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: artCacheGen OUTDIR FILE.art.json...\n";
    return 2;
  }
  namespace fs = std::filesystem;
  for (int i = 2; i < argc; ++i) {
    std::string json = argv[i];
    try {
      sb::ArtLibrary art;
      art.loadFile(json);
      std::string cache = (fs::path(argv[1]) / fs::path(sb::artCachePathOf(json)).filename()).string();
      std::string error;
      if (!sb::writeArtCache(art, json, cache, error)) {
        std::cerr << "artCacheGen: " << error << "\n";
        return 1;
      }
    } catch (const sb::ArtError& e) {
      std::cerr << "artCacheGen: art error: " << e.what() << "\n";
      return 1;
    }
  }
  return 0;
}
