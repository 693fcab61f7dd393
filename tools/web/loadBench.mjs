#!/usr/bin/env node
// The web page's first load, measured in Debian's chromium (a benchmark, not a test): how long
// from the start of the page's load to the game's first picture on screen and to its title
// (which the game's own loading screen reaches about 4.3 s after the start), and how many bytes
// cross the wire, with a fresh cache each time. Also the page's files as built, compressed as
// the server sends them, and what four levels of art would weigh.
//
// Usage: node tools/web/loadBench.mjs [runs]   (build the page first: tools/web/build)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launchBrowser, newContext, pageDir, servePage, sizes } from '../../tests/web/browser/harness.mjs';

const runs = Number(process.argv[2] || 5);
const budgetBytes = 2 * 1024 * 1024;
const budgetMs = 500;

const server = await servePage();
const browser = await launchBrowser();
const results = [];
try {
  for (let i = 0; i < runs; ++i) {
    const { context } = await newContext(browser, sizes.phoneLandscape, server.url);
    const page = await context.newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.snowbound.timings.firstDraw !== undefined, null, { timeout: 10000 });
    await page.waitForFunction(() => window.snowbound.timings.allArt !== undefined, null, { timeout: 10000 });
    await page.waitForFunction(() => {
      const t = window.snowbound.timings;
      if (t.title === undefined && window.snowbound.state().screen.label === 'playPage') t.title = performance.now();
      return t.title !== undefined;
    }, null, { timeout: 15000, polling: 10 });
    // Everything the first load brings, the music included (it starts loading with the title).
    await page.waitForTimeout(1500);
    const r = await page.evaluate(() => {
      const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
      return {
        timings: window.snowbound.timings,
        wire: entries.reduce((n, e) => n + (e.transferSize || 0), 0),
        files: entries.map((e) => [e.name.replace(location.origin, ''), e.transferSize, e.decodedBodySize]),
      };
    });
    results.push(r);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => `${x.toFixed(0)} ms`;
const kb = (x) => `${(x / 1024).toFixed(0)} KiB`;
console.log(`first load in chromium, phone size (844x390 at 3x), ${runs} runs with a fresh cache, median:`);
console.log(`  first picture on screen   ${ms(median(results.map((r) => r.timings.firstDraw)))}  (budget ${budgetMs} ms)`);
console.log(`  game started              ${ms(median(results.map((r) => r.timings.started)))}`);
console.log(`  levels' art all in        ${ms(median(results.map((r) => r.timings.allArt)))}`);
console.log(`  title on screen           ${ms(median(results.map((r) => r.timings.title)))}  (the loading screen's own 100 ticks + 1 s)`);
console.log(`  bytes on the wire         ${kb(median(results.map((r) => r.wire)))}  (budget ${kb(budgetBytes)})`);
for (const [name, wire, body] of results[0].files)
  console.log(`    ${name.padEnd(40)} ${kb(wire).padStart(9)} on the wire, ${kb(body).padStart(9)} unpacked`);

// The files as built: what each weighs as the server sends it (Brotli, else gzip, else as it is).
const sent = (rel) => {
  const p = path.join(pageDir, rel);
  for (const ext of ['.br', '.gz']) if (fs.existsSync(p + ext)) return fs.statSync(p + ext).size;
  return fs.statSync(p).size;
};
const gzipped = (rel) => {
  const p = path.join(pageDir, rel);
  return fs.existsSync(p + '.gz') ? fs.statSync(p + '.gz').size : fs.statSync(p).size;
};
const manifest = JSON.parse(fs.readFileSync(path.join(pageDir, 'manifest.json'), 'utf8'));
const files = ['index.html', 'snowbound.js', 'manifest.json', 'game.js', 'game.wasm', manifest.music,
               ...manifest.fonts.map((f) => f.path), ...manifest.assets.map((a) => a.path)];
const total = (f) => files.reduce((n, rel) => n + f(rel), 0);
const levelArt = manifest.assets.filter((a) => /level\d+\.art\.json$/.test(a.path));
const largest = Math.max(...levelArt.map((a) => sent(a.path)));
const missing = Math.max(0, 4 - levelArt.length);
console.log('the page as built (build/web/page):');
console.log(`  whole game, Brotli where taken  ${kb(total(sent))}`);
console.log(`  whole game, gzip only           ${kb(total(gzipped))}`);
console.log(`  with ${missing} more level(s) of art the size of the largest now: ${kb(total(gzipped) + missing * zlib.gzipSync(fs.readFileSync(path.join(pageDir, levelArt.find((a) => sent(a.path) === largest).path)), { level: 9 }).length)} gzip, ${kb(total(sent) + missing * largest)} Brotli`);
