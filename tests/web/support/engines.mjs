// The three browser engines that tablets carry, each behind one small interface for what the tests need:
// Blink (Debian's Chromium, headless, through playwright-core), Gecko (Debian's Firefox ESR, in a window under
// Xvfb, through WebDriver BiDi with puppeteer-core) and WebKit (WebKitGTK's MiniBrowser, in a window under Xvfb,
// through WebKitWebDriver and the small WebDriver client below). None of them downloads a browser of its own.
//
// A browser makes contexts, each a tablet with its own storage; a context makes its page. A page opens and
// reloads a URL, evaluates a function in the page, sends touches, is sized, is brought to the front, takes
// shots, and reports what the page writes to its console and the errors that nobody caught.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { setTimeout as sleep } from 'node:timers/promises';
import { chromium } from 'playwright-core';
import puppeteer from 'puppeteer-core';

export const ENGINES = ['chromium', 'firefox', 'webkit'];

/// The engines that the tests play in: all three, or those named in DAYBOOK_WEB_ENGINES (comma-separated).
export function chosenEngines() {
  const named = (process.env.DAYBOOK_WEB_ENGINES || '').split(',').map((name) => name.trim()).filter(Boolean);
  for (const name of named)
    if (!ENGINES.includes(name))
      throw new Error(`DAYBOOK_WEB_ENGINES names ${name}: the engines are ${ENGINES.join(', ')}`);
  return named.length ? named : ENGINES;
}

/// Launches one engine's browser. With `soundNeedsTap`, as in the browsers of phones, sound may start only
/// after a touch; `args` are further switches of Chromium's. Its contexts take a viewport, a user agent, scripts
/// to run before the page's own, and the `scale` of the screen (its pixels to a CSS pixel).
export function launchEngine(engine = 'chromium', { soundNeedsTap = true, args = [] } = {}) {
  const launcher = { chromium: launchChromium, firefox: launchFirefox, webkit: launchWebKit }[engine];
  if (!launcher)
    throw new Error(`No engine is called ${engine}: the engines are ${ENGINES.join(', ')}`);
  if (args.length && engine !== 'chromium')
    throw new Error(`Only Chromium takes switches here, not ${engine}`);
  return launcher({ soundNeedsTap, args });
}

// --- A display for the engines that draw in a window -----------------------------------------------------

let display = null;

/// An Xvfb of this process, large enough for a tablet held either way; its screen's number, as DISPLAY.
function virtualDisplay() {
  display ||= new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2000x2000x24', '-nolisten', 'tcp'],
                         { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
    let said = '', complaint = '';
    server.stdio[2].on('data', (chunk) => { complaint += chunk; });
    server.stdio[3].on('data', (chunk) => {
      said += chunk;
      if (!said.includes('\n'))
        return;
      // Once it answers, it lives as long as this process, and keeps nothing waiting.
      server.unref();
      for (const stream of [server.stdio[2], server.stdio[3]])
        stream.unref();
      resolve(':' + said.trim());
    });
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`Xvfb stopped (${code}): ${complaint.trim()}`)));
    process.on('exit', () => server.kill());
    for (const signal of ['SIGINT', 'SIGTERM'])
      process.once(signal, () => {
        server.kill();
        process.kill(process.pid, signal);
      });
  });
  return display;
}

// --- Blink -------------------------------------------------------------------------------------------------

async function launchChromium({ soundNeedsTap, args }) {
  const native = await chromium.launch({
    executablePath: process.env.DAYBOOK_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist', '--enable-webgl',
           '--no-sandbox',
           `--autoplay-policy=${soundNeedsTap ? 'user-gesture-required' : 'no-user-gesture-required'}`, ...args],
  });
  return {
    engine: 'chromium', native, version: `Chromium ${native.version()}`,
    async newContext({ viewport, userAgent, initScripts = [], scale = 1 }) {
      const context = await native.newContext({ viewport, deviceScaleFactor: scale, hasTouch: true, isMobile: false,
                                                userAgent });
      for (const script of initScripts)
        await context.addInitScript(script);
      return {
        engine: 'chromium', native: context,
        async newPage() {
          const page = await context.newPage();
          return new ChromiumPage(page, await context.newCDPSession(page), viewport);
        },
        close: () => context.close(),
      };
    },
    close: () => native.close(),
  };
}

