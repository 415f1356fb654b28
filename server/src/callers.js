// Each caller's share of the server: the requests that it has under way at once and the connections that it holds,
// so that one caller cannot take the database's connections or the process's file descriptors from all the others.
import { AsyncLocalStorage } from 'node:async_hooks';
import express from 'express';
import { classes, mostBytes } from '../schema.js';
import { invalidBody, tooLarge } from './errors.js';
import { log, logOncePerMinute } from './log.js';

/** Requests of one session that run at once; more wait their turn. The app sends five at a time. */
export const RUNNING_PER_SESSION = 4;
/** Requests without a session that run at once from one address, where many people may share it. */
export const RUNNING_PER_ADDRESS = 16;
/**
 * How long a refused request (too many, too large, a query that may not run) keeps its caller's turn after its answer,
 * divided by the rate limits' scale. The app meets these refusals rarely and never in a row; a caller that repeats them
 * would otherwise be answered as fast as the server can refuse, and that work, however cheap each time, takes the
 * process from everyone else.
 */
export const REFUSED_HOLD_MS = 1000;
/** Refused requests, by their status and by the code of their Parse error: a query, a record too large, too many. */
const HELD_STATUSES = new Set([413, 429]);
const HELD_CODES = new Set([102, 116, 155]);
/** Requests that wait behind those of their caller, and for how long, before they are refused. */
export const WAITING_PER_CALLER = 1000;
export const LONGEST_WAIT_MS = 30_000;

/** Connections from one address, and how long one may stay idle while its address holds many. */
export const CONNECTIONS_PER_ADDRESS = 200;
export const IDLE_MS_WHEN_CROWDED = 5_000;

/**
 * The largest JSON body: twice the largest record. Reading a body holds the process for every caller, some 10 ms a
 * megabyte; an upload's bytes are only passed on, and may be larger.
 */
export const MOST_JSON_BYTES = 2 * 1024 * 1024;

const MINUTE = 60_000;

const current = new AsyncLocalStorage();

/** Who sent the request under way, for the log: its address, method and path. */
export const currentRequest = () => current.getStore();

/** The key that a request's share is counted by: its session, or its address without one. Never logged. */
function callerOf(request) {
  const token = request.get('x-parse-session-token');
  return token ? `session ${token}` : `address ${request.ip}`;
}

class Caller {
  running = 0;
  waiting = [];
}

/**
 * A middleware that lets a caller run a few requests at once and queues the rest, in order, refusing with 429 those
 * beyond the queue or that waited too long. `scale` multiplies the bounds of callers without a session, as it does
 * the rate limits.
 */
export function requestsInFlight(scale = 1) {
  const callers = new Map();
  const hold = REFUSED_HOLD_MS / scale;
  const mostRunning = (key) => (key.startsWith('session ') ? RUNNING_PER_SESSION : RUNNING_PER_ADDRESS * scale);
  const mostWaiting = (key) => (key.startsWith('session ') ? WAITING_PER_CALLER : WAITING_PER_CALLER * scale);

  const finish = (key, caller) => {
    --caller.running;
    const next = caller.waiting.shift();
    if (next) next();
    else if (caller.running === 0) callers.delete(key);
  };

  return (request, response, next) => {
    const key = callerOf(request);
    const caller = callers.get(key) ?? new Caller();
    callers.set(key, caller);
    const { ip: address, method } = request;
    const context = { key, address, method, path: request.originalUrl.split('?')[0].slice(0, 100) };
    const start = () => {
      ++caller.running;
      let refused = false;
      const json = response.json.bind(response);
      response.json = (body) => {
        refused ||= HELD_CODES.has(body?.code);
        return json(body);
      };
      response.once('close', () => {
        if (refused || HELD_STATUSES.has(response.statusCode)) setTimeout(() => finish(key, caller), hold);
        else finish(key, caller);
      });
      current.run(context, next);
    };
    if (caller.running < mostRunning(key)) return start();
    if (caller.waiting.length >= mostWaiting(key)) return refuse(response);

    let timer;
    const turn = () => {
      clearTimeout(timer);
      if (response.destroyed) {
        // The caller went away while it waited: its turn passes to the next.
        ++caller.running;
        return finish(key, caller);
      }
      start();
    };
    timer = setTimeout(() => {
      caller.waiting.splice(caller.waiting.indexOf(turn), 1);
      if (caller.running === 0 && caller.waiting.length === 0) callers.delete(key);
      refuse(response);
    }, LONGEST_WAIT_MS);
    caller.waiting.push(turn);
  };
}

/** Where a batch keeps its turns: its entries run one after another, so that a batch holds one connection at most. */
export const BATCH_TURNS = Symbol('batch turns');

/** A function that runs each work that it is given after the one before has ended. */
export function takingTurns() {
  let last = Promise.resolve();
  return (work) => {
    const result = last.then(work);
    last = result.catch(() => {});
    return result;
  };
}

function refuse(response) {
  if (response.headersSent || response.destroyed) return;
  response.status(429).json({ code: 155, error: 'Too many requests at once: wait for the answers to the others.' });
}

/**
 * Writes `line` about the request under way at most once a minute for its caller, so that a caller who repeats
 * the cause cannot fill the log. The line names the request's method, path and address, never what it sent.
 */
