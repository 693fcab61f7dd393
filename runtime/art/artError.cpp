// Refusals of art files: one line, of bounded length, whatever the input holds.
#include <cstdio>

#include "runtime/art/artLibrary.h"

namespace sb {

namespace {

// Length of the UTF-8 sequence starting at s[i], or 0 when the bytes there are not one.
size_t utf8Length(std::string_view s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k)
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
  return len;
}

void appendEscaped(std::string& out, unsigned char c) {
  switch (c) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    }
  }
}

}  // namespace

std::string escapeForMessage(std::string_view text, size_t maxChars) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < text.size();) {
    if (chars == maxChars) {
      out += "...";
      break;
    }
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = utf8Length(text, i);
    if (len == 0 || c < 0x20 || c == 0x7f) {
      appendEscaped(out, c);
      ++i;
    } else {
      out.append(text, i, len);
      i += len;
    }
    ++chars;
  }
  return out;
}

ArtError::ArtError(const std::string& file, const std::string& symbol, const std::string& reason)
    : std::runtime_error(escapeForMessage(file, 240) + ": symbol '" + escapeForMessage(symbol) + "': " + escapeForMessage(reason, 600)) {}

}  // namespace sb
