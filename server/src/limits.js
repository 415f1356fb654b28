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

/** A middleware that answers 429 to a caller who sent more than `count × scale` requests in the last minute. */
export function rateLimit(scale, count = SEARCHES_PER_MINUTE, what = 'searches') {
  const most = Math.round(count * scale);
  let window = 0;
  let counts = new Map();
  return (request, response, next) => {
    const now = Math.floor(Date.now() / MINUTE);
    if (now !== window) [window, counts] = [now, new Map()];
    const sent = (counts.get(request.ip) ?? 0) + 1;
    counts.set(request.ip, sent);
    if (sent <= most) return next();
    response.status(429).json({ errors: [refusedMessage(what)] });
  };
}

const REFUSALS = new Set([413, 429]);

/**
 * Logs a caller's refused requests (too many, too large) once a minute, not once each, so that a flood cannot
 * fill the log. The line names the caller's address and the path, never what was sent.
 */
export function logRefusals() {
  let window = 0;
  let logged = new Set();
  return (request, response, next) => {
    response.once('finish', () => {
      if (!REFUSALS.has(response.statusCode)) return;
      const now = Math.floor(Date.now() / MINUTE);
      if (now !== window) [window, logged] = [now, new Set()];
      if (logged.has(request.ip)) return;
      logged.add(request.ip);
      const path = request.originalUrl.split('?')[0].slice(0, 100);
      log(`refused ${request.method} ${path} from ${request.ip} (${response.statusCode}); more this minute go unlogged`);
    });
    next();
  };
}
