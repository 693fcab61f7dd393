#pragma once
// Level 1 played in-process with the game's real art and code, through the headless runner's
// commands, the way a player's finger plays it: every tap and press goes through hit-testing,
// and each one checks that it landed on what it aimed at (a blocker, a cover or a hidden part
// would take it instead).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/level1/level1.h"
#include "shell/mainclass.h"
#include "tests/support/gameRun.h"

namespace sb::testing {

inline std::string sourcePath(const std::string& relative) { return std::string(SNOWBOUND_SOURCE_DIR) + "/" + relative; }

inline nlohmann::json readJson(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  return nlohmann::json::parse(in, nullptr, false);
}

// Where the art puts what the level leaves to it: the zoom view of each lock, the opener that
// holds each of items 4, 13 and 15, and the scenes of the pickups on view from the start.
// One interstitial advert asked for: what the player had just done (the instance name of the
// touched clip, or "wait" when it came due while time passed), the item selected then, and the
// unit asked for ("A" from interAdFun, "B" from videoAdFun).
struct AdvertMoment {
  std::string after;
  int selected = 0;
  std::string unit;
  bool operator==(const AdvertMoment&) const = default;
};
inline void PrintTo(const AdvertMoment& m, std::ostream* os) { *os << "{" << m.after << ", " << m.selected << ", " << m.unit << "}"; }

struct Level1Choices {
  std::map<std::string, std::string> lockScene;  // "puzzle" -> "s3"
  std::map<int, std::string> openerOf;           // 4 -> "cap_mc"
  std::map<int, std::string> pickupScene;        // the always-shown pickups: 7 -> "s14"
};

class Level1Run : public GameRun {
 public:
  explicit Level1Run(const std::string& storePath = "") : GameRun("", nullptr, storePath) {}

  // ---- adverts: once recording, every touch and wait notes the interstitials it caused
  bool recordAdverts = false;
  std::vector<AdvertMoment> adverts;
  void noteAdverts(const std::string& after) {
    if (!recordAdverts) return;
    json evs = cmd("events")["events"];
    json sel = level()["selected"];
    for (size_t i = 0; i < evs.size(); ++i) {
      if (evs[i]["kind"] != "ads.units") continue;
      // An interstitial request: the units, then whether one is ready, then load or show.
      ASSERT_LT(i + 2, evs.size()) << evs.dump();
      EXPECT_EQ(evs[i + 1]["kind"], "ads.interstitial.ready?");
      EXPECT_TRUE(evs[i + 2]["kind"] == "ads.interstitial.load" || evs[i + 2]["kind"] == "ads.interstitial.show") << evs.dump();
      std::string unit = evs[i]["arg"]["interstitial"];
      const ShellSettings& set = game->settings();
      adverts.push_back({after, sel.is_number() ? sel.get<int>() : 0,
                         unit == set.interstitialA ? "A" : unit == set.interstitialB ? "B" : unit});
    }
  }
  json level() { return state()["level"]; }
  json flags() { return level()["flags"]; }
  bool flag(const std::string& name) { return flags()[name].get<bool>(); }
  std::string scene() {
    json l = level();
    return l.is_null() ? std::string() : l["label"].get<std::string>();
  }
  int frameOf(const std::string& t) { return clip(t)["frame"]; }
  bool visible(const std::string& t) { return clip(t)["visible"]; }
  void wait(int ms) {
    cmd("wait " + std::to_string(ms));
    noteAdverts("wait");
  }
  level1& room() { return dynamic_cast<level1&>(*main().bgClip); }

  std::vector<int> held() {
    std::vector<int> items;
    const json slots = level()["strip"]["slots"];
    for (const auto& s : slots)
      if (s.get<int>() != 0) items.push_back(s.get<int>());
    return items;
  }
  bool inHand(int item) {
    for (int n : held())
      if (n == item) return true;
    return false;
  }

  // ---- a finger
  // Touches the centre of a target and checks that the touch landed on it.
  json touch(const std::string& verb, const std::string& target) {
    std::string aimed;
    try {
      aimed = runner->resolve(target).path();
    } catch (const std::exception&) {
    }
    json a = cmd(verb + " " + target);
    if (!a.value("ok", false)) return a;
    noteAdverts(target.substr(target.rfind('.') + 1));
    std::string hit = a["hit"].is_string() ? a["hit"].get<std::string>() : std::string();
    EXPECT_TRUE(hit == aimed || hit.rfind(aimed + ".", 0) == 0) << verb << " " << target << " landed on " << hit;
    return a;
  }
  // Taps a point of a target given as fractions of its box on the stage, for a target whose
  // centre lies under something drawn over it (a bow on a ribbon).
  void tapAt(const std::string& target, double fx, double fy) {
    std::string aimed = runner->resolve(target).path();
    json box = clip(target)["box"];
    std::string x = std::to_string(box[0].get<double>() + fx * box[2].get<double>());
    std::string y = std::to_string(box[1].get<double>() + fy * box[3].get<double>());
    json a = cmd("down " + x + " " + y);
    cmd("up " + x + " " + y);
    std::string hit = a["hit"].is_string() ? a["hit"].get<std::string>() : std::string();
    EXPECT_TRUE(hit == aimed || hit.rfind(aimed + ".", 0) == 0) << "tap " << target << " landed on " << hit;
    noteAdverts(target.substr(target.rfind('.') + 1));
  }
  void tap(const std::string& t) { touch("tap", t); }
  void press(const std::string& t) { touch("press", t); }

