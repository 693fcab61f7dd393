// The desktop's own stand-ins for the advertising services and the rating prompt: house
// adverts and a rating dialog drawn above the game, the input they take, the timing of the
// interstitials, the events of the second service and the dialog's state file. Also the links
// service's refusals.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/classes.h"
#include "app/desktopGame.h"
#include "app/headlessGame.h"
#include "backends/desktop/desktopLoop.h"
#include "game/standins/standInOverlay.h"
#include "app/desktopGameServices.h"
#include "backends/desktop/desktopWindow.h"
#include "tests/app/runProgram.h"
#include "tests/app/desktop/windowFixture.h"

namespace sb {
namespace {

using namespace sb::testing;
namespace fs = std::filesystem;
using Card = StandInOverlay::Card;

const std::string assetsDir = std::string(SNOWBOUND_SOURCE_DIR) + "/assets";

// The process id keeps test programs running side by side apart. A second call with the same name
// empties the folder, which the loops below use to start each case afresh; a test that needs files
// to last from one Desk to the next must call this once and keep the path.
std::string freshDir(const std::string& name) {
  fs::path dir = tempPath("standins-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

// Reads the bytes unchanged, without newline conversion. A file that cannot be opened gives an
// empty string and no error, so where absence matters the callers check for the file first.
std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Point centreOf(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// A desktop service set on a clock the test moves, recording the links it would open and the
// messages it gives.
struct Desk {
  // The callbacks capture this, so a Desk must stay at its address for as long as its services
  // live; the loop fixture below holds it by pointer. A game count of 0 gives an empty list.
  explicit Desk(const std::string& dir, int games = 17) {
    DesktopOptions o;
    o.storePath = dir + "/Dediz.json";
    o.messages = [this](const std::string& m) { messages.push_back(m); };
    // Addresses count from 1 while the overlay's advertGames counts from 0: entry 4 of the list is
    // the button "game5" and the address ending in /5.
    for (int n = 1; n <= games; ++n) o.moreGames.push_back({"https://example.com/more/" + std::to_string(n), ""});
    o.clock = [this] { return now; };
    o.openUrl = [this](const std::string& url) {
      opened.push_back(url);
      // Zero reports success to the links service; a negative number, as in
      // ABrowserThatFailsIsReported, reports failure.
      return 0;
    };
    services = std::make_unique<DesktopServices>(o);
  }
  StandInOverlay& overlay() { return services->overlay(); }
  // A tap on one of the overlay's buttons, by name.
  void tap(const std::string& button) {
    auto box = overlay().buttonBox(button);
    // A failed ASSERT leaves only this helper and the calling test runs on, so the checks after a
    // tap must still make sense when the button was missing.
    ASSERT_TRUE(box) << "no button " << button;
    overlay().pointerDown(centreOf(*box));
    overlay().pointerUp(centreOf(*box));
  }

  // Only the tests move this clock, so a load becomes ready when a test adds the time and not
  // because the machine is slow.
  std::uint64_t now = 50000;
  std::vector<std::string> messages, opened;
  // Declared last and so destroyed first: the recording lists above are still there if a callback
  // runs while the services go away. They also exist before the constructor's body, where a
  // damaged rating file already gives messages.
  std::unique_ptr<DesktopServices> services;
};

// ---------------------------------------------------------------- first service

TEST(HouseAdverts, TheBannerSitsAtTheBottomCentreOnceAsked) {
  Desk desk(freshDir("banner"));
  EXPECT_FALSE(desk.overlay().bannerShown());
  EXPECT_TRUE(desk.overlay().empty());
  // While the banner is not up its box is an empty optional, so a tap on it would fail in the
  // helper.
  EXPECT_FALSE(desk.overlay().buttonBox("banner"));
  desk.services->adverts().showBanner("SMART_BANNER", "BOTTOM_CENTER");
  ASSERT_TRUE(desk.overlay().bannerShown());
  auto box = desk.overlay().buttonBox("banner");
  ASSERT_TRUE(box);
  // The stage is 1096 by 658, so the banner must lie within its lowest 58 rows, with its middle at
  // 1096 / 2 = 548.
  EXPECT_GE(box->y, 600);
  EXPECT_LE(box->bottom(), 658);
  EXPECT_DOUBLE_EQ(box->x + box->w / 2, 548);
  EXPECT_FALSE(desk.overlay().opaque()) << "the game stays in view around the banner";
  // The banner is a house advert: a tap on it opens the game it shows.
  desk.tap("banner");
  EXPECT_EQ(desk.opened, (std::vector<std::string>{"https://example.com/more/1"}));
}

TEST(HouseAdverts, AnInterstitialIsReadyOnlyOnceALoadHasHadItsTime) {
  Desk desk(freshDir("ready"));
  Adverts& ads = desk.services->adverts();
  const std::uint64_t wait = HouseAdverts::loadMs;
  struct Step {
    const char* what;
    std::uint64_t advance;
    enum { Nothing, Load, Show, Close } action;
    bool ready;  // after the action
    Card card;
  };
  // One clock and one service run through all the steps, so each depends on those before it. The
  // load is made at 50000: at 50000 + wait - 1 it is not ready, at 50000 + wait it is. The last
  // two steps add wait / 2 twice, which makes up the whole wait only while loadMs is even.
  const Step steps[] = {
      {"nothing loaded", 0, Step::Nothing, false, Card::None},
      {"a show with none ready shows nothing", 0, Step::Show, false, Card::None},
      {"just loaded", 0, Step::Load, false, Card::None},
      {"not quite there", wait - 1, Step::Nothing, false, Card::None},
      {"ready at the delay", 1, Step::Nothing, true, Card::None},
      {"a second load keeps it ready", 5000, Step::Load, true, Card::None},
      {"shown, it is used up", 0, Step::Show, false, Card::Advert},
      {"closed", 0, Step::Close, false, Card::None},
      {"loading again", 0, Step::Load, false, Card::None},
      {"a load while loading does not start the wait again", wait / 2, Step::Load, false, Card::None},
      {"ready from the first load", wait / 2, Step::Nothing, true, Card::None},
  };
  for (const auto& s : steps) {
    // The time passes before the action, and both expectations describe the state after it.
    desk.now += s.advance;
    switch (s.action) {
      case Step::Load: ads.loadInterstitial(); break;
      case Step::Show: ads.showInterstitial(); break;
      case Step::Close: desk.tap("close"); break;
      case Step::Nothing: break;
    }
    EXPECT_EQ(ads.interstitialReady(), s.ready) << s.what;
    EXPECT_EQ(desk.overlay().card(), s.card) << s.what;
  }
}

TEST(HouseAdverts, AReadyInterstitialWaitsWhileAnotherCardIsUp) {
  Desk desk(freshDir("busy"));
  // The second service can show straight after its load, with no time added, so its card is
  // already up when the first service's advert becomes ready.
  desk.services->interstitials().load();
  desk.services->interstitials().show();
  ASSERT_EQ(desk.overlay().card(), Card::BreakAdvert);
  desk.services->adverts().loadInterstitial();
  desk.now += HouseAdverts::loadMs;
  desk.services->adverts().showInterstitial();
  EXPECT_EQ(desk.overlay().card(), Card::BreakAdvert);
  // A show that is refused must leave the loaded advert in place. Were it used up, the player
  // would never see it and a new load would have to wait all over again.
  EXPECT_TRUE(desk.services->adverts().interstitialReady()) << "an advert that could not show is not used up";
}

TEST(HouseAdverts, EachAdvertPromotesTheNextGamesOfTheList) {
  struct Case { int games; std::vector<std::vector<int>> shown; };
  // An advert takes up to eight games from where the last one stopped and wraps round at the end:
  // with 17 games the third starts at 16 and goes on with 0 to 6. With three games each is listed
  // once, not repeated to fill the eight places. {{}} is one advert without games, which must
  // still come up.
  const Case cases[] = {
      {17, {{0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 12, 13, 14, 15}, {16, 0, 1, 2, 3, 4, 5, 6}}},
      {3, {{0, 1, 2}, {0, 1, 2}}},
      {0, {{}}},
  };
  for (const auto& c : cases) {
    Desk desk(freshDir("rotation"), c.games);
    for (const auto& expected : c.shown) {
      ASSERT_TRUE(desk.overlay().showAdvert(Card::Advert)) << c.games;
      EXPECT_EQ(desk.overlay().advertGames(), expected) << c.games << " games";
      // Button names count from 1, so list entry 16 is looked up as "game17".
      for (int g : expected) EXPECT_TRUE(desk.overlay().buttonBox("game" + std::to_string(g + 1))) << g;
      // Only one card can be up at a time, so each advert is closed before the next is asked for.
      // The place in the list carries on from one to the next.
      desk.tap("close");
    }
  }
  // A tap on a game's picture opens its page and leaves the advert up.
  Desk desk(freshDir("rotation-tap"));
  // A new Desk starts again at the head of the list, so its first advert holds entries 0 to 7 and
  // "game5" is among them.
  desk.overlay().showAdvert(Card::Advert);
  desk.tap("game5");
  EXPECT_EQ(desk.opened, (std::vector<std::string>{"https://example.com/more/5"}));
  EXPECT_EQ(desk.overlay().card(), Card::Advert);
}

TEST(HouseAdverts, TheCloseButtonIsBigAndOnlyATapOnItCloses) {
  Desk desk(freshDir("close"));
  desk.overlay().showAdvert(Card::Advert);
  auto close = desk.overlay().buttonBox("close");
  ASSERT_TRUE(close);
  EXPECT_GE(close->w, 60);
  EXPECT_GE(close->h, 60);
  StandInOverlay& o = desk.overlay();
  // Down on the button, up elsewhere: no tap. Down elsewhere, up on it: no tap either.
  o.pointerDown(centreOf(*close));
  o.pointerUp({548, 600});
  o.pointerDown({548, 600});
  o.pointerUp(centreOf(*close));
  EXPECT_EQ(o.card(), Card::Advert);
  o.pointerDown(centreOf(*close));
  // Released four pixels inside the left edge although pressed at the centre: the finger may slide
  // as long as it stays on the button.
  o.pointerUp({close->x + 4, close->y + close->h / 2});
  EXPECT_EQ(o.card(), Card::None);
}

// ---------------------------------------------------------------- second service

TEST(HouseInterstitials, FiresShownAsItsAdvertAppearsAndHiddenWhenThePlayerClosesIt) {
  Desk desk(freshDir("ads2"));
  InterstitialAdverts& ads2 = desk.services->interstitials();
  // Both handlers add to one string, so the checks see the order of the events as well as their
  // number.
  std::string seen;
  ads2.shown().subscribe("t", [&] { seen += "S"; });
  ads2.hidden().subscribe("t", [&] { seen += "H"; });
  ads2.setup(1, "00000000-0000-4000-8000-000000000000");
  ads2.show();
  EXPECT_EQ(seen, "") << "nothing to show before a load";
  EXPECT_EQ(desk.overlay().card(), Card::None);
  ads2.load();
  ads2.show();
  EXPECT_EQ(seen, "S");
  EXPECT_EQ(desk.overlay().card(), Card::BreakAdvert);
  // A show while the advert is still up is dropped: no event fires now, and the single H after the
  // close shows that none was queued.
  ads2.show();
  EXPECT_EQ(seen, "S") << "one advert at a time";
  desk.tap("close");
  EXPECT_EQ(seen, "SH");
  EXPECT_EQ(desk.overlay().card(), Card::None);
  // The back key closes it as well.
  ads2.show();
  EXPECT_TRUE(desk.overlay().backKey());
  // No second load came before this show. One load serves this service's later adverts too,
  // whereas an interstitial of the first service is used up when shown.
  EXPECT_EQ(seen, "SHSH");
  // The return value says whether the overlay had a use for the key; with no card up it must be
  // false, so that the key can go on to the game.
  EXPECT_FALSE(desk.overlay().backKey()) << "nothing left to close";
}

TEST(HouseInterstitials, AHiddenHandlerMayAskForTheNextAdvertAtOnce) {
  Desk desk(freshDir("ads2-again"));
  InterstitialAdverts& ads2 = desk.services->interstitials();
  int shown = 0;
  ads2.shown().subscribe("t", [&] { ++shown; });
  ads2.hidden().subscribe("t", [&] {
    // Works only if the old card is already down when hidden fires, since a show with a card up
    // does nothing. The first show makes the count 1, closing it asks again and makes it 2, and
    // the limit then ends the chain.
    if (shown < 2) ads2.show();
  });
  ads2.load();
  ads2.show();
  desk.tap("close");
  EXPECT_EQ(shown, 2);
  // The close must not clear the card after its handlers have run, or it would take down the
  // advert they have just put up.
  EXPECT_EQ(desk.overlay().card(), Card::BreakAdvert);
}

// ---------------------------------------------------------------- rating prompt

void createPrompt(RatingPrompt& r) {
  // The message here is not the one the tests pass to show(). The text given to show is the one
  // displayed, while the three button labels come from here.
  r.create("", "Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later", "Don't ask again",
           {0, 6, 0});
}

TEST(RatingDialog, ShowsTheGamesTextsAndItsThreeButtons) {
  Desk desk(freshDir("rate-texts"));
  RatingPrompt& rating = desk.services->rating();
  createPrompt(rating);
  rating.show("Rate This App", "Please rate my app!");
  ASSERT_EQ(desk.overlay().card(), Card::Rating);
  const RatingTexts& t = desk.overlay().ratingTexts();
  EXPECT_EQ(t.title, "Rate This App");
  EXPECT_EQ(t.message, "Please rate my app!");
  EXPECT_EQ(t.accept, "Rate Now");
  EXPECT_EQ(t.later, "Ask Me Later");
  EXPECT_EQ(t.never, "Don't ask again");
  for (const char* b : {"accept", "later", "never"}) {
    auto box = desk.overlay().buttonBox(b);
    ASSERT_TRUE(box) << b;
    EXPECT_GE(box->w, 60) << b;
    EXPECT_GE(box->h, 60) << b;
  }
  EXPECT_FALSE(desk.overlay().opaque()) << "the game shows through, dimmed";
}

TEST(RatingDialog, EachButtonAnswersAndTheAnswerOutlivesTheRun) {
  struct Case {
    const char* button;
    bool rated;
    nlohmann::json file;  // null: no file written
  };
  // rated() answers true for "never" as well as for "accept", though the file keeps them under
  // different keys: it means that the player need not be asked again. "Later" leaves no file at
  // all.
  const Case cases[] = {
      {"accept", true, {{"rated", 1}}},
      {"later", false, nullptr},
      {"never", true, {{"never", 1}}},
  };
  for (const auto& c : cases) {
    std::string dir = freshDir(std::string("rate-") + c.button);
    {
      // This run ends with the block, so the checks on the file below see only what was left on
      // disk.
      Desk desk(dir);
      RatingPrompt& rating = desk.services->rating();
      createPrompt(rating);
      EXPECT_FALSE(rating.rated()) << c.button;
      rating.show("Rate This App", "Please rate my app!");
      desk.tap(c.button);
      EXPECT_EQ(desk.overlay().card(), Card::None) << c.button;
      EXPECT_EQ(rating.rated(), c.rated) << c.button;
      EXPECT_TRUE(desk.opened.empty()) << c.button << ": a desktop has no store page to open";
      // The text after << is evaluated only when the check fails, that is when there is a message,
      // so front() is never called on an empty list.
      EXPECT_TRUE(desk.messages.empty()) << c.button << ": " << desk.messages.front();
    }
    std::string file = dir + "/rating.json";
    if (c.file.is_null()) {
      EXPECT_FALSE(fs::exists(file)) << c.button;
    } else {
      ASSERT_TRUE(fs::exists(file)) << c.button;
      // The whole object is compared, so a stray extra key would fail as well.
      EXPECT_EQ(nlohmann::json::parse(readFile(file)), c.file) << c.button;
    }
    EXPECT_FALSE(fs::exists(dir + "/Dediz.json")) << c.button << ": the game's progress is kept apart";
    // A second Desk on the same folder stands for the next start of the program; what it knows can
    // come only from the file.
    Desk again(dir);
    EXPECT_EQ(again.services->rating().rated(), c.rated) << c.button << ", in the next run";
  }
}

TEST(RatingDialog, CountsLaunchesInItsFile) {
  std::string dir = freshDir("rate-launch");
  // Each pass builds a new Desk on one folder, so the 2 can be reached only if the second run
  // reads the 1 written by the first and adds to it.
  for (int run = 1; run <= 2; ++run) {
    Desk desk(dir);
    desk.services->rating().launched();
  }
  EXPECT_EQ(nlohmann::json::parse(readFile(dir + "/rating.json")), nlohmann::json({{"launches", 2}}));
}

TEST(RatingDialog, ADamagedStateFileIsSetAsideNamedAndNotLost) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;   // in the message
    bool ratedAfter;      // what survives of it
  };
  // Damage to the whole file is reported by the file's name, a single bad value by its key. In the
  // last case "rated" is dropped, but the valid "never" beside it survives, and so rated() is
  // still true.
  const Case cases[] = {
      {"not JSON", "{\"rated\": 1,", "rating.json", false},
      {"not an object", "[1, 2]", "rating.json", false},
      {"a value of the wrong kind", "{\"rated\": \"yes\", \"never\": 1}", "rated", true},
  };
  for (const auto& c : cases) {
    std::string dir = freshDir("rate-damaged");
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the Desk below reads them.
    std::ofstream(dir + "/rating.json", std::ios::binary) << c.bytes;
    Desk desk(dir);
    ASSERT_FALSE(desk.messages.empty()) << c.what;
    std::string all;
    // Joined because the path, the reason and the new name may be spread over several messages;
    // only the opening words are tied to the first one.
    for (const auto& m : desk.messages) all += m + "\n";
    // rfind with position 0 finds the text only at the very start, so this is a starts-with check.
    EXPECT_EQ(desk.messages.front().rfind("rating prompt: ", 0), 0u) << c.what << ": " << all;
    EXPECT_NE(all.find(dir + "/rating.json"), std::string::npos) << c.what << ": " << all;
    EXPECT_NE(all.find(c.reason), std::string::npos) << c.what << ": " << all;
    // The folder is emptied for each case, so the first number, 1, is the one expected.
    EXPECT_NE(all.find("rating.json.damaged-1"), std::string::npos) << c.what << ": " << all;
    EXPECT_EQ(readFile(dir + "/rating.json.damaged-1"), c.bytes) << c.what << ": the bytes are kept as they were";
    EXPECT_EQ(desk.services->rating().rated(), c.ratedAfter) << c.what;
    // The prompt works on, and its next answer is written whole.
    desk.services->rating().show("Rate This App", "Please rate my app!");
    desk.tap("accept");
    // Reads the one key and not the whole object, as other values that survived the damage may be
    // written along with the answer.
    EXPECT_EQ(nlohmann::json::parse(readFile(dir + "/rating.json")).value("rated", 0), 1) << c.what;
    EXPECT_EQ(readFile(dir + "/rating.json.damaged-1"), c.bytes) << c.what;
  }
}

TEST(RatingDialog, KeepsItsFileBesideTheStore) {
  struct Case { const char* store; const char* rating; };
  // A store path without a folder must give a bare file name too. Where the store itself is called
  // rating.json the prompt takes another name, or each would overwrite the other's contents.
  const Case cases[] = {
      {"/home/p/.local/share/Snowbound/snowbound/Dediz.json", "/home/p/.local/share/Snowbound/snowbound/rating.json"},
      {"/tmp/run/store.json", "/tmp/run/rating.json"},
      {"/tmp/run/rating.json", "/tmp/run/rating-prompt.json"},  // never the store's own file
      {"progress.json", "rating.json"},
  };
  for (const auto& c : cases) EXPECT_EQ(ratingPathBeside(c.store), c.rating) << c.store;
}

TEST(RatingDialog, OneCardAtATime) {
  Desk desk(freshDir("rate-busy"));
  desk.overlay().showAdvert(Card::Advert);
  desk.services->rating().show("Rate This App", "Please rate my app!");
  // The refused prompt neither replaces the advert nor stacks on it; it has to be asked for again
  // once the advert is closed.
  EXPECT_EQ(desk.overlay().card(), Card::Advert);
  desk.tap("close");
  desk.services->rating().show("Rate This App", "Please rate my app!");
  EXPECT_EQ(desk.overlay().card(), Card::Rating);
  // The back key means "later".
  EXPECT_TRUE(desk.overlay().backKey());
  EXPECT_EQ(desk.overlay().card(), Card::None);
  EXPECT_FALSE(desk.services->rating().rated());
}

// ---------------------------------------------------------------- links

TEST(DesktopLinks, OnlyWebAddressesReachTheBrowser) {
  struct Case { std::string url; bool opened; };
  const Case cases[] = {
      {"https://example.com/snowbound/more/1", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/A?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com/x", false},
      {"mailto:someone@example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--version", false},
      {"-https://example.com", false},
      {"example.com", false},
      {"", false},
  };
  for (const auto& c : cases) {
    std::vector<std::string> opened, messages;
    DesktopLinks links([&](const std::string& m) { messages.push_back(m); },
                       [&](const std::string& u) {
                         opened.push_back(u);
                         return 0;
                       });
    links.open(c.url, "_blank");
    EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    // The else below pairs with this if: gtest builds its macros so that they cannot capture it. A
    // refusal must give exactly one message, and an opened link none.
    if (c.opened) EXPECT_TRUE(messages.empty()) << c.url;
    else EXPECT_EQ(messages.size(), 1u) << c.url;
  }
}

TEST(DesktopLinks, ABrowserThatFailsIsReported) {
  std::vector<std::string> messages;
  // The address itself is fine here, so the message can come only from the opener's -1.
  DesktopLinks links([&](const std::string& m) { messages.push_back(m); }, [](const std::string&) { return -1; });
  links.open("https://example.com", "_blank");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("cannot open 'https://example.com'"), std::string::npos) << messages[0];
}

// ---------------------------------------------------------------- drawn above the game


// 0xRRGGBB of one pixel of an ARGB32 image.
std::uint32_t pixelOf(cairo_surface_t* s, int x, int y) {
  // Needed before the memory is read directly, as cairo may not have finished its drawing there.
  cairo_surface_flush(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // ARGB32 is stored as one 32-bit word in the machine's own byte order, so reading a whole word
  // and masking gives RRGGBB on any machine. The stride is in bytes. Nothing checks the range: x
  // and y must lie inside the image.
  return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xffffff;
}

// The fixture scene in SDL's window-less dummy driver, driven by the desktop loop with the
// stand-ins above it.
class DesktopStandInsLoop : public FixtureWindowTest {
 protected:
  void SetUp() override {
    // Made first because the loop's options take the address of its overlay. Keeping the Desk on
    // the heap also holds it still for its own callbacks.
    desk_ = std::make_unique<Desk>(freshDir("loop"));
    LoopOptions lo;
    lo.overlay = &desk_->overlay();
    open(lo);
  }

  SDL_Event mouse(Uint32 type, Point p) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union whose motion and button parts are laid out differently, so only the
    // part that goes with the type may be filled. Any type other than motion is treated as the
    // left button.
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = window_->id();
      e.motion.x = static_cast<int>(p.x);
      e.motion.y = static_cast<int>(p.y);
    } else {
      e.button.windowID = window_->id();
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(p.y);
    }
    return e;
  }
  // A click in window coordinates, which are stage coordinates at the window's first size.
  void click(Point p) {
    loop_->handle(mouse(SDL_MOUSEBUTTONDOWN, p));
    loop_->handle(mouse(SDL_MOUSEBUTTONUP, p));
    // The turn draws the result, so a pixel check right after a click sees the new picture.
    loop_->turn(0);
  }
  void clickButton(const std::string& name) {
    auto box = desk_->overlay().buttonBox(name);
    ASSERT_TRUE(box) << name;
    // The box is in stage coordinates but is used as a window position, which holds only while the
    // window keeps its first size.
    click(centreOf(*box));
  }
  void pressKey(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = window_->id();
    e.key.keysym.sym = sym;
    loop_->handle(e);
    // Only the key's press is sent, with no release; the turn then redraws what it changed.
    loop_->turn(0);
  }

  // 0xRRGGBB of the image last put in the window, and of the game's own stage image.
  std::uint32_t shown(int x, int y) const { return pixelOf(loop_->shownImage(), x, y); }
  std::uint32_t game(int x, int y) const { return game_->renderer().pixel(x, y) & 0xffffff; }
  // Pixels of a region where the window shows something other than the game.
  int covered(const Rect& r, int step = 4) const {
    // Looks at every fourth pixel each way by default and counts those that differ, so an overlay
    // pixel that happens to have the game's colour is not counted.
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.bottom()); y += step)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.right()); x += step) n += shown(x, y) != game(x, y);
    return n;
  }
  int samples(const Rect& r, int step = 4) const {
    // Rounds up to match the loop in covered(): a width of 10 with step 4 visits 0, 4 and 8, and
    // (10 + 3) / 4 is 3. The same step has to be given to both.
    return ((static_cast<int>(r.w) + step - 1) / step) * ((static_cast<int>(r.h) + step - 1) / step);
  }

  std::unique_ptr<Desk> desk_;
};

