#pragma once
// Backends that show nothing and reach nothing: each records the calls made to it in a shared
// EventLog, so a test or the scripted runner can see what was asked of the sound, the links and
// the lifecycle, and when.
#include <string>

#include "runtime/services/hostLifecycle.h"
#include "runtime/services/services.h"

namespace sb {

class HeadlessSound : public Sound {
 public:
  explicit HeadlessSound(EventLog& events) : events_(events) {}
  void play(const std::string& track, double startMs, int loops) override;  // sound.play {track,start,loops}
  void effect(const std::string& name) override;                            // sound.effect {service:"sound",effect}
  void stopAll() override;                                                  // sound.stopAll

 private:
  EventLog& events_;
};

// An opened address is recorded as link.open {url, window}. A refused one is recorded too,
// as link.open {url, window, refused: true}, so a trace shows the attempt, and it is
// reported to the message sink; nothing is opened.
class HeadlessLinks : public Links {
 public:
  explicit HeadlessLinks(EventLog& events, MessageSink messages = {})
      : events_(events), messages_(std::move(messages)) {}
  void open(const std::string& url, const std::string& window) override;

 private:
  EventLog& events_;
  MessageSink messages_;
};

// The stage request is not recorded in the log; the last one is kept for inspection.
class HeadlessLifecycle : public HostLifecycle {
 public:
  explicit HeadlessLifecycle(EventLog& events) : events_(events) {}

  void keepAwake() override;  // screen.awake
  void exit() override;       // app.exit; sets exitRequested()
  std::string architecture() override { return architecture_; }
  void setArchitecture(std::string name) { architecture_ = std::move(name); }

 private:
  EventLog& events_;
  std::string architecture_ = "x86";
};

}  // namespace sb
