/*
 * Turns the text of a store into a StoreReading. readStoreText walks the members of the outer
 * object itself, while a Scanner, whose single position moves forward through the text, checks the
 * syntax of each piece and hands back views of it. A known key is decoded and its number
 * converted; an unknown one is counted and its value merely checked. A syntax error at any depth
 * is thrown as a Fault and caught in readStoreText, which discards all it had gathered and fills
 * in the damage instead. The decoding helpers rely on that order: they do no checking and must be
 * given text the Scanner has already passed.
 */
#include "runtime/services/storeReader.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <set>

#include "runtime/services/quote.h"
#include "runtime/services/utf8.h"

namespace sb {

namespace {

// Limits the samples, not the count: a file with 1000 unknown keys reports 1000 and quotes three.
constexpr std::size_t unknownSampleSize = 3;
// No known key is longer; a longer key is not decoded to be looked up.
constexpr std::size_t longestKey = 64;

// Thrown while scanning and caught in readStoreText. `at` is a byte offset into the text the
// Scanner was given, so it must be resolved against that same view.
struct Fault {
  std::string what;
  std::size_t at;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads JSON text (RFC 8259) without building anything; every value inside an array or object
// is only checked, with an explicit stack so that nesting costs no recursion.
class Scanner {
 public:
  // The text is not copied: its bytes must outlive the Scanner and every view it returns.
  explicit Scanner(std::string_view text) : text_(text) {}

  bool atEnd() const { return pos_ >= text_.size(); }
  // A NUL byte in the text also peeks as '\0', so atEnd() is what tells the end from such a byte.
  char peek() const { return atEnd() ? '\0' : text_[pos_]; }
  std::size_t pos() const { return pos_; }

  void skipSpace() {
    while (!atEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) ++pos_;
  }

  // Quotes the whole character found, so a multi-byte one is not cut in half; where the bytes are
  // not UTF-8 the size is 0 and one byte is quoted. It throws on every path, which is why
  // literal() can end with it and return nothing.
  [[noreturn]] void fail(const std::string& expected) const {
    std::string found = "the text ends";
    if (!atEnd()) {
      char32_t codePoint = 0;
      std::size_t size = utf8Size(text_, pos_, codePoint);
      found = "found " + quoteInput(text_.substr(pos_, size ? size : 1));
    }
    throw Fault{"expected " + expected + ", " + found, pos_};
  }

  void expect(char c, const char* expected) {
    if (peek() != c || atEnd()) fail(expected);
    ++pos_;
  }

  // A string; returns its text between the quotes as written (escapes not decoded).
  std::string_view string() {
    expect('"', "a string");
    const std::size_t start = pos_;
    for (;;) {
      // Points at the opening quote, since the end of the text would say nothing about which
      // string was left open.
      if (atEnd()) throw Fault{"a string is not closed", start - 1};
      // Where char is signed, bytes from 0x80 up are negative and would be taken for control
      // characters without this cast.
      const auto c = static_cast<unsigned char>(text_[pos_]);
      if (c == '"') break;
      if (c < 0x20) throw Fault{"a control character inside a string", pos_};
      if (c == '\\') {
        // Passes over the whole escape, so an escaped quote is not mistaken for the closing one.
        escape();
        continue;
      }
      char32_t codePoint = 0;
      std::size_t size = utf8Size(text_, pos_, codePoint);
      if (size == 0) throw Fault{"bytes that are not UTF-8 inside a string", pos_};
      pos_ += size;
    }
    std::string_view raw = text_.substr(start, pos_ - start);
    ++pos_;
    return raw;
  }

