/*
 * Turns JSON values into checked numbers, colours, strings and frame spans, or throws an ArtError
 * through fail. The readers that take a key look the field up with find and use the fallback,
 * where they have one, only when it is absent; a field of the wrong type is refused, not replaced.
 * The object keeps references to the file and symbol names, so both must outlive it.
 */
#include "runtime/art/artFields.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>

namespace sb {

namespace {

std::string showRange(Range r) { return showNumber(r.lo) + " to " + showNumber(r.hi); }

// "a number", "a string", ...: what the file holds where something else belongs.
std::string kindOf(const Json& v) {
  switch (v.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true or false";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "a number";
  }
}

}  // namespace

// Ten significant digits at most, so 0.1 prints as 0.1, and even the longest exponent form fits
// the buffer.
std::string showNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

void ArtFields::fail(const std::string& why) const { throw ArtError(file_, symbol_, why); }

const Json* ArtFields::find(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

double ArtFields::numberValue(const Json& v, Range range, const std::string& what) const {
  if (!v.is_number()) fail(what + " must be a number, not " + kindOf(v));
  double d = v.get<double>();
  // NaN compares false with both bounds, so the finite test is what refuses it.
  if (!std::isfinite(d) || d < range.lo || d > range.hi)
    fail(what + " is " + showNumber(d) + ", outside " + showRange(range));
  return d;
}

double ArtFields::number(const Json& j, const char* key, double fallback, Range range, const std::string& where) const {
  const Json* v = find(j, key);
  if (!v) return fallback;
  double d;
  // A value turned down here fails the same tests in numberValue, which then throws with the
  // field's name.
  if (inRange(*v, range, d)) return d;
  return numberValue(*v, range, where + ": '" + key + "'");
}

double ArtFields::required(const Json& j, const char* key, Range range, const std::string& where) const {
  const Json* v = find(j, key);
  if (!v) fail(where + ": '" + key + "' is missing");
  double d;
  if (inRange(*v, range, d)) return d;
  return numberValue(*v, range, where + ": '" + key + "'");
}

long long ArtFields::whole(const Json& v, const std::string& what) const {
  // Must come before the integer test, which is also true for unsigned values: 9223372036854775808
  // would otherwise turn negative instead of being refused.
  if (v.is_number_unsigned()) {
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
      fail(what + " is " + std::to_string(u) + ", far too large");
    return static_cast<long long>(u);
  }
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) {
    // The limit below is 2 to the 53rd. Its negated form also catches NaN, and it keeps the final
    // cast within range. 3.0 is accepted as 3, while 3.5 is refused.
    double d = v.get<double>();
    // Whole numbers only, and only those a double holds exactly.
    if (!(std::abs(d) <= 9007199254740992.0)) fail(what + " is " + showNumber(d) + ", far too large");
    if (d != std::floor(d)) fail(what + " is " + showNumber(d) + ", not a whole number");
    return static_cast<long long>(d);
  }
  fail(what + " must be a whole number, not " + kindOf(v));
}

bool ArtFields::boolean(const Json& j, const char* key, bool fallback, const std::string& where) const {
  const Json* v = find(j, key);
  if (!v) return fallback;
  if (!v->is_boolean()) fail(where + ": '" + key + "' must be true or false, not " + kindOf(*v));
  return v->get<bool>();
}

std::string ArtFields::text(const Json& j, const char* key, const std::string& fallback, const std::string& where) const {
  const Json* v = find(j, key);
  if (!v) return fallback;
  if (!v->is_string()) fail(where + ": '" + key + "' must be a string, not " + kindOf(*v));
  return v->get<std::string>();
}

Color ArtFields::colorValue(const Json& v, const std::string& what) const {
  if (!v.is_string()) fail(what + " must be a colour string, not " + kindOf(v));
  try {
    return parseColor(v.get_ref<const std::string&>());
  } catch (const std::invalid_argument& e) {
    // Rethrown as an ArtError, so that the refusal names the file and symbol as well as the bad
    // colour.
    fail(what + ": " + e.what());
  }
}

std::optional<Color> ArtFields::color(const Json& j, const char* key, const std::string& where) const {
  const Json* v = find(j, key);
  // Null means no colour here, while the other readers refuse it as a wrong type.
  if (!v || v->is_null()) return std::nullopt;
  if (v->is_string()) {
    try {
      return parseColor(v->get_ref<const std::string&>());
    } catch (const std::invalid_argument&) {
      // named below
    }
  }
  // Reached only by a value that isn't a usable colour; colorValue parses it again to throw with
  // the field's name.
  return colorValue(*v, where + ": '" + key + "'");
}

FrameSpan ArtFields::span(const Json& j, int frameCount, const std::string& where) const {
  const Json* v = find(j, "frames");
  if (!v) return {1, frameCount};
  long long from, to;
  if (v->is_number()) {
    from = to = whole(*v, where + ": 'frames'");
  } else if (v->is_array() && v->size() == 2) {
    from = whole((*v)[0], where + ": 'frames' start");
    to = whole((*v)[1], where + ": 'frames' end");
  } else {
    fail(where + ": 'frames' must be a frame number or [from, to]");
  }
  // Compared as long long before narrowing, since 4294967297 cut to an int could pass as frame 1.
  // In a symbol of 10 frames, 4 gives 4-4 and [3, 5] gives 3-5, but [8, 12] and [5, 3] are
  // refused.
  if (from < 1 || to > frameCount || from > to)
    fail(where + ": frame span " + std::to_string(from) + "-" + std::to_string(to) +
         " lies outside the symbol's frames 1-" + std::to_string(frameCount));
  return {static_cast<int>(from), static_cast<int>(to)};
}

}  // namespace sb
