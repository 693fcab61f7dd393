// The game as a web page in Debian's chromium, played by touch in a phone-sized window: the
// pictures match the native build's, the title leads to the level select and into level 1,
// an item is taken, the back key and the browser's back button open the exit dialog, a link
// opens a new page, saved progress and a level in progress survive a reload, every touch sounds
// an effect (muted by the sound button), scenes cross-fade, and the console stays free of errors.
// Nothing is reached off this machine: the page is served on 127.0.0.1 and every other address
// is answered by a stub.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  canvasPicture, enterLevel, launchBrowser, root, locate, nativeSnapshots, newContext, openGame, pageWithArt, pictureDifference,
  screen, servePage, setPageVisible, touchStage,
  sizes, snapshot, state, toLevelSelect, toLevelTile, touch, waitForScreen,
} from './harness.mjs';

// The canvas and cairo rasterise edges a little differently; beyond that the pictures agree.
const allowedShare = 0.01;
const tolerance = 8;

let server, browser, native;

before(async () => {
  server = await servePage();
  browser = await launchBrowser();
  // The same moments in the native program, drawn by cairo at scale 1.
  native = nativeSnapshots([
    'wait 4400', 'snapshot title',
    'tap play_btn', 'wait 1000', 'snapshot select',
    'press nextlevel', 'wait 1100', 'press levl1', 'wait 1000', 'tap next_btn', 'wait 500',
    'tap thinks16', 'wait 1000', 'snapshot room',
    'tap obj16', 'wait 1000', 'snapshot selected',
  ]);
  // The escape screen's still picture alone (played plainly it does not move), for the page's end.
  Object.assign(native, nativeSnapshots(['snapshot escape'], path.join(root, 'assets'), ['--root', 'shellEscapeScreen', '--plain']));
});

after(async () => {
  await browser?.close();
  server?.stop();
});

// On a mismatch both pictures are kept in build/web/test-output/ to be looked at.
const expectLike = async (t, page, picture, what) => {
  const shown = await snapshot(page, 1);
  const d = await pictureDifference(page, shown, picture, tolerance);
  if (d.share > allowedShare) {
    const dir = path.join(root, 'build', 'web', 'test-output');
    fs.mkdirSync(dir, { recursive: true });
    const name = what.replace(/[^a-z0-9]+/gi, '-');
    fs.writeFileSync(path.join(dir, `${name}.web.png`), shown);
    fs.writeFileSync(path.join(dir, `${name}.native.png`), picture);
  }
  t.diagnostic(`${what}: ${(d.share * 100).toFixed(2)} % of pixels differ by more than ${tolerance}/255`);
  assert.ok(d.share <= allowedShare, `${what}: ${(d.share * 100).toFixed(2)} % of pixels differ (size ${d.size})`);
};

