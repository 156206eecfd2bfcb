// The desktop's headless driver runs the same app: the tests take from it the pictures that the browser
// should show, and where things are.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng } from './png.mjs';
import { ROOT } from './site.mjs';

export const DRIVER = process.env.DAYBOOK_DRIVER || join(ROOT, 'build/daybook-drive');

/// Runs the commands, one a line, in a new app of that size; returns the answers, one for each command.
export function drive(commands, { width = 1280, height = 960, args = [] } = {}) {
  if (!existsSync(DRIVER))
    throw new Error(`${DRIVER} is missing: build the app first`);
  const run = spawnSync(DRIVER, ['--size', `${width}x${height}`, ...args], {
    input: commands.join('\n') + '\n', encoding: 'utf8', maxBuffer: 64 << 20, timeout: 120000,
  });
  if (run.status !== 0)
    throw new Error(`The driver failed (${run.status}): ${run.stderr}`);
  return run.stdout.trim().split('\n').map((line) => JSON.parse(line));
}

/// The picture that the desktop shows after the commands, at that size.
export function desktopShot(commands, size) {
  const folder = mkdtempSync(join(tmpdir(), 'daybook-shot-'));
  try {
    const file = join(folder, 'shot.png');
    drive([...commands, `shot ${file}`], size);
    return decodePng(readFileSync(file));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
