// The headless service backends (what each call records, the switches a test or the runner
// flips to play the outside world), the keyed listener lists, web address checks, and the
// file-backed store's handling of missing, damaged and half-bad files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "app/headlessGameServices.h"
#include "game/services/storeKeys.h"
#include "tests/support/storeFolder.h"

namespace sb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// ---- Event log ----

TEST(ServiceEventLog, StampsEntriesWithTheClockAndTakeEmptiesIt) {
  // The log holds a function, not a time, and asks it at each record; changing this variable
  // between two records therefore changes the second stamp alone.
  std::int64_t now = 100;
  EventLog log([&] { return now; });
  log.record("sound.stopAll");
  now = 250;
  log.record("link.open", {{"url", "https://example.com"}});

  auto first = log.take();
  ASSERT_EQ(first.size(), 2u);
  // A record made without an argument holds a JSON null, which is what nullptr stands for here and
  // in the tables below.
  EXPECT_EQ(first[0], (EventLog::Entry{100, "sound.stopAll", nullptr}));
  EXPECT_EQ(first[1].t, 250);
  EXPECT_EQ(toJson(first[1]), json::parse(R"({"t":250,"kind":"link.open","arg":{"url":"https://example.com"}})"));

  // Taking hands over the entries and leaves the log empty yet usable, so the next record starts a
  // new batch at index 0.
  EXPECT_TRUE(log.take().empty());
  log.record("app.exit");
  auto second = log.take();
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].kind, "app.exit");
}

// The texts are compared, not the values, because JSON numbers 0 and 0.0 compare equal. Negative
// zero loses its sign, 1500 gets no ".0", and NaN, which JSON cannot write, becomes null.
TEST(ServiceEventLog, WholeNumbersPrintAsIntegers) {
  EXPECT_EQ(jsonNumber(0).dump(), "0");
  EXPECT_EQ(jsonNumber(-0.0).dump(), "0");
  EXPECT_EQ(jsonNumber(1500).dump(), "1500");
  EXPECT_EQ(jsonNumber(-3).dump(), "-3");
  EXPECT_EQ(jsonNumber(2.5).dump(), "2.5");
  EXPECT_EQ(jsonNumber(1e300).dump(), "1e+300");  // whole, but beyond exact integers
  EXPECT_TRUE(jsonNumber(std::numeric_limits<double>::quiet_NaN()).is_null());
}

// ---- What each headless call records ----

struct RecordCase {
  // Labels the failure trace; it plays no part in the comparison.
  const char* name;
  std::function<void(HeadlessServices&)> call;
  const char* kind;
  // Null for a call that records no argument; for a question, the answer it gave.
  json arg;
};