describe('in a phone held sideways, by touch', () => {
  let context, page, offsite, problems;

  before(async () => {
    ({ context, offsite, problems } = await newContext(browser, sizes.phoneLandscape, server.url));
    page = await openGame(context, server.url);
  });
  after(async () => context?.close());

  test('the title fills the height of the window at the stage\'s shape, drawn as the native build draws it', async (t) => {
    await waitForScreen(page, 'playPage');
    const box = await page.evaluate(() => {
      const c = document.getElementById('game');
      const r = c.getBoundingClientRect();
      return { x: r.x, y: r.y, w: r.width, h: r.height, pw: c.width, ph: c.height };
    });
    const { width, height } = sizes.phoneLandscape.viewport;
    const ratio = sizes.phoneLandscape.deviceScaleFactor;
    assert.ok(Math.abs(box.h - height) < 0.5, `height ${box.h}`);
    assert.ok(Math.abs(box.w / box.h - 1096 / 658) < 0.002, `shape ${box.w}x${box.h}`);
    assert.ok(Math.abs(box.x - (width - box.w) / 2) < 0.5, `centred: left ${box.x}`);
    // Enough pixels for the display: the device pixels of the stage's area, rounded up to a quarter scale.
    const scale = Math.ceil(Math.min(width * ratio / 1096, height * ratio / 658) * 4 - 1e-9) / 4;
    assert.deepEqual([box.pw, box.ph], [Math.ceil(1096 * scale), Math.ceil(658 * scale)]);
    await expectLike(t, page, native.title, 'the title');
  });

  test('a tap on Play shows the level select, with the music playing', async (t) => {
    await toLevelSelect(page);
    await page.waitForFunction(() => window.snowbound.musicPlaying(), null, { timeout: 5000 });
    await page.waitForTimeout(1000);
    await expectLike(t, page, native.select, 'the level select');
  });

  test('level 1 opens and an item is taken by touch', async (t) => {
    await enterLevel(page, 1);
    await page.waitForTimeout(1000);
    const whole = async () => (await page.evaluate(() => window.snowbound.redrawn())).wholeFrames;
    const before = await whole();
    await touch(page, 'next_btn');
    await page.waitForFunction(() => window.snowbound.state().level.label === 's2', null, { timeout: 5000 });
    // The other view cross-fades in from the one left: a few whole frames, blending the two.
    await page.waitForTimeout(500);
    const fadeFrames = (await whole()) - before;
    t.diagnostic(`the scene change drew ${fadeFrames} whole frames`);
    assert.ok(fadeFrames >= 3, `the scene change drew ${fadeFrames} whole frames`);
    await touch(page, 'thinks16');
    await page.waitForFunction(() => window.snowbound.state().level.strip.slots[0] === 16, null, { timeout: 5000 });
    // Each touch sounded over the music: the way to the other view, the item taken.
    await page.waitForFunction(() => ['step', 'pickup'].every((e) => window.snowbound.effectsPlayed().includes(e)), null,
                               { timeout: 3000 });
    await page.waitForTimeout(1000);
    await expectLike(t, page, native.room, 'level 1 with item 16 taken');
  });

  test('the item selected in the strip glows, and its panel opens', async (t) => {
    await touch(page, 'obj16');
    await page.waitForFunction(() => window.snowbound.state().level.selected === 16, null, { timeout: 5000 });
    await page.waitForTimeout(1000);
    assert.equal((await state(page)).level.panel, 'pan2_mc');
    await expectLike(t, page, native.selected, 'item 16 selected, its panel open');
    await touch(page, 'close2_mc');
    await page.waitForFunction(() => window.snowbound.state().level.panel === null, null, { timeout: 5000 });
  });

  test('Escape and the browser\'s back button open the exit dialog; the page stays', async () => {
    const url = page.url();
    const dialogShown = async () => (await locate(page, 'gamesClose_mc')).shown;
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.snowbound.locate('gamesClose_mc').shown, null, { timeout: 3000 });
    await touch(page, 'no_btn');
    await page.waitForFunction(() => !window.snowbound.locate('gamesClose_mc').shown, null, { timeout: 3000 });
    assert.equal(await dialogShown(), false);
    await page.goBack();
    await page.waitForFunction(() => window.snowbound.locate('gamesClose_mc').shown, null, { timeout: 3000 });
    assert.equal(page.url(), url);
    await touch(page, 'no_btn');
    await page.waitForFunction(() => !window.snowbound.locate('gamesClose_mc').shown, null, { timeout: 3000 });
  });

  test('the options panel: the sound button mutes the music; the walkthrough link opens a new page, answered on this machine', async () => {
    await touch(page, 'options');
    await page.waitForTimeout(700);  // the panel slides in
    await touch(page, 'sound');
    await page.waitForFunction(() => !window.snowbound.musicPlaying(), null, { timeout: 3000 });
    await touch(page, 'sound');
    await page.waitForFunction(() => window.snowbound.musicPlaying(), null, { timeout: 3000 });
    const [popup] = await Promise.all([context.waitForEvent('page'), touch(page, 'walk_mc')]);
    await popup.waitForLoadState();
    assert.match(popup.url(), /^https?:\/\//);
    assert.equal(await popup.title(), 'stub');
    assert.deepEqual(offsite, [popup.url()], 'the one address asked for off this machine');
    await popup.close();
    await touch(page, 'closeOp');
  });

  test('the sound button mutes the sound effects with the music', async () => {
    const played = () => page.evaluate(() => window.snowbound.effectsPlayed().length);
    const toggle = async () => {
      await touch(page, 'options');
      await page.waitForTimeout(700);
      // Opening the options may bring up an interstitial house advert: the back key closes it.
      if ((await state(page)).overlay) {
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => !window.snowbound.state().overlay, null, { timeout: 3000 });
      }
      await touch(page, 'sound');
      await touch(page, 'closeOp');
      await page.waitForTimeout(700);
    };
    await toggle();
    assert.equal((await state(page)).shell.pauseSoundVar, true);
    const before = await played();
    await touch(page, 'obj16');  // its panel opens, which would whoosh
    await page.waitForFunction(() => window.snowbound.state().level.panel === 'pan2_mc', null, { timeout: 3000 });
    await touch(page, 'close2_mc');
    await page.waitForFunction(() => window.snowbound.state().level.panel === null, null, { timeout: 3000 });
    assert.equal(await played(), before, 'muted');
    await toggle();
    assert.equal((await state(page)).shell.pauseSoundVar, false);
    await touch(page, 'obj16');
    await page.waitForFunction((n) => window.snowbound.effectsPlayed().length > n, before, { timeout: 3000 });
    await touch(page, 'close2_mc');
    await page.waitForFunction(() => window.snowbound.state().level.panel === null, null, { timeout: 3000 });
  });

  test('the house advert banner opens the first of our other games, answered on this machine', async () => {
    const [popup] = await Promise.all([context.waitForEvent('page'), touchStage(page, 548, 629)]);
    await popup.waitForLoadState();
    const settings = JSON.parse(fs.readFileSync(path.join(root, 'assets', 'settings.json'), 'utf8'));
    assert.equal(popup.url(), settings.moreGames[0]);
    assert.equal(await popup.title(), 'stub');
    await popup.close();
  });

  test('a hidden page is the game sent to the back: the music stops, and comes back with the page', async () => {
    assert.equal(await page.evaluate(() => window.snowbound.musicPlaying()), true);
    await setPageVisible(page, false);
    assert.equal(await page.evaluate(() => window.snowbound.musicPlaying()), false);
    await setPageVisible(page, true);
    await page.waitForFunction(() => window.snowbound.musicPlaying(), null, { timeout: 3000 });
  });

  test('saved progress survives a reload; a damaged value is set aside and reported', async () => {
    // What finishing levels 1 to 3 leaves in the store, and one value damaged by hand.
    await page.evaluate(() => {
      const saved = { selectCnt: 4, gameScore1: 41666, timeCount1: 120, gameScore2: 25000, timeCount2: 200,
                      gameScore3: 33333, timeCount3: 150 };
      for (const [k, v] of Object.entries(saved)) localStorage.setItem('Dediz:' + k, String(v));
      localStorage.setItem('Dediz:gameScore4', 'not a number');
    });
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.reload();
    assert.ok(await page.evaluate(() => window.snowbound.ready));
    const s = await state(page);
    assert.equal(s.shell.selectCnt, 4);
    assert.equal(s.shell.gameScore1, 41666);
    assert.equal(s.shell.timeCount3, 150);
    assert.equal(s.store.gameScore4, undefined);
    assert.ok(warnings.some((w) => w.includes('gameScore4') && w.includes('Dediz.damaged-1:gameScore4')), warnings.join('\n'));
    assert.equal(await page.evaluate(() => localStorage.getItem('Dediz.damaged-1:gameScore4')), 'not a number');
    assert.equal(await page.evaluate(() => localStorage.getItem('Dediz:gameScore4')), null);
  });

  test('the exit dialog\'s yes ends the game on the escape screen\'s still picture, the music stopped', async (t) => {
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.snowbound.locate('gamesClose_mc').shown, null, { timeout: 3000 });
    await touch(page, 'yes_btn');
    await page.waitForFunction(() => window.snowbound.ended, null, { timeout: 3000 });
    assert.equal(await page.evaluate(() => window.snowbound.musicPlaying()), false);
    const drawn = await page.evaluate(() => window.snowbound.framesDrawn());
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => window.snowbound.framesDrawn()), drawn);
    // The sky of the escape screen above its buttons, as the native build draws the screen's
    // picture; nothing of the dialog or the banner is left.
    const shown = await canvasPicture(page);
    const sky = [0, 0, 1096, 380];
    const d = await pictureDifference(page, shown, native.escape, 24, sky);
    t.diagnostic(`the end picture: ${(d.share * 100).toFixed(2)} % of the sky differs`);
    assert.ok(d.share <= 0.03, `${(d.share * 100).toFixed(2)} % of the escape screen's sky differs`);
    assert.equal(await page.evaluate(() => {
      const o = document.getElementById('overlay');
      const px = o.getContext('2d').getImageData(o.width / 2, o.height - 40, 1, 1).data;
      return px[3];
    }), 0, 'the overlay canvas is clear');
  });

  test('the console showed no error', () => {
    assert.deepEqual(problems, []);
  });
});

