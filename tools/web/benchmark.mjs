#!/usr/bin/env node
// The web edition's figures in each browser engine, beside those of an empty WebGL 2 page built the same way, in
// the same browser and run: the time to the first picture on a warm visit, and the app's work in the frames of
// the busiest scenes (reached by touch). In Chromium, whose driver can slow the network and count its bytes,
// also the bytes loaded before the first picture and the time to it on a cold and on a warm visit over an
// emulated 20 Mbit/s link with 40 ms of latency, and the peak memory of the page. In an engine that keeps no
// compiled program between visits, how long compiling it takes.
//
//   node tools/web/benchmark.mjs [--engines chromium,firefox,webkit] [--visits N] [--no-build] [--site DIR]
//                                [--empty DIR]
//
// It builds the site and the empty page first (into build/web/ and build/web-empty/, unless told to measure
// others), and writes its figures and shots to build/web-benchmark/ as well.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';

const ROOT = new URL('../..', import.meta.url).pathname;
const TESTS = join(ROOT, 'tests/web');
const { values: options } = parseArgs({ options: {
  visits: { type: 'string', default: '5' }, 'no-build': { type: 'boolean', default: false },
  engines: { type: 'string', default: 'chromium,firefox,webkit' },
  site: { type: 'string', default: join(ROOT, 'build/web') },
  empty: { type: 'string', default: join(ROOT, 'build/web-empty') },
} });
const VISITS = Number(options.visits);
const OUT = join(ROOT, 'build/web-benchmark');
mkdirSync(OUT, { recursive: true });

if (!options['no-build']) {
  execFileSync(join(ROOT, 'tools/web/build.sh'), { stdio: 'inherit' });
  execFileSync('cmake', ['--build', '--preset', 'web', '--target', 'empty-page'], { cwd: ROOT, stdio: 'inherit' });
}
if (!existsSync(join(TESTS, 'node_modules/puppeteer-core')))
  execFileSync('npm', ['ci', '--no-audit', '--no-fund'], { cwd: TESTS, stdio: 'inherit' });

const { AppPage, FOUR_THREE, launch, newTablet } = await import(join(TESTS, 'support/browser.mjs'));
const { serve } = await import(join(TESTS, 'support/site.mjs'));
const { COOKING, SPOT, blend, lookAtTheKitchen, sendToStation, takeACarrot } =
  await import(join(TESTS, 'support/daybook.mjs'));

const LINK = { offline: false, latency: 40, downloadThroughput: 20e6 / 8, uploadThroughput: 20e6 / 8 };
const MB = 1e6;

// --- Loading ------------------------------------------------------------------------------------------------

// Tells the benchmark the moment that the first picture is drawn: the app and the empty page each mark it.
function watchFirstPicture() {
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
      if (/first-frame$/.test(entry.name))
        window.daybookFirstPicture(entry.startTime);
  }).observe({ type: 'mark', buffered: true });
}

/// One visit in a context: the time from the navigation to the first picture, and the bytes that came in over
/// the network before it (what the browser's own cache or the offline copy served is not counted).
async function visit(context, url, { throttled = true } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  if (throttled)
    await cdp.send('Network.emulateNetworkConditions', LINK);
  const requests = new Map();
  let drawnAt = null;
  const request = (id) => requests.get(id) || requests.set(id, { received: 0, total: null, cached: false }).get(id);
  cdp.on('Network.responseReceived', (e) => {
    request(e.requestId).cached = e.response.fromDiskCache || e.response.fromServiceWorker ||
      e.response.fromPrefetchCache;
  });
  cdp.on('Network.dataReceived', (e) => {
    if (drawnAt === null)
      request(e.requestId).received += e.encodedDataLength || e.dataLength;
  });
  cdp.on('Network.loadingFinished', (e) => {
    if (drawnAt === null)
      request(e.requestId).total = e.encodedDataLength;
  });
  const drawn = new Promise((resolve) => page.exposeFunction('daybookFirstPicture', (at) => {
    drawnAt = at;
    resolve(at);
  }));
  await page.addInitScript(watchFirstPicture);
  await page.goto(url);
  const at = await Promise.race([drawn, new Promise((_, fail) => setTimeout(() => fail(new Error(
    `${url}: no first picture in 120 s`)), 120000))]);
  let bytes = 0;
  for (const { received, total, cached } of requests.values())
    if (!cached)
      bytes += total ?? received;
  return { page, ms: at, bytes };
}

