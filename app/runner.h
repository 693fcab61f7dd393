#pragma once
// The headless runner: one command a line, one line of JSON back for each.
#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace sb {

class HeadlessGame;
class Clip;

class Runner {
 public:
  explicit Runner(HeadlessGame& game) : game_(game) {}
  // Runs one command line; blank lines and # comments answer nothing (null).
  nlohmann::ordered_json execute(const std::string& line);
  // Reads commands until the end of input or `quit`; returns the exit status.
  int run(std::istream& in, std::ostream& out);
  bool quitRequested() const { return quit_; }

  // A dotted path from the stage root, or a dotted tail of one naming exactly one clip.
  // Throws std::runtime_error naming what is wrong.
  Clip& resolve(const std::string& target) const;

 private:
  nlohmann::ordered_json dispatch(const std::string& verb, const std::vector<std::string>& args);
  nlohmann::ordered_json pointerAt(Clip& target, bool release);
  nlohmann::ordered_json state();
  nlohmann::ordered_json describe(Clip& c);

  HeadlessGame& game_;
  bool quit_ = false;
};

}  // namespace sb