describe('a level in progress, in a phone held sideways', () => {
  let context, page, problems;

  before(async () => {
    ({ context, problems } = await newContext(browser, sizes.phoneLandscape, server.url));
    page = await openGame(context, server.url);
  });
  after(async () => context?.close());

  test('an item taken in level 1 is still in the strip after a reload, on the scene where it was taken', async () => {
    await toLevelSelect(page);
    await toLevelTile(page, 1);
    assert.equal((await locate(page, 'levl1.resume_mc')).shown, false);
    await enterLevel(page, 1);
    await page.waitForTimeout(1000);
    await touch(page, 'next_btn');
    await page.waitForFunction(() => window.snowbound.state().level.label === 's2', null, { timeout: 5000 });
    await touch(page, 'thinks16');
    await page.waitForFunction(() => window.snowbound.state().level.strip.slots[0] === 16, null, { timeout: 5000 });
    // At once, as a player would: the page going away writes the level down.
    await page.reload();
    assert.ok(await page.evaluate(() => window.snowbound.ready));
    await toLevelSelect(page);
    await toLevelTile(page, 1);
    assert.equal((await locate(page, 'levl1.resume_mc')).shown, true, 'level 1 carries the resume mark');
    await enterLevel(page, 1);
    await page.waitForFunction(() => window.snowbound.state().level.strip.slots[0] === 16, null, { timeout: 5000 });
    const level = (await state(page)).level;
    assert.equal(level.label, 's2');
    assert.equal(level.flags.temp16, true);
    assert.deepEqual(problems, []);
  });

  test('leaving the level through the options panel gives it up; a damaged record is reported in one line and set aside', async () => {
    await touch(page, 'options');
    await page.waitForTimeout(700);  // the panel slides in
    await touch(page, 'levelSelectBtn');
    await waitForScreen(page, 'levelpage');
    assert.equal(await page.evaluate(() => localStorage.getItem('Dediz.resume')), null);
    await page.evaluate(() => localStorage.setItem('Dediz.resume', '{"version":1,"level":1,'));
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.reload();
    assert.ok(await page.evaluate(() => window.snowbound.ready));
    await waitForScreen(page, 'playPage');  // the record is read as the title shows
    assert.deepEqual(warnings.filter((w) => w.includes('resume record')),
                     ["resume record localStorage key 'Dediz.resume' is not valid JSON (it ends too soon, after 23 bytes); " +
                      "moved it to 'Dediz.resume.damaged-1' and started without it"]);
    assert.equal(await page.evaluate(() => localStorage.getItem('Dediz.resume.damaged-1')), '{"version":1,"level":1,');
    await toLevelSelect(page);
    await toLevelTile(page, 1);
    assert.equal((await locate(page, 'levl1.resume_mc')).shown, false);
    await enterLevel(page, 1);
    await page.waitForTimeout(500);
    const level = (await state(page)).level;
    assert.equal(level.label, 's1');
    assert.equal(level.strip.slots[0], 0);
  });
});

