/*
 * Builds the game's stage and root clip on the loaded art, ties them to the web loop and answers
 * the page's questions about them. Art that arrives later goes through addArt, which passes the
 * byte counts on to the preloader clips and checks the art as a whole before they may see the full
 * total. state, locate and redrawn turn the stage, services and renderer into JSON. snapshot draws
 * with a renderer of its own, while showEndPicture draws straight from the art, past the stage.
 */
#include "web/program/webGame.h"

#include <vector>

#include "app/classes.h"
#include "app/gameAssembly.h"
#include "runtime/render/artPicture.h"
#include "game/room/roomLevel.h"
#include "game/services/recordedAdverts.h"
#include "game/levels/gameLevels.h"
#include "game/shell/mainclass.h"
#include "game/shell/preloader.h"

namespace sb {

namespace {

// The result keeps the address of `art`, so the library must outlive the services built from it;
// in WebGame art_ is declared before services_ and so is destroyed after it.
WebOptions webOptions(const GameOptions& o, const ShellSettings& settings, const ArtLibrary& art) {
  WebOptions w;
  w.messages = o.log;
  w.moreGames = promotedGames(settings, art);
  w.art = &art;
  return w;
}

// Starts with one empty part, so the result has at least one: "a.b" gives "a" and "b", "a..b" has
// an empty middle part and "" gives a single empty one.
std::vector<std::string> splitDots(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '.') out.emplace_back();
    else out.back() += c;
  }
  return out;
}

template <class F>
void visit(const Clip& c, const F& f) {
  f(c);
  for (const auto& ch : c.children()) visit(*ch, f);
}

}  // namespace

// Members are built in the header's order: art_ and settings_ must come before services_, whose
// options read both. The painters start at 1 by 1 and get their real size through canvasesResized.
WebGame::WebGame(const GameOptions& options, int gameCanvas, int overlayCanvas, WebLoopHooks hooks)
    : art_(loadGameArt(options)),
      settings_(loadSettings(options.assetsDir + "/settings.json")),
      services_(webOptions(options, settings_, art_)),
      serviceSet_(services_.services()),
      gamePainter_(gameCanvas, 1, 1),
      overlayPainter_(overlayCanvas, 1, 1) {
  // The layer cache keeps a few images' worth at the canvas's scale (canvasesResized).
  registerGameClasses(registry_, settings_);
  stage_ = std::make_unique<Stage>(art_, registry_);
  prepareStage(*stage_, options);
  // Scene changes cross-fade from the picture on the game's canvas, which the renderer keeps.
  stage_->keepPicture = [this] { renderer_.keepPicture(*stage_, gamePainter_); };
  createGameRoot(*stage_, serviceSet_, options);
  loop_ = std::make_unique<WebLoop>(*stage_, renderer_, gamePainter_, overlayPainter_, services_.lifecycle(),
                                    &services_.overlay(), std::move(hooks));
}

// Members go in reverse order of declaration, so stage_ outlives renderer_ and gamePainter_. The
// hook uses both, and a scene change during the stage's teardown would reach destroyed objects.
WebGame::~WebGame() {
  if (stage_) stage_->keepPicture = nullptr;  // the renderer and the canvas go first
}

// Reads loop_, so it may run only once the constructor is through; main's hook sees to that by
// testing `game` first.
void WebGame::canvasesResized(int pixelW, int pixelH) {
  gamePainter_.resized(pixelW, pixelH);
  overlayPainter_.resized(pixelW, pixelH);
  // The layers of a new scale are all new (the renderer drops the old ones), drawn as fine as
  // that scale needs.
  bool fine = loop_->pixelRatio() >= fineRatio;
  // A pixel ratio of 2 or 3 gives fine layers and the full imagesCached, a ratio of 1.5 the other
  // kind and half of it.
  gamePainter_.setFineLayers(fine);
  // Layers in half floats take twice the bytes the cache counts; in 8 bits, what it counts:
  // the same memory holds twice the layers, room for the scenes a touch away.
  renderer_.setImagesCached(fine ? SceneRenderer::imagesCached : SceneRenderer::imagesCached / 2.0);
}

