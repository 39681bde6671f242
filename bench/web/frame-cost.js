// The browser build's main-thread work a frame against its floor, in headless Chromium:
//   node bench/web/frame-cost.js PAGE_DIR FLOOR_DIR [SECONDS] [ROUNDS]
// The game: a first start, the policy accepted, stage 1 at rest with its countdown running. The
// floor (bench/web/BareSdlWeb.cpp): the same screen, shown by the fastest plain SDL program of the
// same emscripten. Each animation frame's callback is timed on the page's thread (what the
// game's or the floor's loop does there: stepping, drawing, presenting); the two run in turn,
// ROUNDS times, and the best round of each is reported.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const g = require('../../tests/web/game-page');

const [pageDir, floorDir, secondsArg, roundsArg] = process.argv.slice(2);
if (!pageDir || !floorDir) {
  console.error('usage: frame-cost.js PAGE_DIR FLOOR_DIR [SECONDS] [ROUNDS]');
  process.exit(2);
}
const SECONDS = Number(secondsArg || 10);
const ROUNDS = Number(roundsArg || 3);
const VIEW = { width: 540, height: 960, deviceScaleFactor: 1, isMobile: true, hasTouch: true };

// Every animation-frame callback, timed: installed before the page's own scripts.
function timeFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.frameWork = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    callback(time);
    window.frameWork.push(performance.now() - start);
  });
}

async function measure(page) {
  await page.evaluate(() => { window.frameWork = []; });
  await new Promise((r) => setTimeout(r, SECONDS * 1000));
  const work = await page.evaluate(() => window.frameWork.slice());
  work.sort((a, b) => a - b);
  const mean = work.reduce((a, b) => a + b, 0) / work.length;
  return { frames: work.length, meanMs: mean, p95Ms: work[Math.floor(work.length * 0.95)] };
}

async function gameRound(browser, url) {
  // A context of its own: every round is a first start.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(VIEW);
  await page.evaluateOnNewDocument(timeFrames);
  await g.open(page, url, '&ads=nofill');
  await g.acceptPolicy(page);
  await new Promise((r) => setTimeout(r, 3000));
  const shot = path.join(floorDir, 'screen.png');
  await page.screenshot({ path: shot });
  const figures = await measure(page);
  await context.close();
  return figures;
}

async function floorRound(browser, url) {
  const page = await browser.newPage();
  await page.setViewport(VIEW);
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(url, { waitUntil: 'load' });
  await g.waitFor('the floor', () => page.evaluate(() => !!(window.Module && Module.floorReady)),
    30000);
  await new Promise((r) => setTimeout(r, 1000));
  const figures = await measure(page);
  await page.close();
  return figures;
}

async function main() {
  const game = await g.startServer(pageDir);
  const floor = await g.startServer(floorDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'doubletake-frame-cost-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: g.chromiumArgs(profile), protocolTimeout: 120000 });
  const best = (list) => list.reduce((a, b) => (b.meanMs < a.meanMs ? b : a));
  const games = [];
  const floors = [];
  try {
    for (let round = 0; round < ROUNDS; ++round) {
      games.push(await gameRound(browser, game.url));
      floors.push(await floorRound(browser, floor.url));
    }
  } finally {
    await browser.close();
    game.server.kill();
    floor.server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  const a = best(games);
  const b = best(floors);
  console.log(JSON.stringify({ game: a, floor: b, ratio: a.meanMs / b.meanMs,
    rounds: { game: games.map((r) => r.meanMs), floor: floors.map((r) => r.meanMs) } }, null, 1));
}

main().catch((e) => {
  console.error('frame-cost: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
