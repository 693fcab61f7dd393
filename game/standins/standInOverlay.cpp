/*
 * Draws and runs a banner and one card at a time (an advert or the rating dialog) above the game,
 * in stage coordinates of 1096 by 658. The show calls set the state and report a change; paint
 * draws from that state, and pointer events are matched against the boxes that buttons() derives
 * from it. Painting and hit testing share the layout helpers, so a picture and its box move
 * together. A button acts on release, and a card's callback runs only once the card is down, which
 * lets it put up the next one.
 */
#include "game/standins/standInOverlay.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/artPicture.h"
#include "runtime/render/painter.h"

namespace sb {

namespace {

// The game's palette.
Color rgb(unsigned hex, double a = 1) {
  // Each colour byte becomes a fraction of 1: 0xf9 is 249 / 255, about 0.98.
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, a};
}
const Color night = rgb(0x0b1d3a), navy = rgb(0x1c2f5a), outline = rgb(0x1a1a2e), cream = rgb(0xf4ead5),
            holly = rgb(0x2e7d32), berry = rgb(0xc62828), gold = rgb(0xf9a825), paleGold = rgb(0xffd54f),
            snow = rgb(0xf5f9ff), ice = rgb(0x90caf9), frost = rgb(0xdde7f3);

// Scales the opacity the colour already has; it does not replace it.
Color withOpacity(Color c, double a) {
  c.a *= a;
  return c;
}

Color darker(Color c, double by) {
  c.r *= 1 - by;
  c.g *= 1 - by;
  c.b *= 1 - by;
  return c;
}

// ---- layout, stage coordinates

constexpr double closeX = 1036, closeY = 62, closeRadius = 38;  // 76 px across
// Centre distances: 200 across leaves 56 px between the 144 px tiles, and 190 between the two rows
// leaves 46.
constexpr double gameStep = 200, gameRowTop = 280, gameRowBottom = 470, gameSingleRow = 375;
constexpr double gameHalf = 72;  // the pictures are 144 px tiles
constexpr Rect ratingCard{238, 139, 620, 360};
constexpr double ratingButtonY = 404, ratingButtonH = 70, ratingButtonW = 180, ratingButtonGap = 15;
// The picture, the "Ad" badge and the Open button share the centre line y = 629; move them
// together.
constexpr Point bannerPicture{216, 629};
constexpr Rect bannerOpen{812, 612, 88, 34};

// Centres for an advert's pictures, in list order, each row centred on x = 548. In two rows the
// top one takes the odd picture: five give three above at x 348, 548 and 748, and two below at 448
// and 648.
std::vector<Point> gameCentres(int count) {
  std::vector<Point> out;
  int rows = count <= StandInOverlay::gamesPerAdvert / 2 ? 1 : 2;
  int first = rows == 1 ? count : (count + 1) / 2;
  for (int i = 0; i < count; ++i) {
    bool top = i < first;
    int inRow = top ? first : count - first, at = top ? i : i - first;
    double x = 548 + (at - (inRow - 1) / 2.0) * gameStep;
    double y = rows == 1 ? gameSingleRow : top ? gameRowTop : gameRowBottom;
    out.push_back({x, y});
  }
  return out;
}

// Three buttons and two gaps make 570 px, so the boxes start at x 263, 458 and 653 and the last
// ends at 833, 25 px inside the card on either side.
Rect ratingButton(int i) {
  double total = 3 * ratingButtonW + 2 * ratingButtonGap;
  return {548 - total / 2 + i * (ratingButtonW + ratingButtonGap), ratingButtonY, ratingButtonW, ratingButtonH};
}

// ---- drawing helpers

void roundRect(Painter& p, const Rect& r, double radius) {
  // Half the shorter side is the largest radius that fits; beyond it the corner curves would
  // overlap.
  radius = std::max(0.0, std::min({radius, r.w / 2, r.h / 2}));
  // The usual factor for drawing a quarter circle as one cubic curve; o is how far each control
  // point lies from the square corner, about 4.48 for a radius of 10.
  constexpr double k = 0.5522847498307936;
  double o = radius * (1 - k);
  p.beginPath();
  p.moveTo({r.x + radius, r.y});
  p.lineTo({r.right() - radius, r.y});
  p.cubicTo({r.right() - o, r.y}, {r.right(), r.y + o}, {r.right(), r.y + radius});
  p.lineTo({r.right(), r.bottom() - radius});
  p.cubicTo({r.right(), r.bottom() - o}, {r.right() - o, r.bottom()}, {r.right() - radius, r.bottom()});
  p.lineTo({r.x + radius, r.bottom()});
  p.cubicTo({r.x + o, r.bottom()}, {r.x, r.bottom() - o}, {r.x, r.bottom() - radius});
  p.lineTo({r.x, r.y + radius});
  p.cubicTo({r.x, r.y + o}, {r.x + o, r.y}, {r.x + radius, r.y});
  p.closePath();
}

// With the radius at half the side the straight edges shrink to nothing and four quarter circles
// remain. Like roundRect, it only sets the path; the caller fills or strokes it.
void circle(Painter& p, Point c, double r) { roundRect(p, {c.x - r, c.y - r, 2 * r, 2 * r}, r); }

// The shadow is the same shape 5 px lower and must be filled first, so that the panel covers all
// but its lower edge. A stroke of 0 leaves the outline out.
void panel(Painter& p, const Rect& r, double radius, const Color& fill, double stroke = 3) {
  roundRect(p, {r.x, r.y + 5, r.w, r.h}, radius);  // a soft shadow under it
  p.fill(rgb(0x000000, 0.25));
  roundRect(p, r, radius);
  p.fill(fill);
  if (stroke > 0) p.stroke(outline, {stroke, LineCap::Round, LineJoin::Round});
}

void star(Painter& p, Point c, double outer, double inner) {
  p.beginPath();
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart, outer and inner in turn. The first is at -90 degrees, which is
    // straight up because y grows downwards.
    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 == 0 ? outer : inner;
    Point q{c.x + r * std::cos(a), c.y + r * std::sin(a)};
    if (i == 0) p.moveTo(q);
    else p.lineTo(q);
  }
  p.closePath();
}