// Walks the whole clip tree with its own stack and sets the counts on the preloaders found there
// now; one that joins later gets them at the next call.
void WebGame::showLoading(double loaded, double total) {
  Clip* root = stage_->root();
  if (!root) return;
  std::vector<const Clip*> todo{root};
  while (!todo.empty()) {
    const Clip* c = todo.back();
    todo.pop_back();
    if (auto* p = dynamic_cast<const PreloaderClass*>(c)) {
      // The cast only takes off the const this walk added: the tree was reached through a
      // non-const root.
      auto* loading = const_cast<PreloaderClass*>(p);
      loading->bytesLoaded = loaded;
      loading->bytesTotal = total;
    }
    for (const auto& child : c->children()) todo.push_back(child.get());
  }
}

void WebGame::expectArt(double loaded, double total) {
  // Written as negated comparisons so that NaN is refused too.
  if (!(total > 0) || !(loaded >= 0)) return;
  // Call this before the first addArt: both counts start at 1, so without it the first file would
  // already count as the last and set off the checks.
  artLoaded_ = std::min(loaded, total);
  artTotal_ = total;
  showLoading(artLoaded_, artTotal_);
}

bool WebGame::addArt(const std::string& path, double bytes) {
  if (loop_->ended()) return false;
  try {
    // Loaded before it is counted, so a file that throws adds no bytes.
    art_.loadFile(path);
    artLoaded_ = std::min(artTotal_, artLoaded_ + std::max(bytes, 0.0));
    // Of 1000 bytes, 600 in and a file of 400 reach the total and run the checks. With 995 in, the
    // loading screen is told 990, as it gets at most 99 per cent until then.
    if (artLoaded_ >= artTotal_) {
      // All in: the checks the desktop makes before its window opens.
      art_.validate();
      checkGameLevels(art_);
    }
  } catch (const std::exception& e) {
    bool artFault = dynamic_cast<const ArtError*>(&e) != nullptr;
    consoleLine(2, std::string("snowbound: ") + (artFault ? "art error: " : "level error: ") + e.what());
    loop_->end();  // the page keeps its picture; the game goes no further
    return false;
  }
  // The last bytes count only once the art has passed its checks.
  showLoading(artLoaded_ >= artTotal_ ? artTotal_ : std::min(artLoaded_, artTotal_ * 0.99), artTotal_);
  return true;
}

nlohmann::ordered_json WebGame::state() {
  nlohmann::ordered_json s;
  s["time"] = stage_->now();
  Clip* root = stage_->root();
  s["screen"] = root ? nlohmann::ordered_json{{"frame", root->currentFrame()}, {"label", root->currentLabel()}}
                     : nlohmann::ordered_json(nullptr);
  auto* shell = dynamic_cast<Mainclass*>(root);
  s["shell"] = shell ? shell->stateJson() : nlohmann::ordered_json(nullptr);
  s["level"] = shell ? RoomLevel::stateOf(shell->bgClip.get()) : nlohmann::ordered_json(nullptr);
  s["store"] = services_.store().contents();
  // The card on screen, under the runner's names for it: the first service's interstitial, the
  // second's, the rating prompt.
  using Card = StandInOverlay::Card;
  // A card that is not None, Advert or BreakAdvert is reported as the rating prompt, so a new kind
  // of card needs its own case here.
  Card card = services_.overlay().card();
  s["overlay"] = card == Card::None ? nlohmann::ordered_json(nullptr)
                                    : nlohmann::ordered_json{{"kind", card == Card::Advert        ? overlayKind::interstitial
                                                                      : card == Card::BreakAdvert ? overlayKind::ads2
                                                                                                  : overlayKind::rate}};
  s["ended"] = loop_->ended();
  return s;
}

