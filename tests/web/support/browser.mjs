// The browser that the tests play the web edition in: Debian's Chromium, headless, drawing WebGL 2 in
// software; a page of the app with real touches, its errors collected, and shots of it for people to look at.
import { chromium } from 'playwright-core';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { decodePng, differingShare } from './png.mjs';
import { ROOT } from './site.mjs';

export const SHOTS = process.env.DAYBOOK_WEB_SHOTS || join(ROOT, 'build/web-tests');
export const FOUR_THREE = { width: 1280, height: 960 };
export const SIXTEEN_NINE = { width: 1280, height: 720 };
export const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/126.0.0.0 Mobile Safari/537.36';
// The app merges the moves of a finger within one of its frames, thirty a second: one move per frame.
export const MOVE_MS = 45;

/// With `soundNeedsTap`, as in the browsers of phones, the page asks for a first tap before the app starts.
/// `args` are the browser's own further switches.
export function launch({ soundNeedsTap = true, args = [] } = {}) {
  return chromium.launch({
    executablePath: process.env.DAYBOOK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--enable-webgl',
           '--no-sandbox',
           `--autoplay-policy=${soundNeedsTap ? 'user-gesture-required' : 'no-user-gesture-required'}`, ...args],
  });
}

/// A browser context as a tablet: touches, and (unless told otherwise) the 4:3 screen.
export function newTablet(browser, { viewport = FOUR_THREE, userAgent, initScripts = [] } = {}) {
  return browser.newContext({ viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: false, userAgent })
    .then(async (context) => {
      for (const script of initScripts)
        await context.addInitScript(script);
      return context;
    });
}

/// Where a point of the app's content is on the page: the content is shown whole, scaled and centred.
export function pageSpot(viewport, [x, y]) {
  const { width, height } = viewport;
  const long = Math.max(width, height), short = Math.min(width, height), ratio = long / short;
  const content = [ratio < 1.7 ? 1280 : Math.ceil((750 * long) / short),
                   ratio > 1.7 ? 750 : Math.ceil((1280 * short) / long)];
  const scale = Math.min(width / content[0], height / content[1]);
  return [(x - content[0] / 2) * scale + width / 2, (y - content[1] / 2) * scale + height / 2];
}

/// One page of the app in a context, with what went wrong in it collected and its shots saved under
/// SHOTS/<folder>.
export class AppPage {
  constructor(context, folder) {
    this.context = context;
    this.folder = join(SHOTS, folder);
    this.errors = [];
    this.log = [];
    mkdirSync(this.folder, { recursive: true });
  }

  static async open(context, url, folder) {
    const app = new AppPage(context, folder);
    await app.attach(await context.newPage());
    await app.page.goto(url);
    return app;
  }

  async attach(page) {
    this.page = page;
    this.viewport = page.viewportSize();
    page.on('console', (message) => {
      this.log.push(message.text());
      if (message.type() === 'error')
        this.errors.push(`console: ${message.text()}`);
    });
    page.on('pageerror', (error) => this.errors.push(`page: ${error.message}`));
    this.cdp = await this.context.newCDPSession(page);
  }

  async reload() {
    await this.page.reload();
  }

  /// Waits for the app's first picture, tapping the page's first screen if it asks for a tap.
  async waitForFirstFrame(timeout = 60000) {
    const end = Date.now() + timeout;
    for (;;) {
      const state = await this.page.evaluate(() => ({
        drawn: window.Module && Module.daybookPage && Module.daybookPage.firstFrameAt !== undefined,
        tap: document.getElementById('tap').classList.contains('shown'),
      }));
      if (state.drawn)
        return;
      if (state.tap)
        await this.tapPage(this.viewport.width / 2, this.viewport.height / 2);
      if (Date.now() > end)
        throw new Error('The app drew no picture in ' + timeout + ' ms');
      await sleep(100);
    }
  }

  wait(ms) {
    return sleep(ms);
  }

  status() {
    return this.page.evaluate(() => Module.daybookPage.status());
  }