TEST(HeadlessServiceCalls, EachCallRecordsItsKindAndArgument) {
  // Kinds ending in "?" are questions, and their argument is the answer returned, false on fresh
  // services. A braced list of pairs that start with a string becomes a JSON object, so the rows
  // read as key and value.
  const std::vector<RecordCase> cases = {
      {"units", [](HeadlessServices& s) { s.adverts().setUnits("ban-1", "int-2"); }, "ads.units",
       {{"banner", "ban-1"}, {"interstitial", "int-2"}}},
      {"banner", [](HeadlessServices& s) { s.adverts().showBanner("SMART", "BOTTOM"); }, "ads.banner",
       {{"size", "SMART"}, {"position", "BOTTOM"}}},
      {"ready", [](HeadlessServices& s) { s.adverts().interstitialReady(); }, "ads.interstitial.ready?", false},
      {"showInterstitial", [](HeadlessServices& s) { s.adverts().showInterstitial(); }, "ads.interstitial.show",
       nullptr},
      {"loadInterstitial", [](HeadlessServices& s) { s.adverts().loadInterstitial(); }, "ads.interstitial.load",
       nullptr},
      {"ads2 setup", [](HeadlessServices& s) { s.interstitials().setup(3, "pub-key"); }, "ads2.setup",
       {{"logLevel", 3}, {"key", "pub-key"}}},
      {"ads2 load", [](HeadlessServices& s) { s.interstitials().load(); }, "ads2.load", nullptr},
      {"ads2 show", [](HeadlessServices& s) { s.interstitials().show(); }, "ads2.show", nullptr},
      {"rate create",
       [](HeadlessServices& s) { s.rating().create("app.id", "Enjoying it?", "Rate us", "Rate", "Later", "No", {3, 5, 7}); },
       "rate.create",
       json::parse(R"({"id":"app.id","title":"Enjoying it?","message":"Rate us","rate":"Rate",
                       "later":"Later","never":"No","numbers":[3,5,7]})")},
      {"rated", [](HeadlessServices& s) { s.rating().rated(); }, "rate.rated?", false},
      {"rate show", [](HeadlessServices& s) { s.rating().show("Title", "Body"); }, "rate.show",
       {{"title", "Title"}, {"message", "Body"}}},
      {"launched", [](HeadlessServices& s) { s.rating().launched(); }, "rate.launched", nullptr},
      {"link", [](HeadlessServices& s) { s.links().open("https://example.com/x", "_blank"); }, "link.open",
       {{"url", "https://example.com/x"}, {"window", "_blank"}}},
      {"play", [](HeadlessServices& s) { s.sound().play("bgm", 0, 999); }, "sound.play",
       {{"track", "bgm"}, {"start", 0}, {"loops", 999}}},
      {"play part way", [](HeadlessServices& s) { s.sound().play("door", 12.5, 0); }, "sound.play",
       {{"track", "door"}, {"start", 12.5}, {"loops", 0}}},
      {"stopAll", [](HeadlessServices& s) { s.sound().stopAll(); }, "sound.stopAll", nullptr},
      {"awake", [](HeadlessServices& s) { s.lifecycle().keepAwake(); }, "screen.awake", nullptr},
      {"flush", [](HeadlessServices& s) { s.store().flush(); }, "store.flush", nullptr},
      {"exit", [](HeadlessServices& s) { s.lifecycle().exit(); }, "app.exit", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::int64_t now = 42;
    // Each case gets services of its own with the clock held at 42, so nothing recorded by an
    // earlier case can be counted and the stamp is known exactly.
    HeadlessServices services({.clock = [&] { return now; }});
    c.call(services);
    auto entries = services.events().take();
    // Exactly one: a call that also logged some inner step would fail here.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].t, 42);
    EXPECT_EQ(entries[0].kind, c.kind);
    EXPECT_EQ(entries[0].arg, c.arg) << entries[0].arg.dump();
  }
}

TEST(HeadlessServiceCalls, AllBackendsShareOneLogInCallOrder) {
  HeadlessServices headless;
  // The calls go through the bundle the game is handed, not the headless accessors, and must land
  // in the same log.
  Services s = headless.services();
  s.sound.play("a", 0, 0);
  // Setting a value is not logged, which is why five calls leave four kinds below.
  s.store.set("selectCnt", 1);
  s.store.flush();
  s.lifecycle.keepAwake();
  s.adverts.loadInterstitial();
  std::vector<std::string> kinds;
  for (const auto& e : s.events.take()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"sound.play", "store.flush", "screen.awake", "ads.interstitial.load"}));
}

TEST(HeadlessServiceCalls, StageSetupIsKeptButNotRecorded) {
  HeadlessServices s;
  // Empty until the first call, so a test can tell "not set up" from any setup the game asked for.
  EXPECT_FALSE(s.lifecycle().lastStageSetup());
  s.lifecycle().stageSetup("TL", "noScale", true);
  EXPECT_TRUE(s.events().take().empty());
  EXPECT_EQ(s.lifecycle().lastStageSetup(), (HeadlessLifecycle::StageSetup{"TL", "noScale", true}));
}

// What is set on the headless object shows through the game's interface and the other way round:
// both reach the same backend. Exit raises a flag and returns, leaving whoever drives the services
// to stop.
TEST(HeadlessServiceCalls, ArchitectureAndExit) {
  HeadlessServices s;
  EXPECT_EQ(s.lifecycle().architecture(), "x86");
  s.lifecycle().setArchitecture("arm");
  EXPECT_EQ(s.services().lifecycle.architecture(), "arm");
  EXPECT_FALSE(s.lifecycle().exitRequested());
  s.services().lifecycle.exit();
  EXPECT_TRUE(s.lifecycle().exitRequested());
}

