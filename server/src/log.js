// A refused request is the client's business. Parse Server logs the reasons of its refusals as faults.
const REFUSAL = new RegExp(
  [
    ...['Parse error', 'Permission denied', 'Insufficient auth', 'Error handling request', 'unauthorized'],
    ...['master key is required', 'Master Key is required', 'read-only masterKey', 'This user is not allowed'],
    ...["Clients aren't allowed", 'Cannot modify user', 'Cannot perform a write', 'Invalid application ID'],
    ...['Invalid object ID', 'Invalid session token', 'Route not allowed', '\\$\\w+ must be an array'],
  ].map((reason) => `^${reason}`).join('|'),
);
// So is an error that it answers with a code of a refusal, such as a cloud function's that refuses its parameters or
// a save of an account that is being deleted. These codes (other cause, internal error, script failed) stand for
// faults of the server.
const FAULTS = new Set([-1, 1, 141]);

/** Writes one line to the server's log. Never pass it a password, a token or a value from a request. */
export function log(line) {
  console.error(`kindora-server: ${line}`);
}

const MINUTE = 60_000;
const lastLogged = new Map();

/**
 * Writes a line that a client can cause at will once a minute at the most, so that repeating the cause cannot fill
 * the log. The line names a class and field, never a value from the request, so the lines to remember are few.
 */
export function logOncePerMinute(line, now = Date.now()) {
  if (now - (lastLogged.get(line) ?? -Infinity) < MINUTE) return;
  for (const [earlier, at] of lastLogged) if (now - at >= MINUTE) lastLogged.delete(earlier);
  lastLogged.set(line, now);
  log(`${line}; the same again this minute goes unlogged`);
}

/** Takes Parse Server's log lines, which may quote requests, and keeps only the headline and code of real faults. */
export class HeadlineLogger {
  log(level, message, ...details) {
    const headline = String(message).split(/[.:\n]/)[0];
    if ((level !== 'error' && level !== 'warn') || REFUSAL.test(headline)) return;
    // A failed trigger hands its error inside the details.
    const cause = details.flatMap((detail) => [detail, detail?.error]).find((detail) => detail?.code ?? detail?.name);
    if (typeof cause?.code === 'number' && !FAULTS.has(cause.code)) return;
    log(cause ? `${headline} (${cause.code ?? cause.name})` : headline);
  }
}
