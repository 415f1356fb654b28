import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { join, resolve } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';

const CLUSTER = 'postgres';
const LOG = 'postgres.log';
const ROLE = 'kindora';
const START_LIMIT_MS = 120_000;
const STOP_LIMIT_MS = 20_000;

// PostgreSQL is handed its folder as an open descriptor and reaches it under this name. So it needs no right
// to pass through the folders above (root's home, say), and the path of its socket is never too long.
const HANDED_FOLDER = '/proc/self/fd/3';

const readIfPresent = (path) => (fs.existsSync(path) ? fs.readFileSync(path, 'utf8') : '');

/** The folder of PostgreSQL's programs: the version that made the cluster if installed, else the newest. */
function findPrograms() {
  const root = '/usr/lib/postgresql';
  const versions = fs.existsSync(root) ? fs.readdirSync(root).sort((a, b) => Number(b) - Number(a)) : [];
  const wanted = readIfPresent(join(CLUSTER, 'PG_VERSION')).trim();
  const folders = [wanted, ...versions].map((version) => join(root, version, 'bin'));
  const found = [...folders, ...(process.env.PATH ?? '').split(':')].find((bin) => fs.existsSync(join(bin, 'initdb')));
  if (!found) throw new Error('PostgreSQL is not installed (or set DATABASE_URL)');
  return found;
}

/** The account that PostgreSQL runs as when we are root, which it refuses to be. */
function findAccount() {
  for (const name of ['postgres', 'nobody']) {
    const [, , uid, gid] = (spawnSync('getent', ['passwd', name], { encoding: 'utf8' }).stdout ?? '').split(':');
    if (uid) return { uid: Number(uid), gid: Number(gid) };
  }
  throw new Error('there is no user "postgres" or "nobody" to run PostgreSQL as');
}

/** A PostgreSQL of our own in the data folder, reachable only through a socket in there. */
export class LocalPostgres {
  #programs = findPrograms();
  #account = process.getuid() === 0 ? findAccount() : undefined;
  #lock;
  #onCrash;
  #child;
  #ended;

  /** `lock` is the data folder's lock, which PostgreSQL holds too; `onCrash` gets an error when it ends. */
  constructor(lock, onCrash) {
    this.#lock = lock;
    this.#onCrash = onCrash;
  }

  /** Creates the cluster if need be, starts it, and resolves to its connection settings. */
  async start() {
    fs.writeFileSync(LOG, '');
    if (!fs.existsSync(CLUSTER)) await this.#create();
    this.#removeStaleLocks();

    const folder = fs.openSync(CLUSTER, 'r');
    const settings = [
      'listen_addresses=',
      `unix_socket_directories=${HANDED_FOLDER}`,
      // Failed statements and their details quote what users saved.
      'log_min_error_statement=panic',
      'log_min_messages=fatal',
      'log_error_verbosity=terse',
      // Each server opens up to 60 connections, and a few servers may share this database through its socket.
      'max_connections=300',
    ];
    let running = true;
    this.#run('postgres', folder, settings.flatMap((setting) => ['-c', setting])).then(() => {
      running = false;
      this.#onCrash(this.#failure('PostgreSQL stopped'));
    });

    const deadline = Date.now() + START_LIMIT_MS;
    while (!/^ready/m.test(readIfPresent(join(CLUSTER, 'postmaster.pid')))) {
      if (!running || Date.now() > deadline) throw this.#failure('PostgreSQL did not start');
      await delay(10);
    }
    return { host: `/proc/self/fd/${folder}`, port: 5432, user: ROLE, database: 'postgres' };
  }

  /** Shuts PostgreSQL down and waits for it. */
  async stop() {
    this.#child?.kill('SIGINT');
    const impatience = setTimeout(() => this.#child?.kill('SIGQUIT'), STOP_LIMIT_MS);
    await this.#ended;
    clearTimeout(impatience);
  }

  // Built beside its place and then renamed, so that an interrupted first start leaves no half cluster.
  async #create() {
    const draft = `${CLUSTER}.new`;
    fs.rmSync(draft, { recursive: true, force: true });
    fs.mkdirSync(draft);
    if (this.#account) fs.chownSync(draft, this.#account.uid, this.#account.gid);
    const folder = fs.openSync(draft, 'r');
    const args = ['--username', ROLE, '--auth=trust', '--encoding=UTF8', '--locale=C.UTF-8', '--no-sync'];
    const status = await this.#run('initdb', folder, args);
    fs.closeSync(folder);
    if (status !== 0) throw this.#failure('the database could not be created');
    fs.renameSync(draft, CLUSTER);
  }

  // After a kill these files name a process id that may be another program's by now.
  #removeStaleLocks() {
    const pid = Number.parseInt(readIfPresent(join(CLUSTER, 'postmaster.pid')));
    let workingFolder;
    try {
      workingFolder = fs.readlinkSync(`/proc/${pid}/cwd`);
    } catch {
      // No such process.
    }
    if (workingFolder === fs.realpathSync(CLUSTER)) {
      throw new Error(`PostgreSQL (process ${pid}) is already running in ${workingFolder}`);
    }
    for (const name of ['postmaster.pid', '.s.PGSQL.5432.lock']) fs.rmSync(join(CLUSTER, name), { force: true });
  }

  /** Runs one of PostgreSQL's programs on the open `folder` and resolves to its exit status. */
  #run(program, folder, args) {
    const { uid, gid } = this.#account ?? {};
    const identity = this.#account ? [`--reuid=${uid}`, `--regid=${gid}`, '--clear-groups'] : [];
    const output = fs.openSync(LOG, 'a');
    // The death signal shuts the database down even when this process is killed outright.
    const command = [...identity, '--pdeathsig=INT', join(this.#programs, program), '-D', HANDED_FOLDER, ...args];
    this.#child = spawn('setpriv', command, {
      cwd: '/',
      env: { PATH: process.env.PATH, TZ: 'UTC' },
      stdio: ['ignore', output, output, folder, this.#lock],
      // Ctrl-C must reach only us, so that running saves end before the database does.
      detached: true,
    });
    fs.closeSync(output);
    this.#ended = new Promise((done) => {
      this.#child.on('exit', done).on('error', (error) => {
        fs.appendFileSync(LOG, `${error.message}\n`);
        done();
      });
    });
    return this.#ended;
  }

  #failure(what) {
    return new Error(`${what}; see ${resolve(LOG)}`);
  }
}