void snowflake(Painter& p, Point c, double r, const Color& color, double width) {
  StrokeStyle s{width, LineCap::Round, LineJoin::Round};
  for (int i = 0; i < 6; ++i) {
    double a = i * M_PI / 3, ca = std::cos(a), sa = std::sin(a);
    p.beginPath();
    p.moveTo(c);
    p.lineTo({c.x + r * ca, c.y + r * sa});
    // Two small twigs on each arm.
    Point mid{c.x + 0.6 * r * ca, c.y + 0.6 * r * sa};
    for (double side : {-1.0, 1.0}) {
      // Twigs leave the arm at 45 degrees to either side, 0.6 of the way out, and are 0.3 of its
      // length.
      double b = a + side * M_PI / 4;
      p.moveTo(mid);
      p.lineTo({mid.x + 0.3 * r * std::cos(b), mid.y + 0.3 * r * std::sin(b)});
    }
    p.stroke(color, s);
  }
}

// The size at which `text` fits `width`, no larger than `font` and no smaller than 10.
Font fitted(Painter& p, const std::string& text, Font font, double width) {
  while (font.size > 10 && p.measureText(text, font).advance > width) font.size -= 1;
  // At the smallest size the text may still be wider than asked; the caller gets that font all the
  // same.
  return font;
}

void centredText(Painter& p, const std::string& text, double x, double baseline, const Font& font, const Color& c) {
  if (text.empty()) return;
  double w = p.measureText(text, font).advance;
  p.fillText(text, {x - w / 2, baseline}, font, c);
}

