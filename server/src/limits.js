// How often one caller may knock on each door, so that guessing passwords and flooding are slow.
import express from 'express';
import { countInMinute, uncount } from './allowance.js';
import { log } from './log.js';

const MINUTE = 60_000;

/**
 * Requests per minute and caller address, by path of the Parse API. A deployment raises them all at once with
 * RATE_LIMIT_SCALE; nothing lowers them. Log-ins and sign-ups have limits of their own, below.
 */
const PER_MINUTE = [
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

  /** Takes one back from the count of `caller` in its minute. */
  remove(caller, now = Date.now()) {
    const entry = this.#callers.get(caller);
    if (entry && now - entry.since < MINUTE && entry.count > 0) --entry.count;
  }

  /** The count of `caller` in its minute. */
  count(caller, now = Date.now()) {
    const entry = this.#callers.get(caller);
    return entry && now - entry.since < MINUTE ? entry.count : 0;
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

/** Sign-ups a minute and address, by either path. */
const SIGN_UPS_PER_MINUTE = 20;
/**
 * Failed log-ins a minute, of one account and from one address. Guessing one account's password meets the account's
 * limit long before the address's, so the others behind that address can still log in.
 */
const FAILED_LOG_INS_PER_ACCOUNT = 10;
const FAILED_LOG_INS_PER_ADDRESS = 20;

// Parse Server adds what the request's keys allow.
const isMaster = (request) => /** @type {any} */ (request).auth?.isMaster === true;

const refuse = (response, what) =>
  // As Parse Server answers its own rate limits.
  response.status(429).json({ code: Parse.Error.CONNECTION_FAILED, error: refusedMessage(what) });

/**
 * The limits of sign-ups (one count for both paths that make a user) and of failed log-ins, by address and by account.
 * The database holds the counts, so that every server behind a balancer meets one bound; each server's own counts
 * refuse a flood before it costs a statement. Runs after Parse Server has read the body.
 */
export function accountLimits(scale, sql) {
  const signUps = new PerMinute();
  const failedByAddress = new PerMinute();
  const failedByAccount = new PerMinute();
  const accountOf = ({ body, query }) => {
    const named = [body?.username, body?.email, query?.username, query?.email];
    return named.find((value) => typeof value === 'string')?.trim().toLowerCase().slice(0, 1000) ?? '';
  };
  const mostOfAccount = FAILED_LOG_INS_PER_ACCOUNT * scale;
  const mostOfAddress = FAILED_LOG_INS_PER_ADDRESS * scale;
  // Each log-in counts as failed from its start, so that many at once are counted as they come; one that succeeds is
  // taken back.
  const logIn = async (request, response, next) => {
    const account = accountOf(request);
    if (failedByAccount.count(account) >= mostOfAccount) return refuse(response, 'failed log-ins of this account');
    if (failedByAddress.count(request.ip) >= mostOfAddress) return refuse(response, 'failed log-ins');
    // Servers with other bounds on one database (the tests' servers) count apart.
    const accountKey = `log-ins of account ${account} to ${mostOfAccount}`;
    const addressKey = `log-ins from ${request.ip} to ${mostOfAddress}`;
    const accountSince = await countInMinute(sql, accountKey, mostOfAccount);
    if (!accountSince) return refuse(response, 'failed log-ins of this account');
    const addressSince = await countInMinute(sql, addressKey, mostOfAddress);
    if (!addressSince) {
      await uncount(sql, accountKey, accountSince);
      return refuse(response, 'failed log-ins');
    }
    failedByAccount.add(account);
    failedByAddress.add(request.ip);
    response.once('finish', () => {
      if (response.statusCode >= 400) return;
      failedByAccount.remove(account);
      failedByAddress.remove(request.ip);
      Promise.all([uncount(sql, accountKey, accountSince), uncount(sql, addressKey, addressSince)]).catch(() => {});
    });
    next();
  };
  // Every attempt counts, made or not, on whichever server it reaches.
  const mostSignUps = SIGN_UPS_PER_MINUTE * scale;
  const signUp = async (request, response, next) => {
    if (signUps.count(request.ip) >= mostSignUps) return refuse(response, 'sign-ups');
    if (!(await countInMinute(sql, `sign-ups from ${request.ip} to ${mostSignUps}`, mostSignUps))) {
      return refuse(response, 'sign-ups');
    }
    signUps.add(request.ip);
    next();
  };
  // A database that cannot count answers as the database's other faults do.
  const guarded = (limit) => (request, response, next) =>
    isMaster(request) ? next() : limit(request, response, next).catch(next);
  return express.Router().use('/login', guarded(logIn)).post(['/users', '/classes/_User'], guarded(signUp));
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