/// The visits of each site, taken in turn, so that a busy moment of the machine falls on each alike.
async function loading(browser, sites) {
  const visits = sites.map(() => []);
  for (let round = 0; round < VISITS; ++round)
    for (const [at, { site, offlineCopy }] of sites.entries())
      visits[at].push(await loadingOnce(browser, site, { offlineCopy }));
  return visits;
}

async function loadingOnce(browser, site, { offlineCopy }) {
  // The offline copy's own fetches are not the page's, and would not be slowed: the cold visit is measured
  // without it, as a browser without service workers would load the site.
  const context = await browser.native.newContext({ viewport: FOUR_THREE, serviceWorkers: 'block' });
  const cold = await visit(context, site.url);
  await cold.page.waitForTimeout(3000);
  await cold.page.close();
  const warm = await visit(context, site.url);
  await warm.page.close();
  await context.close();
  const result = { coldMs: cold.ms, coldBytes: cold.bytes, warmMs: warm.ms, warmBytes: warm.bytes };
  if (offlineCopy) {
    const kept = await browser.native.newContext({ viewport: FOUR_THREE });
    const first = await visit(kept, site.url, { throttled: false });
    await first.page.waitForFunction(() => {
      const status = Module.daybookPage.status();
      return status.installed.length === status.all;
    }, null, { timeout: 120000, polling: 250 });
    await first.page.waitForTimeout(3000);
    await first.page.close();
    const again = await visit(kept, site.url);
    result.offlineCopyMs = again.ms;
    result.offlineCopyBytes = again.bytes;
    await again.page.close();
    await kept.close();
  }
  return result;
}

// Notes whether the page was ever hidden, which holds its frames back.
function watchVisibility() {
  window.daybookWasHidden = document.hidden;
  document.addEventListener('visibilitychange', () => {
    window.daybookWasHidden ||= document.hidden;
  });
}

/// The time from the navigation to the first picture, from the mark that the app and the empty page each set,
/// in a page of any engine. A page that asks for a first tap before its sound may start (WebKitGTK starts none
/// without one, whatever it is told) is tapped at once, and the time that it waited for the tap is taken off.
/// Also how long the app's page waited for the program to be compiled once its bytes were in.
async function firstPictureOf(app) {
  for (const end = Date.now() + 120000; ; await app.wait(20)) {
    const state = await app.evaluate(() => {
      const at = (name) => performance.getEntriesByType('mark').find((mark) => name.test(mark.name))?.startTime;
      const program = performance.getEntriesByType('resource').find((entry) => /daybook\.wasm$/.test(entry.name));
      return { drawn: at(/first-frame$/), asked: at(/^daybook-tap-asked$/), tapped: at(/^daybook-tapped$/),
               compiled: at(/^daybook-compiled$/), fetched: program?.responseEnd, hidden: window.daybookWasHidden };
    });
    if (state.hidden)
      throw new Error('The page was hidden as it loaded, which holds its frames back');
    // What is not there comes back as null from some engines' drivers.
    if (state.drawn != null) {
      // Less what of it fell while the page waited for the tap, which is taken off already.
      const waitedForTheTap = state.asked == null ? 0 : Math.max(0, Math.min(state.compiled, state.tapped) -
                                                                     Math.max(state.fetched, state.asked));
      return { ms: state.drawn - (state.tapped ?? 0) + (state.asked ?? 0),
               compiling: state.compiled != null && state.fetched ? state.compiled - state.fetched - waitedForTheTap
                                                                  : null };
    }
    if (state.asked != null && state.tapped == null)
      await app.tapPage(app.viewport.width / 2, app.viewport.height / 2);
    if (Date.now() > end)
      throw new Error('No first picture in 120 s');
  }
}

/// How long this engine takes to compile the program from bytes that it has (the page's own compiling streams
/// them in as they come).
function compilingOf(app) {
  return app.evaluate(async () => {
    const bytes = await (await fetch('daybook.wasm')).arrayBuffer();
    const start = performance.now();
    await WebAssembly.compile(bytes);
    return performance.now() - start;
  });
}

