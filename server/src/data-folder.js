import { spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { existsSync, linkSync, mkdirSync, openSync, readFileSync, rmSync, writeFileSync } from 'node:fs';

/**
 * Makes `folder` the working directory, creating it if need be, and locks it against a second server, or, when
 * `shared`, against a server that runs its own PostgreSQL there: servers on one external database may share a folder.
 * Returns the lock's descriptor; the kernel releases it when the last process holding it ends, however it ends.
 */
export function takeDataFolder(folder, shared = false) {
  let lock;
  process.umask(0o077);
  try {
    mkdirSync(folder, { recursive: true });
    process.chdir(folder);
    lock = openSync('lock', 'a');
  } catch (error) {
    throw new Error(`cannot use ${folder} as the data folder: ${error.code}`);
  }
  // The wait is for the database of a server that has just been killed.
  const mode = shared ? '--shared' : '--exclusive';
  const { status, error } = spawnSync('flock', [mode, '--wait', '30', '3'], { stdio: ['ignore', 'ignore', 'ignore', lock] });
  if (error) throw new Error('flock (from util-linux) is not installed');
  if (status !== 0) throw new Error(`another server is using ${folder}`);
  return lock;
}

function readKey(name, make) {
  if (!existsSync(name)) {
    // Of servers that start together on one folder, the first to link its key makes it everyone's.
    const draft = `${name}.${process.pid}.new`;
    writeFileSync(draft, make(), { mode: 0o600, flush: true });
    try {
      linkSync(draft, name);
    } catch (error) {
      if (error.code !== 'EEXIST') throw error;
    } finally {
      rmSync(draft, { force: true });
    }
  }
  const key = readFileSync(name, 'utf8').trim();
  if (!key) throw new Error(`the file ${name} in the data folder is empty; delete it to get a new key`);
  return key;
}

/** The master key of the data folder, made at the first start. */
export const readMasterKey = () => readKey('master-key', () => randomBytes(32).toString('hex'));

const KEY_LETTERS = 'abcdefghijklmnopqrstuvwxyz0123456789';

/** The public, read-only key of the food search, made at the first start: "search-" and 24 letters and digits. */
export const readSearchKey = () =>
  readKey('search-key', () => `search-${[...randomBytes(24)].map((byte) => KEY_LETTERS[byte % 36]).join('')}`);
