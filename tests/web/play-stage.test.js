// The browser build, played in headless Chromium (Debian's package) as a phone would play it:
//   node tests/web/play-stage.test.js PAGE_DIR OUT_DIR
// serves PAGE_DIR on 127.0.0.1, opens it at a phone's size with touch, accepts the policy, wins
// stage 1 with touch taps on the differences (their places come from the automation bridge),
// reloads and finds the win still saved, then looks at the page at a desktop's size. Screenshots
// and timings go to OUT_DIR. Exits non-zero on the first failed check.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: play-stage.test.js PAGE_DIR OUT_DIR');
  process.exit(2);
}
const repo = path.resolve(__dirname, '..', '..');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false };
const LOAD_TIMEOUT_MS = 60000;
const PLAY_TIMEOUT_MS = 60000;

function check(condition, message) {
  if (!condition) throw new Error('check failed: ' + message);
}

function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [path.join(repo, 'tools/web/serve.py'), '--port', '0', '--quiet',
      pageDir], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.once('error', reject);
    server.stdout.once('data', (chunk) => resolve({ server, url: String(chunk).trim() }));
  });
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

// Opens the page and waits for the game's first screen; returns the milliseconds it took.
async function open(page, url) {
  const start = Date.now();
  await page.goto(url + '?automation', { waitUntil: 'load' });
  await waitFor('the first screen', async () => {
    const ready = await page.evaluate(() => !!(window.Module && window.Module.calledRun));
    if (!ready) return false;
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

// A finger down and up, each held for a few of the game's frames so it sees a real tap.
async function touchTap(page, pixel) {
  const scale = await pixelScale(page);
  const frames = async (n) => {
    const from = (await bridge(page, { cmd: 'state' })).frame;
    await waitFor(`${n} frames`, async () => (await bridge(page, { cmd: 'state' })).frame >= from + n,
      10000);
  };
  await page.touchscreen.touchStart(pixel.x / scale, pixel.y / scale);
  await frames(2);
  await page.touchscreen.touchEnd();
  await frames(2);
}

// Two fingers about `pixel`, from `fromGap` to `toGap` game pixels apart, over a few frames.
async function touchPinch(page, pixel, fromGap, toGap) {
  const scale = await pixelScale(page);
  const client = await page.createCDPSession();
  const points = (gap) => [
    { x: (pixel.x - gap / 2) / scale, y: pixel.y / scale, id: 1 },
    { x: (pixel.x + gap / 2) / scale, y: pixel.y / scale, id: 2 },
  ];
  const frames = async (n) => {
    const from = (await bridge(page, { cmd: 'state' })).frame;
    await waitFor(`${n} frames`, async () => (await bridge(page, { cmd: 'state' })).frame >= from + n,
      10000);
  };
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(fromGap) });
  await frames(2);
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const gap = fromGap + (toGap - fromGap) * i / steps;
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(gap) });
    await frames(1);
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(2);
  await client.detach();
}

async function pictureCamera(page) {
  return (await bridge(page, { cmd: 'cameras' })).cameras.find((c) => c.name === 'PictureCamera2');
}

function centre(rect) {
  return { x: rect[0] + rect[2] / 2, y: rect[1] + rect[3] / 2 };
}

// The boot screen hands over to the game (or home) once its services are ready.
async function pastBoot(page) {
  return waitFor('the boot screen to hand over', async () => {
    const s = await bridge(page, { cmd: 'state' });
    return s.screens.length > 0 && s.screens[s.screens.length - 1] !== 'Main' &&
      s.shield === 'SHIELD_OFF' ? s : null;
  }, LOAD_TIMEOUT_MS);
}

// A first start shows the policy pop-up over stage 1.
async function acceptPolicy(page) {
  const state = await pastBoot(page);
  check(state.screens.includes('PolicyAgreement'), 'a first start asks to accept the policy');
  const ui = await bridge(page, { cmd: 'ui' });
  const accept = ui.elements.find((e) => e.name === 'AcceptButton' && e.interactable);
  check(accept, 'the policy pop-up has an Accept button');
  await touchTap(page, centre(accept.rect));
  await waitFor('the policy pop-up to close', async () =>
    !(await bridge(page, { cmd: 'state' })).screens.includes('PolicyAgreement'), PLAY_TIMEOUT_MS);
}

