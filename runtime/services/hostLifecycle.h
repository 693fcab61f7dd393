#pragma once
// What every host's lifecycle shares: the game's stage request kept as it was made (each host
// sizes the stage in its window itself), the exit request the host's loop ends on, and the
// calls through which the host reports focus and keys.
#include <optional>
#include <string>

#include "runtime/services/services.h"

namespace sb {

class HostLifecycle : public Lifecycle {
 public:
  void exit() override { exitRequested_ = true; }
  void stageSetup(const std::string& align, const std::string& scale, bool fullScreen) override {
    stage_ = StageSetup{align, scale, fullScreen};
  }

  struct StageSetup {
    std::string align, scale;
    bool fullScreen = false;
    bool operator==(const StageSetup&) const = default;
  };
  const std::optional<StageSetup>& lastStageSetup() const { return stage_; }
  bool exitRequested() const { return exitRequested_; }

  // What the system tells the app.
  void activate() { activated_.emit(); }
  void deactivate() { deactivated_.emit(); }
  // True when a callback handled the key.
  bool pressKey(const std::string& key) { return keyDown_.emit(key); }
  // The host is about to end the app.
  void close() { closing_.emit(); }

 private:
  bool exitRequested_ = false;
  std::optional<StageSetup> stage_;
};

}  // namespace sb
