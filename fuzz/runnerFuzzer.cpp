// The runner's command parser on any text, each line parsed; every command it accepts is then
// run on the runtime's test scene (tests/fixture, root fixtureRoot), built afresh for each
// input so that a crash replays from its input alone. Checked: a refusal is one short line;
// an accepted command matches its table row; every answer is one JSON object with "ok", and
// with an "error" when it is false.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/classes.h"
#include "app/headlessGame.h"
#include "app/runner.h"
#include "fuzz/fuzzCheck.h"

namespace {

using sb::fuzz::check;

// Lines of one input that are run; a longer input is only parsed past them.
constexpr int linesRun = 32;
// A wait longer than this is parsed but not run: a day of virtual time takes minutes.
constexpr double longestWaitRun = 5000;

bool runnable(const sb::RunnerCommand& c) {
  const std::string_view word = c.form->command;
  if (word == "snapshot") return false;  // would write files wherever the input says
  if (word == "wait") return c.numbers.at(0) <= longestWaitRun;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  sb::GameOptions options;
  options.assetsDir = SNOWBOUND_SOURCE_DIR "/tests/fixture";
  options.rootSymbol = "fixtureRoot";
  options.log = [](const std::string&) {};
  sb::HeadlessGame game(options, sb::registerGameClasses);
  sb::Runner runner(game);

  int run = 0;
  std::size_t start = 0;
  while (start <= input.size()) {
    std::size_t end = input.find('\n', start);
    if (end == std::string_view::npos) end = input.size();
    const std::string line(input.substr(start, end - start));
    start = end + 1;

    sb::ParsedLine parsed = sb::parseRunnerLine(line);
    if (parsed.kind == sb::ParsedLine::Kind::Refusal) {
      sb::fuzz::checkMessage(parsed.refusal);
      continue;
    }
    if (parsed.kind == sb::ParsedLine::Kind::Nothing) continue;
    const sb::RunnerCommand& c = parsed.command;
    check(c.form != nullptr, "a command without its table row", line);
    check(line.find(std::string(c.form->command.substr(0, c.form->command.find(' ')))) != std::string::npos,
          "a command that is not on its line", line);
    if (!runnable(c) || run >= linesRun || runner.quitRequested()) continue;
    ++run;
    nlohmann::ordered_json answer = runner.execute(c);
    check(answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean(), "an answer without ok", line);
    if (!answer["ok"].get<bool>()) {
      check(answer.contains("error") && answer["error"].is_string(), "a refusal without an error", line);
      sb::fuzz::checkMessage(answer["error"].get<std::string>());
    }
    const std::string text = answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    check(text.find('\n') == std::string::npos, "an answer spans lines", text);
  }
  return 0;
}