// Splits text into lines no wider than `width` at spaces; a word wider than the line stands
// alone on its line.
std::vector<std::string> wrapped(Painter& p, const std::string& text, const Font& font, double width) {
  std::vector<std::string> lines;
  std::string line, word;
  // Adds the finished word to the line, or starts a new line with it if the two together are too
  // wide. An empty word, as between two spaces, is ignored, so runs of spaces shrink to one.
  auto flushWord = [&] {
    if (word.empty()) return;
    std::string tryLine = line.empty() ? word : line + " " + word;
    if (!line.empty() && p.measureText(tryLine, font).advance > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = tryLine;
    }
    word.clear();
  };
  for (char ch : text) {
    if (ch == ' ' || ch == '\n') {
      flushWord();
      // A line break in the text ends the line even if there is room left; blank lines are
      // dropped.
      if (ch == '\n' && !line.empty()) {
        lines.push_back(line);
        line.clear();
      }
    } else {
      word += ch;
    }
  }
  // The text seldom ends in a space, so the last word and line are still waiting here.
  flushWord();
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A fixed scatter of snow over a dark backdrop.
void snowfall(Painter& p) {
  // Starting from the same seed on every call puts each flake in the same place, so the snow does
  // not jump when the advert is repainted for a pressed button.
  std::uint32_t seed = 0x5eed;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
    return (seed >> 8) / double(1u << 24);
  };
  for (int i = 0; i < 90; ++i) {
    double x = next() * 1096, y = next() * 658, r = 1.2 + next() * 2.6;
    circle(p, {x, y}, r);
    p.fill(withOpacity(snow, 0.25 + 0.45 * next()));
  }
}

void closeButton(Painter& p, bool pressed) {
  circle(p, {closeX, closeY + 4}, closeRadius);
  p.fill(rgb(0x000000, 0.3));
  circle(p, {closeX, closeY}, closeRadius);
  p.fill(pressed ? darker(berry, 0.2) : berry);
  p.stroke(outline, {3, LineCap::Round, LineJoin::Round});
  constexpr double arm = 15;
  p.beginPath();
  p.moveTo({closeX - arm, closeY - arm});
  p.lineTo({closeX + arm, closeY + arm});
  p.moveTo({closeX + arm, closeY - arm});
  p.lineTo({closeX - arm, closeY + arm});
  p.stroke(snow, {9, LineCap::Round, LineJoin::Round});
}

void adBadge(Painter& p, const Rect& r, double size) {
  roundRect(p, r, r.h / 2);
  p.fill(paleGold);
  p.stroke(outline, {2, LineCap::Round, LineJoin::Round});
  // Text is placed by its baseline, so it goes 0.36 of the font size below the middle to look
  // centred: about 5 px for size 14.
  centredText(p, "Ad", r.x + r.w / 2, r.y + r.h / 2 + size * 0.36, {size, true}, outline);
}

}  // namespace

StandInOverlay::StandInOverlay(Options options) : options_(std::move(options)) {}

// ---------------------------------------------------------------- showing

void StandInOverlay::showBanner() {
  if (banner_) return;
  banner_ = true;
  changed();
}

bool StandInOverlay::showAdvert(Card kind, std::function<void()> closed) {
  // Refusing leaves the card on view and its callback untouched; the false result tells the caller
  // that its own callback was not kept.
  if (card_ != Card::None || (kind != Card::Advert && kind != Card::BreakAdvert)) return false;
  card_ = kind;
  closed_ = std::move(closed);
  advertGames_.clear();
  int n = static_cast<int>(options_.games.size());
  // Never more than there are games, so no game appears twice in one advert.
  int shown = std::min(n, gamesPerAdvert);
  for (int i = 0; i < shown; ++i) advertGames_.push_back((nextGame_ + i) % n);
  // The next advert carries on where this one stopped, wrapping round: ten games shown four at a
  // time would give 0 to 3, 4 to 7, then 8, 9, 0 and 1. The check avoids a remainder by zero when
  // there are no games; the advert then shows no pictures.
  if (n > 0) nextGame_ = (nextGame_ + shown) % n;
  pressed_.reset();
  changed();
  return true;
}

bool StandInOverlay::showRating(RatingTexts texts, std::function<void(RatingChoice)> answered) {
  if (card_ != Card::None) return false;
  card_ = Card::Rating;
  rating_ = std::move(texts);
  answered_ = std::move(answered);
  pressed_.reset();
  changed();
  return true;
}

