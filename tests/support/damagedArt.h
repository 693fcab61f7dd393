#pragma once
// A level's art with one thing broken, for tests that hold a level's data against it: the
// damage (a piece of the art file's text replaced) and the one line that must name it.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/art/artLibrary.h"

namespace sb::testing {

inline std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Damage {
  const char* what;
  std::string from, to;  // the text replaced, and what replaces it
  std::string fault;     // the line that names the damage
};
inline void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

// A test's name from what is broken ("a card of the board missing": a_card_of_the_board_missing).
inline std::string damageName(const ::testing::TestParamInfo<Damage>& info) {
  std::string n;
  for (char c : std::string(info.param.what)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

// The art file (a path) loaded with its first occurrence of d.from replaced, or with
// `everyOccurrence` every one; a file without d.from is a fault of the test.
inline ArtLibrary damagedArt(const std::string& path, const Damage& d, bool everyOccurrence) {
  std::string text = readText(path);
  EXPECT_NE(text.find(d.from), std::string::npos) << d.from;
  for (size_t at = text.find(d.from); at != std::string::npos; at = text.find(d.from, at + d.to.size())) {
    text.replace(at, d.from.size(), d.to);
    if (!everyOccurrence) break;
  }
  ArtLibrary art;
  art.loadText(text, path.substr(path.rfind('/') + 1));
  return art;
}

}  // namespace sb::testing