// ---- Switches: ready, display, close, rated, answer ----

TEST(HeadlessServiceSwitches, ReadyIsWhatTheRunnerSetAndShowingLeavesIt) {
  // Ready is a plain switch here. It is not used up by showing, so a test that wants the advert
  // gone must turn it off itself.
  HeadlessServices s;
  EXPECT_FALSE(s.adverts().interstitialReady());
  s.adverts().setReady(true);
  EXPECT_TRUE(s.adverts().interstitialReady());
  s.adverts().showInterstitial();
  EXPECT_TRUE(s.adverts().interstitialReady());
  s.adverts().setReady(false);
  EXPECT_FALSE(s.adverts().interstitialReady());

  // Each readiness question was logged with its answer, so the four asked above read back in order
  // as false, true, true, false; the show entry between them is filtered out.
  std::vector<json> answers;
  for (const auto& e : s.events().take())
    if (e.kind == "ads.interstitial.ready?") answers.push_back(e.arg);
  EXPECT_EQ(answers, (std::vector<json>{false, true, true, false}));
}

TEST(HeadlessServiceSwitches, InterstitialCoversTheScreenOnlyWithDisplayOn) {
  HeadlessServices s;
  s.adverts().showInterstitial();
  // With display off the call is recorded but puts nothing up, and close() returns false because
  // there was nothing to take down.
  EXPECT_FALSE(s.overlay());
  EXPECT_FALSE(s.close());

  s.setDisplay(true);
  s.adverts().showInterstitial();
  EXPECT_EQ(s.overlay(), "interstitial");
  s.adverts().showInterstitial();  // already up: one overlay, one close
  // Two shows and one successful close: the second show did not stack another overlay, so the next
  // close finds nothing.
  EXPECT_TRUE(s.close());
  EXPECT_FALSE(s.overlay());
  EXPECT_FALSE(s.close());
}

TEST(HeadlessServiceSwitches, InterstitialsFireShownAndHiddenAroundTheirOverlay) {
  HeadlessServices s;
  int shown = 0, hidden = 0;
  // The counters separate the call from its effect: show() may be called without either event
  // firing, and each event must fire once per overlay that really goes up and comes down.
  s.interstitials().shown().subscribe("game", [&] { ++shown; });
  s.interstitials().hidden().subscribe("game", [&] { ++hidden; });

  s.interstitials().show();  // display off: only recorded
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(s.overlay());
  EXPECT_FALSE(s.close());
  EXPECT_EQ(hidden, 0);

  s.setDisplay(true);
  s.interstitials().show();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(s.overlay(), "ads2");
  s.interstitials().show();  // already on screen
  // Still 1, because an overlay already on screen is not shown anew. Firing again would give the
  // game two "shown" for a single "hidden".
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(hidden, 0);

  // The close is what fires hidden; the failed close after it must not fire it again.
  EXPECT_TRUE(s.close());
  EXPECT_EQ(hidden, 1);
  EXPECT_FALSE(s.overlay());
  EXPECT_FALSE(s.close());
  EXPECT_EQ(hidden, 1);

  // All three calls are logged, including the one with display off and the one made while the
  // overlay was up. The shown and hidden events themselves leave no entry.
  std::vector<std::string> kinds;
  for (const auto& e : s.events().take()) kinds.push_back(e.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"ads2.show", "ads2.show", "ads2.show"}));
}

// The switch works in both directions, without a prompt being shown.
TEST(HeadlessServiceSwitches, RatedIsWhatTheRunnerSet) {
  HeadlessServices s;
  EXPECT_FALSE(s.rating().rated());
  s.rating().setRated(true);
  EXPECT_TRUE(s.rating().rated());
  s.rating().setRated(false);
  EXPECT_FALSE(s.rating().rated());
}

