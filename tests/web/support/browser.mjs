// The web edition's page in a browser: real touches, its errors collected, and shots of it for people to look
// at, in any of the engines of engines.mjs.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { launchEngine } from './engines.mjs';
import { decodePng, differingShare } from './png.mjs';
import { ROOT } from './site.mjs';

export const SHOTS = process.env.DAYBOOK_WEB_SHOTS || join(ROOT, 'build/web-tests');
export const FOUR_THREE = { width: 1280, height: 960 };
export const SIXTEEN_NINE = { width: 1280, height: 720 };
export const ANDROID = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/126.0.0.0 Mobile Safari/537.36';
// The app merges the moves of a finger within one of its frames, thirty a second: one move per frame.
export const MOVE_MS = 45;

/// A browser of that engine (Chromium unless told). With `soundNeedsTap`, as in the browsers of phones, the
/// page asks for a first tap before the app starts. `args` are Chromium's own further switches.
export function launch({ engine = 'chromium', soundNeedsTap = true, args = [] } = {}) {
  return launchEngine(engine, { soundNeedsTap, args });
}

/// A browser context as a tablet: touches, and (unless told otherwise) the 4:3 screen, a pixel to a point.
export function newTablet(browser, { viewport = FOUR_THREE, userAgent, initScripts = [], scale = 1 } = {}) {
  return browser.newContext({ viewport, userAgent, initScripts, scale });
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
/// SHOTS/<engine>/<folder>. `page` is the engine's own page, for what only one engine can do.
export class AppPage {
  constructor(context, folder, engine) {
    this.context = context;
    this.engine = engine;
    this.folder = join(SHOTS, engine, folder);
    this.errors = [];
    this.log = [];
    mkdirSync(this.folder, { recursive: true });
  }

  static async open(context, url, folder) {
    const page = await context.newPage();
    const app = new AppPage(context, folder, context.engine);
    app.attach(page);
    await page.goto(url);
    return app;
  }

  attach(page) {
    this.browserPage = page;
    this.page = page.native;
    page.listen({
      console: (type, text) => {
        this.log.push(text);
        if (type === 'error')
          this.errors.push(`console: ${text}`);
      },
      error: (message) => this.errors.push(`page: ${message}`),
    });
  }

  get viewport() {
    return this.browserPage.viewport;
  }

  /// The page's viewport made that size, as a device turned or a window resized.
  resize(viewport) {
    return this.browserPage.setViewport(viewport);
  }

  async reload() {
    await this.browserPage.reload();
  }

  url() {
    return this.browserPage.url();
  }

  /// Runs the function in the page with that argument (one that JSON can carry), and returns what it returns.
  evaluate(fn, arg) {
    return this.browserPage.evaluate(fn, arg);
  }

  /// Waits until the function, run in the page, returns something true; returns that.
  async waitFor(fn, arg, { timeout = 30000, polling = 250, what = 'the page' } = {}) {
    for (const end = Date.now() + timeout; ; await sleep(polling)) {
      const value = await this.evaluate(fn, arg);
      if (value)
        return value;
      if (Date.now() > end)
        throw new Error(`Waited ${timeout} ms in vain for ${what}`);
    }
  }

  /// What went wrong in the page up to now, including what an engine hands over only when asked.
  async errorsNow() {
    await this.browserPage.flush?.();
    return this.errors;
  }

  /// Waits for the app's first picture, tapping the page's first screen if it asks for a tap.
  async waitForFirstFrame(timeout = 60000) {
    const end = Date.now() + timeout;
    for (;;) {
      const state = await this.evaluate(() => ({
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
    return this.evaluate(() => Module.daybookPage.status());
  }

  /// Waits until every pack is in and the offline copy holds them all.
  async waitForEverything(timeout = 120000) {
    await this.waitFor(() => {
      const status = Module.daybookPage.status();
      return status.installed.length === status.all && status.all > 0;
    }, undefined, { timeout, what: 'every pack' });
  }

  // --- Touches, in the app's content coordinates -------------------------------------------------------

  spot(at) {
    return pageSpot(this.viewport, at);
  }

  /// Lets the app take what was sent: the time of one of its frames, and two of the page's.
  paced() {
    return Promise.all([sleep(MOVE_MS), this.evaluate(() => new Promise(
      (done) => requestAnimationFrame(() => requestAnimationFrame(done))))]);
  }

  /// touchStart, touchMove or touchEnd, in the page's pixels, with every finger that is down.
  touch(type, points) {
    return this.browserPage.touch(type, points);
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
    const file = await this.browserPage.screenshot();
    if (name)
      writeFileSync(join(this.folder, name + '.png'), file);
    return decodePng(file);
  }

  /// Waits until the page looks like `picture`, or like one of a list of pictures: at most that share of its
  /// pixels differ. Returns the shot.
  async waitForPicture(picture, { share = 0.1, timeout = 30000, region, name, what = 'the picture' } = {}) {
    const pictures = Array.isArray(picture) ? picture : [picture];
    const end = Date.now() + timeout;
    let best = 1;
    for (;;) {
      const shot = await this.shot();
      const differing = Math.min(...pictures.map((one) => differingShare(shot, one, { region })));
      best = Math.min(best, differing);
      if (differing <= share) {
        if (name)
          writeFileSync(join(this.folder, name + '.png'), await this.browserPage.screenshot());
        return shot;
      }
      if (Date.now() > end) {
        writeFileSync(join(this.folder, `${name || 'timeout'}-instead.png`), await this.browserPage.screenshot());
        throw new Error(`The page never looked like ${what}: at best ${(best * 100).toFixed(1)}% of it differed`);
      }
      await sleep(200);
    }
  }

  /// Waits for a line that the app or the page writes to the console.
  async waitForLog(pattern, timeout = 30000) {
    const end = Date.now() + timeout;
    for (let seen = 0; ; await sleep(100)) {
      await this.browserPage.flush?.();
      for (; seen < this.log.length; ++seen)
        if (pattern.test(this.log[seen]))
          return this.log[seen];
      if (Date.now() > end)
        throw new Error(`Waited ${timeout} ms in vain for a line like ${pattern}`);
    }
  }

  readFile(path) {
    return this.evaluate((file) => {
      try {
        return Module.FS.readFile(file, { encoding: 'utf8' });
      } catch (missing) {
        return null;
      }
    }, path);
  }
}
