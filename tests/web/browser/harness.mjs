// What the browser tests, the screenshots and the load benchmark share: the page served on
// 127.0.0.1 by tools/web/serve, Debian's chromium driven by playwright-core, every request
// for another address answered by a local stub (nothing leaves the machine), and the game's
// own view of itself through window.snowbound.
import { spawn, spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const require = createRequire(path.join(root, 'tools', 'web', 'package.json'));
const { chromium } = (() => {
  try {
    return require('playwright-core');
  } catch (e) {
    throw new Error(`playwright-core is missing in tools/web/node_modules: tools/install-deps installs it (${e.message})`);
  }
})();

export const pageDir = process.env.SNOWBOUND_WEB_PAGE || path.join(root, 'build', 'web', 'page');
export const nativeProgram = process.env.SNOWBOUND_PROGRAM || path.join(root, 'build', 'release', 'app', 'snowbound');

// Chromium from a setting, else the first on PATH, else Debian's.
export function chromiumPath() {
  if (process.env.SNOWBOUND_CHROMIUM) return process.env.SNOWBOUND_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (dir && fs.existsSync(p)) return p;
    }
  }
  return '/usr/bin/chromium';
}

// Serves the page (or another folder) on a free port of 127.0.0.1; resolves { url, stop }.
export function servePage(dir = pageDir) {
  if (!fs.existsSync(path.join(dir, 'index.html')))
    throw new Error(`${dir} holds no page: build it first (tools/web/build)`);
  const server = spawn('python3', [path.join(root, 'tools', 'web', 'serve'), '--port', '0', '--quiet', '--dir', dir],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('the page server did not start')), 10000);
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const m = out.match(/serving (http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) {
        clearTimeout(timer);
        resolve({ url: m[1], stop: () => server.kill() });
      }
    });
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
  });
}

// SNOWBOUND_CHROMIUM_FLAGS adds switches of one's own (space-separated), for experiments.
export async function launchBrowser() {
  const args = ['--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required', '--disable-gpu'];
  if (process.env.SNOWBOUND_CHROMIUM_FLAGS) args.push(...process.env.SNOWBOUND_CHROMIUM_FLAGS.split(' '));
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumPath(), args });
}

export const sizes = {
  phoneLandscape: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  phonePortrait: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  desktop: { viewport: { width: 1440, height: 900 }, deviceScaleFactor: 1 },
  stage: { viewport: { width: 1096, height: 658 }, deviceScaleFactor: 1 },
};

// A browser context of one of the sizes whose every request off 127.0.0.1 is answered here by a
// stub page; `offsite` collects the addresses asked for, `problems` every console error and
// uncaught exception of every page of the context.
export async function newContext(browser, size, base) {
  const context = await browser.newContext(size);
  const local = new URL(base).host;
  const offsite = [];
  const problems = [];
  await context.route('**/*', (route) => {
    const url = new URL(route.request().url());
    if (url.host === local) return route.continue();
    offsite.push(url.href);
    return route.fulfill({ status: 200, contentType: 'text/html',
                           body: '<!doctype html><title>stub</title><p>answered on this machine</p>' });
  });
  const watch = (page) => {
    page.on('console', (m) => { if (m.type() === 'error') problems.push(`${page.url()}: ${m.text()}`); });
    page.on('pageerror', (e) => problems.push(`${page.url()}: ${e.message}`));
  };
  context.on('page', watch);
  return { context, offsite, problems };
}

// Opens the page and waits until the game runs.
export async function openGame(context, base) {
  const page = await context.newPage();
  await page.goto(base);
  const ok = await page.evaluate(() => window.snowbound.ready);
  if (!ok) throw new Error('the game did not start');
  return page;
}

export const state = (page) => page.evaluate(() => window.snowbound.state());
export const screen = async (page) => (await state(page)).screen.label;