/// Warm visits in an engine whose driver neither slows the network nor counts its bytes: one tablet visits each
/// site once to fill its cache, then again and again, the sites taken in turn. The offline copy is refused (as
/// a browser without service workers would load the site), so that each visit asks the network, as in Chromium.
/// Each visit is made in front, as a child's is, with the other tablet's page left blank: Firefox's tablets are
/// tabs of one window, and a tab behind draws a frame a second at most.
async function warmLoading(browser, sites) {
  const tablets = [];
  const blankTheOthers = () => Promise.all(tablets.map(({ app }) => app.browserPage.goto('about:blank')
    .catch(() => {})));
  for (const [at, site] of sites.entries()) {
    site.refuse(/^\/sw\.js$/);
    await blankTheOthers();
    const context = await newTablet(browser);
    const app = await AppPage.open(context, site.url, `benchmark-${browser.engine}-${at}`);
    await firstPictureOf(app);
    await app.wait(3000);
    tablets.push({ context, app, visits: [], compiling: [], waitedForCompiling: [] });
  }
  for (let round = 0; round < VISITS; ++round)
    for (const [at, tablet] of tablets.entries()) {
      await blankTheOthers();
      await tablet.app.browserPage.bringToFront();
      await tablet.app.browserPage.goto(sites[at].url);
      const { ms, compiling } = await firstPictureOf(tablet.app);
      tablet.visits.push(ms);
      tablet.waitedForCompiling.push(compiling);
      await tablet.app.wait(1000);
    }
  for (const [at, tablet] of tablets.entries()) {
    // In the app's page, once it has started, from the bytes that the page fetches.
    await blankTheOthers();
    await tablet.app.browserPage.bringToFront();
    await tablet.app.browserPage.goto(sites[at].url);
    await firstPictureOf(tablet.app);
    await tablet.app.wait(1000);
    if (await tablet.app.evaluate(() => typeof Module !== 'undefined' && !!Module.daybookPage))
      for (let round = 0; round < 3; ++round)
        tablet.compiling.push(await compilingOf(tablet.app));
  }
  for (const tablet of tablets)
    await tablet.context.close();
  for (const site of sites)
    site.refuse(null);
  return tablets.map(({ visits, compiling, waitedForCompiling }) => ({ visits, compiling, waitedForCompiling }));
}

// --- Frames -------------------------------------------------------------------------------------------------

// Times each of the page's frames: how long its callbacks ran, and the time since the one before.
function timeFrames() {
  const frames = [];
  window.daybookFrames = frames;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    callback(time);
    frames.push([start, performance.now() - start]);
  });
}

async function framesDuring(app, scene, work, figures) {
  const from = await app.evaluate(() => window.daybookFrames.length);
  await work();
  const frames = await app.evaluate((first) => window.daybookFrames.slice(first), from);
  const intervals = frames.slice(1).map(([start], i) => start - frames[i][0]);
  const busy = frames.map(([, ms]) => ms);
  figures.push({ scene, frames: frames.length, interval: summary(intervals), work: summary(busy),
                 within33: intervals.filter((ms) => ms <= 33.4).length / Math.max(1, intervals.length) });
  await app.shot(scene.replace(/\W+/g, '-'));
}

function summary(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))] ?? 0;
  return { p50: at(0.5), p99: at(0.99), max: sorted.at(-1) ?? 0 };
}

/// Taps each spot in turn, waiting the time given after each for what it opens.
async function tapInTurn(app, steps) {
  for (const [spot, milliseconds] of steps) {
    await app.tap(spot);
    await app.wait(milliseconds);
  }
}

