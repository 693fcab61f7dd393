#include "app/runner.h"

#include <cmath>
#include <sstream>

#include "app/headlessGame.h"

namespace sb {

using json = nlohmann::ordered_json;

namespace {

std::vector<std::string> splitWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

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

double parseNumber(const std::string& word, const std::string& what) {
  size_t used = 0;
  double v = 0;
  try {
    v = std::stod(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || !std::isfinite(v)) throw std::runtime_error(what + " must be a number, not '" + word + "'");
  return v;
}

void need(const std::vector<std::string>& args, size_t n, const std::string& usage) {
  if (args.size() != n) throw std::runtime_error("usage: " + usage);
}

bool onOff(const std::string& word, const char* yes, const char* no, const std::string& usage) {
  if (word == yes) return true;
  if (word == no) return false;
  throw std::runtime_error("usage: " + usage);
}

void visit(Clip& c, const std::function<void(Clip&)>& f) {
  f(c);
  for (const auto& ch : c.children()) visit(*ch, f);
}

bool shownToPlayer(const Clip& c) {
  for (const Clip* p = &c; p; p = p->parent())
    if (!p->visible()) return false;
  return !c.bounds().intersected({0, 0, Stage::width, Stage::height}).empty();
}

json box(const Rect& r) { return json::array({r.x, r.y, r.w, r.h}); }

json hitPath(Clip* c) { return c ? json(c->path()) : json(nullptr); }

}  // namespace

Clip& Runner::resolve(const std::string& target) const {
  Clip* root = game_.stage().root();
  if (!root) throw std::runtime_error("there is no root clip");
  auto wanted = splitDots(target);
  for (const auto& w : wanted)
    if (w.empty()) throw std::runtime_error("bad target '" + target + "'");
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
    for (auto it = wanted.rbegin(); it != wanted.rend(); ++it) {
      if (!p || !p->parent() || p->name() != *it) return;
      p = p->parent();
    }
    matches.push_back(&c);
  });
  if (matches.empty()) throw std::runtime_error("no clip '" + target + "' on the display");
  if (matches.size() > 1) {
    std::string list;
    for (size_t i = 0; i < matches.size() && i < 4; ++i) list += (i ? ", " : "") + matches[i]->path();
    throw std::runtime_error("'" + target + "' is ambiguous: " + std::to_string(matches.size()) + " clips match (" + list + ")");
  }
  return *matches.front();
}

json Runner::pointerAt(Clip& target, bool release) {
  for (const Clip* p = &target; p; p = p->parent())
    if (!p->visible()) throw std::runtime_error("'" + target.path() + "' is hidden");
  Rect visibleBox = target.bounds().intersected({0, 0, Stage::width, Stage::height});
  if (visibleBox.empty()) throw std::runtime_error("'" + target.path() + "' is off the stage");
  Point centre{visibleBox.x + visibleBox.w / 2, visibleBox.y + visibleBox.h / 2};
  Stage& stage = game_.stage();
  Clip* hit = stage.hitTest(centre);
  json answer = {{"ok", true}, {"hit", hitPath(hit)}, {"at", {centre.x, centre.y}}};
  stage.pointerDown(centre);
  if (release) stage.pointerUp(centre);
  return answer;
}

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

json Runner::state() {
  Stage& stage = game_.stage();
  json s = {{"ok", true}, {"time", stage.now()}};
  if (Clip* root = stage.root()) s["screen"] = {{"frame", root->currentFrame()}, {"label", root->currentLabel()}};
  s["shell"] = nullptr;
  s["level"] = nullptr;
  s["store"] = json(game_.headless().store().contents());
  auto overlay = game_.headless().overlay();
  s["overlay"] = overlay ? json{{"kind", *overlay}} : json(nullptr);
  for (const auto& [name, section] : game_.stateSections) s[name] = section();
  return s;
}

