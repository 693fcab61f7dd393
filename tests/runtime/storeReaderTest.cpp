// Reading a store file's text: what counts as valid JSON, which values load and how each
// refusal is named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/services/storeKeys.h"
#include "runtime/services/storeReader.h"

namespace sb {
namespace {

using namespace std::string_literals;

// Whether the JSON library takes the text as one valid document. Two differences are meant:
// the library refuses a whole text over a number too large for a double, where the store
// refuses only its key; and the library stops reading at a NUL byte, where the store takes
// one outside a string as junk.
bool libraryAccepts(const std::string& text) {
  // Such texts count as invalid without asking the library. For `{"a":1}` followed by a NUL it
  // would stop at the NUL and accept the object, while the reader has to refuse the trailing byte,
  // so the two would disagree.
  if (text.find('\0') != std::string::npos) return false;
  try {
    nlohmann::json doc = nlohmann::json::parse(text);
    return !doc.is_discarded();
  } catch (const nlohmann::json::parse_error&) {
    // Only syntax errors are caught here. The library reports a number too large for a double with
    // a different exception type, which would escape and fail the test, so the texts compared
    // below must hold none. 1e-400 is fine because it merely rounds to 0.
    return false;
  }
}

// The library's verdict is the expected result for each text, so a new text needs no answer
// written beside it.
TEST(StoreReader, TellsValidFromInvalidJsonAsTheJsonLibraryDoes) {
  const std::vector<std::string> texts = {
      "{}", " {\"selectCnt\" : 1 } \n", "\xEF\xBB\xBF{\"selectCnt\": 1}", "{\"a\":[],\"b\":{},\"c\":[{}, [[]], \"x\"]}",
      "{\"s\": \"\\\" \\\\ \\/ \\b \\f \\n \\r \\t \\u00e9 \\ud83d\\ude00\"}", "{\"s\": \"caf\xc3\xa9 \xf0\x9f\x98\x80\"}",
      "{\"n\": [0, -0, 1.5, -2e10, 3E+2, 4e-2, 1e-400]}", "[1, 2]", "\"text\"", "42", "true", "null",
      // invalid
      "", " ", "{", "}", "{,}", "{\"a\" 1}", "{\"a\": 1,}", "{\"a\": [1,]}", "{\"a\": 01}", "{\"a\": 1.}",
      "{\"a\": .5}", "{\"a\": +1}", "{\"a\": -}", "{\"a\": 1e}", "{\"a\": NaN}", "{\"a\": Infinity}", "{\"a\": tru}",
      "{\"a\": nul}", "{'a': 1}", "{\"a\": \"\x01\"}", "{\"a\": \"\\x\"}", "{\"a\": \"\\u12\"}",
      "{\"a\": \"\\ud800\"}", "{\"a\": \"\\udc00\"}", "{\"a\": \"\\ud800\\u0041\"}", "{\"a\": \"\xff\"}",
      "{\"a\": \"\xc0\xaf\"}", "{\"a\": \"\xed\xa0\x80\"}", "{\"a\": \"\xf4\x90\x80\x80\"}", "{\"a\": 1} x",
      "{\"a\": 1}{}", "{\"a\": 1 \"b\": 2}", "[1 2]", "[", "{\"a\": [}", "{\"a\": {]}", "\x00{}"s, "{\"a\":1}\x00"s,
      "{/* c */}", "{\"a\": \"unclosed}",
  };
  for (const auto& text : texts) {
    StoreReading r = readStoreText(text, knownStoreKeys());
    // A search from the end that may only match at position 0 is a starts-with test. Damage alone
    // does not mean invalid JSON: `[1, 2]` and `42` are damaged as stores, with "holds a JSON
    // ...", yet are valid documents and must count as valid here.
    const bool invalid = r.damage.rfind("is not valid JSON", 0) == 0 || r.damage.rfind("is empty", 0) == 0;
    EXPECT_EQ(!invalid, libraryAccepts(text)) << "'" << text << "': " << r.damage;
  }
}

// Refusing a key leaves the rest of the document usable, so every case here expects empty damage.
TEST(StoreReader, LoadsFiniteNumbersOfKnownKeysAndNamesEveryRefusal) {
  struct Case {
    std::string text;
    std::map<std::string, double> values;
    // Compared as a whole list, so the wording, the number and the order of the messages all
    // matter.
    std::vector<std::string> refused;
    // Stays 0 unless a case sets it. Only the last one does: "level1", "SelectCnt" and "selectCnt
    // " with its trailing space make 3, since keys must match exactly in case and spacing. Unknown
    // keys are counted and add nothing to the refused list.
    std::size_t unknown = 0;
  };
  // When a key is repeated, the last value decides even if it is unusable: 1 followed by "x"
  // leaves selectCnt with no value at all and gives two messages, the repeat first. Size is judged
  // the same way for either sign: 1e308 loads, while 1e999 and -1e999 are refused.
  const Case cases[] = {
      {R"({"selectCnt": 3, "gameScore1": -4, "timeCount7": 61.5})",
       {{"selectCnt", 3}, {"gameScore1", -4}, {"timeCount7", 61.5}}, {}},
      {R"({"select\u0043nt": 2})", {{"selectCnt", 2}}, {}},  // an escaped key is the same key
      {R"({"selectCnt": 1e-400, "gameScore1": 1e308})", {{"selectCnt", 0}, {"gameScore1", 1e308}}, {}},
      {R"({"selectCnt": 1, "selectCnt": 2})", {{"selectCnt", 2}}, {"key 'selectCnt' appears more than once; the last one counts"}},
      {R"({"selectCnt": 1, "selectCnt": "x"})", {}, {"key 'selectCnt' appears more than once; the last one counts",
                                                     "key 'selectCnt' holds a string ('x'), not a number"}},
      {R"({"gameScore1": "high", "gameScore2": null, "gameScore3": true, "gameScore4": false})", {},
       {"key 'gameScore1' holds a string ('high'), not a number", "key 'gameScore2' holds null, not a number",
        "key 'gameScore3' holds true, not a number", "key 'gameScore4' holds false, not a number"}},
      {R"({"timeCount1": 1e999, "timeCount2": -1e999, "timeCount3": [1], "timeCount4": {"a": 1}})", {},
       {"key 'timeCount1' holds '1e999', a number too large to keep",
        "key 'timeCount2' holds '-1e999', a number too large to keep", "key 'timeCount3' holds an array, not a number",
        "key 'timeCount4' holds an object, not a number"}},
      {R"({"level1": 1, "SelectCnt": 2, "selectCnt ": 3, "selectCnt": 4})", {{"selectCnt", 4}}, {}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    StoreReading r = readStoreText(c.text, knownStoreKeys());
    EXPECT_EQ(r.damage, "");
    EXPECT_EQ(r.values, c.values);
    EXPECT_EQ(r.refused, c.refused);
    EXPECT_EQ(r.unknownKeys, c.unknown);
  }
}

TEST(StoreReader, NamesWhereAndWhyTheTextIsDamaged) {
  struct Case {
    std::string text;
    std::string damage;
  };
  const Case cases[] = {
      {"", "is empty, not a JSON object"},
      {"[1, 2]", "holds a JSON array, not an object"},
      {"42", "holds a JSON number, not an object"},
      {"\"x\"", "holds a JSON string, not an object"},
      {"null", "holds a JSON null, not an object"},
      {"{\"selectCnt\": 3,, }", "is not valid JSON: expected a key in double quotes, found ',' at line 1, column 17"},
      {"{\"selectCnt\": 3,\n \"gameSc", "is not valid JSON: a string is not closed at line 2, column 2"},
      {"{\"a\": 1} x", "is not valid JSON: expected the end of the text after the object, found 'x' at line 1, column 10"},
      {"{\"a\" 1}", "is not valid JSON: expected ':' after a key, found '1' at line 1, column 6"},
      {"{\"a\": \"\n\"}", "is not valid JSON: a control character inside a string at line 1, column 8"},
      {"{\"a\": [1 2]}", "is not valid JSON: expected ',' or ']', found '2' at line 1, column 10"},
      {"{\"a\": \xff}", "is not valid JSON: expected a value, found '\\xff' at line 1, column 7"},
      {"{\"a\": ", "is not valid JSON: expected a value, the text ends at line 1, column 7"},
  };
  for (const auto& c : cases) {
    StoreReading r = readStoreText(c.text, knownStoreKeys());
    EXPECT_EQ(r.damage, c.damage) << c.text;
    // Damage discards everything, including values read before the fault: the doubled comma comes
    // after a good `"selectCnt": 3`, which still must not be returned.
    EXPECT_TRUE(r.values.empty()) << c.text;
  }
}

}  // namespace
}  // namespace sb