void StandInOverlay::closeCard() {
  card_ = Card::None;
  advertGames_.clear();
  pressed_.reset();
  changed();
  // Last, so a callback that shows the next card finds the way clear.
  auto closed = std::move(closed_);
  // A moved-from std::function may still hold something, so it is emptied before the call; a
  // callback that shows a new advert then sets closed_ without it being overwritten here.
  closed_ = {};
  if (closed) closed();
}

bool StandInOverlay::dismiss() {
  if (card_ == Card::None) return false;
  // Dismissing the rating dialog counts as an answer of Later, so its caller still hears back.
  if (card_ == Card::Rating) press("later");
  else closeCard();
  return true;
}

// ---------------------------------------------------------------- input

bool StandInOverlay::takesPointer(Point p) const { return card_ != Card::None || (banner_ && bannerBox.contains(p)); }

// The buttons that work in the present state, with their boxes. These names link the input and
// drawing code: pressed_ holds one, press() acts on it and the paint methods compare against it.
// Games are numbered from 1 here, so index 0 is "game1".
std::vector<StandInOverlay::Button> StandInOverlay::buttons() const {
  std::vector<Button> out;
  switch (card_) {
    case Card::Advert:
    case Card::BreakAdvert: {
      out.push_back({"close", {closeX - closeRadius, closeY - closeRadius, 2 * closeRadius, 2 * closeRadius}});
      auto centres = gameCentres(static_cast<int>(advertGames_.size()));
      for (size_t i = 0; i < advertGames_.size(); ++i)
        out.push_back({"game" + std::to_string(advertGames_[i] + 1),
                       {centres[i].x - gameHalf, centres[i].y - gameHalf, 2 * gameHalf, 2 * gameHalf}});
      break;
    }
    case Card::Rating:
      out.push_back({"accept", ratingButton(0)});
      out.push_back({"later", ratingButton(1)});
      out.push_back({"never", ratingButton(2)});
      break;
    case Card::None:
      // The banner is a button only while no card is up.
      if (banner_) out.push_back({"banner", bannerBox});
      break;
  }
  return out;
}

std::optional<Rect> StandInOverlay::buttonBox(const std::string& name) const {
  for (const auto& b : buttons())
    if (b.name == name) return b.box;
  return std::nullopt;
}

std::optional<StandInOverlay::Button> StandInOverlay::buttonAt(Point p) const {
  for (const auto& b : buttons()) {
    if (b.name == "close") {
      // Round, with a little room around it for a finger.
      double dx = p.x - closeX, dy = p.y - closeY;
      // Within 44 px of the centre counts as a hit. A corner of the square box, 38 px off both
      // ways, is about 54 px away and does not.
      if (dx * dx + dy * dy <= (closeRadius + 6) * (closeRadius + 6)) return b;
    } else if (b.box.contains(p)) {
      return b;
    }
  }
  return std::nullopt;
}

void StandInOverlay::pointerDown(Point p) {
  auto b = buttonAt(p);
  std::optional<std::string> now = b ? std::optional<std::string>(b->name) : std::nullopt;
  // Pressing empty space clears the mark; a change is reported only if the look differs.
  if (now != pressed_) {
    pressed_ = now;
    changed();
  }
}

// The pressed look stays while the pointer moves; only the release decides.
void StandInOverlay::pointerMove(Point) {}

void StandInOverlay::pointerUp(Point p) {
  auto was = pressed_;
  if (!was) return;
  // Cleared before the press is carried out, since that may close this card or run a callback that
  // opens another.
  pressed_.reset();
  changed();
  auto b = buttonAt(p);
  // Sliding off a button before letting go cancels it.
  if (b && b->name == *was) press(*was);
}

bool StandInOverlay::handCursorAt(Point p) const { return buttonAt(p).has_value(); }