/// The busiest scenes, on a site that times the page's frames from its first moment (`timeFrames`).
async function busiestScenes(browser, site) {
  const context = await newTablet(browser);
  const app = await AppPage.open(context, site.url, 'benchmark');
  app.folder = join(OUT, browser.engine);
  mkdirSync(app.folder, { recursive: true });
  const figures = [];
  await app.waitForFirstFrame();
  await app.wait(17000); // The splashes.

  // The sunset book's bike race, pedalled to its end, and the confetti of its victory.
  await tapInTurn(app, [[[796, 463], 3000], [[205, 625], 5000], [[640, 480], 4500]]);
  await framesDuring(app, 'the bike race', async () => {
    for (let press = 0; press < 70; ++press) {
      await app.tap(press % 2 ? [1190, 850] : [90, 850]);
      await app.wait(150);
    }
  }, figures);
  await app.wait(3000);
  await framesDuring(app, "a victory's confetti", () => app.wait(6000), figures);
  await tapInTurn(app, [[[960, 690], 3000], [[1220, 60], 3000]]);

  // The day book's kitchen: a carrot from the fridge blended, and another boiled and stirred wildly, which
  // splashes the water and throws the carrot out.
  await tapInTurn(app, [[SPOT.book.day, 3000], [SPOT.game.kitchen, 6000]]);
  const kitchen = await lookAtTheKitchen(app);
  await tapInTurn(app, [[COOKING.fridge, 1500]]);
  await takeACarrot(app, kitchen);
  await sendToStation(app, kitchen, COOKING.blender);
  await framesDuring(app, 'the blender', async () => {
    await blend(app, 10000);
    await app.touch('touchEnd', []);
    await app.wait(2000);
  }, figures);
  await tapInTurn(app, [[SPOT.backButton, 3000]]);
  const kitchenWithJuice = await lookAtTheKitchen(app);
  await tapInTurn(app, [[COOKING.fridge, 1500]]);
  await takeACarrot(app, kitchenWithJuice);
  await sendToStation(app, kitchenWithJuice, COOKING.pot);
  await framesDuring(app, 'the boiling pot', async () => {
    await app.stroke(COOKING.wildStirring);
    await app.wait(3000);
  }, figures);
  await tapInTurn(app, [[SPOT.backButton, 3000], [SPOT.backButton, 3000], [SPOT.backButton, 3000]]);

  // The night book's jam: 25 strawberries, cut by swipes from top to bottom across them.
  await tapInTurn(app, [[[1106, 463], 3000], [[640, 625], 6000], [[206, 270], 3000]]);
  await framesDuring(app, '25 fruits being cut', async () => {
    for (let round = 0; round < 2; ++round)
      for (let x = 190; x <= 1070; x += 40)
        await app.drag([x, 140], [x, 780], 6);
  }, figures);

  const memory = browser.engine === 'chromium' ? await pageMemory(browser, app) : null;
  const errors = await app.errorsNow();
  await context.close();
  return { figures, memory, errors };
}

/// The page's peak memory: the program's own (WebAssembly memory only grows), and the most that the
/// browser's processes for the page held.
async function pageMemory(browser, app) {
  const wasm = await app.page.evaluate(() => Module.HEAP8.length);
  const cdp = await browser.native.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const peaks = {};
  for (const { type, id } of processInfo) {
    try {
      const status = readFileSync(`/proc/${id}/status`, 'utf8');
      const peak = Number(/VmHWM:\s+(\d+) kB/.exec(status)[1]) * 1024;
      peaks[type] = Math.max(peaks[type] || 0, peak);
    } catch {
      // A process of another machine or one that has gone.
    }
  }
  return { wasm, peaks };
}

// --- The figures --------------------------------------------------------------------------------------------

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const ms = (value) => `${Math.round(value)} ms`;
const mb = (value) => `${(value / MB).toFixed(2)} MB`;
const each = (visits, key, format) => visits.map((one) => format(one[key])).join(', ');

/// Chromium: cold and warm over the emulated link, as the files lie and compressed, and the offline copy.
async function chromiumLoading(browser) {
  const hosts = [];
  for (const compress of [false, true]) {
    const app = await serve(options.site, { compress });
    const empty = await serve(options.empty, { compress });
    try {
      const [appLoads, emptyLoads] = await loading(browser, [{ site: app, offlineCopy: true },
                                                             { site: empty, offlineCopy: false }]);
      hosts.push({ compress, appLoads, emptyLoads });
    } finally {
      await app.close();
      await empty.close();
    }
  }
  return hosts;
}

function printChromiumLoading(hosts) {
  console.log(`\n${VISITS} visits of each, taken in turn, over 20 Mbit/s with 40 ms of latency.`);
  for (const { compress, appLoads, emptyLoads } of hosts) {
    console.log(`\nServed ${compress ? 'compressed' : 'as it is'}:\n`);
    console.log('| | app | empty page | target |\n|---|---|---|---|');
    console.log(`| bytes before the first picture, cold | ${each(appLoads, 'coldBytes', mb)} | ` +
                `${each(emptyLoads, 'coldBytes', mb)} | at most 6 MB |`);
    console.log(`| first picture, cold | ${each(appLoads, 'coldMs', ms)} | ${each(emptyLoads, 'coldMs', ms)} | ` +
                'within 3 s |');
    console.log(`| first picture, warm (the browser's cache) | ${each(appLoads, 'warmMs', ms)} | ` +
                `${each(emptyLoads, 'warmMs', ms)} | within 2 times the empty page's |`);
    console.log(`| bytes before the first picture, warm | ${each(appLoads, 'warmBytes', mb)} | ` +
                `${each(emptyLoads, 'warmBytes', mb)} | |`);
    console.log(`| first picture, warm (the offline copy) | ${each(appLoads, 'offlineCopyMs', ms)} | | |`);
    const ratio = median(appLoads.map((run) => run.warmMs)) / median(emptyLoads.map((run) => run.warmMs));
    console.log(`\nWarm, the app takes ${ratio.toFixed(2)} times the empty page's time (medians).`);
  }
}