TEST_F(DesktopStandInsLoop, TheBannerIsDrawnAboveTheGameAndTakesOnlyTheTapsOnIt) {
  const Rect banner = StandInOverlay::bannerBox;
  EXPECT_EQ(covered(banner), 0) << "no banner before it is asked for";
  desk_->services->adverts().showBanner("SMART_BANNER", "BOTTOM_CENTER");
  loop_->turn(0);
  // Three quarters and not all, because banner pixels of the same colour as the game beneath do
  // not count as covered.
  EXPECT_GT(covered(banner), samples(banner) * 3 / 4) << "the banner covers its box";
  // The two rows nearest the banner, and the two columns in the next check, are left out, so a
  // soft edge there would not matter.
  EXPECT_EQ(covered({0, 0, 1096, banner.y - 2}), 0) << "and nothing above it";
  EXPECT_EQ(covered({0, banner.y, banner.x - 2, 658 - banner.y}), 0) << "nor beside it";
  // The game's image keeps its colour where the banner lies, so the two are put together in a
  // separate image and the game need not redraw when the banner goes.
  EXPECT_EQ(game(548, 640), 0xf5f9ffu) << "the game's own image stays the game's";

  click(centreOf(banner));
  EXPECT_TRUE(seen_.empty()) << "a tap on the banner is the banner's";
  EXPECT_EQ(desk_->opened.size(), 1u);
  click({548, 300});
  // seen_ holds what reached the game: one click is a press and a release.
  ASSERT_EQ(seen_.size(), 2u) << "a tap beside it is the game's";
  EXPECT_EQ(seen_[0].kind, PointerKind::Press);
  EXPECT_EQ(seen_[1].kind, PointerKind::Release);
}

