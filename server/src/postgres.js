import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { join, resolve } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { logOncePerCaller } from './callers.js';
import { timedOut, unavailable } from './errors.js';
import { log } from './log.js';

const CLUSTER = 'postgres';
const LOG = 'postgres.log';
const ROLE = 'kindora';
const START_LIMIT_MS = 120_000;
const STOP_LIMIT_MS = 20_000;
// A PostgreSQL that stops is started again, unless it stopped this often within the window.
const MOST_RESTARTS = 5;
const RESTART_WINDOW_MS = 10 * 60_000;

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
  #folder;
  #started = false;
  #stopping = false;
  #crashes = [];

  /**
   * `lock` is the data folder's lock, which PostgreSQL holds too; `onCrash` gets an error when it ends and cannot be
   * started again.
   */
  constructor(lock, onCrash) {
    this.#lock = lock;
    this.#onCrash = onCrash;
  }

  /** Creates the cluster if need be, starts it, and resolves to its connection settings. */
  async start() {
    fs.writeFileSync(LOG, '');
    if (!fs.existsSync(CLUSTER)) await this.#create();
    this.#folder = fs.openSync(CLUSTER, 'r');
    await this.#launch();
    return { host: `/proc/self/fd/${this.#folder}`, port: 5432, user: ROLE, database: 'postgres' };
  }

  async #launch() {
    this.#removeStaleLocks();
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
    this.#run('postgres', this.#folder, settings.flatMap((setting) => ['-c', setting])).then(() => {
      running = false;
      if (this.#started && !this.#stopping) this.#restart();
    });

    const deadline = Date.now() + START_LIMIT_MS;
    while (!/^ready/m.test(readIfPresent(join(CLUSTER, 'postmaster.pid')))) {
      if (!running || Date.now() > deadline) throw this.#failure('PostgreSQL did not start');
      await delay(10);
    }
    this.#started = true;
  }

  // The server answers 503 meanwhile. A database that cannot run for long is a fault that ends the server.
  async #restart() {
    this.#started = false;
    const now = Date.now();
    this.#crashes = [...this.#crashes.filter((at) => now - at < RESTART_WINDOW_MS), now];
    if (this.#crashes.length > MOST_RESTARTS) {
      return this.#onCrash(this.#failure('PostgreSQL stopped again and again'));
    }
    log('PostgreSQL stopped; starting it again');
    let failure;
    // After a crash its processes may take a moment to go.
    for (let attempt = 0; attempt < 10 && !this.#stopping; ++attempt) {
      try {
        await this.#launch();
        return log('PostgreSQL runs again');
      } catch (error) {
        failure = error;
        await delay(1000);
      }
    }
    if (!this.#stopping) this.#onCrash(failure);
  }

  /** Shuts PostgreSQL down and waits for it. */
  async stop() {
    this.#stopping = true;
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

// PostgreSQL's states of a connection that was lost or refused (shut down, starting, recovering), and the system's
// errors of a socket that cannot reach it.
const LOST = new Set(['57P01', '57P02', '57P03', '08000', '08001', '08003', '08004', '08006']);
const UNREACHABLE = new Set(['ECONNREFUSED', 'ECONNRESET', 'ENOENT', 'EPIPE', 'ETIMEDOUT', 'EHOSTUNREACH']);
const LOST_MESSAGE = /^(Connection terminated|Client has encountered a connection error|timeout exceeded when trying)/;

// Of the socket's own calls, not a file's.
const SOCKET_CALLS = new Set(['connect', 'read', 'write']);

/** Whether `error` says that the database could not be reached, rather than that it refused a statement. */
export const isConnectionLoss = (error) =>
  LOST.has(error?.code) ||
  (UNREACHABLE.has(error?.code) && SOCKET_CALLS.has(error?.syscall)) ||
  LOST_MESSAGE.test(String(error?.message));

/** Whether `error` is the cancellation of a statement that ran past the statement limit. */
export const isTimeout = (error) => error?.code === '57014';

const PROBE_MS = 500;

/**
 * Whether the database can be reached. When a request finds it gone, requests are answered 503 at once, without
 * waiting for a connection, until a probe reaches it again.
 */
class Reachability {
  down = false;
  #probe = async () => {};

  /** Probes with `probe`, which resolves once a statement went through. */
  watch(probe) {
    this.#probe = probe;
  }

  lost() {
    if (this.down) return;
    this.down = true;
    log('the database cannot be reached; requests are answered 503 until it is back');
    this.#wait();
  }

  async #wait() {
    while (this.down) {
      // A server that is stopping does not wait for the database.
      await delay(PROBE_MS, undefined, { ref: false });
      try {
        await this.#probe();
        this.down = false;
        log('the database is back');
      } catch {
        // Still gone.
      }
    }
  }
}

export const reachability = new Reachability();

/**
 * The error that a client gets for a fault of the database: a lost connection or a statement that ran out of time
 * is a clear error of its own (which the server answers 503), anything else is left as it is.
 */
export function databaseFault(error) {
  if (isConnectionLoss(error)) {
    reachability.lost();
    return unavailable();
  }
  if (isTimeout(error)) {
    logOncePerCaller('a statement ran past the limit and was cancelled');
    return timedOut();
  }
  return error;
}

/** `result`, with the fault of a promise made that of `databaseFault`; anything else as it is. */
const faulting = (result) =>
  typeof result?.catch === 'function' ? result.catch((error) => Promise.reject(databaseFault(error))) : result;

/**
 * Makes the faults of a pool's statements (the cloud functions', the search's, the locks') those of `databaseFault`,
 * and keeps a connection that is lost while checked out from throwing where nobody listens.
 */
export function guardPool(pool) {
  // The pool calls itself with callbacks, which stay as they are.
  const guard = (method) => {
    const own = pool[method].bind(pool);
    pool[method] = (...args) => (typeof args.at(-1) === 'function' ? own(...args) : faulting(own(...args)));
  };
  guard('query');
  guard('connect');
  pool.on('connect', (client) => {
    // The error reaches the statement under way, or the next one, which fails on the broken connection.
    client.on('error', () => {});
    const own = client.query.bind(client);
    client.query = (...args) => faulting(own(...args));
  });
  return pool;
}

/**
 * A middleware that answers 503 at once while the database is gone, and 503 rather than Parse Server's 400 to a
 * request that lost the database or ran out of time on the way, so that clients and balancers try again.
 */
// Only the server's own errors of that kind: Parse Server gives the code of a lost connection to other refusals. Made
// once, since each error takes its stack.
let ownFaults;

export function answerUnavailable(request, response, next) {
  if (reachability.down) {
    const { code, message } = unavailable();
    return response.status(503).set('Retry-After', '5').json({ code, error: message });
  }
  const ours = (ownFaults ??= new Set([unavailable(), timedOut()].map(({ code, message }) => `${code} ${message}`)));
  const json = response.json.bind(response);
  response.json = (body) => {
    if (ours.has(`${body?.code} ${body?.error}`) && response.statusCode === 400) {
      response.status(503).set('Retry-After', '5');
    }
    return json(body);
  };
  next();
}
