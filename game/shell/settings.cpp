// settings.json:
// { "adverts": {"banner": UNIT, "interstitialA": UNIT, "interstitialB": UNIT},
//   "publisherKey": "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx",
//   "walkthrough": [4 web addresses, one per level],
//   "moreGames": [17 web addresses] }
// An advert unit is the service's 11-character prefix, 16 digits, "/" and 10 digits.
#include "game/shell/settings.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "runtime/services/quote.h"
#include "runtime/services/regularFile.h"
#include "game/services/gameServices.h"

namespace sb {

using json = nlohmann::json;

namespace {
// The JSON library's reason without its internal tag ("[json.exception.parse_error.101] "),
// with the input it quotes cut short.
std::string jsonReason(const json::exception& e) {
  std::string what = e.what();
  if (!what.empty() && what[0] == '[') {
    auto close = what.find("] ");
    if (close != std::string::npos) what = what.substr(close + 2);
  }
  const std::string overflow = "number overflow parsing '";
  if (e.id == 406 && what.rfind(overflow, 0) == 0 && what.back() == '\'')
    return "a number too large for a double: " + quoteInput(what.substr(overflow.size(), what.size() - overflow.size() - 1));
  // A syntax error reads "...; last read: '<input>'", perhaps followed by "; expected <token>"
  // naming one of the library's tokens. The input may hold anything, "'; expected " too, so
  // the known ending is taken off first and all between the quotes is input.
  static const char* const tokens[] = {"string literal", "number literal", "true literal", "false literal",
                                       "null literal", "'['", "'{'", "']'", "'}'", "':'", "','", "end of input",
                                       "'[', '{', or a literal", "<uninitialized>", "<parse error>", "unknown token"};
  std::string ending;
  for (const char* token : tokens) {
    const std::string suffix = std::string("; expected ") + token;
    if (what.size() >= suffix.size() && what.compare(what.size() - suffix.size(), suffix.size(), suffix) == 0) {
      ending = suffix;
      what.erase(what.size() - suffix.size());
      break;
    }
  }
  const std::string lastRead = "; last read: '";
  const auto mark = what.find(lastRead);
  if (mark == std::string::npos) return what + ending;
  std::string read = what.substr(mark + lastRead.size());
  if (!read.empty() && read.back() == '\'') read.pop_back();
  return what.substr(0, mark) + "; last read: " + quoteInput(read) + ending;
}

bool digits(const std::string& s, size_t from, size_t count) {
  if (s.size() < from + count) return false;
  for (size_t i = from; i < from + count; ++i)
    if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  return true;
}
}  // namespace

bool isAdvertUnit(const std::string& unit) {
  const std::string prefix = advertUnitPrefix;
  return unit.size() == 38 && unit.compare(0, prefix.size(), prefix) == 0 && digits(unit, 11, 16) &&
         unit[27] == '/' && digits(unit, 28, 10);
}

bool isPublisherKey(const std::string& key) {
  if (key.size() != 36) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? key[i] != '-' : !std::isxdigit(static_cast<unsigned char>(key[i]))) return false;
  }
  return true;
}

ShellSettings parseSettings(const std::string& text, const std::string& fileName) {
  auto fail = [&](const std::string& setting, const std::string& why) -> SettingsError {
    return SettingsError(fileName + ": setting '" + setting + "': " + why);
  };
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
    throw SettingsError(fileName + ": bad JSON: " + jsonReason(e));
  }
  if (!doc.is_object()) throw SettingsError(fileName + ": the file must hold an object");
  auto text_ = [&](const json& parent, const std::string& key, const std::string& name) -> std::string {
    if (!parent.is_object() || !parent.contains(key)) throw fail(name, "missing");
    if (!parent[key].is_string()) throw fail(name, "not a string");
    return parent[key].get<std::string>();
  };
  ShellSettings s;
  if (!doc.contains("adverts") || !doc["adverts"].is_object()) throw fail("adverts", "missing");
  struct Unit { const char* key; std::string* into; };
  for (Unit u : {Unit{"banner", &s.bannerUnit}, Unit{"interstitialA", &s.interstitialA}, Unit{"interstitialB", &s.interstitialB}}) {
    std::string name = std::string("adverts.") + u.key;
    *u.into = text_(doc["adverts"], u.key, name);
    if (!isAdvertUnit(*u.into))
      throw fail(name, "an advert unit is 38 characters: \"" + std::string(advertUnitPrefix) +
                           "\", 16 digits, \"/\" and 10 digits");
  }
  s.publisherKey = text_(doc, "publisherKey", "publisherKey");
  if (!isPublisherKey(s.publisherKey))
    throw fail("publisherKey", "a publisher key is 36 characters: hexadecimal groups of 8, 4, 4, 4 and 12 joined by \"-\"");
  auto addresses = [&](const char* key, size_t count, auto& into) {
    if (!doc.contains(key) || !doc[key].is_array()) throw fail(key, "missing (a list of " + std::to_string(count) + " web addresses)");
    if (doc[key].size() != count)
      throw fail(key, "holds " + std::to_string(doc[key].size()) + " addresses, not " + std::to_string(count));
    for (size_t i = 0; i < count; ++i) {
      std::string name = std::string(key) + "[" + std::to_string(i + 1) + "]";
      if (!doc[key][i].is_string()) throw fail(name, "not a string");
      std::string url = doc[key][i].get<std::string>();
      if (!isWebAddress(url)) throw fail(name, quoteInput(url) + " is not an http or https address");
      into[i + 1] = url;
    }
  };
  addresses("walkthrough", 4, s.walkthrough);
  addresses("moreGames", 17, s.moreGames);
  return s;
}

ShellSettings loadSettings(const std::string& path) {
  FileBytes file = readRegularFile(path, settingsFileBytes);
  if (!file.read()) throw SettingsError(file.message(path));
  // A plain path is named as it is; one with line breaks or the like, or a very long one, as
  // a quote, so that the message stays one short line.
  const std::string quoted = quoteInput(path);
  return parseSettings(file.bytes, quoted == "'" + path + "'" ? path : quoted);
}

}  // namespace sb
