// Parsing the headless runner's command lines against the command table, and the help that
// the same table gives.
//
// Argument forms are words separated by spaces. An upper-case word is a value: X and Y are
// numbers, MS whole milliseconds from 0 to 86400000, any other (TARGET, NAME, FILE) one word
// taken as it is. A lower-case word is a choice between the words it joins with "|".
#include <cmath>
#include <string>

#include "app/runner.h"
#include "runtime/services/quote.h"

namespace sb {

namespace {

constexpr double longestWaitMs = 86400000;

// Whitespace as a stream reading words sees it in the C locale.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::vector<std::string_view> splitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && isSpace(text[i])) ++i;
    std::size_t start = i;
    while (i < text.size() && !isSpace(text[i])) ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::vector<std::string_view> splitChoices(std::string_view form) {
  std::vector<std::string_view> choices;
  std::size_t start = 0;
  for (std::size_t bar; (bar = form.find('|', start)) != std::string_view::npos; start = bar + 1)
    choices.push_back(form.substr(start, bar - start));
  choices.push_back(form.substr(start));
  return choices;
}

bool isValueForm(std::string_view form) { return !form.empty() && form[0] >= 'A' && form[0] <= 'Z'; }

// A decimal (or hexadecimal) number, wholly; nothing infinite or not a number.
bool readNumber(std::string_view word, double& value) {
  std::string text(word);
  std::size_t used = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  return used == text.size() && std::isfinite(value);
}

std::string join(const std::vector<std::string_view>& words, const char* between, const char* last) {
  std::string out;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += i + 1 == words.size() ? last : between;
    out += words[i];
  }
  return out;
}

ParsedLine refuse(std::string why) {
  ParsedLine p;
  p.kind = ParsedLine::Kind::Refusal;
  p.refusal = std::move(why);
  return p;
}

// "usage: service ready on|off, display on|off, close, ..." for the rows under one first word.
std::string familyUsage(std::string_view first) {
  std::string out = "usage: " + std::string(first);
  bool any = false;
  for (const auto& form : Runner::commands()) {
    auto words = splitWords(form.command);
    if (words.size() < 2 || words[0] != first) continue;
    out += any ? ", " : " ";
    out += form.usage().substr(first.size() + 1);
    any = true;
  }
  return out;
}

}  // namespace

std::string RunnerCommandForm::usage() const {
  return arguments.empty() ? std::string(command) : std::string(command) + " " + std::string(arguments);
}

ParsedLine parseRunnerLine(std::string_view line) {
  if (line.size() > runnerLimits::lineBytes)
    return refuse("the line is " + std::to_string(line.size()) + " bytes, longer than the " +
                  std::to_string(runnerLimits::lineBytes) + " a command may be");
  auto words = splitWords(line);
  if (words.empty() || words[0][0] == '#') return {};

  // The row whose own words start the line.
  const RunnerCommandForm* form = nullptr;
  bool family = false;  // a first word shared by rows that a second word tells apart
  for (const auto& f : Runner::commands()) {
    auto own = splitWords(f.command);
    if (own[0] != words[0]) continue;
    if (own.size() == 1) {
      form = &f;
      break;
    }
    family = true;
    if (words.size() >= own.size() && std::equal(own.begin(), own.end(), words.begin())) {
      form = &f;
      break;
    }
  }
  if (!form && !family) return refuse("unknown command " + quoteInput(words[0]) + "; help lists the commands");
  if (!form) {
    std::string usage = familyUsage(words[0]);
    if (words.size() < 2) return refuse(usage);
    return refuse("unknown " + std::string(words[0]) + " command " + quoteInput(words[1]) + "; " + usage);
  }

  const auto ownCount = splitWords(form->command).size();
  const auto forms = splitWords(form->arguments);
  std::vector<std::string_view> args(words.begin() + static_cast<std::ptrdiff_t>(ownCount), words.end());
  const std::string usage = "usage: " + form->usage();
  if (args.size() != forms.size()) {
    std::string takes = forms.empty() ? "no arguments"
                        : forms.size() == 1 ? "1 argument"
                                            : std::to_string(forms.size()) + " arguments";
    return refuse(std::string(form->command) + " takes " + takes + ", not " + std::to_string(args.size()) + " (" + usage + ")");
  }

  ParsedLine parsed;
  parsed.kind = ParsedLine::Kind::Command;
  RunnerCommand& command = parsed.command;
  command.form = form;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i], shape = forms[i];
    command.words.emplace_back(arg);
    if (isValueForm(shape)) {
      if (shape != "X" && shape != "Y" && shape != "MS") continue;
      double value = 0;
      if (!readNumber(arg, value)) return refuse(std::string(shape) + " must be a number, not " + quoteInput(arg));
      if (shape == "MS" && (value < 0 || value > longestWaitMs || value != std::floor(value)))
        return refuse("MS must be whole milliseconds from 0 to 86400000, not " + quoteInput(arg));
      command.numbers.push_back(value);
      continue;
    }
    auto choices = splitChoices(shape);
    for (std::size_t k = 0; k < choices.size(); ++k)
      if (choices[k] == arg) command.choice = static_cast<int>(k);
    if (command.choice < 0)
      return refuse("expected " + join(choices, ", ", " or ") + ", not " + quoteInput(arg) + " (" + usage + ")");
  }
  return parsed;
}

std::string runnerHelpText() {
  std::size_t width = 0;
  for (const auto& form : Runner::commands()) width = std::max(width, form.usage().size());
  std::string out = "runner commands (--headless; one a line, each answered with one line of JSON):\n";
  for (const auto& form : Runner::commands()) {
    std::string usage = form.usage();
    out += "  " + usage + std::string(width + 2 - usage.size(), ' ') + std::string(form.help) + "\n";
  }
  out += "  TARGET is a dotted path of instance names from the stage root, or a dotted tail of one\n"
         "  that names exactly one clip; blank lines and lines starting with # are skipped\n";
  return out;
}

}  // namespace sb
