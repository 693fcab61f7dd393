#pragma once
// The headless runner: one command a line, one line of JSON back for each.
//
// Every command is one row of one table (Runner::commands()): its words, its argument form,
// a line of help and the handler that runs it. The same table parses lines, answers `help`
// and gives the command list of `snowbound --help`. Parsing (parseRunnerLine) is a pure
// function of the line; only a parsed command reaches the game.
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/render/frontEnd.h"

namespace sb {

class HeadlessGame;
class Clip;
struct RunnerCommandForm;

// A line the parser accepted: the table row it matched and its arguments, checked against
// the row's argument form.
struct RunnerCommand {
  const RunnerCommandForm* form = nullptr;
  std::vector<std::string> words;  // the arguments as written, after the command's own words
  std::vector<double> numbers;     // the arguments of a number form (X, Y, MS), in order
  int choice = -1;                 // for a choice argument (on|off, ...): the index of the word chosen
};

// The longest input the runner takes, so that no line, however long, costs more than a little
// memory and time: a longer line is refused whole (and read no further than its end), a longer
// target is refused before it is looked for.
namespace runnerLimits {
constexpr std::size_t lineBytes = 8192;    // one command line, its line break not counted
constexpr std::size_t targetBytes = 1024;  // a TARGET
}  // namespace runnerLimits

// What one input line is.
struct ParsedLine {
  enum class Kind { Nothing, Command, Refusal };
  Kind kind = Kind::Nothing;  // Nothing: a blank line or a # comment
  RunnerCommand command;      // for Command
  std::string refusal;        // for Refusal: why, naming the fault
};

// Never touches a game; every refusal names what is wrong (a line over the limit, an unknown
// command, the wrong number of arguments, a bad number, a word that is not one of the choices).
ParsedLine parseRunnerLine(std::string_view line);

// The command list, one command a line with its argument form and help, for --help.
std::string runnerHelpText();

class Runner {
 public:
  using Handler = nlohmann::ordered_json (Runner::*)(const RunnerCommand&);

  explicit Runner(HeadlessGame& game) : game_(game) {}
  // Runs one command line; blank lines and # comments answer nothing (null).
  nlohmann::ordered_json execute(const std::string& line);
  // Runs a parsed command; a command the game cannot carry out is refused.
  nlohmann::ordered_json execute(const RunnerCommand& command);
  // Reads commands until the end of input or `quit`; returns the exit status. A line longer
  // than runnerLimits::lineBytes is answered with a refusal and skipped to its end.
  int run(std::istream& in, std::ostream& out);
  bool quitRequested() const { return quit_; }

  // A dotted path from the stage root, or a dotted tail of one naming exactly one clip, of at
  // most runnerLimits::targetBytes. Throws std::runtime_error naming what is wrong.
  Clip& resolve(const std::string& target) const;

  // The table of commands, in the order help lists them.
  static const std::vector<RunnerCommandForm>& commands();

 private:
  nlohmann::ordered_json tap(const RunnerCommand& c);
  nlohmann::ordered_json press(const RunnerCommand& c);
  nlohmann::ordered_json down(const RunnerCommand& c);
  nlohmann::ordered_json move(const RunnerCommand& c);
  nlohmann::ordered_json up(const RunnerCommand& c);
  nlohmann::ordered_json wait(const RunnerCommand& c);
  nlohmann::ordered_json keyBack(const RunnerCommand& c);
  nlohmann::ordered_json app(const RunnerCommand& c);
  nlohmann::ordered_json state(const RunnerCommand& c);
  nlohmann::ordered_json events(const RunnerCommand& c);
  nlohmann::ordered_json clip(const RunnerCommand& c);
  nlohmann::ordered_json find(const RunnerCommand& c);
  nlohmann::ordered_json snapshot(const RunnerCommand& c);
  nlohmann::ordered_json serviceReady(const RunnerCommand& c);
  nlohmann::ordered_json serviceDisplay(const RunnerCommand& c);
  nlohmann::ordered_json serviceClose(const RunnerCommand& c);
  nlohmann::ordered_json serviceRated(const RunnerCommand& c);
  nlohmann::ordered_json serviceAnswer(const RunnerCommand& c);
  nlohmann::ordered_json help(const RunnerCommand& c);
  nlohmann::ordered_json quit(const RunnerCommand& c);

  nlohmann::ordered_json pointerAt(Clip& target, bool release);
  nlohmann::ordered_json rawPointer(const RunnerCommand& c, PointerPhase phase);
  nlohmann::ordered_json describe(Clip& c);

  HeadlessGame& game_;
  bool quit_ = false;
};

// One row of the command table.
struct RunnerCommandForm {
  std::string_view command;    // the command's own words: "tap", "service ready"
  std::string_view arguments;  // its argument form: "TARGET", "X Y", "MS", "on|off", or none
  std::string_view help;       // one line
  Runner::Handler handler;

  std::string usage() const;  // "tap TARGET"
};

}  // namespace sb
