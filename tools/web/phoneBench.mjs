#!/usr/bin/env node
// The page on a phone, measured in Debian's chromium (a benchmark, not a test): a phone held
// sideways (844x390 CSS px at device scale 3, touch), its processor slowed down through the
// DevTools protocol (4x is the usual mid-range phone, 6x a slower one) and, for the first
// load, a phone network (1.6 Mbit/s down, 750 kbit/s up, 150 ms latency).
//
// For every kind of tap a player makes in level 1, the time from the finger going down to the
// next frame painted that shows what the tap did, and the long tasks (over 50 ms) of the main
// thread along the way; for the first load, the first picture, the title, the long tasks before
// it and the bytes on the wire; and a second visit with the network cut.
//
// --scale S gives the phone another device scale (the page's canvas has as many pixels as the
// stage's area of the screen has, rounded up to a quarter of the stage's size): what a sharper
// or a coarser canvas costs.
//
// Usage: node tools/web/phoneBench.mjs [--runs N] [--cpu 4,6] [--dir PAGE] [--scale S]   (tools/web/build first)
import { launchBrowser, newContext, pageDir, servePage, sizes } from '../../tests/web/browser/harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 3));
const rates = option('--cpu', '4,6').split(',').map(Number);
const dir = option('--dir', pageDir);
const phone = { ...sizes.phoneLandscape, deviceScaleFactor: Number(option('--scale', sizes.phoneLandscape.deviceScaleFactor)) };
const network = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

// What the page is given before its own script runs: a record of long tasks, of the frames the
// game drew (each animation frame callback that drew something, and the one after it, when that
// frame has been painted) and of the finger going down.
const probes = () => {
  window.__long = [];
  try {
    new PerformanceObserver((list) => {
      for (const e of list.getEntries()) window.__long.push([e.startTime, e.duration]);
    }).observe({ type: 'longtask', buffered: true });
  } catch (e) { /* no long task timing */ }
  window.__tap = null;
  window.addEventListener('pointerdown', (e) => {
    if (window.__tap && window.__tap.down === null) window.__tap.down = e.timeStamp;
  }, true);
  const raf = window.requestAnimationFrame.bind(window);
  let drawn = 0;
  window.requestAnimationFrame = (callback) => raf((t) => {
    callback(t);
    const api = window.snowbound;
    const frames = api && api.framesDrawn ? api.framesDrawn() : 0;
    if (frames === drawn) return;
    drawn = frames;
    const tap = window.__tap;
    if (!tap || tap.down === null || tap.drawn !== null || !tap.done(api.state())) return;
    tap.drawn = performance.now();
    raf((next) => { tap.painted = next; });
  });
};

// The taps of level 1, each with what shows that it worked.
const taps = [
  { kind: 'Play -> level select', target: 'play_btn', done: "s.screen.label === 'levelpage'" },
  { kind: 'level tile -> room', target: 'levl1', done: "s.level && s.level.label === 's1'", wait: 1500 },
  { kind: 'room arrow, view not seen', target: 'next_btn', done: "s.level.label === 's2'" },
  { kind: 'room arrow, view seen', target: 'prev_btn', done: "s.level.label === 's1'" },
  { kind: 'hot spot -> close-up', target: 'hit1', done: "s.level.label === 's21'" },
  { kind: 'close-up back button', target: 'back_btn', done: "s.level.label === 's1'" },
  { kind: 'hot spot -> close-up', target: 'hit2', done: "s.level.label === 's8'" },
  { kind: 'close-up back button', target: 'back_btn', done: "s.level.label === 's1'" },
  { kind: 'room arrow, view seen', target: 'next_btn', done: "s.level.label === 's2'" },
  { kind: 'hot spot -> close-up', target: 'hit15', done: "s.level.label === 's14'" },
  { kind: 'close-up back button', target: 'back_btn', done: "s.level.label === 's2'" },
  { kind: 'taking an item', target: 'thinks16', done: 's.level.strip.slots[0] === 16' },
  { kind: 'opening an item\'s panel', target: 'obj16', done: "s.level.panel === 'pan2_mc'" },
  { kind: 'closing a panel', target: 'close2_mc', done: 's.level.panel === null' },
];

async function tap(page, t) {
  const where = await page.evaluate((target) => window.snowbound.locate(target), t.target);
  if (!where.ok || !where.shown) throw new Error(`${t.target} is not on view (${where.error || where.path})`);
  await page.evaluate((done) => {
    window.__tap = { down: null, drawn: null, painted: null, done: new Function('s', 'return ' + done) };
  }, t.done);
  const made = await page.evaluate(() => window.snowbound.redrawn());
  await page.touchscreen.tap(where.x, where.y);
  await page.waitForFunction(() => window.__tap.painted !== null, null, { timeout: 30000, polling: 50 })
    .catch(async (e) => { throw new Error(t.target + ': ' + JSON.stringify(await page.evaluate(() => ({ tap: window.__tap, label: window.snowbound.state().screen.label })))); });
  const r = await page.evaluate((before) => {
    const { down, painted } = window.__tap;
    const long = window.__long.filter(([s, d]) => s + d > down && s < painted).map(([, d]) => d);
    const now = window.snowbound.redrawn();
    // Layers the tap's frames had to make themselves (not drawn ahead), up to its picture.
    const made = now.layersMade - before.layersMade - (now.layersAhead - before.layersAhead);
    return { ms: painted - down, longest: Math.max(0, ...long), made };
  }, made);
  await page.waitForTimeout(t.wait || 600);
  return r;
}