/// A page of a driver whose own page opens, reloads, evaluates and reports its console alike: Playwright's and
/// Puppeteer's.
class DriverPage {
  constructor(native) {
    this.native = native;
  }

  listen({ console: onConsole, error }) {
    this.native.on('console', (message) => onConsole(message.type(), message.text()));
    this.native.on('pageerror', (failure) => error(failure.message || String(failure)));
  }

  goto(url) {
    return this.native.goto(url);
  }

  reload() {
    return this.native.reload();
  }

  url() {
    return this.native.url();
  }

  evaluate(fn, arg) {
    return this.native.evaluate(fn, arg);
  }

  /// Makes its tab the one shown: a tab behind is hidden, and its frames are held back.
  bringToFront() {
    return this.native.bringToFront();
  }
}

class ChromiumPage extends DriverPage {
  constructor(native, cdp, viewport) {
    super(native);
    this.cdp = cdp;
    this.viewport = viewport;
  }

  async setViewport(viewport) {
    await this.native.setViewportSize(viewport);
    this.viewport = viewport;
  }

  /// The browser's own touch events: touchStart, touchMove or touchEnd, with the fingers that are down.
  touch(type, points) {
    return this.cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: points.map(([x, y], id) => ({ x, y, id, radiusX: 4, radiusY: 4, force: 1 })),
    });
  }

  screenshot() {
    return this.native.screenshot({ animations: 'allow', caret: 'initial' });
  }
}

// --- Gecko -------------------------------------------------------------------------------------------------

async function launchFirefox({ soundNeedsTap }) {
  const native = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.DAYBOOK_FIREFOX || '/usr/bin/firefox-esr',
    // Drawn in a window: headless, Firefox offers no WebGL 2 here.
    headless: false,
    env: { ...process.env, DISPLAY: await virtualDisplay(), MOZ_CRASHREPORTER_DISABLE: '1' },
    extraPrefsFirefox: {
      // A touch screen, as on a tablet: the page gets touch events, not the mouse's.
      'dom.w3c_touch_events.enabled': 1,
      'media.autoplay.default': soundNeedsTap ? 1 : 0,
      // This machine has no sound device: sound is played to one that Firefox pretends to have, where its
      // clock runs as it would on a tablet's.
      'media.cubeb.force_mock_context': true,
      'media.autoplay.blocking_policy': soundNeedsTap ? 1 : 0,
      'webgl.force-enabled': true,
    },
  });
  return {
    engine: 'firefox', native, version: `Firefox ${(await native.version()).replace(/^firefox\//, '')}`,
    async newContext({ viewport, userAgent, initScripts = [], scale = 1 }) {
      const context = await native.createBrowserContext();
      return {
        engine: 'firefox', native: context,
        async newPage() {
          const page = await context.newPage();
          if (userAgent)
            await page.setUserAgent(userAgent);
          for (const script of initScripts)
            await page.evaluateOnNewDocument(script);
          const wrapped = new FirefoxPage(page, scale);
          await wrapped.setViewport(viewport);
          return wrapped;
        },
        close: () => context.close(),
      };
    },
    close: () => native.close(),
  };
}

class FirefoxPage extends DriverPage {
  constructor(native, scale) {
    super(native);
    this.scale = scale;
    this.fingers = [];
  }

  async setViewport(viewport) {
    await this.native.setViewport({ ...viewport, deviceScaleFactor: this.scale, hasTouch: true });
    this.viewport = viewport;
  }

  /// Touches as WebDriver's pointer actions of the kind "touch": the fingers down, moved, or all lifted.
  async touch(type, points) {
    if (type === 'touchStart') {
      for (const [x, y] of points.slice(this.fingers.length))
        this.fingers.push(await this.native.touchscreen.touchStart(x, y));
    } else if (type === 'touchMove') {
      for (const [i, [x, y]] of points.entries())
        await this.fingers[i].move(x, y);
    } else {
      for (const finger of this.fingers.splice(0))
        await finger.end();
    }
  }

  async screenshot() {
    return Buffer.from(await this.native.screenshot());
  }
}

// --- WebKit ------------------------------------------------------------------------------------------------

