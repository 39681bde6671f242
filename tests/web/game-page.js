// What the browser tests share: the page's server, the automation bridge through the page, touch
// input at game pixels, and the steps of a first start (the policy, a stage won).
'use strict';

const { spawn } = require('child_process');
const path = require('path');

const repo = path.resolve(__dirname, '..', '..');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const LOAD_TIMEOUT_MS = 60000;
const PLAY_TIMEOUT_MS = 60000;

function check(condition, message) {
  if (!condition) throw new Error('check failed: ' + message);
}

// serve.py on 127.0.0.1 (port 0 picks a free one); extra arguments go before the folder.
function startServer(pageDir, extra = [], port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repo, 'tools/web/serve.py'), '--port', String(port),
      '--quiet', ...extra, pageDir], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.once('error', reject);
    server.stdout.once('data', (chunk) => resolve({ server, url: String(chunk).trim() }));
  });
}

function chromiumArgs(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// One bridge command through the page's function; the reply as an object.
async function bridge(page, command) {
  const reply = JSON.parse(await page.evaluate((line) => window.doubleTake.bridge(line),
    JSON.stringify(command)));
  check(reply.ok, `bridge ${command.cmd}: ${reply.error}`);
  return reply;
}

async function waitFor(what, predicate, timeoutMs) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > until) throw new Error('timed out waiting for ' + what);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function gameRunning(page) {
  return page.evaluate(() => !!(window.Module && window.Module.calledRun));
}

// Opens the page and waits for the game's first screen; returns the milliseconds it took.
async function open(page, url, query = '') {
  const start = Date.now();
  await page.goto(url + '?automation' + query, { waitUntil: 'load' });
  await waitFor('the first screen', async () => {
    if (!(await gameRunning(page))) return false;
    const state = await bridge(page, { cmd: 'state' });
    return state.frame > 2 && state.screens.length > 0;
  }, LOAD_TIMEOUT_MS);
  return Date.now() - start;
}

// Game pixels (the canvas's drawing buffer) to the page's CSS pixels.
async function pixelScale(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return canvas.width / canvas.clientWidth;
  });
}

async function frames(page, n) {
  const from = (await bridge(page, { cmd: 'state' })).frame;
  await waitFor(`${n} frames`, async () => (await bridge(page, { cmd: 'state' })).frame >= from + n,
    10000);
}

// A finger down and up, each held for a few of the game's frames so it sees a real tap.
async function touchTap(page, pixel) {
  const scale = await pixelScale(page);
  await page.touchscreen.touchStart(pixel.x / scale, pixel.y / scale);
  await frames(page, 2);
  await page.touchscreen.touchEnd();
  await frames(page, 2);
}

function centre(rect) {
  return { x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 };
}

// The interactable UI element named `name` (screens share names: `within` picks by a part of
// its path), the last listed when several are.
async function element(page, name, within = '') {
  const ui = await bridge(page, { cmd: 'ui' });
  const found = ui.elements.filter((e) => e.name === name && e.interactable &&
    e.path.includes(within));
  return found.length ? found[found.length - 1] : null;
}

async function tapElement(page, name, within = '') {
  const found = await waitFor(name + (within ? ' in ' + within : ''),
    () => element(page, name, within), PLAY_TIMEOUT_MS);
  await touchTap(page, centre(found.rect));
}

// Taps the element until `screen` is on top: a tap landing in a frame in which the element was
// being laid out again is lost, as a finger's would be, and the finger tries again.
async function tapUntilOnTop(page, name, within, screen) {
  for (let attempt = 0; attempt < 3; ++attempt) {
    await tapElement(page, name, within);
    const until = Date.now() + 5000;
    while (Date.now() < until) {
      const s = await bridge(page, { cmd: 'state' });
      if (s.screens[0] === screen && s.shield === 'SHIELD_OFF') return s;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  return topScreen(page, screen);
}

// The boot screen hands over to the game (or home) once its services are ready.
async function pastBoot(page) {
  return waitFor('the boot screen to hand over', async () => {
    const s = await bridge(page, { cmd: 'state' });
    return s.screens.length > 0 && s.screens[s.screens.length - 1] !== 'Main' &&
      s.shield === 'SHIELD_OFF' ? s : null;
  }, LOAD_TIMEOUT_MS);
}

async function topScreen(page, name) {
  let last = null;
  try {
    return await waitFor(name + ' on top', async () => {
      last = await bridge(page, { cmd: 'state' });
      return last.screens[0] === name && last.shield === 'SHIELD_OFF' ? last : null;
    }, PLAY_TIMEOUT_MS);
  } catch (e) {
    throw new Error(e.message + ' (screens ' + JSON.stringify(last && last.screens) + ', shield ' +
      (last && last.shield) + ', ads ' + JSON.stringify(last && last.ads) + ')');
  }
}

// A first start shows the policy pop-up over stage 1.
async function acceptPolicy(page) {
  const state = await pastBoot(page);
  check(state.screens.includes('PolicyAgreement'), 'a first start asks to accept the policy');
  const accept = await element(page, 'AcceptButton');
  check(accept, 'the policy pop-up has an Accept button');
  await touchTap(page, centre(accept.rect));
  await waitFor('the policy pop-up to close', async () =>
    !(await bridge(page, { cmd: 'state' })).screens.includes('PolicyAgreement'), PLAY_TIMEOUT_MS);
}

function storyStars(state) {
  const story = (state.progress.stories || []).find((s) => s.story === 1);
  return story ? story.stars : 0;
}

// Taps every difference of the round being played and waits for the win pop-up.
async function winRound(page) {
  let state = await bridge(page, { cmd: 'state' });
  check(state.round && state.round.state === 'Playing', 'the round is being played');
  check(state.round.total > 0 && state.round.found === 0, 'the stage has differences to find');
  for (const difference of state.round.differences) {
    const at = await bridge(page, { cmd: 'world_to_screen', camera: 'PictureCamera2',
      x: difference.x, y: difference.y });
    const foundBefore = (await bridge(page, { cmd: 'state' })).round.found;
    await touchTap(page, at);
    await waitFor('the difference to count as found', async () =>
      (await bridge(page, { cmd: 'state' })).round.found === foundBefore + 1, PLAY_TIMEOUT_MS);
  }
  state = await waitFor('the win', async () => {
    const s = await bridge(page, { cmd: 'state' });
    // A stage that asks for a rating asks before the win pop-up: not now.
    if (s.screens[0] === 'RatePopup' && s.shield === 'SHIELD_OFF') {
      const close = await element(page, 'CloseButton');
      if (close) await touchTap(page, centre(close.rect));
      return null;
    }
    return s.round.state === 'Win' && s.screens.includes('Win') ? s : null;
  }, PLAY_TIMEOUT_MS);
  check(storyStars(state) > 0, 'the win earned stars');
  return state;
}

// Until every save so far has reached IndexedDB (a reload must find it).
async function saved(page) {
  await waitFor('the save to reach lasting storage', () =>
    page.evaluate(() => window.Module.doubleTakeSaved()), 10000);
}

module.exports = {
  repo, PHONE, DESKTOP, LOAD_TIMEOUT_MS, PLAY_TIMEOUT_MS, check, startServer, chromiumArgs, bridge,
  waitFor, gameRunning, open, pixelScale, frames, touchTap, centre, element, tapElement,
  tapUntilOnTop, pastBoot, topScreen, acceptPolicy, storyStars, winRound, saved,
};
