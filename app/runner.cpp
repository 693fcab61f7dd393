/*
 * Drives a headless game by text commands and answers in JSON, one line per answer. run() reads a
 * line, execute() has it parsed and calls the handler its table row points to, and a
 * std::exception from the handler becomes an answer with ok false, so a failed command does not
 * end the run. Pointer, back key and time go through the front end, while the service and app
 * commands act directly on the headless backends. Each command runs to its end before the next
 * line is read, so the answers keep the order of the commands.
 */
#include "app/runner.h"

#include <sys/stat.h>

#include <functional>

#include "app/headlessGame.h"
#include "runtime/services/quote.h"

namespace sb {

using json = nlohmann::ordered_json;

namespace {

// Empty parts are kept so that resolve can refuse them: "a..b" gives "a", "" and "b", and an empty
// string gives one empty part.
std::vector<std::string> splitDots(const std::string& s) {
  std::vector<std::string> parts;
  std::string cur;
  for (char ch : s) {
    if (ch == '.') {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  parts.push_back(cur);
  return parts;
}

// A clip comes before its children, so matches are listed from the root downwards.
void visit(Clip& c, const std::function<void(Clip&)>& f) {
  f(c);
  for (const auto& ch : c.children()) visit(*ch, f);
}

// A hidden ancestor hides the clip, and some of its box must lie on the stage. Its alpha and
// whatever is drawn over it do not count.
bool shownToPlayer(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return !c.bounds().intersected({0, 0, Stage::width, Stage::height}).empty();
}

json box(const Rect& r) { return json::array({r.x, r.y, r.w, r.h}); }

json hitPath(Clip* c) { return c ? json(c->path()) : json(nullptr); }

// The runner drives one pointer, as a mouse: a down while it is down is a fresh press.
constexpr std::int64_t runnerPointer = 0;

// One line of input, without its line break: at most runnerLimits::lineBytes of it are kept,
// the rest read and dropped; `length` is its whole length. False at the end of the input.
bool readLine(std::istream& in, std::string& line, std::size_t& length) {
  line.clear();
  length = 0;
  std::streambuf* buffer = in.rdbuf();
  if (!buffer) return false;
  for (;;) {
    // Taken byte by byte because std::getline would hold the whole of a line, however long.
    // Reading the buffer directly leaves the stream's state flags alone, so the end has to be
    // marked by hand.
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      // A last line without a line break still counts as a line; the end is then reported by the
      // next call, which reads nothing.
      if (length == 0) in.setstate(std::ios::eofbit | std::ios::failbit);
      return length > 0;
    }
    if (c == '\n') return true;
    // length goes on counting past the limit, so the caller knows a cut line by length being
    // greater than line.size().
    if (line.size() < runnerLimits::lineBytes) line += static_cast<char>(c);
    ++length;
  }
}

// Whether `path` names the file that one of the process's standard streams is.
bool isStandardStream(const std::string& path) {
  // stat follows links, so another name for a stream's file is recognised by device and inode. A
  // path that does not exist yet fails here and cannot be a stream.
  struct stat target {};
  if (::stat(path.c_str(), &target) != 0) return false;
  for (int fd : {0, 1, 2}) {
    struct stat stream {};
    // A stream that is closed fails fstat and is passed over.
    if (::fstat(fd, &stream) == 0 && stream.st_dev == target.st_dev && stream.st_ino == target.st_ino) return true;
  }
  return false;
}

}  // namespace

// Looks twice: first for the path as written from the root's children down, then for clips
// anywhere whose path ends in it. So "hud.ok" means the root's own hud.ok if there is one, and
// otherwise can find panel.hud.ok. The second search must give exactly one clip.
Clip& Runner::resolve(const std::string& target) const {
  if (target.size() > runnerLimits::targetBytes)
    throw std::runtime_error("the target " + quoteInput(target) + " is longer than the " +
                             std::to_string(runnerLimits::targetBytes) + " bytes a target may be");
  Clip* root = game_.stage().root();
  if (!root) throw std::runtime_error("there is no root clip");
  auto wanted = splitDots(target);
  for (const auto& w : wanted)
    if (w.empty()) throw std::runtime_error("bad target " + quoteInput(target));
  // A full path from the root wins over tails that happen to match deeper down.
  Clip* exact = root;
  for (const auto& part : wanted) {
    exact = exact ? exact->findChild(part) : nullptr;
    if (!exact) break;
  }
  if (exact) return *exact;
  std::vector<Clip*> matches;
  visit(*root, [&](Clip& c) {
    const Clip* p = &c;
    // Compared from the last part upwards: for "hud.ok" the clip must be called ok and its parent
    // hud. Reaching the root ends the attempt, since the root's name is no part of a target.
    for (auto it = wanted.rbegin(); it != wanted.rend(); ++it) {
      if (!p || !p->parent() || p->name() != *it) return;
      p = p->parent();
    }
    matches.push_back(&c);
  });
  if (matches.empty()) throw std::runtime_error("no clip " + quoteInput(target) + " on the display");
  if (matches.size() > 1) {
    std::string list;
    // At most four paths are listed, to keep the message short; the count covers them all.
    for (size_t i = 0; i < matches.size() && i < 4; ++i) list += (i ? ", " : "") + matches[i]->path();
    throw std::runtime_error(quoteInput(target) + " is ambiguous: " + std::to_string(matches.size()) + " clips match (" + list + ")");
  }
  return *matches.front();
}

// Built at the first call and not changed afterwards, so a pointer to a row stays good until the
// program ends. The order of the words between bars matters, because handlers go by position: app
// takes choice 0 as activate.
const std::vector<RunnerCommandForm>& Runner::commands() {
  static const std::vector<RunnerCommandForm> table = {
      {"tap", "TARGET", "pointer down and up at the centre of TARGET's visible box, through hit testing", &Runner::tap},
      {"press", "TARGET", "pointer down only, at the centre of TARGET's visible box", &Runner::press},
      {"down", "X Y", "pointer down at stage coordinates X Y", &Runner::down},
      {"move", "X Y", "pointer moved to stage coordinates X Y", &Runner::move},
      {"up", "X Y", "pointer up at stage coordinates X Y", &Runner::up},
      {"wait", "MS", "advance the virtual clock MS milliseconds, running every timer, tween and frame due", &Runner::wait},
      {"key", "back", "the back key", &Runner::keyBack},
      {"app", "activate|deactivate", "the game comes back to the front, or goes to the background", &Runner::app},
      {"state", "", "the screen, the shell, the level, the persisted store and the overlay", &Runner::state},
      {"events", "", "the service calls since the last events", &Runner::events},
      {"clip", "TARGET", "one clip: symbol, frame, visibility, position, box and children", &Runner::clip},
      {"find", "NAME", "the paths of every clip whose instance name or symbol is NAME", &Runner::find},
      {"snapshot", "FILE", "the stage as a PNG file, as the player would see it", &Runner::snapshot},
      {"service ready", "on|off", "whether the first advert service has an interstitial ready", &Runner::serviceReady},
      {"service display", "on|off", "whether a requested advert or rating dialog appears on screen", &Runner::serviceDisplay},
      {"service close", "", "close the advert or rating dialog on screen", &Runner::serviceClose},
      {"service rated", "yes|no", "whether the rating prompt finds the game rated", &Runner::serviceRated},
      {"service answer", "now|later|never", "what the rating prompt answers", &Runner::serviceAnswer},
      {"help", "", "this list of commands", &Runner::help},
      {"quit", "", "end the runner with status 0, as the end of its input does", &Runner::quit},
  };
  return table;
}

// Input goes to a point, not to the target itself, so a clip lying over the target may receive it.
// That is no error here; the answer's "hit" shows which clip was found.
json Runner::pointerAt(Clip& target, bool release) {
  for (const Clip* p = &target; p; p = p->parent())
    if (!p->visible()) throw std::runtime_error(quoteInput(target.path()) + " is hidden");
  // The centre is that of the part on the stage: a box from x = -40 and 100 wide is cut to 0..60,
  // so the pointer goes to x = 30 and not to 10.
  Rect visibleBox = target.bounds().intersected({0, 0, Stage::width, Stage::height});
  if (visibleBox.empty()) throw std::runtime_error(quoteInput(target.path()) + " is off the stage");
  Point centre{visibleBox.x + visibleBox.w / 2, visibleBox.y + visibleBox.h / 2};
  Clip* hit = game_.stage().hitTest(centre);
  // Written before the pointer goes down, because the press may change the screen and the clip
  // that hit points to may then be gone.
  json answer = {{"ok", true}, {"hit", hitPath(hit)}, {"at", {centre.x, centre.y}}};
  FrontEnd& front = game_.frontEnd();
  front.pointer(PointerPhase::Down, runnerPointer, centre);
  // Without the release the pointer stays down, ready for later move and up commands.
  if (release) front.pointer(PointerPhase::Up, runnerPointer, centre);
  return answer;
}

// "visible" is the clip's own flag, while "shown" also takes account of its ancestors and the
// stage's edges. "box" is the whole box, including any part off the stage.
json Runner::describe(Clip& c) {
  json kids = json::array();
  for (const auto& ch : c.children()) kids.push_back(ch->name());
  Rect b = c.bounds();
  return {{"ok", true},          {"path", c.path()},           {"name", c.name()},
          {"symbol", c.symbolName()}, {"frame", c.currentFrame()}, {"label", c.currentLabel()},
          {"frames", c.totalFrames()}, {"visible", c.visible()},   {"shown", shownToPlayer(c)},
          {"alpha", c.alpha()},      {"x", c.x()},                 {"y", c.y()},
          {"scaleX", c.scaleX()},    {"scaleY", c.scaleY()},       {"playing", c.isPlaying()},
          {"text", c.text() ? json(*c.text()) : json(nullptr)},
          {"box", box(b)},           {"children", kids}};
}

json Runner::tap(const RunnerCommand& c) { return pointerAt(resolve(c.words[0]), true); }

json Runner::press(const RunnerCommand& c) { return pointerAt(resolve(c.words[0]), false); }

// Takes the point as given, with no check that it is on the stage or that a clip is there; "hit"
// is then null. As in pointerAt, the hit is written down before the input can change the display.
json Runner::rawPointer(const RunnerCommand& c, PointerPhase phase) {
  Point p{c.numbers[0], c.numbers[1]};
  Clip* hit = game_.stage().hitTest(p);
  json answer = {{"ok", true}, {"hit", hitPath(hit)}};
  game_.frontEnd().pointer(phase, runnerPointer, p);
  return answer;
}

json Runner::down(const RunnerCommand& c) { return rawPointer(c, PointerPhase::Down); }

json Runner::move(const RunnerCommand& c) { return rawPointer(c, PointerPhase::Move); }

json Runner::up(const RunnerCommand& c) { return rawPointer(c, PointerPhase::Up); }

// The cast drops any fraction of a millisecond. The time in the answer is read after the advance,
// so it is where the next command starts.
json Runner::wait(const RunnerCommand& c) {
  game_.frontEnd().advance(static_cast<std::int64_t>(c.numbers[0]));
  return {{"ok", true}, {"time", game_.stage().now()}};
}

json Runner::keyBack(const RunnerCommand&) {
  bool handled = game_.frontEnd().backKey();
  return {{"ok", true}, {"handled", handled}};
}

json Runner::app(const RunnerCommand& c) {
  if (c.choice == 0) game_.headless().lifecycle().activate();
  else game_.headless().lifecycle().deactivate();
  return {{"ok", true}};
}

json Runner::state(const RunnerCommand&) {
  Stage& stage = game_.stage();
  json s = {{"ok", true}, {"time", stage.now()}};
  if (Clip* root = stage.root()) s["screen"] = {{"frame", root->currentFrame()}, {"label", root->currentLabel()}};
  // Set to null first so that both keys are in the answer, and in this place, even when the game
  // added no such section. A section of the same name overwrites its null below; others, such as
  // "hint", are appended.
  s["shell"] = nullptr;
  s["level"] = nullptr;
  s["store"] = json(game_.headless().store().contents());
  auto overlay = game_.headless().overlay();
  s["overlay"] = overlay ? json{{"kind", *overlay}} : json(nullptr);
  for (const auto& [name, section] : game_.stateSections) s[name] = section();
  return s;
}

json Runner::events(const RunnerCommand&) {
  json list = json::array();
  for (const auto& e : game_.headless().events().take()) list.push_back({{"t", e.t}, {"kind", e.kind}, {"arg", json(e.arg)}});
  return {{"ok", true}, {"events", list}};
}

json Runner::clip(const RunnerCommand& c) { return describe(resolve(c.words[0])); }

// An exact comparison with the instance name or the symbol, leaving out the root. No match gives
// an empty list, where resolve would throw.
json Runner::find(const RunnerCommand& c) {
  const std::string& name = c.words[0];
  json paths = json::array();
  if (Clip* root = game_.stage().root())
    visit(*root, [&](Clip& clip) {
      if (clip.parent() && (clip.name() == name || clip.symbolName() == name)) paths.push_back(clip.path());
    });
  return {{"ok", true}, {"paths", paths}};
}

json Runner::snapshot(const RunnerCommand& c) {
  // The answers go to standard output, the commands may come from standard input: a picture
  // written into either (/dev/stdout, /proc/self/fd/0) would break the stream.
  if (isStandardStream(c.words[0]))
    throw std::runtime_error(quoteInput(c.words[0]) + " is one of the runner's own standard streams; a snapshot goes to a file of its own");
  // Drawn now, so that the file shows the stage as the commands so far have left it.
  game_.renderer().render(game_.stage());
  if (!game_.renderer().writePng(c.words[0])) throw std::runtime_error(game_.renderer().lastError());
  return {{"ok", true}, {"file", c.words[0]}};
}

json Runner::serviceReady(const RunnerCommand& c) {
  game_.headless().adverts().setReady(c.choice == 0);
  return {{"ok", true}};
}

json Runner::serviceDisplay(const RunnerCommand& c) {
  game_.headless().setDisplay(c.choice == 0);
  return {{"ok", true}};
}

json Runner::serviceClose(const RunnerCommand&) {
  // Closing with nothing up is reported as an error, so a script notices that the overlay it
  // expected never came.
  if (!game_.headless().close()) throw std::runtime_error("nothing is on screen to close");
  return {{"ok", true}};
}

json Runner::serviceRated(const RunnerCommand& c) {
  game_.headless().rating().setRated(c.choice == 0);
  return {{"ok", true}};
}

json Runner::serviceAnswer(const RunnerCommand& c) {
  // In the order of the words in the command table: "later" is choice 1 and picks
  // RateAnswer::Later. A word added there needs its answer at the same position here.
  static constexpr RateAnswer answers[] = {RateAnswer::Now, RateAnswer::Later, RateAnswer::Never};
  game_.headless().rating().answer(answers[c.choice]);
  return {{"ok", true}};
}

json Runner::help(const RunnerCommand&) {
  json list = json::array();
  for (const auto& form : commands()) list.push_back({{"command", form.usage()}, {"help", form.help}});
  return {{"ok", true}, {"commands", list}};
}

json Runner::quit(const RunnerCommand&) {
  // Looked at by run() only before it reads a line, so quit itself still gets its answer.
  quit_ = true;
  return {{"ok", true}};
}

// The form must be set, since the handler is called through it. The handler's changes up to the
// point where it threw stay in place.
json Runner::execute(const RunnerCommand& command) {
  try {
    return (this->*command.form->handler)(command);
  } catch (const std::exception& e) {
    return {{"ok", false}, {"error", e.what()}};
  }
}

// Gives null for a line that holds nothing to run, which run() takes as no answer at all. A
// refused line gets an answer of the same shape as a failed command.
json Runner::execute(const std::string& line) {
  ParsedLine parsed = parseRunnerLine(line);
  switch (parsed.kind) {
    case ParsedLine::Kind::Nothing: return nullptr;
    case ParsedLine::Kind::Refusal: return {{"ok", false}, {"error", parsed.refusal}};
    case ParsedLine::Kind::Command: break;
  }
  return execute(parsed.command);
}

int Runner::run(std::istream& in, std::ostream& out) {
  std::string line;
  std::size_t length = 0;
  // quit_ is tested first, so that after quit the runner does not wait for another line.
  while (!quit_ && readLine(in, line, length)) {
    // A line that was cut is refused and not run, since its first part could pass for a different
    // command.
    json answer = length > line.size() ? json{{"ok", false},
                                              {"error", "the line is " + std::to_string(length) + " bytes, longer than the " +
                                                            std::to_string(runnerLimits::lineBytes) + " a command may be"}}
                                       : execute(line);
    if (answer.is_null()) continue;
    // dump() throws by default on text that is not valid UTF-8, which names from the input may
    // contain; here such bytes are replaced. An indent of -1 keeps the answer on one line, and the
    // flush lets a program at the other end read it before sending its next command.
    out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
  }
  // The input is over: the program closes, and the game writes what must outlive it.
  game_.headless().lifecycle().close();
  // Failed commands do not change the status; they show only in their answers.
  return 0;
}

}  // namespace sb