TEST_F(DesktopStandInsLoop, ADragThatStartedOnTheGameStaysWithTheGameOverTheBanner) {
  desk_->overlay().showBanner();
  // The press decides who owns the pointer until the release. This one starts at y 500, above the
  // banner, so the move and the release at 630 still go to the game, which would otherwise be left
  // with a button held down.
  loop_->handle(mouse(SDL_MOUSEBUTTONDOWN, {548, 500}));
  loop_->handle(mouse(SDL_MOUSEMOTION, {548, 630}));
  loop_->handle(mouse(SDL_MOUSEBUTTONUP, {548, 630}));
  ASSERT_EQ(seen_.size(), 3u);
  EXPECT_EQ(seen_[1].kind, PointerKind::Move);
  EXPECT_EQ(seen_[2].kind, PointerKind::Release);
  EXPECT_DOUBLE_EQ(seen_[2].at.y, 630);
  EXPECT_TRUE(desk_->opened.empty());
  // Without a press, moving over the banner is the banner's.
  seen_.clear();
  loop_->handle(mouse(SDL_MOUSEMOTION, {548, 631}));
  EXPECT_TRUE(seen_.empty());
}

TEST_F(DesktopStandInsLoop, AShownInterstitialTakesEveryEventUntilItsCloseButton) {
  desk_->overlay().showBanner();
  Adverts& ads = desk_->services->adverts();
  ads.loadInterstitial();
  // Time is added by hand; without it the show below would do nothing, as the load would not be
  // ready.
  desk_->now += HouseAdverts::loadMs;
  ASSERT_TRUE(ads.interstitialReady());
  ads.showInterstitial();
  // The card is drawn only in a turn, so this must come before the pixels are compared.
  loop_->turn(0);
  // It fills the screen: the fixture's button, ring, tree and moon are all hidden.
  for (Point p : {Point{160, 110}, Point{540, 300}, Point{160, 480}, Point{980, 110}})
    EXPECT_NE(shown(int(p.x), int(p.y)), game(int(p.x), int(p.y))) << p.x << "," << p.y;

  // The fixture's button sits at (100, 100), its hot spot at (400, 100): neither hears a thing.
  for (Point p : {Point{160, 140}, Point{450, 150}, Point{548, 630}}) click(p);
  // Moves without a press are the card's as well, or the game would react to a pointer over
  // something hidden.
  loop_->handle(mouse(SDL_MOUSEMOTION, {300, 300}));
  EXPECT_TRUE(seen_.empty()) << seen_.size() << " events reached the game";
  EXPECT_TRUE(desk_->opened.empty()) << "the banner beneath is covered too";

  clickButton("close");
  EXPECT_EQ(desk_->overlay().card(), Card::None);
  // Stops at row 600 because the banner, shown at the start, is still up below it and would count
  // as covered.
  EXPECT_EQ(covered({0, 0, 1096, 600}), 0) << "the game is back in view";
  click({160, 140});
  EXPECT_EQ(seen_.size(), 2u) << "and hears the pointer again";
}