  // A number; returns it as written.
  std::string_view number() {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    // A leading zero stands alone. For 012 this returns "0" and leaves the position on the 1,
    // which the caller then rejects because it wants a comma or a closing bracket.
    if (peek() == '0') {
      ++pos_;
    } else if (isDigit(peek()) && !atEnd()) {
      while (!atEnd() && isDigit(text_[pos_])) ++pos_;
    } else {
      fail("a digit");
    }
    if (!atEnd() && text_[pos_] == '.') {
      ++pos_;
      if (atEnd() || !isDigit(text_[pos_])) fail("a digit after the decimal point");
      while (!atEnd() && isDigit(text_[pos_])) ++pos_;
    }
    if (!atEnd() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (!atEnd() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (atEnd() || !isDigit(text_[pos_])) fail("a digit in the exponent");
      while (!atEnd() && isDigit(text_[pos_])) ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // true, false or null; returns it.
  std::string_view literal() {
    // Matches a prefix only: from "truex" it takes "true", and the x fails in whatever the caller
    // expects next.
    for (std::string_view word : {"true", "false", "null"}) {
      if (text_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        return word;
      }
    }
    fail("a value");
  }

  // Any value, checked and passed over.
  void skipValue() {
    // Holds one char per open level. For [1,{"a":2}] it grows to "[", then "[{" once the key is
    // read, and shrinks at each closing bracket; the value is finished when it is empty.
    std::vector<char> open;  // the arrays and objects we are inside, innermost last
    for (;;) {
      // A value starts here.
      skipSpace();
      char c = peek();
      bool opened = false;
      if (atEnd()) fail("a value");
      if (c == '{' || c == '[') {
        ++pos_;
        skipSpace();
        // An empty array or object is finished at once and never pushed. This is tested only right
        // after the opening bracket, so in [1,] the bracket after the comma is refused as a
        // missing value.
        if (peek() == (c == '{' ? '}' : ']') && !atEnd()) {
          ++pos_;
        } else {
          open.push_back(c);
          opened = true;
          if (c == '{') memberName();
        }
      } else {
        scalar();
      }
      if (opened) continue;
      // After a value: close what ends here, until a comma asks for the next value.
      for (;;) {
        // The outermost value has ended. Space or commas after it are left for the caller.
        if (open.empty()) return;
        skipSpace();
        const char close = open.back() == '{' ? '}' : ']';
        if (peek() == ',' && !atEnd()) {
          ++pos_;
          if (open.back() == '{') memberName();
          break;
        }
        if (peek() == close && !atEnd()) {
          ++pos_;
          // The container just closed is itself a finished value of the one around it, so the loop
          // goes round again rather than looking for a new value.
          open.pop_back();
          continue;
        }
        fail(open.back() == '{' ? "',' or '}'" : "',' or ']'");
      }
    }
  }

  // A value that is not an array or object; returns its kind.
  enum class Kind { String, Number, Literal };
  // The first character alone picks the kind. The position ends just past the value, which lets
  // readStoreText cut the token out from the position it noted before.
  Kind scalar() {
    char c = peek();
    if (c == '"') {
      string();
      return Kind::String;
    }
    if (c == '-' || isDigit(c)) {
      number();
      return Kind::Number;
    }
    literal();
    return Kind::Literal;
  }

 private:
  void escape() {
    ++pos_;  // the backslash
    if (atEnd()) throw Fault{"a string is not closed", pos_};
    char c = text_[pos_];
    if (std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos) {
      ++pos_;
      return;
    }
    if (c != 'u') throw Fault{"a bad escape inside a string", pos_ - 1};
    // The position is on the 'u', so one back is the backslash. After four digits it is six past
    // that backslash, hence the 6 below, and the 12 once a second escape has been read.
    unsigned unit = hex4(pos_ - 1);
    if (unit >= 0xDC00 && unit <= 0xDFFF) throw Fault{"a lone low surrogate inside a string", pos_ - 6};
    // A high surrogate must be followed at once by an escaped low one. decodeKey combines the two
    // without testing again.
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (text_.substr(pos_, 2) != "\\u") throw Fault{"a lone high surrogate inside a string", pos_ - 6};
      ++pos_;
      unsigned low = hex4(pos_ - 1);
      if (low < 0xDC00 || low > 0xDFFF) throw Fault{"a lone high surrogate inside a string", pos_ - 12};
    }
  }

  // The four hex digits after "\u" (pos_ on the 'u'); leaves pos_ after them.
  unsigned hex4(std::size_t escapeAt) {
    ++pos_;
    unsigned value = 0;
    for (int k = 0; k < 4; ++k, ++pos_) {
      char c = peek();
      if (atEnd() || !std::isxdigit(static_cast<unsigned char>(c))) throw Fault{"a bad \\u escape inside a string", escapeAt};
      // Setting bit 0x20 turns A-F into a-f: 'F' becomes 'f', which gives 15.
      value = value * 16 + static_cast<unsigned>(isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10);
    }
    return value;
  }

  // Leaves the position after the colon, so skipValue's next turn starts on the member's value.
  // The key itself is dropped.
  void memberName() {
    skipSpace();
    if (peek() != '"' || atEnd()) fail("a key in double quotes");
    string();
    skipSpace();
    expect(':', "':' after a key");
  }

  std::string_view text_;
  // Never goes beyond text_.size(): each step forward follows a check that the bytes are there.
  // The substr calls depend on it, as they throw for a start past the end.
  std::size_t pos_ = 0;
};

// A key as written, with its escapes decoded (the text was checked by the scanner).
std::string decodeKey(std::string_view raw) {
  std::string out;
  // Appends one code point as UTF-8. U+00E9 takes the two-byte branch and becomes C3 A9.
  auto put = [&](char32_t cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (cp >> 18));
      out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  };
  // std::stoul would throw on anything but digits; the scanner has already made sure of four hex
  // digits here.
  auto hex = [&](std::size_t at) { return static_cast<char32_t>(std::stoul(std::string(raw.substr(at, 4)), nullptr, 16)); };
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    char c = raw[++i];
    switch (c) {
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        char32_t cp = hex(i + 1);
        i += 4;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          // i is on the last digit of the first escape, so the next backslash and 'u' are at i + 1
          // and i + 2 and the digits at i + 3. D83D with DE00 gives 0x10000 + 0xF400 + 0x200 =
          // 0x1F600.
          char32_t low = hex(i + 3);
          i += 6;
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        put(cp);
        break;
      }
      default: out += c;  // " \ /
    }
  }
  return out;
}

// A number as JSON writes it, read the same whatever the program's locale.
double toDouble(std::string_view token) {
  // Made once and kept for the life of the program. Plain strtod would follow the current locale,
  // and where the decimal mark is a comma it would read 1.5 as 1.
  static const locale_t plain = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  // The copy supplies the terminating NUL that strtod_l needs and a view does not have.
  std::string text(token);
  return ::strtod_l(text.c_str(), nullptr, plain);
}

std::string lineAndColumn(std::string_view text, std::size_t at) {
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < at && i < text.size(); ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
}

// Judges by the first character alone, so it is called after the value has been checked; what
// falls to the default is then a digit or a minus sign.
const char* typeName(char first) {
  switch (first) {
    case '[': return "array";
    case '"': return "string";
    case 't':
    case 'f': return "boolean";
    case 'n': return "null";
    default: return "number";
  }
}

}  // namespace

StoreReading readStoreText(std::string_view text, const StoreKeys& known) {
  StoreReading reading;
  if (text.empty()) {
    reading.damage = "is empty, not a JSON object";
    return reading;
  }
  // A byte order mark, as some editors write, is not part of the JSON.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  Scanner in(text);
  std::set<std::string, std::less<>> seen;
  try {
    in.skipSpace();
    if (in.peek() != '{' || in.atEnd()) {
      char first = in.peek();
      // The other value must itself be whole and valid to be named: [1] is reported as an array,
      // but [1 as invalid JSON.
      in.skipValue();
      in.skipSpace();
      if (!in.atEnd()) in.fail("the end of the text after the value");
      reading.damage = std::string("holds a JSON ") + typeName(first) + ", not an object";
      return reading;
    }
    in.expect('{', "'{'");
    in.skipSpace();
    bool more = in.peek() != '}' || in.atEnd();
    if (!more) in.expect('}', "'}'");
    while (more) {
      in.skipSpace();
      if (in.peek() != '"' || in.atEnd()) in.fail("a key in double quotes");
      std::string_view rawKey = in.string();
      in.skipSpace();
      in.expect(':', "':' after a key");
      in.skipSpace();

      // The length is measured as written, before decoding, so a huge key costs no copy. It is
      // tested again for isKnown because the key left undecoded must not be looked up.
      std::string key = rawKey.size() <= longestKey ? decodeKey(rawKey) : std::string();
      const bool isKnown = rawKey.size() <= longestKey && known.count(key) > 0;
      if (!isKnown) {
        if (reading.unknownSample.size() < unknownSampleSize) reading.unknownSample.push_back(quoteInput(rawKey));
        ++reading.unknownKeys;
        in.skipValue();
      } else {
        const std::string named = "key " + quoteInput(key) + " ";
        // The earlier value goes before the new one is examined. With {"a":1,"a":"x"} the second
        // is refused, so a ends up with no value rather than with 1.
        if (!seen.insert(key).second) {
          reading.refused.push_back(named + "appears more than once; the last one counts");
          reading.values.erase(key);
        }
        const char first = in.peek();
        const std::size_t start = in.pos();
        if (first == '{' || first == '[') {
          in.skipValue();
          reading.refused.push_back(named + (first == '{' ? "holds an object" : "holds an array") + ", not a number");
        } else {
          switch (in.scalar()) {
            case Scanner::Kind::String:
              // Strips the two quotes: "high" covers six bytes from start, and four are quoted.
              reading.refused.push_back(named + "holds a string (" + quoteInput(text.substr(start + 1, in.pos() - start - 2)) +
                                        "), not a number");
              break;
            case Scanner::Kind::Literal:
              reading.refused.push_back(named + "holds " + std::string(text.substr(start, in.pos() - start)) + ", not a number");
              break;
            case Scanner::Kind::Number: {
              std::string_view token = text.substr(start, in.pos() - start);
              double value = toDouble(token);
              // Too large a number, such as 1e999, converts to infinity and is refused here.
              if (std::isfinite(value)) reading.values[key] = value;
              else reading.refused.push_back(named + "holds " + quoteInput(token) + ", a number too large to keep");
              break;
            }
          }
        }
      }
      in.skipSpace();
      if (in.peek() == ',' && !in.atEnd()) {
        in.expect(',', "','");
        // The next turn insists on a key, so a comma before the closing brace is an error.
        continue;
      }
      in.expect('}', "',' or '}'");
      more = false;
    }
    in.skipSpace();
    if (!in.atEnd()) in.fail("the end of the text after the object");
  } catch (const Fault& f) {
    // Values read before the fault are dropped too: a file is used as a whole or not at all, even
    // when the error is in its last byte.
    reading = StoreReading{};
    reading.damage = "is not valid JSON: " + f.what + " at " + lineAndColumn(text, f.at);
  }
  return reading;
}

}  // namespace sb