TEST(HeadlessServiceSwitches, ThePromptsAnswerDecidesRatedWhenItEnds) {
  struct Case {
    const char* name;
    RateAnswer answer;
    bool ratedAfter;
  };
  // Rated here means "do not ask again", so both Now and Never turn it on and Later leaves it off.
  const Case cases[] = {
      {"now", RateAnswer::Now, true},
      {"later", RateAnswer::Later, false},
      {"never", RateAnswer::Never, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessServices s;
    s.setDisplay(true);
    // The answer is given before the prompt so that close() has one to apply. It takes effect when
    // the prompt ends, not when it is given or when the prompt appears.
    s.rating().answer(c.answer);  // nothing on screen yet: only remembered
    s.rating().show("Rate?", "Please");
    EXPECT_EQ(s.overlay(), "rate");
    EXPECT_FALSE(s.rating().rated()) << "answered before the prompt ended";
    EXPECT_TRUE(s.close());
    EXPECT_FALSE(s.overlay());
    EXPECT_EQ(s.rating().rated(), c.ratedAfter);
    // Showing again and answering later does not undo an earlier rating or "never".
    s.rating().show("Rate?", "Please");
    // With the prompt up, answering also closes it, so no close() is needed. Later then leaves the
    // flag as it was: true stays true after Now and Never, false stays false in the middle case.
    s.rating().answer(RateAnswer::Later);
    EXPECT_FALSE(s.overlay()) << "answering ends the prompt on screen";
    EXPECT_EQ(s.rating().rated(), c.ratedAfter);
  }
}

// A remembered answer needs a prompt that really went up. With display off none does, so there is
// no ending at which Now could be applied.
TEST(HeadlessServiceSwitches, PromptShownWithDisplayOffIsNotAnswered) {
  HeadlessServices s;
  s.rating().answer(RateAnswer::Now);
  s.rating().show("Rate?", "Please");
  EXPECT_FALSE(s.overlay());
  EXPECT_FALSE(s.close());
  EXPECT_FALSE(s.rating().rated());
}

TEST(HeadlessServiceSwitches, CloseTakesTheNewestOverlayFirst) {
  HeadlessServices s;
  int hidden = 0;
  s.interstitials().hidden().subscribe("h", [&] { ++hidden; });
  // Set beforehand so that closing the prompt, the first of the three closes, turns rated on.
  s.rating().answer(RateAnswer::Now);
  s.setDisplay(true);
  // Three overlays of different kinds stack in call order, interstitial, ads2, rate, and come off
  // in reverse.
  s.adverts().showInterstitial();
  s.interstitials().show();
  s.rating().show("t", "m");

  EXPECT_EQ(s.overlay(), "rate");
  EXPECT_TRUE(s.close());
  EXPECT_TRUE(s.rating().rated());
  EXPECT_EQ(s.overlay(), "ads2");
  EXPECT_TRUE(s.close());
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(s.overlay(), "interstitial");
  EXPECT_TRUE(s.close());
  EXPECT_FALSE(s.overlay());
  // Still 1: the hidden event belongs to the ads2 overlay, so closing the plain interstitial must
  // not reach its listeners.
  EXPECT_EQ(hidden, 1);
}

TEST(HeadlessServiceSwitches, LifecycleEventsReachSubscribers) {
  HeadlessServices s;
  std::vector<std::string> seen;
  auto& life = s.services().lifecycle;
  life.activated().subscribe("a", [&] { seen.push_back("activate"); });
  life.deactivated().subscribe("d", [&] { seen.push_back("deactivate"); });
  // Returning false means "not handled", and pressKey passes that on to its caller.
  life.keyDown().subscribe("k", [&](const std::string& key) {
    seen.push_back("key " + key);
    return false;
  });
  s.lifecycle().deactivate();
  s.lifecycle().activate();
  EXPECT_FALSE(s.lifecycle().pressKey("back"));
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "key back"}));
  // These events come from outside to the game, and the log holds what the game asks of its
  // services, so it stays empty.
  EXPECT_TRUE(s.events().take().empty());
}

// ---- Listener lists ----

