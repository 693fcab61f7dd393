/*
 * Runs the program through the shell with its standard streams tied to temporary files, then hands
 * back the exit status and the text it printed. A test passes the whole input at once and picks
 * out answers by line index afterwards, so there is no dialogue while the program runs.
 */
#pragma once
// Runs the snowbound program with arguments and standard input, collecting what it prints.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sb::testing {

struct ProgramRun {
  int status = -1;
  std::vector<std::string> lines;   // standard output
  std::string errors;               // standard error
  // Throws when the program printed fewer lines than asked for or the line is not JSON, which
  // fails the test.
  nlohmann::json answer(size_t i) const { return nlohmann::json::parse(lines.at(i)); }
};

inline std::string tempPath(const std::string& name) {
  return std::string(::testing::TempDir()) + name;
}

inline ProgramRun runProgram(const std::string& args, const std::string& input) {
  static int counter = 0;
  // The process id keeps parallel test processes apart, the counter the runs within one process.
  std::string base = tempPath("run" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
  // The unnamed stream closes at the end of this statement, so the input is flushed before the
  // shell opens the file.
  std::ofstream(base + ".in") << input;
  std::string cmd = std::string(SNOWBOUND_BINARY) + " " + args + " <" + base + ".in >" + base + ".out 2>" + base + ".err";
  int raw = std::system(cmd.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(base + ".out");
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  std::ifstream err(base + ".err");
  run.errors.assign(std::istreambuf_iterator<char>(err), {});
  return run;
}

inline std::string fixtureArgs() {
  return std::string("--headless --assets ") + SNOWBOUND_SOURCE_DIR + "/tests/fixture --root fixtureRoot";
}

}  // namespace sb::testing