void StandInOverlay::press(const std::string& name) {
  auto open = [this](int game) {
    // With no games or no link handler the press does nothing. An advert stays up after a link is
    // opened; only closing it takes it down.
    if (game >= 0 && game < static_cast<int>(options_.games.size()) && options_.openLink)
      options_.openLink(options_.games[static_cast<size_t>(game)].url);
  };
  if (name == "banner") {
    open(0);
  } else if (name == "close") {
    closeCard();
  } else if (name.rfind("game", 0) == 0) {
    // "game12" gives 12, which is index 11. The name must go on with digits, as those from
    // buttons() do, because std::stoi throws otherwise.
    open(std::stoi(name.substr(4)) - 1);
  } else if (card_ == Card::Rating) {
    RatingChoice choice = name == "accept" ? RatingChoice::Accept : name == "never" ? RatingChoice::Never : RatingChoice::Later;
    // As in closeCard(), the state is cleared and the callback moved out before it is called, so
    // the answer may bring up another card.
    card_ = Card::None;
    pressed_.reset();
    changed();
    auto answered = std::move(answered_);
    answered_ = {};
    if (answered) answered(choice);
  }
}

// ---------------------------------------------------------------- drawing

void StandInOverlay::paint(Painter& p) const {
  // A card covers the banner along with everything else.
  if (card_ == Card::Advert || card_ == Card::BreakAdvert) paintAdvert(p);
  else if (banner_) paintBanner(p);
  // Painted after the banner, because its dark layer only dims what lies behind.
  if (card_ == Card::Rating) paintRating(p);
}

Rect StandInOverlay::paintArea() const {
  // Must cover all that paint() draws: both kinds of card fill the whole stage.
  if (card_ != Card::None) return {0, 0, 1096, 658};
  if (!banner_) return {};
  // The band of the stage that holds the banner, its outline, its shadow and a picture that
  // might reach beyond the box.
  double top = bannerBox.y - 30;
  return {0, top, 1096, 658 - top};
}

void StandInOverlay::paintGame(Painter& p, int game, Point centre, double scale) const {
  // Stays null for an index outside the list, as when the banner asks for game 0 and there are
  // none; the snowflake tile is drawn then.
  const std::string* picture =
      game >= 0 && game < static_cast<int>(options_.games.size()) ? &options_.games[static_cast<size_t>(game)].picture
                                                                   : nullptr;
  if (picture && options_.art && !picture->empty() &&
      drawArtSymbol(p, *options_.art, *picture, Matrix{scale, 0, 0, scale, centre.x, centre.y}))
    return;
  // The tile matches the picture's size: 144 px at scale 1, about 43 px at the banner's 0.3.
  double h = gameHalf * scale;
  panel(p, {centre.x - h, centre.y - h, 2 * h, 2 * h}, 26 * scale, navy, 3 * scale);
  snowflake(p, centre, 0.6 * h, ice, std::max(1.0, 7 * scale));
}

void StandInOverlay::paintBanner(Painter& p) const {
  bool pressed = pressed_ && *pressed_ == "banner";
  panel(p, bannerBox, 12, pressed ? darker(navy, 0.25) : navy, 2);
  paintGame(p, 0, bannerPicture, 0.3);
  // The text starts at x = 250 and may take 480 px, so it ends by 730, clear of the badge at 760.
  Font text = fitted(p, "More cosy winter puzzles to play", {19, true}, 480);
  p.fillText("More cosy winter puzzles to play", {bannerPicture.x + 34, 636}, text, snow);
  adBadge(p, {760, 617, 38, 24}, 14);
  roundRect(p, bannerOpen, bannerOpen.h / 2);
  p.fill(gold);
  p.stroke(outline, {2, LineCap::Round, LineJoin::Round});
  centredText(p, "Open", bannerOpen.x + bannerOpen.w / 2, bannerOpen.y + 24, {18, true}, outline);
}