export async function waitForScreen(page, label, timeout = 15000) {
  await page.waitForFunction((l) => window.snowbound.state().screen.label === l, label, { timeout });
}

// Where a clip is on the page (window coordinates), as the game knows it.
export async function locate(page, target) {
  const where = await page.evaluate((t) => window.snowbound.locate(t), target);
  if (!where.ok) throw new Error(`${target}: ${where.error}`);
  return where;
}

// Pages driven with the mouse (a desktop window has no touch screen).
const mousePages = new WeakSet();
export const useMouse = (page) => mousePages.add(page);

// A finger on a clip (or a click, for a page driven with the mouse): down and up at the centre
// of its visible box, through the browser.
export async function touch(page, target) {
  const where = await locate(page, target);
  if (!where.shown) throw new Error(`${target} (${where.path}) is not on view`);
  if (mousePages.has(page)) await page.mouse.click(where.x, where.y);
  else await page.touchscreen.tap(where.x, where.y);
  return where;
}

// From the title to the level select, then into level n's page of the strip and the level.
export async function toLevelSelect(page) {
  await waitForScreen(page, 'playPage');
  await touch(page, 'play_btn');
  await waitForScreen(page, 'levelpage');
}

// On the level select: slides the strip to the page that shows level n's tile.
export async function toLevelTile(page, n) {
  for (let i = 0; i < 3; ++i) {
    const where = await locate(page, `levl${n}`);
    if (where.shown) break;
    await touch(page, where.box[0] < 0 ? 'nextlevel' : 'prevlevel');
    await page.waitForTimeout(1100);  // the strip slides for a second
  }
}

export async function enterLevel(page, n) {
  await toLevelTile(page, n);
  await touch(page, `levl${n}`);
  await page.waitForFunction((c) => window.snowbound.state().level?.class === c, `level${n}`, { timeout: 10000 });
}

// A finger at a point of the stage (stage coordinates), wherever the page shows the stage.
export async function touchStage(page, x, y) {
  const r = await page.evaluate(() => {
    const b = document.getElementById('game').getBoundingClientRect();
    return { x: b.x, y: b.y, w: b.width, h: b.height };
  });
  const at = [r.x + x * r.w / 1096, r.y + y * r.h / 658];
  if (mousePages.has(page)) await page.mouse.click(...at);
  else await page.touchscreen.tap(...at);
}