json Runner::dispatch(const std::string& verb, const std::vector<std::string>& args) {
  Stage& stage = game_.stage();
  HeadlessServices& hs = game_.headless();
  if (verb == "tap" || verb == "press") {
    need(args, 1, verb + " TARGET");
    return pointerAt(resolve(args[0]), verb == "tap");
  }
  if (verb == "down" || verb == "move" || verb == "up") {
    need(args, 2, verb + " X Y");
    Point p{parseNumber(args[0], "X"), parseNumber(args[1], "Y")};
    Clip* hit = stage.hitTest(p);
    json answer = {{"ok", true}, {"hit", hitPath(hit)}};
    if (verb == "down") stage.pointerDown(p);
    else if (verb == "move") stage.pointerMove(p);
    else stage.pointerUp(p);
    return answer;
  }
  if (verb == "wait") {
    need(args, 1, "wait MS");
    double ms = parseNumber(args[0], "MS");
    if (ms < 0 || ms > 86400000 || ms != std::floor(ms))
      throw std::runtime_error("wait takes whole milliseconds from 0 to 86400000");
    stage.advance(static_cast<std::int64_t>(ms));
    return {{"ok", true}, {"time", stage.now()}};
  }
  if (verb == "key") {
    need(args, 1, "key back");
    if (args[0] != "back") throw std::runtime_error("the only key is 'back'");
    bool handled = hs.lifecycle().pressKey("back");
    return {{"ok", true}, {"handled", handled}};
  }
  if (verb == "app") {
    need(args, 1, "app activate|deactivate");
    if (args[0] == "activate") hs.lifecycle().activate();
    else if (args[0] == "deactivate") hs.lifecycle().deactivate();
    else throw std::runtime_error("usage: app activate|deactivate");
    return {{"ok", true}};
  }
  if (verb == "state") {
    need(args, 0, "state");
    return state();
  }
  if (verb == "events") {
    need(args, 0, "events");
    json list = json::array();
    for (const auto& e : hs.events().take()) list.push_back({{"t", e.t}, {"kind", e.kind}, {"arg", json(e.arg)}});
    return {{"ok", true}, {"events", list}};
  }
  if (verb == "clip") {
    need(args, 1, "clip TARGET");
    return describe(resolve(args[0]));
  }
  if (verb == "find") {
    need(args, 1, "find NAME");
    json paths = json::array();
    if (Clip* root = stage.root())
      visit(*root, [&](Clip& c) {
        if (c.parent() && (c.name() == args[0] || c.symbolName() == args[0])) paths.push_back(c.path());
      });
    return {{"ok", true}, {"paths", paths}};
  }
  if (verb == "snapshot") {
    need(args, 1, "snapshot FILE");
    game_.renderer().render(stage);
    if (!game_.renderer().writePng(args[0])) throw std::runtime_error(game_.renderer().lastError());
    return {{"ok", true}, {"file", args[0]}};
  }
  if (verb == "service") {
    const std::string usage = "service ready on|off, display on|off, close, rated yes|no, answer now|later|never";
    if (args.empty()) throw std::runtime_error("usage: " + usage);
    if (args[0] == "ready") {
      need(args, 2, usage);
      hs.adverts().setReady(onOff(args[1], "on", "off", usage));
    } else if (args[0] == "display") {
      need(args, 2, usage);
      hs.setDisplay(onOff(args[1], "on", "off", usage));
    } else if (args[0] == "close") {
      need(args, 1, usage);
      if (!hs.close()) throw std::runtime_error("nothing is on screen to close");
    } else if (args[0] == "rated") {
      need(args, 2, usage);
      hs.rating().setRated(onOff(args[1], "yes", "no", usage));
    } else if (args[0] == "answer") {
      need(args, 2, usage);
      if (args[1] == "now") hs.rating().answer(RateAnswer::Now);
      else if (args[1] == "later") hs.rating().answer(RateAnswer::Later);
      else if (args[1] == "never") hs.rating().answer(RateAnswer::Never);
      else throw std::runtime_error("usage: " + usage);
    } else {
      throw std::runtime_error("usage: " + usage);
    }
    return {{"ok", true}};
  }
  if (verb == "quit") {
    need(args, 0, "quit");
    quit_ = true;
    return {{"ok", true}};
  }
  throw std::runtime_error("unknown command '" + verb + "'");
}

json Runner::execute(const std::string& line) {
  auto words = splitWords(line);
  if (words.empty() || words[0][0] == '#') return nullptr;
  std::string verb = words[0];
  words.erase(words.begin());
  try {
    return dispatch(verb, words);
  } catch (const std::exception& e) {
    return {{"ok", false}, {"error", e.what()}};
  }
}

int Runner::run(std::istream& in, std::ostream& out) {
  std::string line;
  while (!quit_ && std::getline(in, line)) {
    json answer = execute(line);
    if (answer.is_null()) continue;
    out << answer.dump(-1, ' ', false, json::error_handler_t::replace) << '\n' << std::flush;
  }
  return 0;
}

}  // namespace sb
