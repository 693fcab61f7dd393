#pragma once
// A player who does nothing but follow the hints: presses the hint button (up to three times,
// until the hint shows its most), then does exactly what the hint marks: selects the item it
// names, then taps the clip it marks or draws the stroke it shows, and so on until the level
// ends. Every touch goes through hit-testing, and a touch that would not land on what the hint
// marks counts as being stuck, as does a hint that shows nothing for long, or a round of touches
// that changes nothing for long. What it did is kept a line a step, to show where it stopped.
#include <cmath>
#include <string>
#include <vector>

#include "game/room/roomHints.h"
#include "tests/support/roomDriver.h"

namespace sb::testing {

class HintPlayer {
 public:
  explicit HintPlayer(RoomDriver& r) : r_(r) {}

  // How it ended: "" once the level handed over to the next screen, else why it stopped.
  std::string play(int rounds = 800) {
    for (int k = 0; k < rounds; ++k) {
      if (finished()) return "";
      std::string stuck = round();
      if (!stuck.empty()) return stuck;
    }
    return finished() ? "" : "not finished after " + std::to_string(rounds) + " rounds, in " + where();
  }

  // One round: the hint pressed up to three times, then what it marks done (or a wait when it
  // shows nothing). "" while it gets on, else why it is stuck.
  std::string round() {
    if (finished()) return "";
    nlohmann::ordered_json h = pressUpToThree();
    if (!problem_.empty()) return problem_;
    if (h.is_null()) {
      run("wait 250");
      if (++idle_ > 80) return "the hint showed nothing for 20 s in " + where();
      return "";
    }
    idle_ = 0;
    note(h.dump());
    if (!act(h)) {
      run("wait 50");  // watching the puzzle for its moment, more often than it moves
      return "";
    }
    if (!problem_.empty()) return problem_;
    run("wait " + std::to_string(paceMs));
    std::string now = progress();
    if (now != last_) {
      last_ = now;
      still_ = 0;
    } else if (++still_ > 60) {
      return "sixty rounds of hints changed nothing in " + where();
    }
    return "";
  }

  bool finished() { return r_.main().currentLabel() != "addlevel" || !level(); }

  // Each touch and wait, as a runner command line, when set.
  std::vector<std::string>* moves = nullptr;

  const std::vector<std::string>& log() const { return log_; }
  std::string tail(size_t lines = 12) const {
    std::string out;
    for (size_t i = log_.size() > lines ? log_.size() - lines : 0; i < log_.size(); ++i) out += log_[i] + "\n";
    return out;
  }
  int presses() const { return presses_; }

  // A player's pace between touches, long enough for a panel to slide in.
  int paceMs = 550;

 private:
  RoomLevel* level() {
    auto* l = dynamic_cast<RoomLevel*>(r_.main().bgClip.get());
    return l && l->onStage() ? l : nullptr;
  }
  std::string where() {
    RoomLevel* l = level();
    if (!l) return "no level";
    std::string w = "scene " + l->frameLabel();
    if (l->panelIsOpen()) w += ", panel " + l->openPanelName();
    return w;
  }
  // What counts as getting on: flags and numbers, the items in hand, the scene, the panel, a
  // puzzle's parts (a lock of many faces takes many touches).
  std::string progress() {
    RoomLevel* l = level();
    if (!l) return "gone";
    RoomState s = l->state();
    std::string out = s.scene + "|" + s.panel + "|";
    for (auto f : s.flags) out += std::to_string(f) + ",";
    for (auto k : s.slots) out += std::to_string(k) + ",";
    for (const auto& [name, p] : s.puzzles) {
      out += name + ":";
      for (auto c : p.cells) out += std::to_string(c) + ",";
      for (auto c : p.progress) out += std::to_string(c) + ",";
    }
    return out;
  }
  void note(const std::string& line) { log_.push_back(where() + ": " + line); }

  nlohmann::ordered_json pressUpToThree() {
    nlohmann::ordered_json h;
    for (int k = 0; k < 3; ++k) {
      tap(r_.table().hintButton.name, r_.room().path() + "." + r_.table().hintButton.name);
      if (!problem_.empty()) return nullptr;
      ++presses_;
      h = RoomLevel::hintOf(level());
      if (h.is_null() || h["step"] == 3) break;
    }
    return h;
  }

  // Does what the hint marks; false when it marks nothing to touch just now.
  bool act(const nlohmann::ordered_json& h) {
    if (h["item"].is_number()) {
      const RoomTable& t = r_.table();
      int item = h["item"];
      std::string icon = t.strip + "." + t.iconPrefix + std::to_string(item);
      tap(icon, r_.room().path() + "." + icon);
      if (!problem_.empty()) return true;
    }
    if (h["path"].is_array()) {
      std::vector<Point> points;
      for (const auto& p : h["path"]) points.push_back({p[0].get<double>(), p[1].get<double>()});
      stroke(points);
      return true;
    }
    std::string target = h["target"];
    // The puzzle itself marked at the third step: nothing of it to touch just now (a reel still
    // coming round); the player watches.
    if (h["step"] == 3 && isPuzzle(target)) return false;
    tap(target, target);
    return true;
  }

  bool isPuzzle(const std::string& path) {
    try {
      return puzzleNamed(r_.data.puzzles, r_.runner->resolve(path).symbolName()) != nullptr;
    } catch (const std::exception&) {
      return false;
    }
  }

  // Down and up at the middle of the clip, which must take it.
  void tap(const std::string& what, const std::string& path) {
    Clip* c = nullptr;
    try {
      c = &r_.runner->resolve(path);
    } catch (const std::exception& e) {
      problem_ = "the hint marks " + what + ", which is not on the display (" + e.what() + ") in " + where();
      return;
    }
    Rect b = c->bounds();
    Point at{b.x + b.w / 2, b.y + b.h / 2};
    Clip* hit = r_.game->stage().hitTest(at);
    if (!hit || !c->isAncestorOf(*hit)) {
      problem_ = "the hint marks " + what + ", but a touch at its middle lands on " + (hit ? hit->path() : std::string("nothing")) +
                 " in " + where();
      return;
    }
    run("down " + std::to_string(at.x) + " " + std::to_string(at.y));
    run("up " + std::to_string(at.x) + " " + std::to_string(at.y));
  }

  void run(const std::string& line) {
    if (moves) moves->push_back(line);
    r_.runner->execute(line);
  }

  void stroke(const std::vector<Point>& points) {
    if (points.empty()) return;
    auto at = [](Point p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    run("down " + at(points.front()));
    for (size_t i = 1; i < points.size(); ++i) {
      Point a = points[i - 1], b = points[i];
      int n = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 12)));
      for (int k = 1; k <= n; ++k) run("move " + at({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n}));
    }
    run("up " + at(points.back()));
  }

  RoomDriver& r_;
  std::vector<std::string> log_;
  std::string problem_;
  int presses_ = 0;
  int idle_ = 0, still_ = 0;
  std::string last_;
};

}  // namespace sb::testing
