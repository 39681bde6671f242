// The browser build as a phone app, in headless Chromium on an emulated phone network:
//   node tests/web/phone-app.test.js PAGE_DIR ICONS_DIR OUT_DIR
// serves a copy of PAGE_DIR with remote values and an event collector, and checks: the first
// screen's download and time (reported, not judged), a tap on a stage not yet fetched and on one
// fetched ahead (reported), remote values from the served file, events collected once each, in
// order and none before the policy was accepted, an offline start that replays a stage played and
// says a stage never fetched needs the network, a damaged kept file fetched again, the
// installability check, and a new build served over the old one reaching the next start whole. Screenshots and figures go to OUT_DIR.
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {
  repo, PHONE, LOAD_TIMEOUT_MS, PLAY_TIMEOUT_MS, check, startServer, chromiumArgs, bridge, waitFor,
  gameRunning, open, touchTap, centre, tapElement, tapUntilOnTop, pastBoot, topScreen, acceptPolicy,
  winRound, saved,
} = require('./game-page');

const [pageDir, iconsDir, outDir] = process.argv.slice(2);
if (!pageDir || !iconsDir || !outDir) {
  console.error('usage: phone-app.test.js PAGE_DIR ICONS_DIR OUT_DIR');
  process.exit(2);
}
// A phone on a fair mobile network: 10 Mbit/s down, 40 ms each way.
const PHONE_NETWORK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8,
  uploadThroughput: 5e6 / 8 };
const OFFLINE = { offline: true, latency: 0, downloadThroughput: -1, uploadThroughput: -1 };
const SERVED_VALUE = 'from the operator';
// Every page of the test plays without ads: an opening or leaving ad would stand over the map.
const QUERY = '&ads=nofill';

async function network(page, conditions) {
  const client = await page.createCDPSession();
  await client.send('Network.enable');
  await client.send('Network.emulateNetworkConditions', conditions);
  return client;
}

// Bytes (as sent, compressed) of every response, counted as they arrive.
function countBytes(client) {
  const byRequest = new Map();
  client.on('Network.dataReceived', (e) =>
    byRequest.set(e.requestId, (byRequest.get(e.requestId) || 0) + e.encodedDataLength));
  client.on('Network.loadingFinished', (e) => byRequest.set(e.requestId, e.encodedDataLength));
  return () => [...byRequest.values()].reduce((a, b) => a + b, 0);
}

// Milliseconds from now until the game has drawn its first frame, and the bytes by then.
async function firstFrame(page, url, bytesSoFar) {
  const start = Date.now();
  await page.goto(url + '?automation' + QUERY, { waitUntil: 'domcontentloaded' });
  let bytes = 0;
  await waitFor('the first frame', async () => {
    if (!(await gameRunning(page))) return false;
    const frame = JSON.parse(await page.evaluate(() =>
      window.doubleTake.bridge('{"cmd":"state"}'))).frame;
    if (frame < 1) return false;
    bytes = bytesSoFar();
    return true;
  }, LOAD_TIMEOUT_MS);
  return { ms: Date.now() - start, bytes };
}

async function home(page) {
  const state = await topScreen(page, 'Home');
  return state.home;
}

async function tileOf(page, order) {
  return waitFor(`tile ${order}`, async () => {
    const tiles = (await bridge(page, { cmd: 'state' })).home.tiles;
    return tiles.find((t) => t.order === order);
  }, PLAY_TIMEOUT_MS);
}

// Taps a tile and waits for its round to run; the milliseconds from the tap to the stage shown.
async function playFromTile(page, tile) {
  const start = Date.now();
  await touchTap(page, centre(tile.rect));
  await waitFor('the stage to start', async () => {
    const s = await bridge(page, { cmd: 'state' });
    return s.gameScreen && s.gameScreen.ready && s.round && s.round.state === 'Playing' &&
      s.shield === 'SHIELD_OFF' && s.screens[0] === 'GameFindDifference';
  }, PLAY_TIMEOUT_MS);
  return Date.now() - start;
}

async function winAndGoHome(page) {
  await winRound(page);
  await saved(page);
  await topScreen(page, 'Win');
  await tapUntilOnTop(page, 'HomeButton', 'Card', 'Home');
}

async function leaveRoundForHome(page) {
  await tapUntilOnTop(page, 'HomeButton', 'TopBar', 'Popup');  // "Do you want to quit? ..."
  await tapUntilOnTop(page, 'YesButton', '', 'Home');
}

function partsStats(page) {
  return page.evaluate(() => window.Module.doubleTakeParts.stats());
}

function readLines(file) {
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').split('\n').filter((l) => l).map((l) => JSON.parse(l));
}

// An event as the bridge and the collector both show it (the bridge has no time stamps).
const key = (e) => e.name + ' ' + JSON.stringify(e.params);