TEST(ServiceListeners, SameKeyTwiceKeepsTheFirstCallback) {
  // The key identifies a subscription. A second one under the same key is dropped and reported by
  // false, so code that subscribes again on re-entry does not get called twice.
  Listeners<void()> list;
  std::string calls;
  EXPECT_TRUE(list.subscribe("k", [&] { calls += "first "; }));
  EXPECT_FALSE(list.subscribe("k", [&] { calls += "second "; }));
  EXPECT_EQ(list.size(), 1u);
  list.emit();
  EXPECT_EQ(calls, "first ");
  EXPECT_TRUE(list.unsubscribe("k"));
  // The second removal finds nothing and says so without failing.
  EXPECT_FALSE(list.unsubscribe("k"));
  list.emit();
  EXPECT_EQ(calls, "first ");
}

TEST(ServiceListeners, ChangesDuringAnEmitAreSafe) {
  Listeners<void()> list;
  std::vector<std::string> calls;
  // First emit: "a" drops itself and "c" and adds "d", then "b" swaps "e" for a new one. "c" is
  // gone, and "d" and the new "e" are too young, which leaves a, b. The second emit finds b, d,
  // e2, in order of subscription.
  list.subscribe("a", [&] {
    calls.push_back("a");
    list.unsubscribe("a");  // itself
    list.unsubscribe("c");  // one not yet called
    list.subscribe("d", [&] { calls.push_back("d"); });  // waits for the next emit
  });
  // Makes the swap happen once. Without it, "b" would replace "e" again in the second emit, and
  // the fresh subscription would be skipped again.
  bool replaced = false;
  list.subscribe("b", [&] {
    calls.push_back("b");
    if (replaced) return;
    replaced = true;
    // Taken off and put back under the same key: a new subscription, not called in this emit.
    list.unsubscribe("e");
    list.subscribe("e", [&] { calls.push_back("e2"); });
  });
  list.subscribe("c", [&] { calls.push_back("c"); });
  list.subscribe("e", [&] { calls.push_back("e1"); });

  list.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  calls.clear();
  list.emit();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "d", "e2"}));
}

TEST(ServiceListeners, KeyDownIsHandledWhenAnyCallbackSaysSo) {
  Listeners<bool(const std::string&)> list;
  int calls = 0;
  // The comma operator counts the call and then returns the right-hand value, here "not handled".
  list.subscribe("no", [&](const std::string&) { return ++calls, false; });
  EXPECT_FALSE(list.emit("back"));
  list.subscribe("yes", [&](const std::string& key) { return ++calls, key == "back"; });
  list.subscribe("after", [&](const std::string&) { return ++calls, false; });
  // Reset because the emit above already counted one call.
  calls = 0;
  // The handler sits between two that decline, so the result must be an "or" over all of them and
  // not the last one's return value.
  EXPECT_TRUE(list.emit("back"));
  EXPECT_EQ(calls, 3) << "every callback hears the key, even after one handled it";
  EXPECT_FALSE(list.emit("menu"));
}

// ---- Links ----

TEST(ServiceLinks, OnlyWebAddressesCount) {
  // Address and expected verdict. The verdict needs an http or https scheme in any letter case, a
  // host right after the slashes, and no space or line break.
  struct Case {
    const char* url;
    bool web;
  };
  const Case cases[] = {
      {"http://example.com", true},
      {"https://example.com/games?id=1#top", true},
      {"HTTPS://Example.COM", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"ftp://example.com/file", false},
      {"", false},
      {"http://", false},
      {"https:///path", false},
      {"mailto:someone@example.com", false},
      {"//example.com", false},
      {"example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\nSet-Cookie", false},
      {"javascript://example.com/%0Aalert(1)", false},
  };
  // The address is quoted in the failure text so that the empty one can be seen.
  for (const auto& c : cases) EXPECT_EQ(isWebAddress(c.url), c.web) << '"' << c.url << '"';
}