void StandInOverlay::paintAdvert(Painter& p) const {
  p.beginPath();
  p.moveTo({0, 0});
  p.lineTo({1096, 0});
  p.lineTo({1096, 658});
  p.lineTo({0, 658});
  p.closePath();
  p.fill(card_ == Card::BreakAdvert ? navy : night);
  snowfall(p);
  // A snowbank along the bottom.
  p.beginPath();
  p.moveTo({0, 610});
  p.cubicTo({250, 570}, {420, 640}, {620, 600});
  p.cubicTo({800, 565}, {950, 620}, {1096, 590});
  p.lineTo({1096, 658});
  p.lineTo({0, 658});
  p.closePath();
  p.fill(frost);

  bool breakAd = card_ == Card::BreakAdvert;
  std::string heading = breakAd ? "Time for a snow break?" : "More winter games";
  std::string line = breakAd ? "Try one of our other cosy games" : "Tap a picture to have a look";
  centredText(p, heading, 548, 100, fitted(p, heading, {46, true}, 820), snow);
  centredText(p, line, 548, 145, fitted(p, line, {24, false}, 820), ice);
  adBadge(p, {24, 24, 56, 32}, 18);

  // The same call as in buttons(), so each picture sits in the middle of the box that reacts to
  // it.
  auto centres = gameCentres(static_cast<int>(advertGames_.size()));
  for (size_t i = 0; i < advertGames_.size(); ++i) {
    // A pressed picture shrinks to 94 percent; its box keeps its size.
    bool pressed = pressed_ && *pressed_ == "game" + std::to_string(advertGames_[i] + 1);
    paintGame(p, advertGames_[i], centres[i], pressed ? 0.94 : 1.0);
  }
  closeButton(p, pressed_ && *pressed_ == "close");
}

void StandInOverlay::paintRating(Painter& p) const {
  p.beginPath();
  p.moveTo({0, 0});
  p.lineTo({1096, 0});
  p.lineTo({1096, 658});
  p.lineTo({0, 658});
  p.closePath();
  p.fill(rgb(0x000000, 0.55));

  panel(p, ratingCard, 26, cream);
  for (int i = 0; i < 5; ++i) {
    // Five stars 52 px apart, centred at x 444 to 652.
    star(p, {548 + (i - 2) * 52.0, 199}, 21, 9);
    p.fill(gold);
    p.stroke(outline, {2, LineCap::Round, LineJoin::Round});
  }
  double inner = ratingCard.w - 80;
  centredText(p, rating_.title, 548, 262, fitted(p, rating_.title, {34, true}, inner), outline);
  // The message on at most two lines, smaller if it needs more.
  Font body{24, false};
  auto lines = wrapped(p, rating_.message, body, inner);
  // The font shrinks by 2 from 24 until two lines are enough or it reaches 12.
  while (lines.size() > 2 && body.size > 12) {
    body.size -= 2;
    lines = wrapped(p, rating_.message, body, inner);
  }
  // A single line sits lower, at 320, to fill the space. More start at 306 and step by 34, so a
  // third, drawn if size 12 still needs it, is at 374, above the buttons at 404; lines after that
  // are left out.
  double baseline = lines.size() > 1 ? 306 : 320;
  for (size_t i = 0; i < lines.size() && i < 3; ++i)
    centredText(p, lines[i], 548, baseline + 34 * static_cast<double>(i), fitted(p, lines[i], body, inner), outline);

  struct Look {
    const char* name;
    const std::string* label;
    Color fill, ink;
  };
  // Must keep the order and names used in buttons(): the index picks the box and the name is
  // compared with pressed_.
  const Look looks[] = {{"accept", &rating_.accept, holly, snow},
                        {"later", &rating_.later, gold, outline},
                        {"never", &rating_.never, frost, outline}};
  for (int i = 0; i < 3; ++i) {
    const Look& l = looks[i];
    bool pressed = pressed_ && *pressed_ == l.name;
    Rect r = ratingButton(i);
    panel(p, r, 20, pressed ? darker(l.fill, 0.2) : l.fill);
    // Leaves 10 px free on either side, so a long label gets a smaller font down to size 10.
    Font f = fitted(p, *l.label, {21, true}, r.w - 20);
    centredText(p, *l.label, r.x + r.w / 2, r.y + r.h / 2 + f.size * 0.36, f, l.ink);
  }
}

}  // namespace sb
