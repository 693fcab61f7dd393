#pragma once
// Checking UTF-8 one character at a time.
#include <cstddef>
#include <string>
#include <string_view>

namespace sb {

// The size of the well-formed UTF-8 character at text[i] (1 to 4), with its code point in
// `codePoint`; 0 when the bytes there are not one (a stray continuation byte, a cut sequence,
// an overlong form, a surrogate, a value past U+10FFFF).
inline std::size_t utf8Size(std::string_view text, std::size_t i, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t size = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  if ((lead & 0xE0) == 0xC0) size = 2, least = 0x80, codePoint = lead & 0x1F;
  else if ((lead & 0xF0) == 0xE0) size = 3, least = 0x800, codePoint = lead & 0x0F;
  else if ((lead & 0xF8) == 0xF0) size = 4, least = 0x10000, codePoint = lead & 0x07;
  else return 0;
  if (i + size > text.size()) return 0;
  for (std::size_t k = 1; k < size; ++k) {
    const auto next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) return 0;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
  return size;
}

// `text` as a drawing library takes it: every byte that does not begin a well-formed character
// becomes '?', and so does NUL, where a C string would end. Ill-formed text would put a cairo
// context into an error state.
inline std::string drawableUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t codePoint = 0;
    std::size_t size = utf8Size(text, i, codePoint);
    if (size == 0 || codePoint == 0) {
      out += '?';
      ++i;
    } else {
      out.append(text, i, size);
      i += size;
    }
  }
  return out;
}

}  // namespace sb