TEST(ServiceLinks, RefusedAddressIsMarkedAndReported) {
  std::vector<std::string> messages;
  // The callback receives the reports meant for a person; the log receives the entry. A refused
  // address must produce one of each.
  HeadlessServices s({.messages = [&](const std::string& m) { messages.push_back(m); }});
  for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "ftp://example.com", ""}) {
    SCOPED_TRACE(url);
    messages.clear();
    s.links().open(url, "_blank");
    auto entries = s.events().take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, "link.open");
    // The entry keeps the address as given and adds "refused". An accepted address has no such key
    // at all, as the check after the loop shows by comparing the whole object.
    EXPECT_EQ(entries[0].arg, (json{{"url", url}, {"window", "_blank"}, {"refused", true}}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("refused"), std::string::npos) << messages[0];
  }
  s.links().open("https://example.com", "_self");
  EXPECT_EQ(s.events().take().at(0).arg, (json{{"url", "https://example.com"}, {"window", "_self"}}));
  // The one message is left from the loop's last pass, which cleared the list first; the accepted
  // address added none.
  EXPECT_TRUE(messages.size() == 1u);
}

// ---- The file store ----

std::string readFile(const fs::path& p) {
  // Binary mode keeps the bytes exact for the comparisons with damaged files. A file that cannot
  // be opened reads as an empty string, so a check for real content then fails on the comparison.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The stream closes on return, so the bytes are in the file before a store opens it. Truncating
// removes the previous case's content.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

using FileStoreTest = StoreFolder;

TEST_F(FileStoreTest, MissingFileIsAnEmptyStore) {
  // The sink gathers the store's reports in the fixture's messages. A first run without a file is
  // ordinary, so it must report nothing.
  FileStore store(path.string(), knownStoreKeys(), sink());
  EXPECT_EQ(store.contents(), json::object());
  EXPECT_FALSE(store.has("selectCnt"));
  EXPECT_FALSE(store.get("selectCnt"));
  EXPECT_TRUE(messages.empty()) << allMessages();
  EXPECT_TRUE(filesInDir().empty()) << "opening must not create the file";
}

TEST_F(FileStoreTest, ValuesSurviveAReopen) {
  {
    // The inner scope destroys the first store before the second opens, so the values can reach it
    // through the file alone. They cover a whole number, a fraction and a negative.
    FileStore store(path.string(), knownStoreKeys(), sink());
    store.set("selectCnt", 3);
    store.set("gameScore1", 1250);
    store.set("timeCount1", 61.5);
    store.set("gameScore2", -4);
    store.flush();
  }
  FileStore again(path.string(), knownStoreKeys(), sink());
  EXPECT_EQ(again.get("selectCnt"), 3);
  EXPECT_EQ(again.get("gameScore1"), 1250);
  EXPECT_EQ(again.get("timeCount1"), 61.5);
  EXPECT_EQ(again.get("gameScore2"), -4);
  EXPECT_EQ(again.contents(), json::parse(R"({"selectCnt":3,"gameScore1":1250,"timeCount1":61.5,"gameScore2":-4})"));
  EXPECT_TRUE(messages.empty()) << allMessages();
}

TEST_F(FileStoreTest, ContentsShowWhatIsPersistedNotUnflushedSets) {
  writeFile(path, R"({"selectCnt": 2})");
  EventLog log;
  // Passing a log is optional; the other file tests leave it out.
  FileStore store(path.string(), knownStoreKeys(), sink(), &log);
  // There are two sets of values: get() and has() read the live one, contents() the persisted one.
  // After the sets below, get gives 5 while contents still says 2, until flush() makes them agree.
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 2}}));

  store.set("selectCnt", 5);
  store.set("gameScore1", 10);
  EXPECT_EQ(store.get("selectCnt"), 5);
  EXPECT_TRUE(store.has("gameScore1"));
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 2}}));

  store.flush();
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 5}, {"gameScore1", 10}}));
  auto entries = log.take();
  // Opening and both sets leave no entry; the flush alone is logged.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, "store.flush");
}

TEST_F(FileStoreTest, FlushReplacesTheFileWholeAndLeavesNoTempFile) {
  // gameScore1 is not touched in this test, yet must be in the file afterwards: a flush writes the
  // values loaded at opening together with the new ones.
  writeFile(path, R"({"selectCnt": 1, "gameScore1": 99})");
  writeFile(dir / "Dediz.json.tmp", "{\"selectCnt\": 7");  // left by a write that was cut off
  FileStore store(path.string(), knownStoreKeys(), sink());
  EXPECT_EQ(store.get("selectCnt"), 1) << "the stale temp file must not be read";
  store.set("selectCnt", 2);
  store.set("timeCount3", 0.25);
  store.flush();

  // Comparing the whole folder listing shows that the stale temp file is gone as well as the
  // flush's own.
  EXPECT_EQ(filesInDir(), (std::vector<std::string>{"Dediz.json"}));
  EXPECT_EQ(json::parse(readFile(path)), json::parse(R"({"selectCnt":2,"gameScore1":99,"timeCount3":0.25})"));
  EXPECT_TRUE(store.lastFlushOk());
  EXPECT_TRUE(messages.empty()) << allMessages();
}

