// The art loader on any text: a malformed file must end in an ArtError naming the fault, never
// in a crash, a hang, memory trouble or an exception of another kind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/art/artLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  sb::ArtLibrary art;
  try {
    art.loadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz.art.json");
    art.validate();
  } catch (const sb::ArtError&) {
  }
  return 0;
}
