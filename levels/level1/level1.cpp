// Level 1's flags, scene set-ups, uses, three-part targets and panel closing rules.
#include "levels/level1/level1.h"

#include <cctype>

namespace sb {

namespace {

// The item number of an item display "sobj" + N + "_mc", or -1.
int displayedItem(const std::string& name) {
  const std::string head = "sobj", tail = "_mc";
  if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
      name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
    return -1;
  int n = 0;
  for (size_t i = head.size(); i < name.size() - tail.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(name[i])) || n > 1000) return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

}  // namespace

// ---------------------------------------------------------------- flags and scenes

void level1::defineRoom() {
  for (int n = 1; n <= 45; ++n)
    if (n != 19 && n != 42) declare(numbered("a", n), a[static_cast<size_t>(n)]);
  declare("p2", p2);
  declare("p3", p3);
  declare("p4", p4);
  declare("p6", p6);

  // A scene's set-up: restore every prop from the flags, then let the pickups lying in the
  // scene itself react and hide the pictures of items already taken.
  auto room = [this](const std::string& label, std::function<void()> setUp) {
    scene(label, [this, setUp] {
      if (setUp) setUp();
      scenePickups();
      hideTakenDisplays(*this);
    });
  };
  auto frameIf = [this](bool flag, const char* path, int frame) {
    if (flag) at(path).gotoAndStop(frame);
  };

  room("s1", [this, frameIf] {
    wireLink(child("zhit"), "s28", Input::Tap);
    child("s1_mc").onTap(this, &level1::med_fun);
    if (a[13]) child("s1_mc").hide();  // the cushion stays off the chair once lifted
    frameIf(a[13], "s_mc", 2);
    frameIf(a[5], "tab_mc", 2);
    frameIf(a[1], "cap_mc", 2);
    frameIf(a[4], "ss", 2);
    frameIf(a[28], "pot_mc", 2);
    frameIf(a[29], "balon_mc", 6);
  });
  room("s2", [this, frameIf] {
    frameIf(a[3], "gif_mc", 2);
    frameIf(a[23], "yac_mc", 6);
    frameIf(a[30], "gbot_mc", 2);
    frameIf(a[2], "bas_mc", 2);
    frameIf(a[39], "firebox_mc", 2);
  });
  room("s3", nullptr);
  room("s4", [frameIf, this] { frameIf(a[45], "shape.bok_mc", 8); });
  room("s5", [this, frameIf] {
    child("fpot_mc").onTap(this, &level1::fpot_fun);
    frameIf(a[12], "fpot_mc", 4);
  });
  room("s6", [this, frameIf] {
    child("pclose_mc").onTap(this, &level1::pclose_fun);
    frameIf(a[11], "pclose_mc", 3);
    child("gbot_mc").onPress(this, &level1::gbot_fun);
    frameIf(a[30], "gbot_mc", 4);
  });
  room("s7", [this, frameIf] {
    child("pot_mc").onTap(this, &level1::pot_fun);
    frameIf(a[28], "pot_mc", 2);
  });
  room("s8", [this] {
    if (a[29]) child("bb_mc").hide();
  });
  room("s9", [this, frameIf] {
    child("gg_mc").onTap(this, &level1::gif_fun);
    if (a[3]) child("gg_mc").hide();  // the ribbon stays off the present once untied
    frameIf(a[3], "gif_mc", 2);
  });
  room("s10", [this, frameIf] {
    child("ctree_mc").onTap(this, &level1::ctree_fun);
    frameIf(a[18], "ctree_mc", 5);
  });
  room("s11", nullptr);
  room("s12", [this, frameIf] {
    at("lbox_mc.lbox1_mc").onTap(this, &level1::lbox_fun);
    frameIf(a[21], "lbox_mc", 4);
  });
  room("s13", nullptr);
  room("s14", nullptr);
  room("s15", nullptr);
  room("s16", [this, frameIf] {
    child("yac_mc").onTap(this, &level1::yac_fun);
    frameIf(a[23], "yac_mc", 6);
  });
  room("s17", [this, frameIf] {
    child("bas_mc").onTap(this, &level1::bas_fun);
    frameIf(a[2], "bas_mc", 2);
  });
  room("s18", [this, frameIf] {
    child("shopa_mc").onTap(this, &level1::shopa_fun);
    frameIf(a[4], "shopa_mc", 2);
  });
  room("s19", nullptr);
  room("s20", nullptr);  // the gift wires its own slots
  room("s21", [this, frameIf] {
    child("balon_mc").onPress(this, &level1::balon_fun);
    frameIf(a[29], "balon_mc", 7);
  });
  room("s22", [this, frameIf] {
    child("firebox_mc").onPress(this, &level1::fir_fun);
    frameIf(a[39], "firebox_mc", 2);
  });
  room("s23", nullptr);
  room("s24", [this, frameIf] {
    child("fdoor_mc").onTap(this, &level1::door_fun);
    frameIf(a[44], "fdoor_mc", 4);
  });
  room("s25", [this, frameIf] {
    child("panch_mc").onTap(this, &level1::panch_fun);
    frameIf(a[5], "panch_mc", 2);
  });
  room("s26", [this, frameIf] {
    child("cap_mc").onTap(this, &level1::cap_fun);
    frameIf(a[1], "cap_mc", 2);
  });
  room("ss27", [this] { hideBlocker(); });
  room("s28", [this] {
    at("lbox_mc.cand_mc").onTap(this, &level1::cand_fun);
    hideBlocker();
  });
}

// The pickups that lie in a scene itself rather than in one of its props.
void level1::scenePickups() {
  for (const auto& c : children())
    if (c->nameNumber(table().pickupPrefix) >= 1) offerPickup(*c);
}

void level1::hideTakenDisplays(Clip& holder) {
  const Clip* icons = findChild(table().strip);  // absent while the level's first frame is built
  for (const auto& c : holder.children()) {
    if (c.get() == icons) continue;
    int n = displayedItem(c->name());
    if (n >= 1 && taken(n)) c->hide();
    hideTakenDisplays(*c);
  }
}

// ---------------------------------------------------------------- navigation

// Two hit zones record that their close-up has been seen: each arms a lock elsewhere.
void level1::beforeHitZone(int n) {
  if (n == 6) p4 = true;
  if (n == 15) p2 = true;
}

void level1::zhit2_fun(PointerEvent&) { showFrame(29); }
void level1::pa_fun() { showScene("ss27"); }

// ---------------------------------------------------------------- uses

void level1::fpot_fun(PointerEvent& ev) {
  tryUse({.item = 1, .scene = "s5", .mustShow = 1, .flag = "a12", .sendFrame = 2, .advert = true}, *ev.current);
}

void level1::pclose_fun(PointerEvent& ev) {
  tryUse({.item = 3, .scene = "s6", .mustShow = 1, .flag = "a11", .sendFrame = 2}, *ev.current);
}

void level1::gbot_fun(PointerEvent& ev) {
  tryUse({.item = 4, .scene = "s6", .mustShow = 1, .flag = "a30", .sendFrame = 2, .advert = true}, *ev.current);
}

// The balloon floats up behind the blocker; the level follows it to its close-up.
void level1::balon_fun(PointerEvent& ev) {
  tryUse({.item = 6, .scene = "s21", .mustShow = 1, .flag = "a29", .sendFrame = 2, .advert = true,
          .then = [this](Clip&) { setTimeout(1500, [this] { pa_fun(); }); }},
         *ev.current);
}

void level1::sack_fun(PointerEvent& ev) {
  tryUse({.item = 7, .mustShow = 1, .flag = "a38", .sendFrame = 2, .advert = true}, *ev.current);
}

void level1::yac_fun(PointerEvent& ev) {
  tryUse({.item = 8, .scene = "s16", .mustShow = 1, .flag = "a23", .sendFrame = 2, .advert = true}, *ev.current);
}

void level1::lbox_fun(PointerEvent& ev) {
  tryUse({.item = 9, .scene = "s12", .mustShow = 1, .flag = "a21", .send = "lbox_mc", .sendFrame = 2}, *ev.current);
}

void level1::ctree_fun(PointerEvent& ev) {
  tryUse({.item = 19, .scene = "s10", .mustShow = 1, .flag = "a18", .sendFrame = 2, .advert = true}, *ev.current);
}

// Item 27 lights the candle and the fire and stays in hand between the two.
void level1::cand_fun(PointerEvent& ev) {
  Clip& candle = *ev.current;
  if (tryUse({.item = 26, .scene = "s28", .mustShow = 1, .flag = "a35", .sendFrame = 2}, candle)) return;
  tryUse({.item = 27, .scene = "s28", .mustShow = 2, .flag = "a36", .sendFrame = 3, .release = false,
          .then = [this](Clip&) { setTimeout(100, [this] { fun27(); }); }},
         candle);
}

void level1::fir_fun(PointerEvent& ev) {
  Clip& fire = *ev.current;
  if (tryUse({.item = 28, .scene = "s22", .mustShow = 1, .flag = "a39", .sendFrame = 2}, fire)) return;
  if (tryUse({.item = 29, .scene = "s22", .mustShow = 2, .flag = "a40", .sendFrame = 3}, fire)) return;
  tryUse({.item = 27, .scene = "s22", .mustShow = 6, .flag = "a41", .sendFrame = 7, .release = false,
          .then = [this](Clip&) { setTimeout(100, [this] { fun27(); }); }},
         fire);
}

void level1::fun27() {
  if (a[36] && a[41]) releaseItem(27);
}

// The way out: from here the player cannot go back; the door's last frame ends the level.
void level1::door_fun(PointerEvent& ev) {
  tryUse({.item = 30, .scene = "s24", .mustShow = 1, .flag = "a44", .sendFrame = 2, .advert = true,
          .then = [this](Clip&) { child(table().backButton.name).hide(); }},
         *ev.current);
}

// ---------------------------------------------------------------- taps that need no item

void level1::opener(const char* flag, const char* prop, int frame) {
  setFlag(flag);
  at(prop).gotoAndStop(frame);
}

void level1::med_fun(PointerEvent& ev) {
  ev.current->hide();
  opener("a13", "s_mc", 2);
}

void level1::gif_fun(PointerEvent& ev) {
  ev.current->hide();
  opener("a3", "gif_mc", 2);
}

void level1::pot_fun(PointerEvent&) { opener("a28", "pot_mc", 2); }
void level1::bas_fun(PointerEvent&) { opener("a2", "bas_mc", 2); }
void level1::shopa_fun(PointerEvent&) { opener("a4", "shopa_mc", 2); }
void level1::panch_fun(PointerEvent&) { opener("a5", "panch_mc", 2); }
void level1::cap_fun(PointerEvent&) { opener("a1", "cap_mc", 2); }

void level1::bfun7() {
  a[45] = true;
  if (Clip* book = find("shape.bok_mc")) book->gotoAndStop(8);
}

// ---------------------------------------------------------------- three-part targets

// One slot of a three-part target: the slot's own item goes in, the slot shows it, and once
// all three are in the target completes after 100 ms.
void level1::fillSlot(const Slotted& t, const UseRule& base, const MultiPart& completion, PointerEvent& ev) {
  int n = ev.current->nameNumber(t.prefix);
  if (n < 1 || n > 3) return;
  UseRule rule = base;
  rule.item = t.items[static_cast<size_t>(n - 1)];
  rule.flag = t.flags[static_cast<size_t>(n - 1)];
  rule.sendFrame = 2;
  rule.advert = n == t.advertSlot;
  rule.then = [this, completion](Clip&) { partDone(completion); };
  tryUse(rule, *ev.current);
}

// The box opens on item 20; item 21, whose picture told how to fill it, is then done with.
void level1::box_fun(PointerEvent& ev) {
  static const Slotted box{"jj", {10, 13, 15}, {"a6", "a7", "a8"}, 1};
  MultiPart done{{"a6", "a7", "a8"}, "a9", 100, nullptr, [this] {
                   at("pan1_mc.rbox_mc").gotoAndStop(2);
                   askAdvert();
                   setTimeout(100, [this] { releaseItem(21); });
                 }};
  fillSlot(box, {.when = {"p6"}}, done, ev);
}

void level1::s_fun(PointerEvent& ev) {
  static const Slotted box{"s", {18, 12, 5}, {"a14", "a15", "a16"}, 0};
  MultiPart done{{"a14", "a15", "a16"}, "a17", 100, nullptr, [this] {
                   if (Clip* c = find("tbox_mc")) c->gotoAndStop(2);
                   askAdvert();
                 }};
  fillSlot(box, {.scene = "s8"}, done, ev);
}

// The gift opens on item 27; item 14, whose picture told how to fill it, is then done with.
void level1::g_fun(PointerEvent& ev) {
  static const Slotted gift{"g", {22, 2, 20}, {"a24", "a25", "a26"}, 3};
  MultiPart done{{"a24", "a25", "a26"}, "a27", 100, nullptr, [this] {
                   if (Clip* c = find("pgift_mc.pgift2_mc")) c->gotoAndStop(2);
                   askAdvert();
                   setTimeout(100, [this] { releaseItem(14); });
                 }};
  fillSlot(gift, {.scene = "s20", .when = {"p3"}}, done, ev);
}

void level1::ice_fun(PointerEvent& ev) {
  static const Slotted bear{"e", {11, 23, 24}, {"a31", "a32", "a33"}, 0};
  MultiPart done{{"a31", "a32", "a33"}, "a34", 100, nullptr, [this] {
                   at("pan2_mc.tbear_mc").gotoAndStop(2);
                   askAdvert();
                 }};
  fillSlot(bear, {}, done, ev);
}

// ---------------------------------------------------------------- panels

// Closing a panel shows its item's icon again with the progress made inside, or, once the
// panel's contents have been taken, lets the item go.
void level1::panelClosed(const PanelSpec& panel) {
  const int item = panel.items.front();
  if (!slotOf(item)) return;  // already gone
  Clip& icon = iconClip(item);
  icon.show();
  auto progress = [&](const char* part) { icon.child(part).gotoAndStop(2); };
  switch (item) {
    case 14:
    case 21:
      icon.gotoAndStop(2);
      break;
    case 17:  // the box: jj1..jj3 show what went in, frame 2 that it is open
      if (a[6] && !a[9]) progress("jj1");
      else if (a[7] && !a[9]) progress("jj2");
      else if (a[8] && !a[9]) progress("jj3");
      else if (a[9]) {
        icon.gotoAndStop(2);
        if (taken(20)) releaseItem(17);
      }
      break;
    case 16:  // the bear: e1..e3 show what went in, frame 2 that it is complete
      if (a[31] && !a[34] && !a[32]) progress("e1");
      else if (a[32] && !a[34]) progress("e2");
      else if (a[33] && !a[34]) progress("e3");
      else if (a[34]) {
        icon.gotoAndStop(2);
        if (taken(26)) releaseItem(16);
      }
      break;
    case 25:  // the sack: frame 3 once it is open
      if (a[38]) {
        icon.gotoAndStop(3);
        if (taken(28)) releaseItem(25);
      }
      break;
    default:
      break;
  }
}

}  // namespace sb
