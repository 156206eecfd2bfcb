// The web edition's site served on this machine as a static host would, on a free port, for as long as a test
// needs it; `goOffline()` makes it stop answering, as a network that is cut off, and `refuse(pattern)` makes it
// drop the paths that match, each time they are asked for. It answers a browser that
// asks whether its copy is still good, and with `compress` it sends the text and the program compressed, as
// most hosts do. With `inject`, the page's HTML begins its head with those functions, each called there: scripts
// for engines whose driver cannot run one before the page's own.
import { createServer } from 'node:http';
import { createReadStream, existsSync, readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { fileURLToPath } from 'node:url';

export const ROOT = resolve(fileURLToPath(import.meta.url), '../../../..');
export const SITE = process.env.DAYBOOK_WEB_SITE || join(ROOT, 'build/web');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.pack': 'application/octet-stream', '.txt': 'text/plain',
};

const COMPRESSED = new Set(['.html', '.js', '.css', '.json', '.wasm', '.webmanifest', '.txt']);

export async function serve(folder = SITE, { compress = false, inject = [] } = {}) {
  if (!existsSync(join(folder, 'index.html')))
    throw new Error(`${folder} holds no site: build it with tools/web/build.sh`);
  let answering = true;
  let refusing = null;
  const requests = [];
  const refused = [];
  const zipped = new Map();
  const injected = inject.map((script) => `<script>(${script})();</script>`).join('');
  const contents = (file) => {
    const bytes = readFileSync(file);
    if (!injected || extname(file) !== '.html')
      return bytes;
    return Buffer.from(bytes.toString('utf8').replace('<head>', '<head>' + injected));
  };
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (!answering || refusing?.test(path)) {
      refused.push(path);
      request.socket.destroy();
      return;
    }
    const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
    requests.push(path);
    if (!file.startsWith(folder + sep) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    const modified = new Date(Math.floor(statSync(file).mtimeMs / 1000) * 1000);
    const headers = {
      'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
      'Last-Modified': modified.toUTCString(),
      // The page and its index are looked at anew on each visit; the named packs never change.
      'Cache-Control': file.endsWith('.pack') ? 'public, max-age=31536000, immutable' : 'no-cache',
    };
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since >= modified.getTime()) {
      response.writeHead(304, headers).end();
      return;
    }
    if (compress && COMPRESSED.has(extname(file))) {
      headers.Vary = 'Accept-Encoding';
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        if (!zipped.has(file))
          zipped.set(file, gzipSync(contents(file)));
        response.writeHead(200, { ...headers, 'Content-Encoding': 'gzip', 'Content-Length': zipped.get(file).length });
        response.end(request.method === 'HEAD' ? undefined : zipped.get(file));
        return;
      }
    }
    if (injected && extname(file) === '.html') {
      const page = contents(file);
      response.writeHead(200, { ...headers, 'Content-Length': page.length });
      response.end(request.method === 'HEAD' ? undefined : page);
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': statSync(file).size });
    if (request.method === 'HEAD')
      response.end();
    else
      createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    requests,
    refused,
    goOffline() {
      answering = false;
      server.closeAllConnections();
    },
    goOnline() {
      answering = true;
    },
    refuse(pattern) {
      refusing = pattern;
    },
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}
