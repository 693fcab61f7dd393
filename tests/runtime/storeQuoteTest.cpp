// Quoting outside input in messages: one line, bounded, and the same text for plain input.
#include <gtest/gtest.h>

#include <string>

#include "runtime/services/quote.h"

namespace sb {
namespace {

using namespace std::string_literals;

TEST(QuoteInput, EscapesWhatWouldBreakTheLineAndKeepsTheRest) {
  struct Case {
    std::string text, quoted;
  };
  const Case cases[] = {
      {"btn", "'btn'"},
      {"", "''"},
      {"panel8.obj8.bb", "'panel8.obj8.bb'"},
      {"a\r\nb\tc", "'a\\r\\nb\\tc'"},
      {"back\\slash", "'back\\\\slash'"},
      {"nul\0bell\a del\x7f"s, "'nul\\x00bell\\x07 del\\x7f'"},
      {"caf\xc3\xa9 \xe2\x9d\x84", "'caf\xc3\xa9 \xe2\x9d\x84'"},                 // UTF-8 stays as it is
      {"bad \xff \xc3 \xed\xa0\x80 \xc0\xaf", "'bad \\xff \\xc3 \\xed\\xa0\\x80 \\xc0\\xaf'"},  // not UTF-8
      {"c1 \xc2\x85 ls \xe2\x80\xa8", "'c1 \\u0085 ls \\u2028'"},                // line breaks in Unicode
      {std::string(80, 'a'), std::string(1, '\'').append(80, 'a').append(1, '\'')},
  };
  for (const auto& c : cases) EXPECT_EQ(quoteInput(c.text), c.quoted) << c.text;
}

TEST(QuoteInput, LongTextKeepsItsStartAndEndAndTellsItsSize) {
  const std::string as(60, 'a'), bs(20, 'b');
  EXPECT_EQ(quoteInput(as + bs + "b"), "'" + as + "..." + bs + "' (81 bytes)");
  std::string huge = "https://exa\r\nmple.com/" + std::string(1000000, 'x') + "/end";
  std::string q = quoteInput(huge);
  EXPECT_EQ(q.rfind("'https://exa\\r\\nmple.com/", 0), 0u) << q;
  EXPECT_NE(q.find("xx/end' (1000026 bytes)"), std::string::npos) << q;
  EXPECT_LT(q.size(), 120u);
  // A cut never splits a character.
  std::string snow;
  for (int i = 0; i < 100; ++i) snow += "\xe2\x9d\x84";
  q = quoteInput(snow);
  const std::string start = snow.substr(0, 60 * 3), end = snow.substr(0, 20 * 3);
  EXPECT_EQ(q, "'" + start + "..." + end + "' (300 bytes)");
  EXPECT_EQ(quoteInput("abcdef", 3), "'abc...' (6 bytes)") << "too short a limit keeps only the start";
  // Escapes count as wide as they show.
  const std::string junk(100, '\xff');
  std::string escapes;
  for (int i = 0; i < 15; ++i) escapes += "\\xff";
  const std::string shownEnd = escapes.substr(0, 20);
  EXPECT_EQ(quoteInput(junk), "'" + escapes + "..." + shownEnd + "' (100 bytes)");
}

}  // namespace
}  // namespace sb