export function logOncePerCaller(line, now = Date.now()) {
  const request = currentRequest();
  const key = `${request?.key}\n${line}`;
  if (now - (logged.get(key) ?? -Infinity) < MINUTE) return;
  if (logged.size >= 10_000) for (const [earlier, at] of logged) if (now - at >= MINUTE) logged.delete(earlier);
  logged.set(key, now);
  const where = request ? ` (${request.method} ${request.path} from ${request.address})` : '';
  log(`${line}${where}; the same again this minute from this caller goes unlogged`);
}
const logged = new Map();

/**
 * Holds the connections of the HTTP server `http` to `scale` × CONNECTIONS_PER_ADDRESS per address. When an address
 * has more, its connections that have been idle longest are closed first, and a new one is refused only when all
 * of them carry a request; while it holds more than half, its idle connections close after IDLE_MS_WHEN_CROWDED.
 * Other addresses keep their connections open as long as the server's keep-alive allows.
 */
export function boundConnections(http, scale = 1) {
  const most = CONNECTIONS_PER_ADDRESS * scale;
  const byAddress = new Map();

  // The HTTP server closes a connection that stays idle past its socket's time-out.
  const crowded = (held) => held.size > most / 2;
  const idle = (socket) => {
    socket.idleSince = Date.now();
    if (crowded(byAddress.get(socket.remoteAddress) ?? new Set())) socket.setTimeout(IDLE_MS_WHEN_CROWDED);
  };

  http.on('connection', (socket) => {
    const address = socket.remoteAddress;
    const held = byAddress.get(address) ?? new Set();
    if (held.size >= most) {
      const oldest = [...held].filter((other) => other.idleSince).sort((a, b) => a.idleSince - b.idleSince)[0];
      if (!oldest) return socket.destroy();
      oldest.destroy();
      held.delete(oldest);
    }
    held.add(socket);
    byAddress.set(address, held);
    if (crowded(held)) for (const other of held) if (other.idleSince) other.setTimeout(IDLE_MS_WHEN_CROWDED);
    idle(socket);
    socket.once('close', () => {
      held.delete(socket);
      if (held.size === 0 && byAddress.get(address) === held) byAddress.delete(address);
    });
  });
  http.on('request', (request, response) => {
    const { socket } = request;
    socket.idleSince = 0;
    // A request may keep its connection quiet for long, while the database works.
    socket.setTimeout(0);
    response.once('finish', () => idle(socket));
  });
}

/** Room in a body beside the record that it carries. */
const BESIDE_RECORD = 64 * 1024;

/**
 * The most JSON that a request to the path may send, and the refusal of more. A write of a record takes what its class
 * holds, so that a body too large for any record is refused by its length before a byte of it is read: reading and
 * parsing JSON holds the process for every caller.
 */
export function jsonBound(path) {
  const [, first, className] = path.split('/');
  const recordOf = first === 'users' ? '_User' : first === 'classes' && Object.hasOwn(classes, className) && className;
  if (recordOf) {
    const most = mostBytes(recordOf);
    return {
      bytes: Math.min(MOST_JSON_BYTES, most + BESIDE_RECORD),
      refusal: `A record of ${recordOf} may hold at most ${most.toLocaleString('en')} bytes.`,
    };
  }
  return {
    bytes: MOST_JSON_BYTES,
    refusal: `The request is too large: its JSON may hold ${MOST_JSON_BYTES.toLocaleString('en')} bytes.`,
  };
}

/**
 * Reads the JSON body of a request to the Parse API, up to its bound, ahead of Parse Server, which would read up to
 * its upload limit. Uploads, forms (which Parse Server reads up to 100 KB) and multipart bodies pass.
 */
export function boundBodies() {
  const forms = ['multipart/form-data', 'application/x-www-form-urlencoded'];
  const type = (request) => !(/** @type {any} */ (request).is(forms));
  const readers = new Map();
  const readerOf = (bytes) => {
    if (!readers.has(bytes)) readers.set(bytes, express.json({ limit: bytes, type }));
    return readers.get(bytes);
  };
  return (request, response, next) => {
    if (request.path.startsWith('/files/')) return next();
    const { bytes, refusal } = jsonBound(request.path);
    readerOf(bytes)(request, response, (error) => {
      if (!error) return next();
      const { code, message } = error.status === 413 ? tooLarge(refusal) : invalidBody('The body must be JSON.');
      // The rest of a body too large would otherwise be read, to keep the connection.
      if (error.status === 413) response.set('Connection', 'close');
      response.status(error.status === 413 ? 413 : 400).json({ code, error: message });
    });
  };
}

/**
 * The largest reply of the Parse API. The app's largest download, five busy years of day logs, is about 40 MB; a
 * larger answer would hold the process and its memory for the others while it is made and sent.
 */
export const MOST_REPLY_BYTES = 64 * 1024 * 1024;

/** Answers a request whose reply would be larger than MOST_REPLY_BYTES with a refusal instead. */
export function boundReplies() {
  return (request, response, next) => {
    const send = response.send.bind(response);
    response.send = (body) => {
      const bytes = typeof body === 'string' ? Buffer.byteLength(body) : Buffer.isBuffer(body) ? body.length : 0;
      if (bytes <= MOST_REPLY_BYTES || response.headersSent) return send(body);
      const path = request.originalUrl.split('?')[0].slice(0, 100);
      logOncePerMinute(`${request.method} ${path} answered more than ${MOST_REPLY_BYTES} bytes, and was refused`);
      const { code, message } = tooLarge('The answer is too large: ask for fewer records at once.');
      return response.status(400).json({ code, error: message });
    };
    next();
  };
}