async function toTitle(page) {
  await page.waitForFunction(() => window.snowbound && window.snowbound.state &&
                                   window.snowbound.state().screen.label === 'playPage', null,
                             { timeout: 60000, polling: 100 });
  return page.evaluate(() => performance.now());
}

async function oneRun(browser, url, rate) {
  const { context } = await newContext(browser, phone, url);
  await context.addInitScript(probes);
  let bytes = 0;
  context.on('requestfinished', async (request) => {
    try {
      const s = await request.sizes();
      bytes += s.responseBodySize + s.responseHeadersSize;
    } catch (e) { /* the page went */ }
  });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', network);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.goto(url);
  const title = await toTitle(page);
  const load = await page.evaluate(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    const t = window.snowbound.timings;
    return { firstPaint: paint ? paint.startTime : NaN, gameStarted: t.started, firstDraw: t.firstDraw,
             long: window.__long.map(([, d]) => d) };
  });
  load.title = title;
  await page.waitForTimeout(3000);  // the rest (the levels' art, the music) comes in meanwhile
  load.bytes = bytes;
  await cdp.send('Network.emulateNetworkConditions', { ...network, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  const longBefore = await page.evaluate(() => window.__long.length);
  const results = [];
  await page.evaluate(() => window.snowbound.locate('play_btn'));
  for (const t of taps) {
    if (t.target === 'levl1') {
      // The level select opens on the page of levels 3 and 4: one slide back to level 1's.
      const w = await page.evaluate(() => window.snowbound.locate('levl1'));
      if (!w.shown) {
        const arrow = await page.evaluate(() => window.snowbound.locate('nextlevel'));
        await page.touchscreen.tap(arrow.x, arrow.y);
        await page.waitForTimeout(1500);
      }
    }
    if (process.env.SNOWBOUND_BENCH_TRACE) console.log("  tap", t.kind, t.target);
    results.push({ kind: t.kind, ...(await tap(page, t)) });
  }
  load.longAfterTitle = await page.evaluate((n) => window.__long.slice(n).map(([, d]) => d), longBefore);
  // A second visit, with the network cut: from the cache (and the service worker, if any).
  await context.setOffline(true);
  let second = { firstDraw: NaN, title: NaN };
  try {
    await page.reload({ timeout: 15000 });
    second.title = await toTitle(page);
    second.firstDraw = await page.evaluate(() => window.snowbound.timings.firstDraw);
    second.firstPaint = await page.evaluate(() => {
      const p = performance.getEntriesByName('first-contentful-paint')[0];
      return p ? p.startTime : NaN;
    });
  } catch (e) {
    second.error = e.message.split('\n')[0];
  }
  await context.close();
  return { load, taps: results, second };
}

const median = (xs) => {
  const v = xs.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  return v.length ? v[Math.floor(v.length / 2)] : NaN;
};
const ms = (x) => (Number.isFinite(x) ? `${x.toFixed(0)} ms` : '—');

const server = await servePage(dir);
const browser = await launchBrowser();
try {
  console.log(`phone in chromium: 844x390 CSS px at ${phone.deviceScaleFactor}x, touch; ${dir}; median of ${runs} runs (a shared machine)`);
  for (const rate of rates) {
    const all = [];
    for (let i = 0; i < runs; ++i) all.push(await oneRun(browser, server.url, rate));
    console.log(`\nCPU ${rate}x slower`);
    console.log('  tap -> next frame painted                 median    worst   longest task   layers made');
    const kinds = [...new Set(taps.map((t) => t.kind))];
    for (const kind of kinds) {
      const rows = all.flatMap((r) => r.taps.filter((t) => t.kind === kind));
      console.log(`    ${kind.padEnd(36)} ${ms(median(rows.map((r) => r.ms))).padStart(8)} ${ms(Math.max(...rows.map((r) => r.ms))).padStart(8)} ${ms(Math.max(...rows.map((r) => r.longest))).padStart(10)} ${String(median(rows.map((r) => r.made))).padStart(9)}`);
    }
    const loads = all.map((r) => r.load);
    console.log('  first load on the phone network');
    console.log(`    first picture (first contentful paint)  ${ms(median(loads.map((l) => l.firstPaint)))}`);
    console.log(`    the game's first frame                  ${ms(median(loads.map((l) => l.firstDraw)))}`);
    console.log(`    game started                            ${ms(median(loads.map((l) => l.gameStarted)))}`);
    console.log(`    title on screen                         ${ms(median(loads.map((l) => l.title)))}`);
    console.log(`    long tasks before the title             ${median(loads.map((l) => l.long.length))}, longest ${ms(median(loads.map((l) => Math.max(0, ...l.long))))}`);
    console.log(`    long tasks after the title (the taps)   ${median(loads.map((l) => l.longAfterTitle.length))}, longest ${ms(Math.max(...loads.map((l) => Math.max(0, ...l.longAfterTitle))))}`);
    console.log(`    bytes on the wire                       ${(median(loads.map((l) => l.bytes)) / 1024).toFixed(0)} KiB`);
    const seconds = all.map((r) => r.second);
    const failed = seconds.filter((s) => s.error);
    console.log('  second visit, network cut');
    if (failed.length) console.log(`    ${failed.length} of ${seconds.length} did not load: ${failed[0].error}`);
    console.log(`    first picture                           ${ms(median(seconds.map((s) => s.firstPaint)))}`);
    console.log(`    the game's first frame                  ${ms(median(seconds.map((s) => s.firstDraw)))}`);
    console.log(`    title on screen                         ${ms(median(seconds.map((s) => s.title)))}`);
  }
} finally {
  await browser.close();
  server.stop();
}
