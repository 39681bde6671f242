// The browser build, played in headless Chromium (Debian's package) as a phone would play it:
//   node tests/web/play-stage.test.js PAGE_DIR OUT_DIR
// serves PAGE_DIR on 127.0.0.1, opens it at a phone's size with touch, accepts the policy, wins
// stage 1 with touch taps on the differences (their places come from the automation bridge),
// reloads and finds the win still saved, then looks at the page at a desktop's size. Screenshots
// and timings go to OUT_DIR. Exits non-zero on the first failed check.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {
  PHONE, DESKTOP, check, startServer, chromiumArgs, bridge, waitFor, open, pixelScale, frames,
  centre, pastBoot, acceptPolicy, storyStars, winRound, saved,
} = require('./game-page');

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: play-stage.test.js PAGE_DIR OUT_DIR');
  process.exit(2);
}

// Two fingers about `pixel`, from `fromGap` to `toGap` game pixels apart, over a few frames.
async function touchPinch(page, pixel, fromGap, toGap) {
  const scale = await pixelScale(page);
  const client = await page.createCDPSession();
  const points = (gap) => [
    { x: (pixel.x - gap / 2) / scale, y: pixel.y / scale, id: 1 },
    { x: (pixel.x + gap / 2) / scale, y: pixel.y / scale, id: 2 },
  ];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points(fromGap) });
  await frames(page, 2);
  const steps = 8;
  for (let i = 1; i <= steps; ++i) {
    const gap = fromGap + (toGap - fromGap) * i / steps;
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: points(gap) });
    await frames(page, 1);
  }
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await frames(page, 2);
  await client.detach();
}

async function pictureCamera(page) {
  return (await bridge(page, { cmd: 'cameras' })).cameras.find((c) => c.name === 'PictureCamera2');
}

async function winStageOne(page) {
  const state = await bridge(page, { cmd: 'state' });
  check(state.screens[0] === 'GameFindDifference', 'a first start plays stage 1, not ' + state.screens);
  const won = await winRound(page);
  // The reload below must find the save; the page copies it to IndexedDB in the background.
  await saved(page);
  return won;
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const { server, url } = await startServer(pageDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'doubletake-chromium-'));
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: chromiumArgs(profile), protocolTimeout: 120000 });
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