TEST_F(DesktopStandInsLoop, ThePressThatWasUnderwayWhenACardCameUpDoesNotTapBeneathIt) {
  loop_->handle(mouse(SDL_MOUSEBUTTONDOWN, {160, 140}));
  ASSERT_EQ(seen_.size(), 1u);
  // The card comes up between the press and its release. Neither side may act on the rest: the
  // game hears nothing more, and the card does not take the release for a tap of its own.
  desk_->overlay().showAdvert(Card::BreakAdvert);
  loop_->handle(mouse(SDL_MOUSEMOTION, {165, 140}));
  loop_->handle(mouse(SDL_MOUSEBUTTONUP, {165, 140}));
  EXPECT_EQ(seen_.size(), 1u);
  EXPECT_EQ(desk_->overlay().card(), Card::BreakAdvert);
}

TEST_F(DesktopStandInsLoop, EscapeClosesACardAndOnlyThenReachesTheGame) {
  desk_->services->interstitials().load();
  desk_->services->interstitials().show();
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(desk_->overlay().card(), Card::None);
  EXPECT_TRUE(keys_.empty());
  // With no card left to close, the overlay passes the same key on, and the game hears it as
  // "back".
  pressKey(SDLK_ESCAPE);
  EXPECT_EQ(keys_, (std::vector<std::string>{"back"}));
}