  // ---- the level select to the room and back
  void enterLevel() {
    cmd("wait 4400");
    tap("play_btn");
    // The level select opens on the page of levels 3 and 4; level 1 is one page back.
    press("nextlevel");
    cmd("wait 1000");
    press("levl1");
    cmd("wait 100");
    ASSERT_EQ(scene(), "s1");
  }

  // ---- walking
  // The main view each close-up is entered from, and how.
  struct Way {
    std::string view;
    std::string verb, control;
  };
  static const std::map<std::string, Way>& ways() {
    static const std::map<std::string, Way> w = [] {
      std::map<std::string, Way> m;
      const std::vector<std::string> targets = level1Table().hitTargets;
      for (int n = static_cast<int>(targets.size()) - 1; n >= 1; --n)  // the lowest zone wins
        m[targets[static_cast<size_t>(n)]] = {n <= 14 ? "s1" : "s2", "press", numbered("hit", n)};
      m["s28"] = {"s1", "tap", "zhit"};
      m["ss27"] = {"s1", "press", "kkk"};
      return m;
    }();
    return w;
  }
  void toMainView(const std::string& view) {
    for (int i = 0; i < 3 && scene() != "s1" && scene() != "s2"; ++i) tap("back_btn");
    if (scene() != view) tap(view == "s2" ? "next_btn" : "prev_btn");
    ASSERT_EQ(scene(), view);
  }
  void go(const std::string& target) {
    if (scene() == target) return;
    if (target == "s1" || target == "s2") return toMainView(target);
    const Way& w = ways().at(target);
    toMainView(w.view);
    touch(w.verb, w.control);
    ASSERT_EQ(scene(), target) << "walking to " << target;
  }

  // ---- the strip
  int slotOf(int item) {
    json slots = level()["strip"]["slots"];
    for (size_t k = 0; k < slots.size(); ++k)
      if (slots[k].get<int>() == item) return static_cast<int>(k) + 1;
    return 0;
  }
  // Pages the strip until the item's slot is on view.
  void showSlot(int item) {
    int k = slotOf(item);
    ASSERT_NE(k, 0) << "item " << item << " is not in hand";
    int page = (k - 1) / 5;
    for (int i = 0; i < 6; ++i) {
      int now = level()["strip"]["page"];
      if (now == page) return;
      press(now < page ? "next_inv" : "prev_inv");
    }
    FAIL() << "could not page to item " << item;
  }
  void select(int item) {
    showSlot(item);
    tap(numbered("obj", item));
    EXPECT_EQ(level()["selected"], item);
  }
  // Selects the item and touches the target with it.
  void use(int item, const std::string& verb, const std::string& target) {
    select(item);
    touch(verb, target);
  }

  // ---- items
  void take(int item) {
    tap(numbered("thinks", item));
    EXPECT_TRUE(flag(numbered("temp", item))) << "item " << item;
    EXPECT_TRUE(inHand(item)) << "item " << item;
  }

  // ---- locks
  std::string lockPath(const std::string& lock) {
    json paths = cmd("find " + lock)["paths"];
    EXPECT_EQ(paths.size(), 1u) << lock << " in " << scene();
    return paths.empty() ? lock : paths[0].get<std::string>();
  }
  // Taps (or presses) each cell from frame 1 on to its target.
  void enterCode(const std::string& lock, const std::string& prefix, const std::vector<int>& target,
                 const std::string& verb = "tap") {
    std::string path = lockPath(lock);
    for (size_t k = 0; k < target.size(); ++k)
      for (int f = 1; f < target[k]; ++f) touch(verb, path + "." + prefix + std::to_string(k + 1));
  }
  std::string lockScene(const std::string& lock) { return choices().lockScene.at(lock); }

  // ---- what the art chose
  static const Level1Choices& choices();

  // ---- events
  int count(const json& evs, const std::string& kind) {
    int n = 0;
    for (const auto& e : evs)
      if (e["kind"] == kind) ++n;
    return n;
  }
};

// The art's own table of its choices, beside the art.
inline const Level1Choices& Level1Run::choices() {
  static const Level1Choices c = [] {
    Level1Choices c;
    nlohmann::json clues = readJson(sourcePath("assets/level1.clues.json"));
    const nlohmann::json& chosen = clues["choices"];
    for (const auto& [lock, scene] : chosen["lockScene"].items()) c.lockScene[lock] = scene;
    for (const auto& [item, opener] : chosen["openerOf"].items()) c.openerOf[std::stoi(item)] = opener;
    for (const auto& [item, scene] : chosen["pickupScene"].items()) c.pickupScene[std::stoi(item)] = scene;
    return c;
  }();
  return c;
}

}  // namespace sb::testing
