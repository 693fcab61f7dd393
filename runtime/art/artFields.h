#pragma once
// Reading the fields of one symbol of an art file: every field checked for its type and its
// range before it is used, a refusal (ArtError) naming the file, the symbol, the field and what
// is wrong.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "runtime/art/artLibrary.h"
#include "runtime/art/artRanges.h"

namespace sb {

using Json = nlohmann::json;

class ArtFields {
 public:
  ArtFields(const std::string& file, const std::string& symbol) : file_(file), symbol_(symbol) {}

  [[noreturn]] void fail(const std::string& why) const;

  // The field, or null when the object lacks it.
  static const Json* find(const Json& object, const char* key);

  // `where` names the object ("shape 3", "child 2 'door'"); `what` names one value ("'x'",
  // "'points' entry 4").
  double number(const Json& object, const char* key, double fallback, Range range, const std::string& where) const;
  double required(const Json& object, const char* key, Range range, const std::string& where) const;
  double numberValue(const Json& value, Range range, const std::string& what) const;
  // The number when the value is one within the range; the message is built only when not.
  static bool inRange(const Json& value, Range range, double& out) {
    if (!value.is_number()) return false;
    out = value.get<double>();
    return out >= range.lo && out <= range.hi;
  }
  // A whole number (integer, or a number with no fraction), checked to fit before it is
  // converted; callers then check it against their own range.
  long long whole(const Json& value, const std::string& what) const;
  bool boolean(const Json& object, const char* key, bool fallback, const std::string& where) const;
  std::string text(const Json& object, const char* key, const std::string& fallback, const std::string& where) const;
  // A colour string; absent or null gives none.
  std::optional<Color> color(const Json& object, const char* key, const std::string& where) const;
  Color colorValue(const Json& value, const std::string& what) const;
  // "frames": n or [from, to], within 1..frameCount; absent is every frame.
  FrameSpan span(const Json& object, int frameCount, const std::string& where) const;

 private:
  const std::string& file_;
  const std::string& symbol_;
};

}  // namespace sb