function printWarmLoading([app, empty]) {
  console.log(`\n${VISITS} warm visits of each, taken in turn, on localhost, each in front:\n`);
  console.log(`| first picture, warm | app ${app.visits.map(ms).join(', ')} | empty page ` +
              `${empty.visits.map(ms).join(', ')} | within 2 times the empty page's |`);
  const ratio = median(app.visits) / median(empty.visits);
  console.log(`\nWarm, the app takes ${ratio.toFixed(2)} times the empty page's time (medians); compiling the ` +
              `program from its bytes alone takes ${app.compiling.map(ms).join(', ')} in this engine.`);
  // What an engine that kept the compiled program, as Chromium does, would have spared.
  const waits = app.waitedForCompiling;
  if (waits.every((wait) => wait != null)) {
    const spared = median(app.visits.map((visit, at) => visit - Math.max(0, waits[at]))) / median(empty.visits);
    console.log(`\nOnce the program's bytes were in, the page waited ${waits.map(ms).join(', ')} for it to be ` +
                `compiled; without those waits the app would take ${spared.toFixed(2)} times the empty page's time.`);
  }
}

function printScenes(scenes) {
  console.log('\n| scene | frames | interval p50 / p99 / max | within 33 ms | work p50 / p99 / max |\n' +
              '|---|---|---|---|---|');
  for (const { scene, frames, interval, work, within33 } of scenes.figures)
    console.log(`| ${scene} | ${frames} | ${interval.p50.toFixed(1)} / ${interval.p99.toFixed(1)} / ` +
                `${interval.max.toFixed(1)} ms | ${(within33 * 100).toFixed(1)}% | ${work.p50.toFixed(1)} / ` +
                `${work.p99.toFixed(1)} / ${work.max.toFixed(1)} ms |`);
  const worst = Math.max(...scenes.figures.map(({ work }) => work.p99));
  console.log(`\nThe app's work in a frame, 99 in 100: at most ${worst.toFixed(1)} ms (target: within 8 ms).`);
  if (scenes.memory) {
    const peaks = Object.entries(scenes.memory.peaks).map(([type, bytes]) => `${type} ${mb(bytes)}`).join(', ');
    console.log(`\nMemory: the program's ${mb(scenes.memory.wasm)}; the most that the browser's processes held: ` +
                `${peaks}.`);
  }
  if (scenes.errors.length)
    console.log('\nErrors in the page:\n' + scenes.errors.join('\n'));
}

const at = new Date().toISOString();
const results = [];
for (const engine of options.engines.split(',')) {
  const browser = await launch({ engine, soundNeedsTap: false });
  try {
    const result = { engine, browser: browser.version, visits: VISITS };
    if (engine === 'chromium') {
      result.hosts = await chromiumLoading(browser);
    } else {
      const inject = [...(browser.pageScripts || []), watchVisibility];
      const sites = [await serve(options.site, { inject }), await serve(options.empty, { inject })];
      try {
        [result.app, result.empty] = await warmLoading(browser, sites);
      } finally {
        for (const site of sites)
          await site.close();
      }
    }
    const site = await serve(options.site, { inject: [...(browser.pageScripts || []), timeFrames] });
    try {
      Object.assign(result, await busiestScenes(browser, site));
    } finally {
      await site.close();
    }
    result.browser = browser.version;
    results.push(result);
    console.log(`\n## ${result.browser}`);
    if (engine === 'chromium')
      printChromiumLoading(result.hosts);
    else
      printWarmLoading([result.app, result.empty]);
    printScenes(result);
  } finally {
    await browser.close();
  }
}
writeFileSync(join(OUT, at.replace(/[:.]/g, '-') + '.json'), JSON.stringify({ at, results }, null, 2));
