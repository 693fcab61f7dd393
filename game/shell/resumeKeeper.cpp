#include "game/shell/resumeKeeper.h"

#include "game/host/resumableLevel.h"
#include "game/services/gameServices.h"
#include "game/shell/mainclass.h"
#include "runtime/display/stage.h"

namespace sb {

namespace {

// A fault found in outside input, fit for one line of bounded length: control characters are
// escaped, and a long one is cut (between characters, not inside one).
std::string oneLine(const std::string& text) {
  constexpr size_t limit = 240;
  std::string out;
  for (unsigned char c : text) {
    bool continues = (c & 0xc0) == 0x80;  // the rest of a character of several bytes
    if (out.size() >= limit && !continues) {
      out += "...";
      break;
    }
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7f) out += '?';
    else out += static_cast<char>(c);
  }
  return out;
}

// The state as compared between writes: all of it but the clock, which moves every second.
std::string withoutClock(nlohmann::ordered_json state) {
  if (state.is_object()) state.erase("clockSeconds");
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::int64_t clockOf(const nlohmann::ordered_json& state) {
  auto it = state.find("clockSeconds");
  return it != state.end() && it->is_number_integer() ? it->get<std::int64_t>() : -1;
}

}  // namespace

Document& ResumeKeeper::document() const { return shell_.services().resume; }

void ResumeKeeper::report(const std::string& message) const { shell_.stage().report(message); }

// ---------------------------------------------------------------- reading

void ResumeKeeper::load() {
  if (loaded_) return;
  loaded_ = true;
  Document::Reading reading = document().read();
  if (!reading.fault.empty()) {
    refuse(reading.fault);
    return;
  }
  if (!reading.text) return;  // no level in progress
  const std::string& text = *reading.text;
  if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
    refuse("is empty");
    return;
  }
  nlohmann::json record;
  try {
    record = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::string size = std::to_string(text.size());
    refuse(e.byte > text.size() ? "is not valid JSON (it ends too soon, after " + size + " bytes)"
                                : "is not valid JSON (the fault is at byte " + std::to_string(e.byte) + " of " + size + ")");
    return;
  }
  if (!record.is_object()) {
    refuse("is not a JSON object");
    return;
  }
  auto version = record.find("version");
  if (version == record.end() || !version->is_number_integer()) {
    refuse("has no format version");
    return;
  }
  if (*version != formatVersion) {
    refuse("is of format version " + version->dump() + "; this game reads version " + std::to_string(formatVersion));
    return;
  }
  auto level = record.find("level");
  if (level == record.end() || !level->is_number_integer() || *level < 1 || *level > Mainclass::slots) {
    refuse("names no level (\"level\" must be a whole number from 1 to " + std::to_string(Mainclass::slots) + ")");
    return;
  }
  const int n = level->get<int>();
  const std::string className = "level" + std::to_string(n);
  Stage& stage = shell_.stage();
  if (!stage.registry().has(className) || !stage.art().find(stage.registry().symbolOf(className))) {
    refuse("names level " + std::to_string(n) + ", which the game does not have");
    return;
  }
  auto state = record.find("state");
  if (state == record.end() || !state->is_object()) {
    refuse("holds no level state");
    return;
  }
  // The level made (never shown) to check the state against its flags, scenes and art.
  ClipPtr made = stage.registry().make(className);
  auto* resumable = dynamic_cast<ResumableLevel*>(made.get());
  if (!resumable) {
    refuse("names level " + std::to_string(n) + ", which keeps no state");
    return;
  }
  std::string fault = resumable->faultOfSaved(*state, stage.art());
  if (!fault.empty()) {
    refuse("level " + std::to_string(n) + ": " + fault);
    return;
  }
  waiting_ = Waiting{n, *state};
}

void ResumeKeeper::refuse(const std::string& fault) {
  std::string why;
  std::string line = "resume record " + document().name() + " " + oneLine(fault);
  if (auto aside = document().setAside(why)) {
    report(line + "; moved it to '" + oneLine(*aside) + "' and started without it");
  } else {
    disabled_ = true;
    report(line + "; it could not be moved aside (" + oneLine(why) +
           "), so it is left as it is and no level in progress is kept this time");
  }
  waiting_.reset();
}