// Any content that is not a JSON object counts as damage, an empty file included, although a
// missing file does not. The store then starts empty, and each case goes on to save over the
// vacated name.
TEST_F(FileStoreTest, DamagedFileIsMovedAsideWithItsBytesKept) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;  // part of the message
  };
  const Case cases[] = {
      {"bad JSON", "{\"selectCnt\": 3,, }", "not valid JSON"},
      {"an array", "[1, 2, 3]", "array, not an object"},
      {"truncated", "{\"selectCnt\": 3, \"gameSc", "not valid JSON"},
      {"a bare number", "42", "number, not an object"},
      {"empty", "", "empty"},
      {"binary junk", std::string("\0\xff\x13{", 4), "not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    writeFile(path, c.bytes);
    {
      FileStore store(path.string(), knownStoreKeys(), sink());
      EXPECT_EQ(store.contents(), json::object());
      EXPECT_FALSE(store.has("selectCnt"));
      ASSERT_EQ(messages.size(), 1u) << allMessages();
      EXPECT_NE(messages[0].find(path.string()), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find(c.reason), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("Dediz.json.damaged-1"), std::string::npos) << messages[0];
      // Moved, not copied: the name stays vacant until the flush below writes it anew.
      EXPECT_FALSE(fs::exists(path));
      EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), c.bytes);

      store.set("selectCnt", 4);
      store.flush();
      EXPECT_EQ(json::parse(readFile(path)), (json{{"selectCnt", 4}}));
      EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), c.bytes) << "the flush must not touch the aside copy";
    }
    // Frees the number, so that the next case is set aside as damaged-1 again, the name its checks
    // expect.
    fs::remove(dir / "Dediz.json.damaged-1");
  }
}

TEST_F(FileStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstAsideCopy) {
  writeFile(path, "first damage {");
  // A temporary store that ends with the statement; opening alone is enough to set the file aside.
  FileStore(path.string(), knownStoreKeys(), sink());
  // With 1 and 2 both taken, by different owners, the second damage must go to the first free
  // number, 3. The reported name has to be the one really used.
  writeFile(dir / "Dediz.json.damaged-2", "someone else's file");
  writeFile(path, "[\"second damage\"]");
  FileStore(path.string(), knownStoreKeys(), sink());

  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), "first damage {");
  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-2"), "someone else's file");
  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-3"), "[\"second damage\"]");
  ASSERT_EQ(messages.size(), 2u) << allMessages();
  EXPECT_NE(messages[1].find("Dediz.json.damaged-3"), std::string::npos) << messages[1];
}

TEST_F(FileStoreTest, ValuesThatAreNotFiniteNumbersAreSkippedAndReported) {
  // The text is valid as an object, with eight values of which two are usable. 1e999 is written as
  // a number but exceeds a double, so it must be dropped alone and not make the whole file count
  // as damaged.
  const std::string original = R"({"selectCnt": 4, "gameScore1": "high", "gameScore2": null,
    "gameScore3": true, "timeCount1": 1e999, "timeCount2": [1], "timeCount3": 2.5, "gameScore4": {"a": 1}})";
  writeFile(path, original);
  FileStore store(path.string(), knownStoreKeys(), sink());

  EXPECT_EQ(store.contents(), (json{{"selectCnt", 4}, {"timeCount3", 2.5}}));
  for (const char* bad : {"gameScore1", "gameScore2", "gameScore3", "timeCount1", "timeCount2", "gameScore4"}) {
    EXPECT_FALSE(store.has(bad)) << bad;
    bool named = false;
    // The quotes make the match exact, so a longer key that begins the same way does not count.
    // The key may be named in any of the messages.
    for (const auto& m : messages) named = named || m.find(std::string("'") + bad + "'") != std::string::npos;
    EXPECT_TRUE(named) << bad << " not named in:\n" << allMessages();
  }
  // The skipped values are not lost: the file as it was is kept aside, and stays in place
  // until the next flush.
  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), original);
  EXPECT_EQ(readFile(path), original);
  EXPECT_NE(allMessages().find("Dediz.json.damaged-1"), std::string::npos) << allMessages();

  // Nothing was set, yet the flush still rewrites the file, now with the two good values; the
  // aside copy is then the one place that holds the other six.
  store.flush();
  EXPECT_EQ(json::parse(readFile(path)), (json{{"selectCnt", 4}, {"timeCount3", 2.5}}));
  EXPECT_EQ(readFile(dir / "Dediz.json.damaged-1"), original);
}

