// The page's side of the game: fetches the program, the art, the settings and the fonts, starts
// the program, and hands it the browser's animation frames, the window's size, pointer events,
// the back key (Escape, the browser's back button) and the page's visibility. What the game
// draws goes onto the two canvases of the page (the game, the stand-ins' overlay above it).
//
// window.snowbound holds what a test or a curious developer may look at: timings, the game's
// state, where a clip is, and the stage drawn at a chosen scale.
(() => {
  'use strict';

  const maxCanvasSide = 4096;  // phones refuse (or silently drop) larger canvases
  const bandSampleMs = 1000;   // how often the bands beside the stage take the room's colours

  const timings = {start: performance.now()};
  const api = {timings, ready: null, ended: false, onEnded: null};
  window.snowbound = api;

  const fetchOk = (url) => fetch(url).then((r) => {
    if (!r.ok) throw new Error(url + ': ' + r.status + ' ' + r.statusText);
    return r;
  });

  const loadScript = (src) => new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = resolve;
    s.onerror = () => reject(new Error('cannot load ' + src));
    document.head.appendChild(s);
  });

  async function start() {
    const manifest = await (await fetchOk('manifest.json')).json();
    const v = '?v=' + encodeURIComponent(manifest.version);
    // Each file fetched goes into this build's cache as well, so the service worker (once it is
    // installed, after the first visit's loading) fetches nothing twice.
    const cache = window.caches && window.isSecureContext
      ? caches.open('snowbound-' + manifest.version).catch(() => null) : Promise.resolve(null);
    const fetchKept = (url) => fetchOk(url).then((r) => {
      const copy = r.clone();
      cache.then((c) => c && c.put(url, copy)).catch(() => {});
      return r;
    });
    // What the first picture needs comes first and alone: the program (it compiles while it
    // arrives), the shell's art, the settings and the fonts. The levels' art is asked for only
    // then, and arrives while the loading screen and the title show.
    const wasm = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetchKept('game.wasm' + v))
      : fetchKept('game.wasm' + v).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
    const fetchFile = (a) => fetchKept(a.path + v).then((r) => r.arrayBuffer()).then((b) => [a, new Uint8Array(b)]);
    const boot = Promise.all(manifest.assets.filter((a) => a.boot).map(fetchFile));
    const fonts = Promise.all(manifest.fonts.map((f) => fetchKept(f.path + v)
      .then((r) => r.arrayBuffer())
      .then((b) => new FontFace('DejaVu Sans', b, {weight: f.weight}).load())));
    const script = loadScript('game.js' + v);
    const firstFiles = Promise.all([wasm, boot, fonts, script]);
    const later = (async () => {
      await firstFiles.catch(() => {});
      return manifest.assets.filter((a) => !a.boot).map(fetchFile);
    })();
    later.then((list) => { for (const pending of list) pending.catch(() => {}); }, () => {});  // reported where awaited
    const [module, data, faces] = await firstFiles;
    for (const face of faces) document.fonts.add(face);
    timings.loaded = performance.now();

    const game = await createSnowbound({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(module, imports).then((instance) => done(instance, module));
        return {};
      },
      preRun: [(m) => {
        const fs = m.FS;
        fs.mkdir('/assets');
        for (const [a, bytes] of data) fs.writeFile('/' + a.path, bytes);
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onEnded: () => api.onEnded && api.onEnded(),
    });
    timings.started = performance.now();
    if (!game._sbRunning()) throw new Error('the game did not start (see the messages above)');
    const total = manifest.assets.filter((a) => a.path.endsWith('.art.json')).reduce((n, a) => n + a.bytes, 0);
    const first = data.filter(([a]) => a.path.endsWith('.art.json')).reduce((n, [a]) => n + a.bytes, 0);
    game._sbArtExpected(first, total);
    run(game);
    // The sound effects, loaded and decoded now, so that each plays at once the first time.
    if (game.sbEffects) game.sbEffects.preload(manifest.sounds);
    // The rest of the art, one file a frame so the loading screen keeps moving.
    for (const pending of await later) {
      const [a, bytes] = await pending;
      await new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
      game.FS.writeFile('/' + a.path, bytes);
      const path = game._malloc(game.lengthBytesUTF8('/' + a.path) + 1);
      game.stringToUTF8('/' + a.path, path, game.lengthBytesUTF8('/' + a.path) + 1);
      const ok = game._sbArtArrived(path, a.bytes);
      game._free(path);
      if (api.wake) api.wake();
      if (!ok) return;
    }
    timings.allArt = performance.now();
    // The music, fetched once while the loading screen finishes: the player hears these bytes
    // and the offline copy keeps them, rather than each fetching its own.
    const track = new URL(manifest.music, document.baseURI).href;
    let held = null;
    // Failing, the music comes from its address as the game asks for it.
    const holding = fetchKept(manifest.music).then((r) => r.blob())
      .then((b) => (held = URL.createObjectURL(b)), () => (held = track));
    game.sbTrackSource = (src) => (src === track ? held || holding : src);
    // Everything is in (the music too, so the worker need not fetch it again): from now on the
    // game starts and plays with no network.
    await holding;
    if (navigator.serviceWorker && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('snowbound: no offline copy: ' + e.message));
    }
  }

  function run(game) {
    const gameCanvas = document.getElementById('game');
    let frame = 0;

    // ---- size: the stage letterboxed in the window, with enough pixels for the display
    const resize = () => {
      game._sbResize(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1, maxCanvasSide);
      if (api.wake) api.wake();
    };
    window.addEventListener('resize', resize);
    if (window.visualViewport) window.visualViewport.addEventListener('resize', resize);
    const watchRatio = () => {
      const q = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      q.addEventListener('change', () => { resize(); watchRatio(); }, {once: true});
    };
    watchRatio();
    resize();
    // A canvas whose context the browser lost and gave back is blank: everything is drawn again.
    for (const id of ['game', 'overlay'])
      document.getElementById(id).addEventListener('contextrestored', () => { game._sbRepaint(); wake(); });

    // ---- the bands beside the stage continue the colours of the room's edges: a few pixels
    // along each edge that has a band beside it, copied to a small canvas and read there
    const probes = 8;
    const probe = document.createElement('canvas');
    probe.width = probes;
    probe.height = 2;
    const probeContext = probe.getContext('2d', {willReadFrequently: true});
    let lastSample = -Infinity, drawnAtSample = -1;
    const sampleBands = (now) => {
      const drawn = game._sbFramesDrawn();
      if (drawn === drawnAtSample || now - lastSample < bandSampleMs) return;
      lastSample = now;
      drawnAtSample = drawn;
      const w = gameCanvas.width, h = gameCanvas.height;
      if (w < 4 || h < 4) return;
      const sideBands = gameCanvas.clientWidth < window.innerWidth - 1;
      for (let i = 0; i < probes; ++i) {
        const along = (i + 0.5) / probes;
        const [ax, ay, bx, by] = sideBands ? [1, along * h, w - 2, along * h] : [along * w, 1, along * w, h - 2];
        probeContext.drawImage(gameCanvas, Math.floor(ax), Math.floor(ay), 1, 1, i, 0, 1, 1);
        probeContext.drawImage(gameCanvas, Math.floor(bx), Math.floor(by), 1, 1, i, 1, 1, 1);
      }
      const d = probeContext.getImageData(0, 0, probes, 2).data;
      const stops = (row) => Array.from({length: probes}, (_, i) => {
        const k = (row * probes + i) * 4;
        return 'rgb(' + d[k] + ',' + d[k + 1] + ',' + d[k + 2] + ') ' + ((i + 0.5) * 100 / probes) + '%';
      }).join(', ');
      const s = document.body.style;
      if (sideBands) {
        s.background = 'linear-gradient(to bottom, ' + stops(0) + ') left / 50% 100% no-repeat, ' +
                       'linear-gradient(to bottom, ' + stops(1) + ') right / 50% 100% no-repeat';
      } else {
        s.background = 'linear-gradient(to right, ' + stops(0) + ') top / 100% 50% no-repeat, ' +
                       'linear-gradient(to right, ' + stops(1) + ') bottom / 100% 50% no-repeat';
      }
    };

    // ---- the animation frames drive the stage clock. The loop sleeps while nothing changes:
    // each frame says when the next is wanted (at once, after a while for a timer, or not
    // until an input), and every input wakes it.
    let timer = 0;
    const schedule = (inMs) => {
      if (api.ended || frame || inMs < 0) return;
      clearTimeout(timer);
      timer = 0;
      // A few ms early: the frame clock runs a tick that is due within its slack.
      if (inMs > 8) timer = setTimeout(() => { timer = 0; schedule(0); }, inMs - 4);
      else frame = requestAnimationFrame(tick);
    };
    // The pauses between frames draw ahead what a touch may show next, a piece at a time, each
    // ending before the next frame is due. While the loop sleeps the browser may offer no idle
    // time at all: then a short piece runs as its own task, after which any input is handled.
    let idle = 0;
    const idleSlackMs = 3, sleepingPieceMs = 8, idleWaitMs = 40;
    const askIdle = () => {
      if (!idle && window.requestIdleCallback) idle = requestIdleCallback(drawAhead, {timeout: idleWaitMs});
    };
    const drawAhead = (deadline) => {
      idle = 0;
      if (api.ended) return;
      const budget = deadline.didTimeout ? (frame ? 0 : sleepingPieceMs) : deadline.timeRemaining() - idleSlackMs;
      if (budget > 1 && !game._sbDrawAhead(budget)) return;
      askIdle();
    };
    const tick = (now) => {
      frame = 0;
      if (api.ended) return;
      askIdle();
      const next = game._sbFrame(now);
      api.frames = (api.frames || 0) + 1;
      if (timings.firstDraw === undefined && game._sbFramesDrawn() > 0) {
        timings.firstDraw = performance.now();
        const picture = document.getElementById('first');
        if (picture) picture.remove();
      }
      sampleBands(now);
      schedule(next);
    };
    const wake = () => schedule(game._sbNextFrameIn());
    api.wake = wake;
    frame = requestAnimationFrame(tick);

    // ---- one pointer at a time (the game picks it), mouse, finger and pen alike
    const phases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
    for (const type of Object.keys(phases)) {
      window.addEventListener(type, (e) => {
        if (type === 'pointerdown' && e.pointerType === 'mouse' && e.button !== 0) return;
        if (type === 'pointerdown' && e.cancelable) e.preventDefault();
        game._sbPointer(phases[type], e.pointerId, e.clientX, e.clientY, e.pointerType === 'touch' ? 1 : 0);
        wake();
      }, {passive: false});
    }
    // On a touch screen the first tap asks for the whole screen, held sideways, where the
    // browser allows it (an installed app already has both). The request uses the tap up, so it
    // comes after everything else the tap starts (the music waits for a tap too).
    const wholeScreen = (e) => {
      if (e.pointerType !== 'touch') return;
      window.removeEventListener('pointerup', wholeScreen);
      const root = document.documentElement;
      if (document.fullscreenElement || !root.requestFullscreen || matchMedia('(display-mode: fullscreen)').matches) return;
      root.requestFullscreen({navigationUI: 'hide'})
        .then(() => screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null)
        .catch(() => {});  // refused: the game plays in the window as it is
    };
    window.addEventListener('pointerup', wholeScreen);
    // A long press would bring up the browser's menu for the canvas.
    window.addEventListener('contextmenu', (e) => e.preventDefault());

    // ---- the back key: Escape, and the browser's back button or gesture. The page keeps one
    // history entry of its own above where it was opened; going back from it is the back key,
    // and the entry is put back unless the game let the key go (it has ended).
    // A reload finds the page's own entry already there.
    if (!history.state || history.state.snowbound !== 'game') {
      history.replaceState({snowbound: 'below'}, '');
      history.pushState({snowbound: 'game'}, '');
    }
    window.addEventListener('popstate', () => {
      if (game._sbBack()) history.pushState({snowbound: 'game'}, '');
      else history.back();
      wake();
    });
    window.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.repeat) return;
      e.preventDefault();
      game._sbBack();
      wake();
    });

    // ---- the page hidden (another tab, the phone locked) is the game sent to the back
    const visibility = () => {
      game._sbVisibility(document.visibilityState === 'visible' ? 1 : 0);
      wake();
    };
    document.addEventListener('visibilitychange', visibility);
    visibility();
    // Going away (closed, reloaded, or kept in the browser's cache of pages): the level in
    // progress is written now, whether or not the page was hidden first.
    window.addEventListener('pagehide', () => game._sbClosing());

    const ended = () => {
      api.ended = true;
      cancelAnimationFrame(frame);
      clearTimeout(timer);
      if (idle) cancelIdleCallback(idle);
    };
    api.onEnded = ended;

    // ---- for tests and developers
    const text = (p) => game.UTF8ToString(p);
    const withString = (s, f) => {
      const n = game.lengthBytesUTF8(s) + 1;
      const p = game._malloc(n);
      game.stringToUTF8(s, p, n);
      try {
        return f(p);
      } finally {
        game._free(p);
      }
    };
    api.state = () => JSON.parse(text(game._sbState()));
    api.locate = (target) => JSON.parse(withString(String(target), (p) => text(game._sbLocate(p))));
    api.framesDrawn = () => game._sbFramesDrawn();
    // Draws ahead at once for at most `ms` (what the pauses between frames do); true while more remains.
    api.drawAhead = (ms) => !!game._sbDrawAhead(ms);
    // What the game canvas was given to draw: {frames, wholeFrames, pixels, canvas: [w, h]},
    // and the layers cached now: {layers, layerBytes}.
    api.redrawn = () => JSON.parse(text(game._sbRedrawn()));
    // The stage drawn at `scale` as a PNG data address, beside the picture on screen.
    api.snapshot = async (scale = 1) => {
      const h = game._sbSnapshot(scale);
      if (!h) throw new Error('no snapshot at scale ' + scale);
      try {
        const c = game.sbc.s[h].c;
        const blob = c.convertToBlob ? await c.convertToBlob({type: 'image/png'})
                                     : await new Promise((done) => c.toBlob(done, 'image/png'));
        return await new Promise((done) => {
          const r = new FileReader();
          r.onload = () => done(r.result);
          r.readAsDataURL(blob);
        });
      } finally {
        game._sbRelease(h);
      }
    };
    api.musicPlaying = () => !!(game.sbMusic && game.sbMusic.audio && !game.sbMusic.audio.paused);
    // The game has asked for its music (which the browser may hold back until the first tap).
    api.musicWanted = () => !!(game.sbMusic && game.sbMusic.want);
    // The names of the sound effects that started playing, oldest first (the last 200).
    api.effectsPlayed = () => (game.sbEffects ? game.sbEffects.played.slice() : []);
  }

  // Resolves true once the game runs, false (with the reason in the console) if it cannot.
  api.ready = start().then(() => true, (e) => {
    console.error('snowbound: ' + (e && e.message ? e.message : e));
    return false;
  });
})();