TEST_F(DesktopStandInsLoop, TheRatingDialogDimsTheGameAndAnswersThroughTheWindow) {
  RatingPrompt& rating = desk_->services->rating();
  createPrompt(rating);
  rating.show("Rate This App", "Please rate my app!");
  loop_->turn(0);
  // Dimmed: every channel darker, and the game still tells through.
  std::uint32_t g = game(40, 40), s = shown(40, 40);
  // Less than g + 1 means no brighter: a channel that is already 0 cannot get darker. The next
  // check then asks that at least one channel did change.
  for (int shift : {0, 8, 16}) EXPECT_LT((s >> shift) & 0xff, ((g >> shift) & 0xff) + 1) << std::hex << g << " " << s;
  EXPECT_NE(s, g);
  // The fixture's button lies here and shows through the dimming, but the dialog keeps the click
  // from it.
  click({160, 140});
  EXPECT_TRUE(seen_.empty());
  clickButton("never");
  EXPECT_TRUE(rating.rated());
  // clickButton ends with a turn, so the window has been redrawn without the dialog and must equal
  // the game exactly.
  EXPECT_EQ(shown(40, 40), game(40, 40));
}

TEST_F(DesktopStandInsLoop, TheHandCursorShowsOverTheStandInsButtons) {
  desk_->overlay().showBanner();
  loop_->turn(0);
  struct Step { Point at; bool hand; };
  auto check = [&](const std::vector<Step>& steps, const char* what) {
    for (const auto& s : steps) {
      // No turn is run in between: the cursor has to follow as soon as the move is handled.
      loop_->handle(mouse(SDL_MOUSEMOTION, s.at));
      EXPECT_EQ(window_->handCursor(), s.hand) << what << " at " << s.at.x << "," << s.at.y;
    }
  };
  check({{{548, 630}, true}, {{700, 300}, false}, {{300, 630}, true}}, "with the banner");
  desk_->overlay().showAdvert(Card::Advert);
  loop_->turn(0);
  Point close = centreOf(*desk_->overlay().buttonBox("close"));
  Point game = centreOf(*desk_->overlay().buttonBox("game1"));
  // (548, 630) gave a hand while only the banner was up. The advert now covers it, so the same
  // point must not.
  check({{close, true}, {{548, 200}, false}, {game, true}, {{548, 630}, false}}, "with an advert up");
}