function storyStars(state) {
  const story = (state.progress.stories || []).find((s) => s.story === 1);
  return story ? story.stars : 0;
}

async function winStageOne(page) {
  let state = await bridge(page, { cmd: 'state' });
  check(state.screens[0] === 'GameFindDifference', 'a first start plays stage 1, not ' + state.screens);
  check(state.round && state.round.state === 'Playing', 'the round is being played');
  check(state.round.total > 0 && state.round.found === 0, 'stage 1 has differences to find');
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
    return s.round.state === 'Win' && s.screens.includes('Win') ? s : null;
  }, PLAY_TIMEOUT_MS);
  check(storyStars(state) > 0, 'the win earned stars');
  // The reload below must find the save; the page copies it to IndexedDB in the background.
  await waitFor('the save to reach lasting storage', () =>
    page.evaluate(() => window.Module.doubleTakeSaved()), 10000);
  return state;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const { server, url } = await startServer();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'doubletake-chromium-'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--user-data-dir=' + profile];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args, protocolTimeout: 120000 });
  const errors = [];
  const report = {};
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    // The game's error lines are shown, not failed on: the checks below say what must hold.
    page.on('console', (m) => { if (m.type() === 'error') console.log('page: ' + m.text()); });
    await page.setViewport(PHONE);

    report.firstScreenMs = await open(page, url);
    await page.screenshot({ path: path.join(outDir, 'phone-first-screen.png') });
    await acceptPolicy(page);
    // Turned sideways, the canvas follows and the two copies sit side by side.
    await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width });
    await waitFor('the game to follow the turn', async () => {
      const cameras = (await bridge(page, { cmd: 'cameras' })).cameras;
      const one = cameras.find((c) => c.name === 'PictureCamera1');
      const two = cameras.find((c) => c.name === 'PictureCamera2');
      return one && two && two.viewport[0] >= one.viewport[0] + one.viewport[2] &&
        (await page.evaluate(() => document.getElementById('canvas').width)) ===
          PHONE.height * PHONE.deviceScaleFactor;
    }, 10000);
    await page.screenshot({ path: path.join(outDir, 'phone-landscape.png') });
    await page.setViewport(PHONE);
    await waitFor('the game to follow the turn back', async () =>
      (await page.evaluate(() => document.getElementById('canvas').width)) ===
        PHONE.width * PHONE.deviceScaleFactor, 10000);

    // Two fingers spread zoom both copies in; pinched together they go back to the whole picture.
    const fitted = await pictureCamera(page);
    const middle = centre(fitted.viewport);
    await touchPinch(page, middle, 100, 400);
    const zoomed = await pictureCamera(page);
    check(zoomed.size < fitted.size * 0.8, `a pinch zooms in (${fitted.size} to ${zoomed.size})`);
    await touchPinch(page, middle, 500, 60);
    await waitFor('the pinch back to the whole picture', async () =>
      Math.abs((await pictureCamera(page)).size - fitted.size) < fitted.size * 0.01, 10000);

    const won = await winStageOne(page);
    report.starsWon = storyStars(won);
    await page.screenshot({ path: path.join(outDir, 'phone-win.png') });

    report.reloadFirstScreenMs = await open(page, url);
    const after = await pastBoot(page);
    check(storyStars(after) === report.starsWon,
      `the reload kept the win (${storyStars(after)} of ${report.starsWon} stars)`);
    check(!after.screens.includes('PolicyAgreement'), 'the reload remembers the accepted policy');
    await page.screenshot({ path: path.join(outDir, 'phone-after-reload.png') });

    // A desktop window (mouse, no touch) on the same saved data.
    const desktop = await browser.newPage();
    desktop.on('pageerror', (e) => errors.push(e.message));
    await desktop.setViewport(DESKTOP);
    report.desktopFirstScreenMs = await open(desktop, url);
    check(storyStars(await pastBoot(desktop)) === report.starsWon,
      'the desktop page finds the same saved win');
    await desktop.screenshot({ path: path.join(outDir, 'desktop.png') });

    check(errors.length === 0, 'no uncaught page errors: ' + errors.join(' | '));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(outDir, 'report.json'), JSON.stringify(report, null, 2) + '\n');
  console.log('Browser test passed: ' + JSON.stringify(report));
}

main().catch((e) => {
  console.error('Browser test failed: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