// A new build of the same game: the page and the script changed, so the build id is new.
function makeNextBuild(dir) {
  const index = path.join(dir, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>',
    '<head>\n<meta name="doubletake-test-build" content="next">'));
  fs.appendFileSync(path.join(dir, 'doubletake.js'), '\nself.doubleTakeTestBuild = "next";\n');
  execFileSync('python3', [path.join(repo, 'tools/web/package.py'), 'finish', dir, iconsDir]);
}

async function main() {
  fs.mkdirSync(outDir, { recursive: true });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'doubletake-phone-app-'));
  const served = path.join(work, 'page');
  fs.cpSync(pageDir, served, { recursive: true });
  const values = JSON.parse(fs.readFileSync(path.join(served, 'remote-config.json'), 'utf8'));
  values.web_test_value = SERVED_VALUE;
  const valuesFile = path.join(work, 'values.json');
  fs.writeFileSync(valuesFile, JSON.stringify(values));
  const collected = path.join(work, 'events.jsonl');
  const { server, url } = await startServer(served,
    ['--remote-config', valuesFile, '--collector', collected]);
  const profile = path.join(work, 'chromium');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: chromiumArgs(profile), protocolTimeout: 120000 });
  const errors = [];
  const report = {};
  try {
    // A first start on the phone's network, fetching nothing ahead (so a stage is still to come).
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.setViewport(PHONE);
    await page.evaluateOnNewDocument(() => { window.doubleTakeFetchAhead = false; });
    const client = await network(page, PHONE_NETWORK);
    const first = await firstFrame(page, url, countBytes(client));
    report.firstFrameMs = first.ms;
    report.bytesBeforeFirstFrame = first.bytes;
    await page.screenshot({ path: path.join(outDir, 'phone-app-first-frame.png') });

    await pastBoot(page);
    await bridge(page, { cmd: 'events' });  // what was logged before the consent
    await acceptPolicy(page);
    const afterConsent = [];
    await winAndGoHome(page);
    afterConsent.push(...(await bridge(page, { cmd: 'events' })).events);

    // Stage 2 was never fetched: the tap waits for its pictures on the phone's network.
    const fetchedBefore = Object.keys((await partsStats(page)).parts);
    check(fetchedBefore.filter((p) => p.startsWith('stage:')).length === 1,
      'only stage 1 was fetched before: ' + fetchedBefore);
    report.tapToStageNotFetchedMs = await playFromTile(page, await tileOf(page, 2));
    await winAndGoHome(page);
    afterConsent.push(...(await bridge(page, { cmd: 'events' })).events);

    // Remote values come from the file the server was given.
    const remote = await waitFor('the remote values', async () => {
      const r = (await bridge(page, { cmd: 'state' })).remoteConfig;
      return r.fetched && r.values.web_test_value ? r : null;
    }, PLAY_TIMEOUT_MS);
    check(remote.values.web_test_value.value === SERVED_VALUE &&
      remote.values.web_test_value.source === 'remote', 'the served value is active');

    // Every event after the consent reaches the collector once, in order; none before it.
    await page.evaluate(() => window.Module.doubleTakeEvents.flush());
    await waitFor('the events to be posted', async () => {
      const s = await page.evaluate(() => window.Module.doubleTakeEvents.stats());
      return s.queued === 0 && readLines(collected).length > 0;
    }, PLAY_TIMEOUT_MS);
    await new Promise((r) => setTimeout(r, 500));
    const lines = readLines(collected);
    const stamped = lines.map((e) => e.time + ' ' + key(e));
    check(new Set(stamped).size === stamped.length, 'each event is collected once');
    const keys = lines.map(key);
    const expected = afterConsent.map(key);
    // The tap on Accept itself may be logged on either side of the consent.
    const from = expected.indexOf(keys[0]);
    check(from >= 0 && from <= 1, 'collection starts with the consent, nothing before it: ' +
      'first collected ' + keys[0] + '; logged after it: ' + expected.slice(0, 3).join(' | '));
    check(JSON.stringify(keys) === JSON.stringify(expected.slice(from)),
      `the collector has every event since the consent, in order (${keys.length} of ` +
      `${expected.length})`);
    report.eventsCollected = keys.length;

    // Offline: the game starts from what the service worker and the page kept.
    await waitFor('the service worker to keep the game', () =>
      page.evaluate(() => !!(navigator.serviceWorker && navigator.serviceWorker.controller)),
    PLAY_TIMEOUT_MS);
    await page.waitForFunction(() => caches.keys().then((k) =>
      k.some((n) => n.startsWith('doubletake-shell-'))), { timeout: PLAY_TIMEOUT_MS });
    await client.send('Network.emulateNetworkConditions', OFFLINE);
    report.offlineStartMs = await open(page, url, QUERY);
    await pastBoot(page);
    await home(page);
    report.offlineReplayMs = await playFromTile(page, await tileOf(page, 1));
    await page.screenshot({ path: path.join(outDir, 'phone-app-offline-replay.png') });
    await leaveRoundForHome(page);
    // Stage 3 opened with the last win but was never fetched: the screen says so.
    await touchTap(page, centre((await tileOf(page, 3)).rect));
    const waiting = await waitFor('the network message', async () => {
      const s = (await bridge(page, { cmd: 'state' })).gameScreen;
      return s && s.waitingForStage && s.message && s.message.includes('needs the network') ? s : null;
    }, PLAY_TIMEOUT_MS);
    check(!waiting.ready, 'no round runs without its pictures');
    await page.screenshot({ path: path.join(outDir, 'phone-app-needs-network.png') });
    // The game screen's home button always asks first.
    await tapUntilOnTop(page, 'HomeButton', 'Unavailable', 'Popup');
    await tapUntilOnTop(page, 'YesButton', '', 'Home');

    // A kept file damaged at rest (here one of the game's UI pages) is noticed by its hash and
    // fetched again, never shown broken.
    const damaged = await page.evaluate(async () => {
      const index = await (await fetch('parts.json')).json();
      const file = index.parts.core.find((f) => f.path.endsWith('.png'));
      const cache = await caches.open('doubletake-files');
      await cache.put(file.url, new Response('not the picture it was'));
      return file.path;
    });

    // Online again, fetching ahead: the open daily stage arrives before it is tapped.
    await client.send('Network.emulateNetworkConditions', PHONE_NETWORK);
    const ahead = await browser.newPage();
    ahead.on('pageerror', (e) => errors.push(e.message));
    await ahead.setViewport(PHONE);
    const aheadClient = await network(ahead, PHONE_NETWORK);
    await page.close();
    const aheadLog = [];
    ahead.on('console', (m) => aheadLog.push(m.text()));
    await open(ahead, url, QUERY);
    await home(ahead);
    check((await partsStats(ahead)).filesFetched >= 1 &&
      aheadLog.some((l) => l.includes('damaged and is fetched again: ' + damaged)),
    'the damaged kept file ' + damaged + ' was fetched again');
    await bridge(ahead, { cmd: 'click', name: 'DailyTabButton' });
    const today = await waitFor('the open daily stage', async () => {
      const s = await bridge(ahead, { cmd: 'state' });
      return s.home && s.home.tab === 1 &&
        s.home.tiles.find((t) => t.mode === 'unlocked' && !t.completed);
    }, PLAY_TIMEOUT_MS);
    await waitFor('the stages ahead to be fetched', async () =>
      (await ahead.evaluate(() => window.Module.doubleTakeParts.pending())).length === 0,
    PLAY_TIMEOUT_MS);
    report.tapToStageFetchedAheadMs = await playFromTile(ahead, today);

    // Installable: the browser's own check finds nothing missing.
    const installability = await aheadClient.send('Page.getInstallabilityErrors');
    check(installability.installabilityErrors.length === 0,
      'installable: ' + JSON.stringify(installability.installabilityErrors));
    const manifest = await aheadClient.send('Page.getAppManifest');
    check(manifest.errors.length === 0, 'the manifest reads cleanly: ' +
      JSON.stringify(manifest.errors));

    // A new build over the old one: found in the background, taken whole at the next start.
    makeNextBuild(served);
    await ahead.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await waitFor('the new build to be fetched', () => ahead.evaluate(() =>
      navigator.serviceWorker.getRegistration().then((r) => !!r.waiting)), PLAY_TIMEOUT_MS);
    const stillOld = await ahead.evaluate(() => self.doubleTakeTestBuild);
    check(stillOld === undefined, 'the running page keeps its own build');
    await ahead.goto(url + '?automation' + QUERY, { waitUntil: 'load' });
    // The page reloads itself once to take the new build: a look in between may find no page.
    await waitFor('the new build to start', () => ahead.evaluate(() =>
      self.doubleTakeTestBuild === 'next' &&
      !!document.querySelector('meta[name="doubletake-test-build"]') &&
      !!(window.Module && window.Module.calledRun)).catch(() => false), LOAD_TIMEOUT_MS);
    await pastBoot(ahead);
    const shells = await ahead.evaluate(() => caches.keys().then((k) =>
      k.filter((n) => n.startsWith('doubletake-shell-'))));
    check(shells.length === 1, 'only the new build is kept: ' + shells);
    await ahead.screenshot({ path: path.join(outDir, 'phone-app-new-build.png') });

    check(errors.length === 0, 'no uncaught page errors: ' + errors.join(' | '));
  } catch (e) {
    // What the pages showed when a check failed, for the report.
    const pages = await browser.pages();
    for (let i = 0; i < pages.length; ++i)
      await pages[i].screenshot({ path: path.join(outDir, `phone-app-failure-${i}.png`) })
        .catch(() => {});
    throw e;
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
  fs.writeFileSync(path.join(outDir, 'phone-app-report.json'), JSON.stringify(report, null, 2) + '\n');
  console.log('Phone app test passed: ' + JSON.stringify(report));
}

main().catch((e) => {
  console.error('Phone app test failed: ' + (e && e.stack ? e.stack : e));
  process.exit(1);
});
