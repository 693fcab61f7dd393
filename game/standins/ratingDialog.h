#pragma once
// Our own stand-in for the rating prompt: a dialog drawn by the StandInOverlay.
#include <memory>
#include <array>
#include <string>

#include "game/standins/standInOverlay.h"
#include "game/services/adverts.h"
#include "runtime/services/store.h"

namespace sb {

// The rating prompt as a dialog of our own with the game's texts and three buttons: accept
// (marks the game rated; there is no store page to open), later (asks again next time) and
// never (stops the asking). Its state lives in a store of its own, kept apart from the game's
// progress: "rated" and "never" (1 once chosen) and "launches" (a count).
class RatingDialog : public RatingPrompt {
 public:
  RatingDialog(StandInOverlay& overlay, std::unique_ptr<Store> state);

  void create(const std::string& appId, const std::string& title, const std::string& message,
              const std::string& acceptLabel, const std::string& laterLabel, const std::string& neverLabel,
              const std::array<int, 3>& numbers) override;
  bool rated() override;
  // Shows the dialog with this title and message, unless a card is already up.
  void show(const std::string& title, const std::string& message) override;
  void launched() override;

  Store& state() { return *state_; }

 private:
  void answer(RatingChoice choice);
  StandInOverlay& overlay_;
  std::unique_ptr<Store> state_;
  RatingTexts labels_{"", "", "Rate", "Later", "No, thanks"};
};

}  // namespace sb
