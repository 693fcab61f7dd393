#pragma once
// Pointer events and handler identity.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "runtime/art/geometry.h"

namespace sb {

class Clip;

enum class PointerKind { Press, Tap, Move, Release };

struct PointerEvent {
  PointerKind kind = PointerKind::Press;
  Point stagePos;
  Clip* target = nullptr;   // the topmost clip under the pointer (the press target for taps)
  Clip* current = nullptr;  // the clip the handler was registered on
};

using PointerHandler = std::function<void(PointerEvent&)>;

// What makes two registrations "the same handler": a name chosen by the caller, or an
// object and member function pair. Registering the same key twice on one clip is a no-op.
struct HandlerKey {
  std::string text;

  explicit HandlerKey(std::string name) : text(std::move(name)) {}
  HandlerKey(const char* name) : text(name) {}

  template <class T, class F>
  static HandlerKey of(const T* object, F member) {
    unsigned char bytes[sizeof(F)];
    std::memcpy(bytes, &member, sizeof(F));
    std::string key = typeid(T).name();
    key += '@' + std::to_string(reinterpret_cast<std::uintptr_t>(object)) + ':';
    for (unsigned char ch : bytes) key += "0123456789abcdef"[ch >> 4], key += "0123456789abcdef"[ch & 15];
    return HandlerKey(key);
  }
  bool operator==(const HandlerKey& o) const { return text == o.text; }
};

}  // namespace sb