TEST_F(DesktopStandInsLoop, AStillOverlayIsNotDrawnAgain) {
  desk_->overlay().showBanner();
  loop_->turn(0);
  std::uint64_t frames = loop_->framesShown();
  // 200 ms pass over five turns; since neither the scene nor the overlay changes, no frame may be
  // shown.
  for (int i = 0; i < 5; ++i) {
    clockMs_ += 40;
    loop_->turn(0);
  }
  EXPECT_EQ(loop_->framesShown(), frames);
  desk_->overlay().showAdvert(Card::Advert);
  loop_->turn(0);
  // The new card costs exactly one frame.
  EXPECT_EQ(loop_->framesShown(), frames + 1);
}

// ---------------------------------------------------------------- the game's own pictures

// The whole desktop game on the real assets, in the dummy video driver: its house adverts show
// the more-games entries with the pictures their buttons have in the more-games panel.
TEST(DesktopGameStandIns, TheAdvertsShowTheMoreGamesEntriesWithTheirPictures) {
  // Both variables are set before the game is built, because SDL reads them when its video and
  // audio start.
  EnvVar video("SDL_VIDEODRIVER", "dummy");
  EnvVar audio("SDL_AUDIODRIVER", "dummy");
  GameOptions o;
  o.assetsDir = assetsDir;
  o.rootSymbol = "Mainclass";
  o.storePath = freshDir("game") + "/Dediz.json";
  o.log = [](const std::string&) {};
  std::unique_ptr<DesktopGame> game;
  try {
    game = std::make_unique<DesktopGame>(o, true, registerGameClasses);
  } catch (const std::runtime_error& e) {
    // Where the game cannot be started with this driver the test is skipped, not failed, and says
    // nothing about the pictures.
    GTEST_SKIP() << "SDL's dummy video driver is not available: " << e.what();
  }
  const ArtLibrary art = ArtLibrary::loadFolder(assetsDir);
  const Symbol* list = art.find("shellGamesList");
  ASSERT_NE(list, nullptr);

  StandInOverlay& overlay = game->desktop().overlay();
  // An advert holds at most eight entries and the next goes on from there, so three rounds reach
  // up to 24 places in the list.
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(overlay.showAdvert(Card::Advert));
    game->loop().turn(0);
    cairo_surface_t* image = game->loop().shownImage();
    // At the stage's own width, the overlay's boxes can be used directly as pixel positions in the
    // image.
    ASSERT_EQ(cairo_image_surface_get_width(image), 1096);
    for (int g : overlay.advertGames()) {
      // The panel's names count from 1, so entry 0 of the advert is "link1".
      std::string name = "link" + std::to_string(g + 1);
      const Placement* tile = nullptr;
      for (const auto& p : list->placements)
        if (p.name == name) tile = &p;
      ASSERT_NE(tile, nullptr) << name;
      // The tile's own face colour: its first fully opaque rounded rectangle.
      const Symbol* sym = art.find(tile->symbol);
      ASSERT_NE(sym, nullptr);
      std::optional<Color> face;
      for (const auto& s : sym->shapes)
        if (s.kind == Shape::RoundRect && s.opacity == 1 && s.fill && !face) face = s.fill;
      ASSERT_TRUE(face) << tile->symbol;
      // Channels run from 0 to 1 and are rounded to the nearest byte: 0.5 gives 127.5, which
      // becomes 128. They are packed as RRGGBB to match pixelOf.
      std::uint32_t want = (std::lround(face->r * 255) << 16) | (std::lround(face->g * 255) << 8) | std::lround(face->b * 255);
      Rect box = *overlay.buttonBox("game" + std::to_string(g + 1));
      int match = 0, total = 0;
      for (int y = static_cast<int>(box.y); y < box.bottom(); y += 3)
        for (int x = static_cast<int>(box.x); x < box.right(); x += 3, ++total) {
          std::uint32_t px = pixelOf(image, x, y);
          bool close = true;
          // The casts to int come before the subtraction, since 5 - 8 in unsigned numbers would
          // wrap to a huge value. A difference of up to 3 in each channel is allowed for rounding
          // while drawing.
          for (int shift : {0, 8, 16}) close = close && std::abs(int((px >> shift) & 0xff) - int((want >> shift) & 0xff)) <= 3;
          match += close;
        }
      // A fifth is enough because the tile's drawing covers part of its face. A box of 90 by 90,
      // read at every third pixel, gives 900 samples, of which more than 180 must match.
      EXPECT_GT(match, total / 5) << tile->symbol << " (entry " << g + 1 << ") is not shown in its box";
    }
    // The card has to go before the next round, whose showAdvert must return true.
    overlay.dismiss();
  }
}

}  // namespace
}  // namespace sb