describe('before the player touches the page', () => {
  test('the browser holds the music back; the first tap starts it', async () => {
    const { context, problems } = await newContext(browser, sizes.phoneLandscape, server.url);
    try {
      const page = await context.newPage();
      // Asked through the debugging protocol, which (unlike page.evaluate) counts as no touch.
      const cdp = await context.newCDPSession(page);
      const ask = async (expression) =>
        (await cdp.send('Runtime.evaluate', { expression, returnByValue: true })).result.value;
      await page.goto(server.url);
      const started = Date.now();
      while (!(await ask("window.snowbound.state?.().screen.label === 'playPage'"))) {
        assert.ok(Date.now() - started < 15000, 'the title did not show');
        await new Promise((r) => setTimeout(r, 100));
      }
      assert.equal(await ask('navigator.userActivation.hasBeenActive'), false);
      assert.equal(await ask('window.snowbound.musicWanted()'), true, 'the title asks for its music');
      assert.equal(await ask('window.snowbound.musicPlaying()'), false);
      await page.touchscreen.tap(20, 20);  // beside the stage: the game sees nothing
      await page.waitForFunction(() => window.snowbound.musicPlaying(), null, { timeout: 3000 });
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});

describe('in a window of the stage\'s own size', () => {
  test('the picture on screen is the native build\'s title', async () => {
    const { context, problems } = await newContext(browser, sizes.stage, server.url);
    try {
      const page = await openGame(context, server.url);
      await waitForScreen(page, 'playPage');
      await page.waitForTimeout(300);
      const shown = await page.evaluate(() => document.getElementById('game').toDataURL('image/png'));
      const d = await pictureDifference(page, Buffer.from(shown.split(',')[1], 'base64'), native.title, tolerance);
      assert.ok(d.share <= allowedShare, `${(d.share * 100).toFixed(2)} % of pixels differ (size ${d.size})`);
      assert.equal(await screen(page), 'playPage');
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
    }
  });
});

describe('art the game does not have yet', () => {
  test('gradient fills, turned, scaled and tinted, come out as the native build draws them', async () => {
    // Shapes placed above the loading screen's own art (whose pictures would otherwise cover
    // them), and placed copies of one of them, turned and tinted.
    const fill = (paint) => ({ kind: 'rect', x: -60, y: -40, w: 120, h: 80, stroke: '#1a1a2e', width: 2, fill: paint });
    const page = pageWithArt((art) => {
      const symbols = art['shell.art.json'].symbols;
      symbols.testGradients = { frames: 1, shapes: [
        fill({ linear: [-60, -40, 60, 40], stops: [[0, '#ffd54f'], [0.5, '#c62828', 0.6], [1, '#1565c0', 0.2]] }),
      ] };
      symbols.testGradientShapes = { frames: 1, shapes: [
        { kind: 'ellipse', cx: 760, cy: 160, rx: 150, ry: 110,
          fill: { radial: [760, 160, 140], focus: [720, 130], stops: [[0, '#fff8e1', 0.9], [0.6, '#ff9800', 0.7], [1, '#ff9800', 0]] } },
        { kind: 'rect', x: 420, y: 60, w: 200, h: 150,
          fill: { linear: [420, 0, 620, 0], stops: [[0, '#2e7d32'], [0.5, '#2e7d32'], [0.5, '#f5f9ff'], [1, '#90caf9']] } },
      ] };
      symbols.shellLoadingScreen.children = [
        ...(symbols.shellLoadingScreen.children || []),
        { symbol: 'testGradientShapes', x: 0, y: 0 },
        { symbol: 'testGradients', x: 120, y: 110 },
        { symbol: 'testGradients', x: 290, y: 110, rotation: 20, scale: 0.8, tint: { color: '#2e7d32', amount: 0.5 } },
      ];
    });
    const server2 = await servePage(page.dir);
    const { context, problems } = await newContext(browser, sizes.stage, server2.url);
    try {
      const shown = await openGame(context, server2.url);
      await shown.waitForFunction(() => window.snowbound.framesDrawn() > 0);
      const ours = await snapshot(shown, 1);
      const theirs = nativeSnapshots(['wait 100', 'snapshot start'], page.assets).start;
      // Only where the test's shapes are: the loading bar beside them moves with time.
      for (const [what, area] of [['linear gradients, plain, turned and tinted', [40, 40, 340, 150]],
                                  ['a radial gradient with a focus', [610, 50, 300, 220]],
                                  ['a hard edge between two stops', [420, 60, 200, 150]]]) {
        const d = await pictureDifference(shown, ours, theirs, tolerance, area);
        assert.ok(d.share <= allowedShare, `${what}: ${(d.share * 100).toFixed(2)} % of pixels differ`);
      }
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      server2.stop();
      page.remove();
    }
  });
});

describe('snow falling over the title', () => {
  test('each frame redraws only the flakes\' areas, and the canvas holds what a whole redraw draws', async (t) => {
    // Forty flakes that fall and sway across the stage, looping every two seconds: each flake a
    // clip placed anew on each frame, as the art animates.
    let seed = 7;
    const next = (n) => {
      seed = (seed * 1103515245 + 12345) >>> 0;
      return (seed >>> 8) % n;
    };
    const children = [];
    for (let flake = 0; flake < 40; ++flake) {
      const x = next(1096), y = next(658), speed = 4 + next(6);
      for (let f = 1; f <= 60; ++f)
        children.push({ symbol: 'testFlake', frames: [f, f], x: x + 12 * Math.sin((f + flake) * 0.2), y: (y + f * speed) % 680 - 10 });
    }
    const page = pageWithArt((art) => {
      const symbols = art['shell.art.json'].symbols;
      symbols.testFlake = { frames: 1, shapes: [{ kind: 'ellipse', cx: 0, cy: 0, rx: 3, ry: 3, fill: '#f5f9ff', opacity: 0.8 }] };
      symbols.testSnowfall = { frames: 60, children };
      symbols.shellTitleScreen.children = [...(symbols.shellTitleScreen.children || []), { symbol: 'testSnowfall' }];
    });
    const server2 = await servePage(page.dir);
    const { context, problems } = await newContext(browser, sizes.stage, server2.url);
    try {
      const shown = await openGame(context, server2.url);
      await waitForScreen(shown, 'playPage');
      await shown.waitForTimeout(500);
      const before = await shown.evaluate(() => window.snowbound.redrawn());
      await shown.waitForTimeout(1000);
      const after = await shown.evaluate(() => window.snowbound.redrawn());
      const frames = after.frames - before.frames;
      assert.ok(frames >= 20, `${frames} frames drawn in a second of falling snow`);
      assert.equal(after.wholeFrames, before.wholeFrames, 'no frame redrew the whole canvas');
      // A flake covers 10 pixels square with its edges; each frame redraws it where it was and
      // where it is, many in rectangles merged with a neighbour's: a few percent of the canvas.
      const share = (after.pixels - before.pixels) / frames / (after.canvas[0] * after.canvas[1]);
      t.diagnostic(`${frames} frames in a second, ${(share * 100).toFixed(2)} % of the canvas redrawn in each`);
      assert.ok(share < 0.1, `${(share * 100).toFixed(2)} % of the canvas redrawn a frame`);
      // The picture the partial frames left on the canvas, and the same moment drawn whole.
      const [live, whole] = await shown.evaluate(async () => {
        const canvas = document.getElementById('game').toDataURL('image/png');
        return [canvas, await window.snowbound.snapshot(1)];
      });
      const png = (url) => Buffer.from(url.split(',')[1], 'base64');
      const d = await pictureDifference(shown, png(live), png(whole), 0);
      assert.equal(d.share, 0, `${(d.share * 100).toFixed(3)} % of pixels differ from a whole redraw`);
      assert.deepEqual(problems, []);
    } finally {
      await context.close();
      server2.stop();
      page.remove();
    }
  });
});

describe('beneath the title\'s sky', () => {
  test('a picture the opaque backdrop hides is neither drawn into a layer nor drawn', async () => {
    // A large picture placed beneath everything of the title, the sky over it.
    const withHidden = pageWithArt((art) => {
      const symbols = art['shell.art.json'].symbols;
      symbols.testHidden = { frames: 1, shapes: [{ kind: 'rect', x: 100, y: 100, w: 800, h: 400, fill: '#c62828' }] };
      symbols.Mainclass.children = [{ symbol: 'testHidden', frames: 3 }, ...symbols.Mainclass.children];
    });
    const cached = async (dir) => {
      const server2 = await servePage(dir);
      const { context, problems } = await newContext(browser, sizes.stage, server2.url);
      try {
        const shown = await openGame(context, server2.url);
        await waitForScreen(shown, 'playPage');
        // Once the pauses have drawn ahead all they will, both pages hold the same layers.
        await shown.waitForFunction(() => {
          const a = window.snowbound.redrawn().ahead;
          return a.full || a.ready === a.planned;
        }, null, { timeout: 10000, polling: 100 });
        await shown.waitForTimeout(300);
        assert.deepEqual(problems, []);
        return await shown.evaluate(() => window.snowbound.redrawn());
      } finally {
        await context.close();
        server2.stop();
      }
    };
    try {
      const [hidden, plain] = [await cached(withHidden.dir), await cached(undefined)];
      // The renderer knew the hidden picture's place (an entry, which goes with the screen's
      // first frame like everything that frame did not draw) but made no pixels for it.
      assert.ok(hidden.layers === plain.layers + 1 || hidden.layers === plain.layers, `${hidden.layers} against ${plain.layers}`);
      assert.equal(hidden.layersMade, plain.layersMade);
      assert.equal(hidden.layerBytes, plain.layerBytes);
    } finally {
      withHidden.remove();
    }
  });
});
