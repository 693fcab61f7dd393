#include "runtime/services/quote.h"

#include <deque>

#include "runtime/services/utf8.h"

namespace sb {

namespace {

std::string hexEscape(const char* prefix, unsigned value, int digits) {
  static const char hex[] = "0123456789abcdef";
  std::string out = prefix;
  for (int d = digits - 1; d >= 0; --d) out += hex[(value >> (4 * d)) & 0xF];
  return out;
}

// One character of input as a message shows it; `used` gets how many bytes it took.
std::string piece(std::string_view text, std::size_t i, std::size_t& used) {
  const auto byte = static_cast<unsigned char>(text[i]);
  used = 1;
  switch (byte) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\\': return "\\\\";
    default: break;
  }
  if (byte < 0x20 || byte == 0x7F) return hexEscape("\\x", byte, 2);
  char32_t codePoint = 0;
  std::size_t size = utf8Size(text, i, codePoint);
  if (size == 0) return hexEscape("\\x", byte, 2);
  used = size;
  // C1 controls and the Unicode line and paragraph separators would break a line too.
  if ((codePoint >= 0x80 && codePoint <= 0x9F) || codePoint == 0x2028 || codePoint == 0x2029)
    return hexEscape("\\u", static_cast<unsigned>(codePoint), 4);
  return std::string(text.substr(i, size));
}

// How wide a piece shows: an escape by its letters, a character as one.
std::size_t widthOf(const std::string& piece) { return piece[0] == '\\' ? piece.size() : 1; }

}  // namespace

std::string quoteInput(std::string_view text, std::size_t limit) {
  if (limit == 0) limit = 1;
  const std::size_t tailKept = limit >= 8 ? limit / 4 : 0;
  const std::size_t headKept = limit - tailKept;
  // The start, up to `limit` wide; reading on past it tells whether the text is longer.
  std::string whole, head;
  std::size_t i = 0, width = 0, headWidth = 0, used = 0, headEnd = 0;
  while (i < text.size() && width <= limit) {
    std::string p = piece(text, i, used);
    width += widthOf(p);
    if (width <= limit) whole += p;
    if (width <= headKept) {
      head += p;
      headWidth = width;
      headEnd = i + used;
    }
    i += used;
  }
  if (width <= limit) return "'" + whole + "'";

  // The end: as much as fits in the rest of the width, read from a little before it.
  std::deque<std::string> tail;
  std::size_t tailWidth = 0;
  const std::size_t tailRoom = limit - headWidth;
  std::size_t from = text.size() > 4 * tailRoom ? text.size() - 4 * tailRoom : 0;
  if (from < headEnd) from = headEnd;
  // Start on the first byte of a character.
  for (int k = 0; k < 3 && from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80; ++k) ++from;
  for (std::size_t j = from; j < text.size(); j += used) {
    tail.push_back(piece(text, j, used));
    tailWidth += widthOf(tail.back());
    while (tailWidth > tailRoom) {
      tailWidth -= widthOf(tail.front());
      tail.pop_front();
    }
  }
  std::string out = "'" + head + "...";
  for (const auto& p : tail) out += p;
  return out + "' (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace sb
