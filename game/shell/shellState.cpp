// The shell's fields as the headless runner reports them, each under its own name.
#include "runtime/display/stage.h"
#include "game/shell/mainclass.h"

namespace sb {

// Builds the report field by field; ordered_json keeps keys in the order they are first set, so
// moving a line here changes the output.
nlohmann::ordered_json Mainclass::stateJson() const {
  nlohmann::ordered_json s;
  s["lev"] = lev;
  // Without a clip there is no name to read, so the value is JSON null.
  s["bgClip"] = bgClip ? nlohmann::ordered_json(bgClip->name()) : nlohmann::ordered_json(nullptr);
  s["selectCnt"] = selectCnt;
  s["selvar"] = selvar;
  s["hfj1"] = hfj1;
  s["hfj2"] = hfj2;
  s["hfj3"] = hfj3;
  s["pauseSoundVar"] = pauseSoundVar;
  s["soundVar"] = soundVar;
  for (int n = 1; n <= slots; ++n) s["timeCount" + std::to_string(n)] = timeCount[n];
  for (int n = 1; n <= slots; ++n) s["tId" + std::to_string(n)] = tId[n];
  for (int n = 1; n <= slots; ++n) s["gameScore" + std::to_string(n)] = gameScore[n];
  s["overallScore"] = overallScore;
  s["overallTime"] = overallTime;
  s["adCallVar"] = adCallVar;
  s["adId"] = adId;
  s["adCnt"] = adCnt;
  s["adDisplay"] = adDisplay;
  s["adTimer"] = adTimer;
  nlohmann::ordered_json clocks = nlohmann::ordered_json::array();
  // Collects slot numbers, not flags: with only clocks 2 and 3 running this gives [2, 3], and with
  // none an empty array.
  for (int n = 1; n <= slots; ++n)
    if (clockRuns(n)) clocks.push_back(n);
  s["clocks"] = clocks;
  // An id of 0 gives false without asking the stage.
  s["idleTick"] = adId != 0 && stage().timerActive(adId);
  return s;
}

}  // namespace sb