  /// Waits until every pack is in and the offline copy holds them all.
  async waitForEverything(timeout = 120000) {
    await this.page.waitForFunction(() => {
      const status = Module.daybookPage.status();
      return status.installed.length === status.all && status.all > 0;
    }, null, { timeout, polling: 250 });
  }

  // --- Touches, in the app's content coordinates -------------------------------------------------------

  spot(at) {
    return pageSpot(this.viewport, at);
  }

  /// Lets the app take what was sent: the time of one of its frames, and two of the page's.
  paced() {
    return Promise.all([sleep(MOVE_MS), this.page.evaluate(() => new Promise(
      (done) => requestAnimationFrame(() => requestAnimationFrame(done))))]);
  }

  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  async tapPage(x, y) {
    await this.touch('touchStart', [[x, y]]);
    await this.paced();
    await this.touch('touchEnd', []);
    await this.paced();
  }

  tap(at) {
    return this.tapPage(...this.spot(at));
  }

  /// Puts one finger down at the first point, moves it through the others, one move a frame, and lifts it.
  async stroke(points, { lift = true } = {}) {
    const spots = points.map((point) => this.spot(point));
    await this.touch('touchStart', [spots[0]]);
    for (const spot of spots.slice(1)) {
      await this.paced();
      await this.touch('touchMove', [spot]);
    }
    await this.paced();
    if (lift)
      await this.touch('touchEnd', []);
    await this.paced();
  }

  /// A drag in a straight line, in that many moves.
  drag(from, to, moves = 8) {
    const points = [from];
    for (let i = 1; i <= moves; ++i)
      points.push([from[0] + ((to[0] - from[0]) * i) / moves, from[1] + ((to[1] - from[1]) * i) / moves]);
    return this.stroke(points);
  }

  /// Several fingers at once: each path is one finger's, all of one length, moved together a frame at a time.
  async fingers(paths) {
    const steps = paths[0].length;
    await this.touch('touchStart', paths.map((path) => this.spot(path[0])));
    for (let i = 1; i < steps; ++i) {
      await this.paced();
      await this.touch('touchMove', paths.map((path) => this.spot(path[i])));
    }
    await this.paced();
    await this.touch('touchEnd', []);
    await this.paced();
  }

  // --- Pictures -----------------------------------------------------------------------------------------

  /// A shot of the page, saved as NAME.png when named, and decoded.
  async shot(name) {
    const file = await this.page.screenshot({ animations: 'allow', caret: 'initial' });
    if (name)
      writeFileSync(join(this.folder, name + '.png'), file);
    return decodePng(file);
  }

  /// Waits until the page looks like `picture`: at most that share of its pixels differ. Returns the shot.
  async waitForPicture(picture, { share = 0.1, timeout = 30000, region, name, what = 'the picture' } = {}) {
    const end = Date.now() + timeout;
    let best = 1;
    for (;;) {
      const shot = await this.shot();
      const differing = differingShare(shot, picture, { region });
      best = Math.min(best, differing);
      if (differing <= share) {
        if (name)
          writeFileSync(join(this.folder, name + '.png'), await this.page.screenshot());
        return shot;
      }
      if (Date.now() > end) {
        writeFileSync(join(this.folder, `${name || 'timeout'}-instead.png`), await this.page.screenshot());
        throw new Error(`The page never looked like ${what}: at best ${(best * 100).toFixed(1)}% of it differed`);
      }
      await sleep(200);
    }
  }

  /// Waits for a line that the app or the page writes to the console.
  async waitForLog(pattern, timeout = 30000) {
    const end = Date.now() + timeout;
    for (let seen = 0; ; await sleep(100)) {
      for (; seen < this.log.length; ++seen)
        if (pattern.test(this.log[seen]))
          return this.log[seen];
      if (Date.now() > end)
        throw new Error(`Waited ${timeout} ms in vain for a line like ${pattern}`);
    }
  }

  readFile(path) {
    return this.page.evaluate((file) => {
      try {
        return Module.FS.readFile(file, { encoding: 'utf8' });
      } catch (missing) {
        return null;
      }
    }, path);
  }
}
