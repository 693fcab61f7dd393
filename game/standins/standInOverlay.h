#pragma once
// What a backend shows above the game on behalf of the outside services: our own house
// adverts (a banner at the bottom centre, full-screen adverts for our other games) and the
// rating dialog. It is drawn through the painter over the finished stage image and takes the
// pointer where it is shown, so the game beneath never sees those events; the game's own
// display tree is never touched.
//
// One card (a full-screen advert or the rating dialog) is up at a time and covers the whole
// stage: while it is up it takes every pointer event. The banner sits beneath any card and
// takes only what lands on it.
//
// Buttons react on tap: the pointer goes down and comes up on the same button.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art/artLibrary.h"
#include "runtime/art/geometry.h"
#include "runtime/render/screenOverlay.h"

namespace sb {

// A game the house adverts promote: its store page and the art symbol that pictures it.
struct PromotedGame {
  std::string url;
  std::string picture;  // empty, or a symbol the art lacks: a plain snowflake is drawn instead
};

enum class RatingChoice { Accept, Later, Never };

struct RatingTexts {
  std::string title, message;
  std::string accept, later, never;  // the three buttons' labels
};

class StandInOverlay : public ScreenOverlay {
 public:
  enum class Card { None, Advert, BreakAdvert, Rating };

  struct Options {
    std::vector<PromotedGame> games;
    const ArtLibrary* art = nullptr;                  // where the games' pictures come from
    std::function<void(const std::string&)> openLink;  // a promoted game was tapped
  };

  // How many games one full-screen advert shows, in two rows.
  static constexpr int gamesPerAdvert = 8;
  static constexpr Rect bannerBox{184, 604, 728, 50};

  explicit StandInOverlay(Options options);

  // ---- what is shown
  void showBanner();
  bool bannerShown() const { return banner_; }
  // A full-screen advert (kind Advert or BreakAdvert, which differ in their heading) showing
  // the next games of the list in turn. `closed` runs once the player has closed it. False,
  // and nothing shown, while another card is up.
  bool showAdvert(Card kind, std::function<void()> closed = {});
  // False, and nothing shown, while another card is up.
  bool showRating(RatingTexts texts, std::function<void(RatingChoice)> answered);
  Card card() const { return card_; }
  // Closes the card as the player would: an advert with its close button, the rating dialog
  // with "later". False when no card is up.
  bool dismiss();
  // The back key closes a card the same way; true when there was one.
  bool backKey() override { return dismiss(); }

  // ---- input, in stage coordinates
  // Whether the overlay takes a pointer event at p: always while a card is up, else on the
  // banner.
  bool takesPointer(Point p) const override;
  bool modal() const override { return card_ != Card::None; }
  void pointerDown(Point p) override;
  void pointerMove(Point p) override;
  void pointerUp(Point p) override;
  bool handCursorAt(Point p) const override;

  // ---- drawing
  bool empty() const override { return !banner_ && card_ == Card::None; }
  // A card that hides the whole game (the adverts; the rating dialog lets the game show
  // through, dimmed).
  bool opaque() const override { return card_ == Card::Advert || card_ == Card::BreakAdvert; }
  // Changes whenever the picture does.
  std::uint64_t version() const override { return version_; }
  // Draws everything shown; the painter's transform maps stage coordinates to its pixels.
  void paint(Painter& p) const override;
  // The part of the stage that paint() may draw on (empty when nothing is shown).
  Rect paintArea() const override;

  // ---- layout
  struct Button {
    std::string name;  // "banner", "close", "game3" (entry 3 of the games, from 1), "accept", "later", "never"
    Rect box;
  };
  // The buttons that take taps now, topmost first.
  std::vector<Button> buttons() const;
  std::optional<Rect> buttonBox(const std::string& name) const;
  // The games (indexes into the list) on the advert now; empty when none is up.
  const std::vector<int>& advertGames() const { return advertGames_; }
  const RatingTexts& ratingTexts() const { return rating_; }

 private:
  std::optional<Button> buttonAt(Point p) const;
  void press(const std::string& name);
  void closeCard();
  void changed() { ++version_; }
  void paintBanner(Painter& p) const;
  void paintAdvert(Painter& p) const;
  void paintRating(Painter& p) const;
  void paintGame(Painter& p, int game, Point centre, double scale) const;

  Options options_;
  bool banner_ = false;
  Card card_ = Card::None;
  std::vector<int> advertGames_;
  int nextGame_ = 0;  // the first game the next advert shows
  RatingTexts rating_;
  std::function<void()> closed_;
  std::function<void(RatingChoice)> answered_;
  std::optional<std::string> pressed_;  // the button the pointer went down on
  std::uint64_t version_ = 1;
};

}  // namespace sb
