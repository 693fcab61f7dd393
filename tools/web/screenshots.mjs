#!/usr/bin/env node
// Screenshots of the web page in Debian's chromium, as a player sees it: the title, the level
// select and a room of level 1, at a phone's size held sideways and upright and at a desktop
// size. Written to build/web/screenshots/ (or the folder given).
//
// Usage: node tools/web/screenshots.mjs [folder]   (build the page first: tools/web/build)
import fs from 'node:fs';
import path from 'node:path';

import {
  enterLevel, launchBrowser, newContext, openGame, root, servePage, sizes, toLevelSelect, touch, useMouse, waitForScreen,
} from '../../tests/web/browser/harness.mjs';

const out = path.resolve(process.argv[2] || path.join(root, 'build', 'web', 'screenshots'));
fs.mkdirSync(out, { recursive: true });
const server = await servePage();
const browser = await launchBrowser();
try {
  for (const [name, size] of [['phone-landscape', sizes.phoneLandscape], ['phone-portrait', sizes.phonePortrait],
                              ['desktop', sizes.desktop]]) {
    const { context, problems } = await newContext(browser, size, server.url);
    const page = await openGame(context, server.url);
    if (!size.hasTouch) useMouse(page);
    const shoot = async (what) => {
      await page.waitForTimeout(1200);  // slides and fades come to rest
      const file = path.join(out, `${name}-${what}.png`);
      await page.screenshot({ path: file });
      console.log(file);
    };
    await waitForScreen(page, 'playPage');
    await shoot('title');
    await toLevelSelect(page);
    await shoot('level-select');
    await enterLevel(page, 1);
    await shoot('level1');
    await touch(page, 'next_btn');
    await page.waitForTimeout(300);
    await touch(page, 'thinks16');
    await shoot('level1-item-taken');
    if (problems.length) console.log(`console errors at ${name}:\n  ${problems.join('\n  ')}`);
    await context.close();
  }
} finally {
  await browser.close();
  server.stop();
}
