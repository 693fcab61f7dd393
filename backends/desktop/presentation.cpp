/*
 * Picks the presentation from the environment first and the device nodes second, and later tells
 * from a GL renderer's name whether the processor does its work.
 */
#include "backends/desktop/presentation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace sb {

namespace {

// Whether the system shows a graphics device that a GL driver could use.
bool graphicsDevicePresent() {
#if defined(__linux__)
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::exists("/dev/nvidia0", ec)) return true;
  // With ec given, a missing /dev/dri yields an end iterator instead of an exception, so the loop
  // is skipped.
  for (const auto& e : fs::directory_iterator("/dev/dri", ec)) {
    std::string name = e.path().filename().string();
    // rfind from position 0 is a prefix test: "card0" matches, "by-path" does not.
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

}  // namespace

PresentationChoice choosePresentation() {
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  // A variable set but empty counts as unset.
  if (driver && *driver) return {Presentation::Renderer, driver};
  if (graphicsDevicePresent()) return {Presentation::Renderer, ""};
  return {Presentation::Surface, ""};
}

bool softwareRasteriser(const std::string& glRenderer) {
  std::string s = glRenderer;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* name : {"llvmpipe", "softpipe", "software rasterizer", "swrast", "swr ", "lavapipe"})
    if (s.find(name) != std::string::npos) return true;
  return false;
}

}  // namespace sb
