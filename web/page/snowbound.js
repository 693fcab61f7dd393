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
    // Everything is asked for at once: the program compiles while the art and fonts arrive.
    // The game starts as soon as what its first picture needs is in; the levels' art follows
    // while the loading screen shows, and the loading screen waits for it.
    const wasm = WebAssembly.compileStreaming
      ? WebAssembly.compileStreaming(fetchOk('game.wasm' + v))
      : fetchOk('game.wasm' + v).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
    const fetchFile = (a) => fetchOk(a.path + v).then((r) => r.arrayBuffer()).then((b) => [a, new Uint8Array(b)]);
    const boot = Promise.all(manifest.assets.filter((a) => a.boot).map(fetchFile));
    const later = manifest.assets.filter((a) => !a.boot).map(fetchFile);
    for (const pending of later) pending.catch(() => {});  // reported where it is awaited
    const fonts = Promise.all(manifest.fonts.map((f) =>
      new FontFace('DejaVu Sans', 'url(' + f.path + v + ')', {weight: f.weight}).load()));
    const script = loadScript('game.js' + v);
    const [module, data, faces] = await Promise.all([wasm, boot, fonts, script]);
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
    // The rest of the art, one file a frame so the loading screen keeps moving.
    for (const pending of later) {
      const [a, bytes] = await pending;
      await new Promise((next) => requestAnimationFrame(() => setTimeout(next, 0)));
      game.FS.writeFile('/' + a.path, bytes);
      const path = game._malloc(game.lengthBytesUTF8('/' + a.path) + 1);
      game.stringToUTF8('/' + a.path, path, game.lengthBytesUTF8('/' + a.path) + 1);
      const ok = game._sbArtArrived(path, a.bytes);
      game._free(path);
      if (!ok) return;
    }
    timings.allArt = performance.now();
  }

  function run(game) {
    const gameCanvas = document.getElementById('game');
    let frame = 0;

    // ---- size: the stage letterboxed in the window, with enough pixels for the display
    const resize = () => game._sbResize(window.innerWidth, window.innerHeight, window.devicePixelRatio || 1,
                                        maxCanvasSide);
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
      document.getElementById(id).addEventListener('contextrestored', () => game._sbRepaint());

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

    // ---- the animation frames drive the stage clock
    const tick = (now) => {
      if (api.ended) return;
      game._sbFrame(now);
      if (timings.firstDraw === undefined && game._sbFramesDrawn() > 0) timings.firstDraw = performance.now();
      sampleBands(now);
      frame = requestAnimationFrame(tick);
    };
    frame = requestAnimationFrame(tick);

    // ---- one pointer at a time (the game picks it), mouse, finger and pen alike
    const phases = {pointerdown: 0, pointermove: 1, pointerup: 2, pointercancel: 3};
    for (const type of Object.keys(phases)) {
      window.addEventListener(type, (e) => {
        if (type === 'pointerdown' && e.pointerType === 'mouse' && e.button !== 0) return;
        if (type === 'pointerdown' && e.cancelable) e.preventDefault();
        game._sbPointer(phases[type], e.pointerId, e.clientX, e.clientY);
      }, {passive: false});
    }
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
    });
    window.addEventListener('keydown', (e) => {
      if (e.key !== 'Escape' || e.repeat) return;
      e.preventDefault();
      game._sbBack();
    });

    // ---- the page hidden (another tab, the phone locked) is the game sent to the back
    const visibility = () => game._sbVisibility(document.visibilityState === 'visible' ? 1 : 0);
    document.addEventListener('visibilitychange', visibility);
    visibility();
    // Going away (closed, reloaded, or kept in the browser's cache of pages): the level in
    // progress is written now, whether or not the page was hidden first.
    window.addEventListener('pagehide', () => game._sbClosing());

    const ended = () => {
      api.ended = true;
      cancelAnimationFrame(frame);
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
  }

  // Resolves true once the game runs, false (with the reason in the console) if it cannot.
  api.ready = start().then(() => true, (e) => {
    console.error('snowbound: ' + (e && e.message ? e.message : e));
    return false;
  });
})();
