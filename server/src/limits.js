// How often one caller may knock on each door, so that guessing passwords and flooding are slow.
import { log } from './log.js';

const MINUTE = 60_000;

/**
 * Requests per minute and caller address, by path of the Parse API. A deployment raises them all at once with
 * RATE_LIMIT_SCALE; nothing lowers them.
 */
const PER_MINUTE = [
  { path: '/login', count: 20, what: 'log-ins' },
  { path: '/users', count: 20, methods: ['POST'], what: 'sign-ups' },
  { path: '/classes/_User', count: 20, methods: ['POST'], what: 'sign-ups' },
  { path: '/requestPasswordReset', count: 5, what: 'password resets' },
  { path: '/functions/*name', count: 120, what: 'cloud functions' },
];

/** Of the food search, which answers each key that is typed. */
const SEARCHES_PER_MINUTE = 300;

const refusedMessage = (what) => `Too many ${what}: wait a minute and try again.`;

/** Parse Server's `rateLimit`, scaled by `scale`. */
export const parseRateLimits = (scale) =>
  PER_MINUTE.map(({ path, count, methods, what }) => ({
    requestPath: path,
    requestTimeWindow: MINUTE,
    requestCount: Math.round(count * scale),
    ...(methods && { requestMethods: methods }),
    errorResponseMessage: refusedMessage(what),
    // Else every request from this machine, such as those through a proxy here, would pass.
    includeInternalRequests: true,
  }));

/** Counts by caller over a minute that begins at each caller's first count; forgets the callers of past minutes. */
class PerMinute {
  #callers = new Map();

  /** The count of `caller` in its minute, after adding one. */
  add(caller, now = Date.now()) {
    let entry = this.#callers.get(caller);
    if (!entry || now - entry.since >= MINUTE) {
      if (this.#callers.size >= 10_000) this.#forget(now);
      entry = { since: now, count: 0 };
      this.#callers.set(caller, entry);
    }
    return ++entry.count;
  }

  #forget(now) {
    for (const [caller, { since }] of this.#callers) if (now - since >= MINUTE) this.#callers.delete(caller);
  }
}

/** A middleware that answers 429 to a caller who sent more than `count × scale` requests within a minute. */
export function rateLimit(scale, count = SEARCHES_PER_MINUTE, what = 'searches') {
  const most = Math.round(count * scale);
  const sent = new PerMinute();
  return (request, response, next) => {
    if (sent.add(request.ip) <= most) return next();
    response.status(429).json({ errors: [refusedMessage(what)] });
  };
}

const REFUSALS = new Set([413, 429]);

/**
 * Logs a caller's refused requests (too many, too large) once a minute, not once each, so that a flood cannot
 * fill the log. The line names the caller's address and the path, never what was sent.
 */
export function logRefusals() {
  const refused = new PerMinute();
  return (request, response, next) => {
    response.once('finish', () => {
      if (!REFUSALS.has(response.statusCode) || refused.add(request.ip) > 1) return;
      const path = request.originalUrl.split('?')[0].slice(0, 100);
      const { method, ip } = request;
      log(`refused ${method} ${path} from ${ip} (${response.statusCode}); more this minute go unlogged`);
    });
    next();
  };
}