const MINIBROWSER = process.env.DAYBOOK_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    }).on('error', reject);
  });
}

/// A WebDriver session of WebKitWebDriver, which starts a MiniBrowser of its own; one command at a time.
class WebDriver {
  static async start(capabilities, environment = {}) {
    const port = await freePort();
    const home = mkdtempSync(join(tmpdir(), 'daybook-webkit-'));
    const env = { ...process.env, DISPLAY: await virtualDisplay(), HOME: home, XDG_CACHE_HOME: join(home, 'cache'),
                  XDG_DATA_HOME: join(home, 'data'), XDG_CONFIG_HOME: join(home, 'config'), ...environment };
    const process_ = spawn(process.env.DAYBOOK_WEBKITDRIVER || 'WebKitWebDriver', [`--port=${port}`],
                           { env, stdio: ['ignore', 'ignore', 'pipe'] });
    let complaint = '';
    process_.stderr.on('data', (chunk) => { complaint = (complaint + chunk).slice(-4000); });
    const driver = new WebDriver(`http://127.0.0.1:${port}`, process_, home);
    for (const end = Date.now() + 20000; ; await sleep(100)) {
      try {
        if ((await driver.send('GET', '/status')).ready)
          break;
      } catch (unreachable) {
        if (process_.exitCode !== null || Date.now() > end)
          throw new Error(`WebKitWebDriver did not start: ${complaint.trim() || unreachable.message}`);
      }
    }
    const session = await driver.send('POST', '/session', { capabilities: { alwaysMatch: capabilities } });
    driver.session = `/session/${session.sessionId}`;
    driver.version = session.capabilities.browserVersion;
    return driver;
  }

  constructor(base, process_, home) {
    this.base = base;
    this.process = process_;
    this.home = home;
  }

