#include "backends/web/webServices.h"

#include <emscripten.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace sb {

// ---- the page's side
// clang-format off


EM_JS(void, sbConsole, (int level, const char* text), {
  const line = UTF8ToString(text);
  if (level >= 2) console.error(line);
  else if (level === 1) console.warn(line);
  else console.log(line);
});

EM_JS(int, sbStorageAvailable, (), {
  try {
    const s = globalThis.localStorage;
    if (!s) return 0;
    s.getItem('probe');
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(char*, sbStorageKeys, (), {
  let keys = [];
  try {
    const s = globalThis.localStorage;
    for (let i = 0; i < s.length; ++i) keys.push(s.key(i));
  } catch (e) {
    keys = [];
  }
  const text = JSON.stringify(keys);
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});

EM_JS(char*, sbStorageRead, (const char* key), {
  let v = null;
  try {
    v = globalThis.localStorage.getItem(UTF8ToString(key));
  } catch (e) {
    v = null;
  }
  if (v === null) return 0;
  const n = lengthBytesUTF8(v) + 1;
  const p = _malloc(n);
  stringToUTF8(v, p, n);
  return p;
});

// 0 when written, else the reason (freed by the caller).
EM_JS(char*, sbStorageWrite, (const char* key, const char* value), {
  try {
    globalThis.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
    return 0;
  } catch (e) {
    const why = String((e && e.name) || e);
    const n = lengthBytesUTF8(why) + 1;
    const p = _malloc(n);
    stringToUTF8(why, p, n);
    return p;
  }
});

EM_JS(void, sbStorageRemove, (const char* key), {
  try {
    globalThis.localStorage.removeItem(UTF8ToString(key));
  } catch (e) {
  }
});

// Music: one audio element. Until the player first touches the page the browser refuses to
// play; the track wanted then starts at the first tap or key.
EM_JS(void, sbMusicInstall, (), {
  if (Module.sbMusic) return;
  const m = {audio: null, want: null, warned: false};
  m.start = () => {
    const a = m.audio;
    if (!a || !m.want || !a.paused) return;
    const p = a.play();
    if (p && p.catch) p.catch((e) => {
      if (e && e.name === 'NotAllowedError') return;  // waits for the first tap
      if (!m.warned) console.warn('sound: cannot play ' + a.src + ' (' + ((e && e.name) || e) + ')');
      m.warned = true;
    });
  };
  const retry = () => { if (m.want) m.start(); };
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
    globalThis.addEventListener(type, retry, {capture: true, passive: true});
  Module.sbMusic = m;
});

EM_JS(void, sbMusicPlay, (const char* url, double startSeconds, int loop), {
  const m = Module.sbMusic;
  const address = new URL(UTF8ToString(url), document.baseURI).href;
  // The page may hold the track (fetched once, for its offline copy too), or be fetching it:
  // then the music starts from the page's copy once it is in.
  const held = Module.sbTrackSource ? Module.sbTrackSource(address) : address;
  const ticket = m.ticket = (m.ticket || 0) + 1;
  if (held && typeof held.then === 'function') {
    m.want = address;
    held.then((src) => { if (m.ticket === ticket && m.want) Module.sbMusicUse(src, startSeconds, loop); });
    return;
  }
  Module.sbMusicUse(held, startSeconds, loop);
});

EM_JS(void, sbMusicInstallUse, (), {
  if (Module.sbMusicUse) return;
  Module.sbMusicUse = (src, startSeconds, loop) => {
  const m = Module.sbMusic;
  if (!m.audio) {
    m.audio = new Audio();
    m.audio.preload = 'auto';
  }
  const a = m.audio;
  if (a.src !== src) a.src = src;
  else a.pause();
  a.loop = !!loop;
  try {
    a.currentTime = startSeconds;
  } catch (e) {
  }
  m.want = src;
  m.start();
  };
});

EM_JS(void, sbMusicStop, (), {
  const m = Module.sbMusic;
  m.want = null;
  m.ticket = (m.ticket || 0) + 1;
  if (m.audio) m.audio.pause();
});

// Sound effects: Web Audio buffers, fetched and decoded once and kept (the page asks for them all
// as soon as the game runs, sbEffects.preload); each play is a source of its own, so effects
// overlap each other and the music's element. The context starts suspended until the player's
// first touch, as the music waits for it; an effect asked for before then, or whose sound is
// still loading a moment later, is dropped rather than played late. `played` lists the names of
// the effects that started, for tests.
EM_JS(void, sbEffectsInstall, (), {
  if (Module.sbEffects) return;
  const e = {ctx: null, buffers: new Map(), loading: new Map(), sources: new Set(), played: [], warned: new Set()};
  e.context = () => {
    if (e.ctx) return e.ctx;
    const C = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!C) return null;
    try {
      e.ctx = new C();
    } catch (err) {
      return null;
    }
    return e.ctx;
  };
  e.load = (url) => {
    const ctx = e.context();
    if (!ctx) return Promise.resolve(null);
    if (e.buffers.has(url)) return Promise.resolve(e.buffers.get(url));
    if (!e.loading.has(url)) {
      e.loading.set(url, fetch(url).then((r) => {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.arrayBuffer();
      }).then((bytes) => new Promise((done, fail) => ctx.decodeAudioData(bytes, done, fail))).then((decoded) => {
        e.buffers.set(url, decoded);
        return decoded;
      }, (err) => {
        if (!e.warned.has(url)) console.warn('sound: cannot play the effect ' + url + ' (' + ((err && err.message) || err) + ')');
        e.warned.add(url);
        return null;
      }));
    }
    return e.loading.get(url);
  };
  e.preload = (urls) => {
    for (const u of urls || []) e.load(new URL(u, document.baseURI).href);
  };
  const wake = () => { if (e.ctx && e.ctx.state === 'suspended') e.ctx.resume().catch(() => {}); };
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown'])
    globalThis.addEventListener(type, wake, {capture: true, passive: true});
  e.start = (name, buffer) => {
    const ctx = e.ctx;
    if (!ctx || ctx.state !== 'running' || !buffer) return;
    const source = ctx.createBufferSource();
    source.buffer = buffer;
    source.connect(ctx.destination);
    source.onended = () => e.sources.delete(source);
    e.sources.add(source);
    source.start();
    e.played.push(name);
    if (e.played.length > 200) e.played.splice(0, e.played.length - 200);
  };
  Module.sbEffects = e;
});

EM_JS(void, sbEffectPlay, (const char* nameText, const char* urlText), {
  const e = Module.sbEffects;
  const name = UTF8ToString(nameText), url = new URL(UTF8ToString(urlText), document.baseURI).href;
  const buffer = e.buffers.get(url);
  if (buffer) {
    e.start(name, buffer);
    return;
  }
  const asked = performance.now();
  e.load(url).then((decoded) => { if (performance.now() - asked < 600) e.start(name, decoded); });
});

EM_JS(void, sbEffectsStop, (), {
  const e = Module.sbEffects;
  for (const source of e.sources) {
    try {
      source.stop();
    } catch (err) {
    }
  }
  e.sources.clear();
});

EM_JS(void, sbOpenLink, (const char* url, const char* target), {
  globalThis.open(UTF8ToString(url), UTF8ToString(target), 'noopener');
});

// The screen wake lock, taken while the page is shown and given back when it is hidden (the
// browser then drops it), taken again when it is shown.
EM_JS(void, sbWakeLock, (int on), {
  if (!Module.sbWake) {
    const w = {want: false, lock: null, asking: false};
    w.take = () => {
      if (!w.want || w.lock || w.asking || document.visibilityState !== 'visible') return;
      if (!navigator.wakeLock || !navigator.wakeLock.request) return;
      w.asking = true;
      navigator.wakeLock.request('screen').then((lock) => {
        w.asking = false;
        w.lock = lock;
        lock.addEventListener('release', () => { w.lock = null; });
        if (!w.want) lock.release();
      }, () => { w.asking = false; });
    };
    document.addEventListener('visibilitychange', () => w.take());
    Module.sbWake = w;
  }
  const w = Module.sbWake;
  w.want = !!on;
  if (w.want) w.take();
  else if (w.lock) w.lock.release();
});

EM_JS(int, sbArmDevice, (), {
  const ua = navigator.userAgent || "";
  const platform = (navigator.userAgentData && navigator.userAgentData.platform) || navigator.platform || "";
  if (/arm|aarch64|android|iphone|ipad|ipod/i.test(ua + ' ' + platform)) return 1;
  // iPads present themselves as Macs, but with a touch screen.
  if (/Mac/.test(platform) && navigator.maxTouchPoints > 1) return 1;
  return 0;
});
// clang-format on

namespace {
std::string takeString(char* p) {
  if (!p) return {};
  std::string s(p);
  std::free(p);
  return s;
}
}  // namespace

// ---- console

void consoleLine(int level, const std::string& text) { sbConsole(level, text.c_str()); }

MessageSink consoleWarnings() {
  return [](const std::string& m) { consoleLine(1, m); };
}

// ---- BrowserStorage

bool BrowserStorage::available() { return sbStorageAvailable() != 0; }

std::vector<std::string> BrowserStorage::keys() const {
  std::vector<std::string> out;
  nlohmann::json list = nlohmann::json::parse(takeString(sbStorageKeys()), nullptr, false);
  if (!list.is_array()) return out;
  for (const auto& k : list)
    if (k.is_string()) out.push_back(k.get<std::string>());
  return out;
}

std::optional<std::string> BrowserStorage::read(const std::string& key) const {
  char* p = sbStorageRead(key.c_str());
  if (!p) return std::nullopt;
  return takeString(p);
}

bool BrowserStorage::write(const std::string& key, const std::string& value, std::string& why) {
  char* p = sbStorageWrite(key.c_str(), value.c_str());
  if (!p) return true;
  why = "the browser refused: " + takeString(p);
  return false;
}

void BrowserStorage::remove(const std::string& key) { sbStorageRemove(key.c_str()); }

// ---- WebSound

WebSound::WebSound(std::string folder, MessageSink messages, std::string effectFolder)
    : folder_(std::move(folder)), effectFolder_(std::move(effectFolder)), messages_(std::move(messages)) {
  sbEffectsInstall();  // so that the page can load every effect before the first is wanted
}

namespace {
// A plain file name inside `folder`, given .ogg when it has no such ending; nothing for a name
// that could lead out of the folder.
std::optional<std::string> oggIn(const std::string& folder, const std::string& name) {
  if (name.empty() || name == "." || name == "..") return std::nullopt;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return std::nullopt;
  std::string file = name;
  auto dot = file.rfind('.');
  if (dot == std::string::npos || file.substr(dot) != ".ogg") file += ".ogg";
  return folder.empty() ? file : folder + "/" + file;
}
}  // namespace

std::optional<std::string> WebSound::trackUrl(const std::string& track) const { return oggIn(folder_, track); }

std::optional<std::string> WebSound::effectUrl(const std::string& name) const { return oggIn(effectFolder_, name); }

void WebSound::effect(const std::string& name) {
  sbEffectsInstall();
  auto url = effectUrl(name);
  if (!url) {
    if (messages_) messages_("sound: '" + name + "' is not an effect name");
    return;
  }
  sbEffectPlay(name.c_str(), url->c_str());
}

void WebSound::play(const std::string& track, double startMs, int loops) {
  sbMusicInstall();
  sbMusicInstallUse();
  auto url = trackUrl(track);
  if (!url) {
    sbMusicStop();
    if (messages_) messages_("sound: '" + track + "' is not a track name");
    return;
  }
  double start = std::isfinite(startMs) && startMs > 0 ? startMs / 1000.0 : 0.0;
  // The element repeats for ever or not at all: any repeat count asks for the loop.
  sbMusicPlay(url->c_str(), start, loops > 0 ? 1 : 0);
}

void WebSound::stopAll() {
  sbMusicInstall();
  sbMusicStop();
  sbEffectsInstall();
  sbEffectsStop();
}

// ---- WebLinks

void WebLinks::open(const std::string& url, const std::string& window) {
  // Only web addresses open: a javascript:, data: or file: address could run or show anything.
  if (!isWebAddress(url)) {
    if (messages_) messages_("links: refused to open '" + url + "': only http:// and https:// addresses are opened");
    return;
  }
  std::string target = window.empty() ? "_blank" : window;
  sbOpenLink(url.c_str(), target.c_str());
}

// ---- WebLifecycle

void WebLifecycle::keepAwake() { sbWakeLock(1); }

void WebLifecycle::exit() {
  HostLifecycle::exit();
  sbWakeLock(0);
  sbMusicInstall();
  sbMusicStop();
  sbEffectsInstall();
  sbEffectsStop();
}

std::string WebLifecycle::architecture() { return sbArmDevice() ? "ARM" : "x86"; }

// ---- the clock

std::uint64_t pageMilliseconds() { return static_cast<std::uint64_t>(emscripten_get_now()); }

}  // namespace sb