// The page hidden (another tab, the phone locked) or shown again, as the browser tells it.
export async function setPageVisible(page, visible) {
  await page.evaluate((v) => {
    Object.defineProperty(document, 'visibilityState', { value: v ? 'visible' : 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: !v, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
}

// The stage drawn by the page at `scale`, as PNG bytes.
export async function snapshot(page, scale = 1) {
  const data = await page.evaluate((s) => window.snowbound.snapshot(s), scale);
  return Buffer.from(data.split(',')[1], 'base64');
}

// The native program's picture after a runner script (its `snapshot` lines name files in a
// fresh folder), run with the program's further options `extraArgs`; resolves to { name: PNG bytes }.
export function nativeSnapshots(lines, assets = path.join(root, 'assets'), extraArgs = []) {
  if (!fs.existsSync(nativeProgram))
    throw new Error(`${nativeProgram} is missing: the release build makes it (tools/run-tests builds it first)`);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'snowbound-native-'));
  const names = [];
  const script = lines.map((l) => {
    const m = l.match(/^snapshot (\S+)$/);
    if (!m) return l;
    names.push(m[1]);
    return `snapshot ${path.join(dir, m[1] + '.png')}`;
  }).join('\n') + '\n';
  const run = spawnSync(nativeProgram, ['--headless', '--assets', assets, ...extraArgs], { input: script });
  if (run.status !== 0) throw new Error(`the native program failed: ${run.stderr}`);
  for (const line of run.stdout.toString().trim().split('\n')) {
    const answer = JSON.parse(line);
    if (!answer.ok) throw new Error(`native runner: ${answer.error}`);
  }
  const out = {};
  for (const n of names) out[n] = fs.readFileSync(path.join(dir, n + '.png'));
  fs.rmSync(dir, { recursive: true, force: true });
  return out;
}

// A copy of the built page whose art is changed by `edit` (given the art files' parsed JSON by
// name, it changes them in place); the copy's assets folder is also one the native program can
// run on. Resolves { dir, assets }.
export function pageWithArt(edit) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'snowbound-page-'));
  fs.cpSync(pageDir, dir, { recursive: true });
  const assets = path.join(dir, 'assets');
  const art = {};
  for (const name of fs.readdirSync(assets).filter((n) => n.endsWith('.art.json')))
    art[name] = JSON.parse(fs.readFileSync(path.join(assets, name), 'utf8'));
  edit(art);
  for (const [name, json] of Object.entries(art)) {
    fs.writeFileSync(path.join(assets, name), JSON.stringify(json));
    for (const ext of ['.gz', '.br']) fs.rmSync(path.join(assets, name + ext), { force: true });
  }
  const manifestPath = path.join(dir, 'manifest.json');
  const manifest = JSON.parse(fs.readFileSync(manifestPath, 'utf8'));
  for (const a of manifest.assets) a.bytes = fs.statSync(path.join(dir, a.path)).size;
  fs.writeFileSync(manifestPath, JSON.stringify(manifest));
  for (const ext of ['.gz', '.br']) fs.rmSync(manifestPath + ext, { force: true });
  return { dir, assets, remove: () => fs.rmSync(dir, { recursive: true, force: true }) };
}

// What the page's game canvas shows now, scaled to `width` x `height`, as PNG bytes.
export async function canvasPicture(page, width = 1096, height = 658) {
  const data = await page.evaluate(async ([w, h]) => {
    const c = new OffscreenCanvas(w, h);
    const x = c.getContext('2d');
    x.imageSmoothingQuality = 'high';
    x.drawImage(document.getElementById('game'), 0, 0, w, h);
    const blob = await c.convertToBlob({ type: 'image/png' });
    return await new Promise((done) => {
      const r = new FileReader();
      r.onload = () => done(r.result);
      r.readAsDataURL(blob);
    });
  }, [width, height]);
  return Buffer.from(data.split(',')[1], 'base64');
}

// Compares two PNG pictures of the same size in the page's browser; resolves to the share of
// pixels whose colour differs by more than `tolerance` (0..255) in any channel, over the whole
// picture or the area [x, y, w, h].
export async function pictureDifference(page, a, b, tolerance = 8, area = null) {
  return page.evaluate(async ([a, b, tolerance, area]) => {
    const pixels = async (b64) => {
      const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const c = new OffscreenCanvas(bitmap.width, bitmap.height);
      const x = c.getContext('2d', { willReadFrequently: true });
      x.drawImage(bitmap, 0, 0);
      return x.getImageData(0, 0, bitmap.width, bitmap.height);
    };
    const [p, q] = await Promise.all([pixels(a), pixels(b)]);
    if (p.width !== q.width || p.height !== q.height)
      return { size: [p.width, p.height, q.width, q.height], share: 1 };
    const [x0, y0, w, h] = area || [0, 0, p.width, p.height];
    let differing = 0;
    for (let y = y0; y < y0 + h; ++y) {
      for (let x = x0; x < x0 + w; ++x) {
        const i = (y * p.width + x) * 4;
        if (Math.abs(p.data[i] - q.data[i]) > tolerance || Math.abs(p.data[i + 1] - q.data[i + 1]) > tolerance ||
            Math.abs(p.data[i + 2] - q.data[i + 2]) > tolerance)
          ++differing;
      }
    }
    return { size: [p.width, p.height], share: differing / (w * h) };
  }, [a.toString('base64'), b.toString('base64'), tolerance, area]);
}