  async send(method, path, body) {
    const response = await fetch(this.base + path, {
      method, headers: { 'Content-Type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok)
      throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }

  command(method, path, body) {
    return this.send(method, this.session + path, body);
  }

  async quit() {
    try {
      await this.command('DELETE', '');
    } finally {
      const gone = new Promise((resolve) => (this.process.exitCode !== null ? resolve()
                                                                             : this.process.once('exit', resolve)));
      this.process.kill();
      await gone;
      // The browser's last helpers may still be writing their caches as they go: then it is removed at the end.
      const remove = () => rmSync(this.home, { recursive: true, force: true, maxRetries: 5, retryDelay: 100 });
      try {
        remove();
      } catch (busy) {
        process.once('exit', () => {
          try {
            remove();
          } catch (stillBusy) {
            // Left in the temporary folder.
          }
        });
      }
    }
  }
}

/// Written into the page before its own scripts by the site (`serve`'s `inject`), as WebKit's driver cannot:
/// keeps what is written to the console and the errors that nobody caught, across reloads, for the tests to
/// take.
export function keepConsole() {
  const KEY = 'daybook-console';
  let kept = [];
  try {
    kept = JSON.parse(sessionStorage.getItem(KEY) || '[]');
  } catch (refused) {
    // Kept for this page only.
  }
  window.daybookConsole = kept;
  const keep = (type, text) => {
    kept.push([type, text]);
    try {
      sessionStorage.setItem(KEY, JSON.stringify(kept));
    } catch (refused) {
      // Kept for this page only.
    }
  };
  for (const type of ['log', 'info', 'debug', 'warn', 'error']) {
    const original = console[type].bind(console);
    console[type] = (...args) => {
      keep(type === 'warn' ? 'warning' : type, args.map(String).join(' '));
      original(...args);
    };
  }
  window.addEventListener('error', (event) => keep('pageerror', event.message));
  window.addEventListener('unhandledrejection', (event) => keep('pageerror', String(event.reason?.message ??
                                                                                          event.reason)));
}

function takeConsole() {
  if (!Array.isArray(window.daybookConsole))
    return null;
  const taken = window.daybookConsole.splice(0);
  try {
    sessionStorage.setItem('daybook-console', '[]');
  } catch (refused) {
    // Kept for this page only.
  }
  return taken;
}

async function launchWebKit({ soundNeedsTap }) {
  let version = '';
  return {
    engine: 'webkit',
    get version() {
      return `WebKitGTK ${version}`;
    },
    /// WebKit's driver runs no script before the page's own: a test that needs one serves it with the site.
    pageScripts: [keepConsole],
    async newContext({ viewport, userAgent, initScripts = [], scale = 1 }) {
      if (initScripts.length)
        throw new Error("WebKit's driver runs no script before the page's: serve it with the site's `inject`");
      // Each context is a MiniBrowser of its own, with storage of its own.
      const args = ['--automation', `--media-playback-requires-user-gesture=${soundNeedsTap}`];
      if (userAgent)
        args.push(`--user-agent=${userAgent}`);
      const driver = await WebDriver.start({
        browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: MINIBROWSER, args },
      }, { GDK_SCALE: String(scale) });
      version = driver.version;
      await driver.command('POST', '/timeouts', { script: 120000, pageLoad: 120000 });
      let opened = false;
      return {
        engine: 'webkit', native: driver,
        async newPage() {
          if (opened)
            throw new Error('A WebKit context has one page');
          opened = true;
          const page = new WebKitPage(driver);
          await page.setViewport(viewport);
          return page;
        },
        close: () => driver.quit(),
      };
    },
    close: async () => {},
  };
}

class WebKitPage {
  constructor(driver) {
    this.native = driver;
    this.driver = driver;
    this.fingers = 0;
    this.listeners = null;
  }

  listen(listeners) {
    this.listeners = listeners;
  }

  async goto(url) {
    await this.driver.command('POST', '/url', { url });
    await this.flush({ required: true });
  }

  async reload() {
    await this.flush();
    await this.driver.command('POST', '/refresh', {});
    await this.flush({ required: true });
  }

  url() {
    return this.driver.command('GET', '/url');
  }

  /// A context is a window of its own, shown whichever is in front.
  async bringToFront() {}

  /// Hands what the page wrote to the console since the last time to the listeners.
  async flush({ required = false } = {}) {
    const taken = await this.run(takeConsole, undefined);
    if (taken === null && required)
      throw new Error('The site was not served with the engine\'s page scripts (`serve`\'s `inject`)');
    for (const [type, text] of taken || [])
      if (type === 'pageerror')
        this.listeners?.error(text);
      else
        this.listeners?.console(type, text);
  }

  async evaluate(fn, arg) {
    const value = await this.run(fn, arg);
    await this.flush();
    return value;
  }

  async run(fn, arg) {
    const answer = await this.driver.command('POST', '/execute/async', {
      script: `const done = arguments[arguments.length - 1];
               Promise.resolve().then(() => (${fn})(arguments[0]))
                 .then((value) => done({ value }), (failure) => done({ failure: String(failure) }));`,
      args: [arg === undefined ? null : arg],
    });
    if (answer && 'failure' in answer)
      throw new Error(answer.failure);
    return answer?.value;
  }

  /// The window sized so that the page's viewport is that size: the window's toolbar is measured first.
  async setViewport(viewport) {
    let { width, height } = viewport;
    for (let attempt = 0; attempt < 3; ++attempt) {
      await this.driver.command('POST', '/window/rect', { x: 0, y: 0, width, height });
      const inner = await this.run(() => [innerWidth, innerHeight]);
      if (inner[0] === viewport.width && inner[1] === viewport.height)
        break;
      width += viewport.width - inner[0];
      height += viewport.height - inner[1];
    }
    this.viewport = viewport;
  }

  /// Touches as WebDriver's pointer actions of the kind "touch", which this engine hands the page as a
  /// mouse's: one finger.
  async touch(type, points) {
    if (points.length > 1)
      throw new Error('WebKit here has one finger');
    const actions = [];
    const at = ([x, y]) => ({ type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0 });
    if (type === 'touchStart') {
      actions.push(at(points[0]), { type: 'pointerDown', button: 0 });
      this.fingers = 1;
    } else if (type === 'touchMove') {
      actions.push(at(points[0]));
    } else if (this.fingers) {
      actions.push({ type: 'pointerUp', button: 0 });
      this.fingers = 0;
    }
    if (actions.length)
      await this.driver.command('POST', '/actions', {
        actions: [{ type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' }, actions }],
      });
  }

  async screenshot() {
    return Buffer.from(await this.driver.command('GET', '/screenshot'), 'base64');
  }
}