TEST_F(FileStoreTest, SettingANonFiniteValueIsIgnored) {
  FileStore store(path.string(), knownStoreKeys(), sink());
  store.set("gameScore1", 7);
  // The earlier 7 stays, so a bad value does not erase a good one. On the next line the key has no
  // earlier value and must not come into being.
  store.set("gameScore1", std::numeric_limits<double>::infinity());
  store.set("gameScore2", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(store.get("gameScore1"), 7);
  EXPECT_FALSE(store.has("gameScore2"));
  // One report for each ignored set.
  EXPECT_EQ(messages.size(), 2u) << allMessages();
  store.flush();
  EXPECT_EQ(json::parse(readFile(path)), (json{{"gameScore1", 7}}));
}

// A save that fails leaves the old file: tests/runtime/storeFileTest.cpp (a temporary name per
// save means no fixed name can be blocked, so that test takes the folder away instead).

TEST_F(FileStoreTest, UnreadableFileThatCannotBeSetAsideIsNeverReplaced) {
  fs::create_directory(path);  // reading it fails, and it cannot be hard-linked aside
  writeFile(path / "inside", "keep me");
  FileStore store(path.string(), knownStoreKeys(), sink());
  // The store still opens, empty and usable in memory, though its path cannot be read.
  EXPECT_EQ(store.contents(), json::object());
  ASSERT_EQ(messages.size(), 1u) << allMessages();
  EXPECT_NE(messages[0].find("could not be read"), std::string::npos) << messages[0];

  store.set("selectCnt", 1);
  // What could not be read has no copy elsewhere, so the flush refuses to replace it and says so
  // through lastFlushOk() and a second message. Writing here would destroy the one original.
  store.flush();
  EXPECT_FALSE(store.lastFlushOk());
  EXPECT_EQ(readFile(path / "inside"), "keep me");
  EXPECT_EQ(messages.size(), 2u) << allMessages();
}

TEST(MemoryStore, FlushMakesLiveValuesPersisted) {
  EventLog log;
  MemoryStore store(&log);
  store.set("selectCnt", 1);
  // The memory store keeps the same split between live and persisted values as the file store, so
  // code run against it still has to flush.
  EXPECT_EQ(store.contents(), json::object());
  store.flush();
  EXPECT_EQ(store.contents(), (json{{"selectCnt", 1}}));
  // One entry, for the flush; the set is not logged here either.
  EXPECT_EQ(log.take().size(), 1u);
}

TEST_F(FileStoreTest, HeadlessServicesUseTheFileStoreWhenGivenAPath) {
  writeFile(path, R"({"gameScore7": 70})");
  // Giving a path is what selects the file store; the value read back next can have come from
  // nowhere but that file.
  HeadlessServices s({.storePath = path.string(), .messages = sink()});
  EXPECT_EQ(s.services().store.get("gameScore7"), 70);
  s.services().store.set("gameScore7", 71);
  s.services().store.flush();
  EXPECT_EQ(json::parse(readFile(path)), (json{{"gameScore7", 71}}));
  // The file store made this way is joined to the shared log, and its flush is the first entry
  // because get and set leave none.
  EXPECT_EQ(s.events().take().at(0).kind, "store.flush");
}

}  // namespace
}  // namespace sb
