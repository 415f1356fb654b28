import { spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, openSync, readFileSync, renameSync, writeFileSync } from 'node:fs';

/**
 * Makes `folder` the working directory, creating it if need be, and locks it against a second server.
 * Returns the lock's descriptor; the kernel releases it when the last process holding it ends, however it ends.
 */
export function takeDataFolder(folder) {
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
  const { status, error } = spawnSync('flock', ['--wait', '5', '3'], { stdio: ['ignore', 'ignore', 'ignore', lock] });
  if (error) throw new Error('flock (from util-linux) is not installed');
  if (status !== 0) throw new Error(`another server is using ${folder}`);
  return lock;
}

/** The master key of the data folder, made at the first start. */
export function readMasterKey() {
  if (!existsSync('master-key')) {
    writeFileSync('master-key.new', randomBytes(32).toString('hex'), { mode: 0o600, flush: true });
    renameSync('master-key.new', 'master-key');
  }
  const key = readFileSync('master-key', 'utf8').trim();
  if (!key) throw new Error('the file master-key in the data folder is empty; delete it to get a new key');
  return key;
}
