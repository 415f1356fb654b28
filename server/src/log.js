// A refused request is the client's business.
const REFUSAL = /^(Parse error|Permission denied|Insufficient auth|Error handling request)/;
// So is a session that is no longer valid, such as that of an account that is being deleted.
const INVALID_SESSION = 209;

/** Writes one line to the server's log. Never pass it a password, a token or a value from a request. */
export function log(line) {
  console.error(`kindora-server: ${line}`);
}

/** Takes Parse Server's log lines, which may quote requests, and keeps only the headline and code of real faults. */
export class HeadlineLogger {
  log(level, message, ...details) {
    const headline = String(message).split(/[.:\n]/)[0];
    if ((level !== 'error' && level !== 'warn') || REFUSAL.test(headline)) return;
    // A failed trigger hands its error inside the details.
    const cause = details.flatMap((detail) => [detail, detail?.error]).find((detail) => detail?.code ?? detail?.name);
    if (cause?.code === INVALID_SESSION) return;
    log(cause ? `${headline} (${cause.code ?? cause.name})` : headline);
  }
}