// Tries the target as a path from the root first and searches the tree for a matching tail only if
// that fails, so an exact path wins even where the tail would be ambiguous.
nlohmann::ordered_json WebGame::locate(const std::string& target) const {
  auto fail = [](const std::string& why) { return nlohmann::ordered_json{{"ok", false}, {"error", why}}; };
  Clip* root = stage_->root();
  if (!root) return fail("there is no root clip");
  auto wanted = splitDots(target);
  for (const auto& w : wanted)
    if (w.empty()) return fail("bad target '" + target + "'");
  const Clip* found = root;
  for (const auto& part : wanted) {
    found = found ? found->findChild(part) : nullptr;
    if (!found) break;
  }
  if (!found) {
    std::vector<const Clip*> matches;
    // Compares the parts from last to first while climbing the parents: "a.b" matches a clip b
    // whose parent is a. The root has no parent and so cannot match a part.
    visit(*root, [&](const Clip& c) {
      const Clip* p = &c;
      for (auto it = wanted.rbegin(); it != wanted.rend(); ++it) {
        if (!p || !p->parent() || p->name() != *it) return;
        p = p->parent();
      }
      matches.push_back(&c);
    });
    if (matches.empty()) return fail("no clip '" + target + "' on the display");
    if (matches.size() > 1) return fail("'" + target + "' names " + std::to_string(matches.size()) + " clips");
    found = matches.front();
  }
  // One hidden ancestor is enough to hide the clip. Clips drawn over it are not considered.
  bool shown = true;
  for (const Clip* p = found; p; p = p->parent())
    if (!p->visible()) shown = false;
  Rect whole = found->bounds();
  // The centre is that of the part on the stage: a box from x -20, 60 wide, is cut to 0 to 40 and
  // answers 20, not 10.
  Rect box = whole.intersected({0, 0, Stage::width, Stage::height});
  shown = shown && !box.empty();
  Point centre = loop_->view().toWindow({box.x + box.w / 2, box.y + box.h / 2});
  return {{"ok", true},
          {"path", found->path()},
          {"frame", found->currentFrame()},
          {"label", found->currentLabel()},
          {"shown", shown},
          {"x", centre.x},
          {"y", centre.y},
          {"box", {whole.x, whole.y, whole.w, whole.h}}};
}

nlohmann::ordered_json WebGame::redrawn() const {
  const RedrawCount& r = loop_->redrawn();

  return {{"frames", r.frames},
          {"wholeFrames", r.wholeFrames},
          {"pixels", r.pixels},
          {"canvas", {renderer_.width(), renderer_.height()}},
          {"layers", renderer_.cacheStats().entries},
          {"layerBytes", renderer_.cacheStats().bytes},
          {"layersMade", renderer_.cacheStats().misses},
          {"layersAhead", renderer_.aheadStats().layers},
          {"ahead", {{"planned", renderer_.aheadStats().planned},
                     {"ready", renderer_.aheadStats().ready},
                     {"full", renderer_.aheadStats().full},
                     {"calls", renderer_.aheadStats().calls},
                     {"frameBytes", renderer_.aheadStats().frameBytes},
                     {"msPerMegapixel", renderer_.aheadStats().msPerMegapixel}}},
          {"limitBytes", renderer_.cacheStats().limitBytes}};
}

// The painter takes its size from a renderer at the asked scale, so the canvas must have been made
// to that size, as sbSnapshot does.
void WebGame::snapshot(int canvas, double scale) {
  SceneRenderer renderer(scale);
  CanvasPainter painter(canvas, renderer.width(), renderer.height());
  bool dirty = stage_->dirty();
  renderer.render(*stage_, painter);
  if (dirty) stage_->markDirty();  // the game's own picture still has to catch up
}

}  // namespace sb

namespace sb {

void WebGame::showEndPicture() {
  services_.sound().stopAll();
  overlayPainter_.setTransform({});
  overlayPainter_.clear({0, 0, 0, 0});
  const Symbol* shell = art_.find("Mainclass");
  // Frame 0 stands for no such symbol, and the canvas then stays plain black.
  int frame = shell ? shell->frameOfLabel("escapepage") : 0;
  gamePainter_.setTransform({});
  gamePainter_.clear({0, 0, 0, 1});
  if (frame > 0) {
    // Scales stage units to canvas pixels: at a scale of 2 the point (10, 5) lands on (20, 10).
    double s = renderer_.scale();
    drawArtSymbol(gamePainter_, art_, "Mainclass", {s, 0, 0, s, 0, 0}, 1, frame);
  }
  gamePainter_.setTransform({});
}

}  // namespace sb