// ---------------------------------------------------------------- entering and leaving

bool ResumeKeeper::entering(int n) {
  hosted_ = resuming_ = false;
  lastState_.clear();
  lastClock_ = -1;
  resumeNext_ = waiting_ && waiting_->level == n;
  if (waiting_ && !resumeNext_) {
    document().remove();  // another level: the one in progress is given up
    waiting_.reset();
  }
  return resumeNext_;
}

void ResumeKeeper::levelMade() {
  hosted_ = true;
  if (!resumeNext_ || !waiting_) return;
  resumeNext_ = false;
  resuming_ = true;
  resumeWhenStarted(0);
}

// The state goes on once the level's own start has run (some levels start a moment after
// their first scene), so that the start does not undo what the state shows.
void ResumeKeeper::resumeWhenStarted(int tries) {
  auto* level = dynamic_cast<ResumableLevel*>(shell_.bgClip.get());
  if (!level || !hosted_ || !waiting_) {
    resuming_ = false;
    return;
  }
  if (!level->startedUp() && tries < startTries) {
    shell_.setTimeout(tries == 0 ? 0 : startWaitMs, [this, tries] { resumeWhenStarted(tries + 1); });
    return;
  }
  Waiting saved = std::move(*waiting_);
  waiting_.reset();
  resuming_ = false;
  try {
    level->resumeFrom(saved.state);
  } catch (const std::runtime_error& e) {
    // The level as it was made goes on; the record is set aside.
    refuse("level " + std::to_string(saved.level) + ": " + e.what());
    return;
  }
  nlohmann::ordered_json now = level->savedState();
  lastState_ = withoutClock(now);
  lastClock_ = clockOf(now);
}

void ResumeKeeper::levelOver() {
  hosted_ = resuming_ = resumeNext_ = false;
  lastState_.clear();
  lastClock_ = -1;
  waiting_.reset();
  if (!disabled_) document().remove();
}

// ---------------------------------------------------------------- writing

ResumableLevel* ResumeKeeper::running() const {
  if (disabled_ || !hosted_ || resuming_) return nullptr;
  Clip* level = shell_.bgClip.get();
  if (!level || !level->onStage()) return nullptr;
  auto* resumable = dynamic_cast<ResumableLevel*>(level);
  if (!resumable || !resumable->startedUp() || resumable->ending()) return nullptr;
  return resumable;
}

void ResumeKeeper::touched() {
  if (checkDue_ || !running()) return;
  checkDue_ = true;
  shell_.setTimeout(checkDelayMs, [this] { check(0); });
}

void ResumeKeeper::check(int waits) {
  checkDue_ = false;
  ResumableLevel* level = running();
  if (!level) return;
  if (level->stepRunning()) {
    // A level whose steps never end keeps its last record; its author should hear of it.
    if (waits * stepRetryMs == stepReportMs)
      shell_.stage().reportOnce("resume:steps", "level " + std::to_string(shell_.lev) + ": its timed steps have run for " +
                                                    std::to_string(stepReportMs / 1000) +
                                                    " s without an end; its state is written once they end");
    checkDue_ = true;
    shell_.setTimeout(stepRetryMs, [this, waits] { check(waits + 1); });
    return;
  }
  write(*level, false);
}

void ResumeKeeper::writeNow() {
  ResumableLevel* level = running();
  if (!level) return;
  if (level->stepRunning()) level->finishSteps();
  if (!running()) return;  // the steps led the level to its end
  write(*level, true);
}

void ResumeKeeper::write(ResumableLevel& level, bool clockToo) {
  nlohmann::ordered_json state = level.savedState();
  std::string compared = withoutClock(state);
  std::int64_t clock = clockOf(state);
  if (compared == lastState_ && (!clockToo || clock == lastClock_)) return;
  nlohmann::ordered_json record = {{"version", formatVersion}, {"level", shell_.lev}, {"state", std::move(state)}};
  if (!document().write(record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))) return;
  lastState_ = std::move(compared);
  lastClock_ = clock;
}

}  // namespace sb
