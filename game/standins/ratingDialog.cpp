/*
 * Keeps the rating prompt's answers and launch count in a store and leaves the dialog itself to
 * the overlay, which hands the player's choice back to answer().
 */
#include "game/standins/ratingDialog.h"

namespace sb {

namespace ratingKey {
constexpr const char* rated = "rated";
constexpr const char* never = "never";
constexpr const char* launches = "launches";
}  // namespace ratingKey

RatingDialog::RatingDialog(StandInOverlay& overlay, std::unique_ptr<Store> state)
    : overlay_(overlay), state_(std::move(state)) {}

void RatingDialog::create(const std::string&, const std::string& title, const std::string& message,
                          const std::string& acceptLabel, const std::string& laterLabel,
                          const std::string& neverLabel, const std::array<int, 3>&) {
  labels_ = {title, message, acceptLabel, laterLabel, neverLabel};
}

bool RatingDialog::rated() {
  // Either answer ends the asking, so "never" counts as rated too; a key not yet stored reads as
  // 0.
  return state_->get(ratingKey::rated).value_or(0) != 0 || state_->get(ratingKey::never).value_or(0) != 0;
}

void RatingDialog::show(const std::string& title, const std::string& message) {
  // Works on a copy: the title and message of this call replace those from create(), while the
  // stored button labels stay for the next call.
  RatingTexts texts = labels_;
  texts.title = title;
  texts.message = message;
  overlay_.showRating(std::move(texts), [this](RatingChoice c) { answer(c); });
}

void RatingDialog::launched() {
  state_->set(ratingKey::launches, state_->get(ratingKey::launches).value_or(0) + 1);
  state_->flush();
}

void RatingDialog::answer(RatingChoice choice) {
  // "Later" keeps the prompt as it was: it will be offered again.
  if (choice == RatingChoice::Later) return;
  // Accept writes 1 under "rated", Never writes 1 under "never".
  state_->set(choice == RatingChoice::Accept ? ratingKey::rated : ratingKey::never, 1);
  state_->flush();
}

}  // namespace sb
