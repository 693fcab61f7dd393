// Parsing runner lines against the command table, without a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/runner.h"

namespace sb {
namespace {

using Kind = ParsedLine::Kind;

TEST(RunnerParse, BlankLinesAndCommentsAreNothing) {
  for (const char* line : {"", "   ", "\t\r", "# a comment", "  #tap btn", "#"})
    EXPECT_EQ(parseRunnerLine(line).kind, Kind::Nothing) << "'" << line << "'";
}

// Each case compares the whole parsed command: the row found, the words as typed, their numeric
// values and the choice made.
TEST(RunnerParse, ATableRowTakesItsArgumentsInItsForm) {
  struct Case {
    const char* line;
    const char* usage;                 // the row matched
    std::vector<std::string> words;
    // Filled only for number forms, while words keeps the spelling beside it: "0x10" stays a word
    // and gives 16, "-1e2" gives -100.
    std::vector<double> numbers;
    // Zero-based place among the row's alternatives, or -1 where the row offers none: deactivate
    // is second in activate|deactivate, so 1.
    int choice;
  };
  const Case cases[] = {
      {"tap btn", "tap TARGET", {"btn"}, {}, -1},
      {"  press\tpanel8.obj8.bb \r", "press TARGET", {"panel8.obj8.bb"}, {}, -1},
      {"down 10 20.5", "down X Y", {"10", "20.5"}, {10, 20.5}, -1},
      {"move -1e2 +3", "move X Y", {"-1e2", "+3"}, {-100, 3}, -1},
      {"up 0x10 0", "up X Y", {"0x10", "0"}, {16, 0}, -1},
      {"wait 0", "wait MS", {"0"}, {0}, -1},
      {"wait 86400000", "wait MS", {"86400000"}, {86400000}, -1},
      {"key back", "key back", {"back"}, {}, 0},
      {"app deactivate", "app activate|deactivate", {"deactivate"}, {}, 1},
      {"state", "state", {}, {}, -1},
      {"find #hash", "find NAME", {"#hash"}, {}, -1},
      {"snapshot /tmp/a b.png", "", {}, {}, -1},  // a file name is one word: refused below
      {"service ready on", "service ready on|off", {"on"}, {}, 0},
      {"service display off", "service display on|off", {"off"}, {}, 1},
      {"service close", "service close", {}, {}, -1},
      {"service rated no", "service rated yes|no", {"no"}, {}, 1},
      {"service answer never", "service answer now|later|never", {"never"}, {}, 2},
      {"help", "help", {}, {}, -1},
      {"quit", "quit", {}, {}, -1},
  };
  for (const auto& c : cases) {
    ParsedLine p = parseRunnerLine(c.line);
    // An empty usage marks a line that must be refused. The loop moves on there, since the checks
    // below read the form of an accepted command.
    if (std::string(c.usage).empty()) {
      EXPECT_EQ(p.kind, Kind::Refusal) << c.line;
      continue;
    }
    // Asserted, not just expected, so that form is followed only for a line that parsed as a
    // command.
    ASSERT_EQ(p.kind, Kind::Command) << c.line << ": " << p.refusal;
    EXPECT_EQ(p.command.form->usage(), c.usage) << c.line;
    EXPECT_EQ(p.command.words, c.words) << c.line;
    EXPECT_EQ(p.command.numbers, c.numbers) << c.line;
    EXPECT_EQ(p.command.choice, c.choice) << c.line;
  }
}

// The full text is compared, so any change of wording in the parser has to be made here too. The
// cases also separate two faults of a number: 1e999 does not fit a double and is refused as no
// number, while -5 and 1.5 are numbers but not whole milliseconds in range.
TEST(RunnerParse, ARefusalNamesTheFault) {
  struct Case {
    const char* line;
    const char* refusal;
  };
  const Case cases[] = {
      {"bogus", "unknown command 'bogus'; help lists the commands"},
      {"TAP btn", "unknown command 'TAP'; help lists the commands"},
      {"tap", "tap takes 1 argument, not 0 (usage: tap TARGET)"},
      {"tap a b", "tap takes 1 argument, not 2 (usage: tap TARGET)"},
      {"state x", "state takes no arguments, not 1 (usage: state)"},
      {"down 1", "down takes 2 arguments, not 1 (usage: down X Y)"},
      {"down x 1", "X must be a number, not 'x'"},
      {"down 1 nan", "Y must be a number, not 'nan'"},
      {"down 1 1e999", "Y must be a number, not '1e999'"},
      {"down 1 2px", "Y must be a number, not '2px'"},
      {"wait abc", "MS must be a number, not 'abc'"},
      {"wait -5", "MS must be whole milliseconds from 0 to 86400000, not '-5'"},
      {"wait 1.5", "MS must be whole milliseconds from 0 to 86400000, not '1.5'"},
      {"wait 86400001", "MS must be whole milliseconds from 0 to 86400000, not '86400001'"},
      {"key home", "expected back, not 'home' (usage: key back)"},
      {"app sleep", "expected activate or deactivate, not 'sleep' (usage: app activate|deactivate)"},
      {"service answer maybe", "expected now, later or never, not 'maybe' (usage: service answer now|later|never)"},
      {"service", "usage: service ready on|off, display on|off, close, rated yes|no, answer now|later|never"},
      {"service nap", "unknown service command 'nap'; usage: service ready on|off, display on|off, close, rated yes|no, "
                      "answer now|later|never"},
      {"service close now", "service close takes no arguments, not 1 (usage: service close)"},
  };
  for (const auto& c : cases) {
    ParsedLine p = parseRunnerLine(c.line);
    ASSERT_EQ(p.kind, Kind::Refusal) << c.line;
    EXPECT_EQ(p.refusal, c.refusal) << c.line;
  }
  // What a refusal quotes of the line is short and on one line.
  std::string longLine(100000, 'y');
  // The escape sequence sits behind 100000 letters. Whether the parser cuts it off or spells it
  // out, the raw escape byte must not reach the refusal.
  longLine.append("\x1b[2J");
  ParsedLine p = parseRunnerLine(longLine);
  ASSERT_EQ(p.kind, Kind::Refusal);
  EXPECT_LT(p.refusal.size(), 200u) << p.refusal;
  EXPECT_EQ(p.refusal.find('\x1b'), std::string::npos) << p.refusal;
}

TEST(RunnerParse, EveryRowIsReachedByItsOwnUsageAndListedInTheHelp) {
  const std::string help = runnerHelpText();
  // Taken by reference because the address of the row is compared below; a copy would never equal
  // the row the parser points to.
  for (const auto& form : Runner::commands()) {
    // The row's words, then one valid word per argument form: 1 for a number, the first
    // choice of a choice, the placeholder itself for a word.
    std::string line(form.command);
    std::string_view shapes = form.arguments;
    while (!shapes.empty()) {
      // With no space left, find gives npos and substr takes the rest, so the last form needs no
      // special case.
      std::string_view shape = shapes.substr(0, shapes.find(' '));
      // Drops the form and the space after it. For "X Y" the first pass removes two characters and
      // leaves "Y"; the second would remove two again, one more than is left, so the length is
      // capped at what remains.
      shapes.remove_prefix(std::min(shapes.size(), shape.size() + 1));
      bool number = shape == "X" || shape == "Y" || shape == "MS";
      // A form without a bar is used whole, so TARGET stands for itself, while on|off gives "on".
      // The 1 suits coordinates and milliseconds alike.
      line.append(" ").append(number ? std::string_view("1") : shape.substr(0, shape.find('|')));
    }
    ParsedLine p = parseRunnerLine(line);
    ASSERT_EQ(p.kind, Kind::Command) << line << ": " << p.refusal;
    EXPECT_EQ(p.command.form, &form) << line;
    // The spaces on both sides make the usage stand as an entry of its own, so the start of a
    // longer word does not count as a match.
    EXPECT_NE(help.find("  " + form.usage() + " "), std::string::npos) << form.usage();
  }
}

}  // namespace
}  // namespace sb
