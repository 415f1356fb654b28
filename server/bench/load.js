// The highest rate of requests that servers answer within a time at the 99th percentile. The requests are sent at a
// steady rate, whether the answers keep up or not, as many users would send them, from worker threads so that the
// sender is never what holds them up; each rate is held for a few seconds, doubled until it is too much (in three
// tries), and then narrowed down.
import { Worker, isMainThread, parentPort } from 'node:worker_threads';
import { keptClient, percentile } from './timing.js';

const SENDERS = 4;
const HOLD_MS = 3000;
const TRIES = 3;
const NARROWINGS = 4;
// Beyond what this machine could send.
const MOST_RATE = 100_000;
// Open connections of each sender to each server, as behind a balancer.
const CONNECTIONS = 48;

/**
 * @typedef {{method: string, path: string, body?: unknown, headers?: Record<string, string>, server?: number}} Request
 * @typedef {{urls: string[], kind: string, data: unknown, ratePerSecond: number, milliseconds: number, first: number,
 *   step: number, offset: number}} Round
 */

// A sender: the requests of its share of a round, at their times, each to the server after the last. The requests are
// made by the function "kind" of requests.js from their number and the data, so that each round sends new ones.
async function send(/** @type {Round} */ round, clients) {
  const { urls, kind, data, ratePerSecond, milliseconds, first, step, offset } = round;
  const make = (await import('./requests.js'))[kind];
  const started = performance.now();
  const times = [];
  const answers = [];
  for (let index = 0; ; ++index) {
    const number = first + index * step;
    const due = started + (number * 1000) / ratePerSecond;
    if (due > started + milliseconds) break;
    const wait = due - performance.now();
    if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
    const /** @type {Request} */ { method, path, body, headers, server = offset + number } = make(offset + number, data);
    const client = clients.get(urls[server % urls.length]);
    answers.push(
      client.request(method, path, body, headers).then(
        ({ status, ms }) => times.push(status === 200 ? ms : Infinity),
        () => times.push(Infinity),
      ),
    );
  }
  await Promise.all(answers);
  return times;
}

if (!isMainThread) {
  const clients = new Map();
  parentPort?.on('message', async (/** @type {Round} */ round) => {
    for (const url of round.urls) if (!clients.has(url)) clients.set(url, keptClient(url, CONNECTIONS));
    parentPort?.postMessage(await send(round, clients));
  });
}

/**
 * The highest rate a second of the requests that requests.js makes by "kind" from "data", spread over "urls" in turn,
 * whose 99th percentile stays within "limitMs", from "fromRate" on. Resolves to the rate and its percentile.
 */
export async function highestRate({ urls, kind, data, limitMs, fromRate, onRound = (_rate, _p99) => {} }) {
  const senders = Array.from({ length: SENDERS }, () => new Worker(new URL(import.meta.url)));
  let offset = 0;
  const once = async (ratePerSecond) => {
    const shares = await Promise.all(
      senders.map((sender, index) => {
        const round = { urls, kind, data, ratePerSecond, milliseconds: HOLD_MS, first: index, step: SENDERS, offset };
        sender.postMessage(round);
        return new Promise((resolve) => sender.once('message', resolve));
      }),
    );
    offset += Math.ceil((ratePerSecond * HOLD_MS) / 1000) + 1;
    const p99 = percentile(shares.flat(), 0.99);
    onRound(ratePerSecond, p99);
    return p99;
  };
  // A moment's stall of this busy machine can spoil a round: a rate counts as too much when it is so in every try.
  const play = async (ratePerSecond) => {
    let best = Infinity;
    for (let attempt = 0; attempt < TRIES && best > limitMs; ++attempt) best = Math.min(best, await once(ratePerSecond));
    return best;
  };
  try {
    // The first round warms the servers' caches and connections.
    await once(fromRate);
    let good = { rate: 0, p99: Infinity };
    let bad = Infinity;
    for (let rate = fromRate; bad === Infinity && rate <= MOST_RATE; rate *= 2) {
      const p99 = await play(rate);
      if (p99 <= limitMs) good = { rate, p99 };
      else bad = rate;
    }
    for (let narrowing = 0; narrowing < NARROWINGS && bad !== Infinity; ++narrowing) {
      const rate = Math.round((Math.max(good.rate, fromRate / 2) + bad) / 2);
      const p99 = await play(rate);
      if (p99 <= limitMs) good = { rate, p99 };
      else bad = rate;
    }
    return good;
  } finally {
    await Promise.all(senders.map((sender) => sender.terminate()));
  }
}
