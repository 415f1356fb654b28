// Times another user's reads while one abusive account attacks the server, in two rounds, on a server of the bench's
// own with a deployment's bounds on the database of the running server. Each round prints the 99th percentile of the
// reads under it, in milliseconds:
//   reads_under_abuse  every costly request at once: texts, profiles that ask for texts, mails, pictures, public
//                      foods, password guesses, searches, large records and costly queries;
//   stall_server       everything that could stall the others at once, from an address of its own: records larger
//                      than any of the app's, queries of a thousand patterns, values or nested alternatives, heavy
//                      queries, batches of a thousand deletes, far more requests at once than the app sends, and
//                      thousands of idle connections.
// The attacker runs in a thread of its own, so that building and sending its requests never holds the reads' thread.
//   KINDORA_TEST_SERVER=URL KINDORA_TEST_SERVER_DIR=DIR node server/bench/abuse.js [costs|stall|ABUSE...]
// A named round, or named abuses of the first round (texts, mails, ...), run alone.
import { randomInt, randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import { join } from 'node:path';
import { setTimeout as delay } from 'node:timers/promises';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { serverDir, signUp, startServers } from '../test/client.js';

const MEASURE_MS = Number(process.env.ABUSE_SECONDS ?? 20) * 1000;
const ATTACKER = '127.0.0.2';
const IDLE_CONNECTIONS = 2000;
const HEAVY_RECORDS = 40;
/** Requests under way at once: of each costly abuse, and of the stalling ones together. */
const EACH_AT_ONCE = 4;
const STALLING_AT_ONCE = 24;

const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const many = (count, make) => Array.from({ length: count }, (_, n) => make(n));
const nested = (depth, width) => (depth === 0 ? { Notes: 'x' } : { $or: many(width, () => nested(depth - 1, width)) });

const agent = new http.Agent({ keepAlive: true, maxSockets: 64 });

/**
 * One request with a body (a Buffer, or JSON of anything else) from this machine's address `from`; resolves to the
 * status, or the error's code.
 */
function sendFrom(from, url, method, path, body, headers = {}) {
  const target = new URL(path, `${url}/`);
  const data = body === undefined ? undefined : Buffer.isBuffer(body) ? body : Buffer.from(JSON.stringify(body));
  return new Promise((resolve) => {
    const request = http.request(
      target,
      {
        method,
        agent,
        timeout: 60_000,
        localAddress: from,
        headers: {
          'X-Parse-Application-Id': 'kindora',
          'Content-Type': 'application/json',
          ...(data && { 'Content-Length': data.length }),
          ...headers,
        },
      },
      (response) => {
        response.resume();
        response.on('end', () => resolve(response.statusCode));
      },
    );
    request.on('error', (/** @type {NodeJS.ErrnoException} */ error) => resolve(error.code ?? 'error'));
    request.on('timeout', () => request.destroy());
    request.end(data);
  });
}

/** Keeps `atOnce` of each kind's requests under way until `until`; resolves to the count of each kind's statuses. */
async function keepSending(kinds, atOnce, until) {
  const answers = {};
  const count = (what, status) => {
    const key = `${what} ${status}`;
    answers[key] = (answers[key] ?? 0) + 1;
  };
  const senders = kinds.flatMap(([what, request]) =>
    many(atOnce, async () => {
      while (Date.now() < until) count(what, await request());
    }),
  );
  await Promise.all(senders);
  return answers;
}

/** The costly requests of one account, each kind four at once, from the attacker's address. */
function costs({ url, token, victimEmail, names, until }) {
  const as = { 'X-Parse-Session-Token': token };
  const send = (url, method, path, body, headers = {}) => sendFrom(ATTACKER, url, method, path, body, headers);
  const number = () => `+1${randomInt(2e9, 1e10)}`;
  const searchKey = readFileSync(join(serverDir, 'search-key'), 'utf8').trim();
  const origin = new URL(url).origin;
  const searchBody = Buffer.from(
    JSON.stringify({ query: 'a', page: { size: 1000, current: 1 }, group: { field: 'food_name' } }),
  );
  const picture = Buffer.alloc(256 * 1024, 7);
  const note = 'x'.repeat(50_000);
  const bigDay = Buffer.from(JSON.stringify({ UniqueID: 'big', Notes: 'y'.repeat(2e6) }));
  const manyRegexes = Buffer.from(
    JSON.stringify({ _method: 'GET', where: { $or: many(1000, (n) => ({ Notes: { $regex: `.*a.*b.*${n}` } })) } }),
  );
  /** @type {[string, () => Promise<number | string>][]} */
  const kinds = [
    ['texts', () => send(url, 'POST', 'functions/IsPhoneValid', { number: number() }, as)],
    ['profiles', () => send(url, 'POST', 'classes/UserCoachingProfile', { UserProvidedPhoneNumber: number(), VerifyingPhone: false }, as)],
    [
      'mails',
      () =>
        send(url, 'POST', 'classes/SupportMessage', { UniqueID: randomUUID(), ReturnEmail: 'x@example.org', MessageBody: note }, as),
    ],
    ['uploads', () => send(url, 'POST', 'files/day.jpg', picture, { ...as, 'Content-Type': 'image/jpeg' })],
    ['foods', () => send(url, 'POST', 'classes/BrandedFood', { DisplayName: 'Apple', Calories: 1, UniqueID: randomUUID() }, as)],
    ['guesses', () => send(url, 'POST', 'login', { username: victimEmail, password: randomUUID() })],
    [
      'searches',
      () =>
        send(origin, 'POST', '/api/as/v1/engines/basefood/search', searchBody, { Authorization: `Bearer ${searchKey}` }),
    ],
    ['searchFoods', () => send(url, 'POST', 'functions/SearchFoods', { searchText: 'e', limit: '100' }, as)],
    ['bigDays', () => send(url, 'POST', 'classes/DayLog', bigDay, as)],
    ['costlyFinds', () => send(url, 'POST', 'classes/DayLog', manyRegexes, as)],
  ];
  const chosen = kinds.filter(([name]) => names.length === 0 || names.includes(name));
  return keepSending(chosen, EACH_AT_ONCE, until).then((answers) => ({ answers }));
}

/** Everything that could stall the others, from the attacker's address, beside idle connections. */
async function stall({ url, token, until }) {
  const as = { 'X-Parse-Session-Token': token };
  const find = (where) => ['POST', 'classes/DayLog', { _method: 'GET', where }];
  const prefix = `${new URL(url).pathname}/classes/DayLog`;
  const patterns = many(10, (n) => ({ Notes: { $regex: `(x+x+)+y${n}`, $options: 'i' } }));
  const kinds = [
    ['large record', ['POST', 'classes/DayLog', { Notes: 'x'.repeat(15e6) }]],
    ['1,000 patterns', find({ $or: many(1000, (n) => ({ Notes: { $regex: `^${n}` } })) })],
    ['1,000 lists', find({ $or: many(1000, (n) => ({ Diet: { $in: many(1000, (k) => `${n}.${k}`) } })) })],
    ['nested alternatives', find(nested(3, 100))],
    ['heavy query', find({ $or: patterns })],
    ['batch', ['POST', 'batch', { requests: many(1000, (n) => ({ method: 'DELETE', path: `${prefix}/${n}` })) }]],
  ];
  // Built once: the large bodies take longer to make than to send. They go round in turn, many at once.
  const built = kinds.map(([what, [method, path, body]]) => ({ what, method, path, body: Buffer.from(JSON.stringify(body)) }));
  let round = 0;
  const next = () => {
    const { what, method, path, body } = built[round++ % built.length];
    return sendFrom(ATTACKER, url, method, path, body, as).then((status) => [what, status]);
  };
  const answers = {};
  const senders = many(STALLING_AT_ONCE, async () => {
    while (Date.now() < until) {
      const [what, status] = await next();
      answers[`${what} ${status}`] = (answers[`${what} ${status}`] ?? 0) + 1;
    }
  });
  const [, idle] = await Promise.all([Promise.all(senders), holdIdle(url, until)]);
  return { answers, idle };
}

/** Opens idle connections from the attacker's address until `until`; resolves to how many the server closed. */
async function holdIdle(url, until) {
  const { hostname: host, port } = new URL(url);
  /** @type {(net.Socket & { ended?: boolean })[]} */
  const sockets = [];
  for (let n = 0; n < IDLE_CONNECTIONS && Date.now() < until; ++n) {
    /** @type {net.Socket & { ended?: boolean }} */
    const socket = net.connect({ host, port: Number(port), localAddress: ATTACKER });
    socket.on('error', () => {});
    socket.on('close', () => (socket.ended = true));
    sockets.push(socket);
    if (n % 100 === 99) await delay(10);
  }
  await delay(Math.max(0, until - Date.now()));
  const closed = sockets.filter((socket) => socket.ended).length;
  for (const socket of sockets) socket.destroy();
  return closed;
}

/** Runs a round's attack in a thread of its own; resolves to what it reports. */
function attackFromAnotherThread(data) {
  const worker = new Worker(new URL(import.meta.url), { workerData: data });
  return new Promise((resolve, reject) => worker.once('message', resolve).once('error', reject));
}

async function measureReads(victim, paths, until) {
  const times = [];
  while (Date.now() < until) {
    for (const path of paths) {
      const started = performance.now();
      const { status } = await victim.request('GET', path);
      if (status !== 200) throw new Error(`a read answered ${status}`);
      times.push(performance.now() - started);
      await delay(10);
    }
  }
  return times;
}

async function round(name, figure, victim, paths, attack) {
  const until = Date.now() + MEASURE_MS;
  const [reads, report] = await Promise.all([
    delay(2000).then(() => measureReads(victim, paths, until)),
    attackFromAnotherThread({ ...attack, round: name, until }),
  ]);
  console.log(`${figure} ${percentile(reads, 0.99).toFixed(2)}`);
  console.error(`  ${name}: median ${percentile(reads, 0.5).toFixed(1)} ms of ${reads.length} reads`);
  console.error(`    the attacker's answers: ${JSON.stringify(report.answers)}`);
  if (report.idle !== undefined) {
    console.error(`    the server closed ${report.idle} of the attacker's ${IDLE_CONNECTIONS} idle connections`);
  }
}

async function main(cleanups) {
  const [server] = await startServers({ after: (cleanup) => cleanups.push(cleanup) }, 1);
  const [victim, attacker] = await Promise.all([signUp({}, server.url), signUp({}, server.url)]);
  const paths = [];
  for (let day = 1; day <= 30; ++day) {
    const LogDate = { __type: 'Date', iso: `2026-01-${String(day).padStart(2, '0')}T00:00:00Z` };
    paths.push(await victim.create('DayLog', { LogDate, Notes: `day ${day}`, SerializedFood: many(12, String) }));
  }
  paths.push(`classes/DayLog?${new URLSearchParams({ where: JSON.stringify({ Owner: victim.pointer }), limit: '100' })}`);
  const token = attacker.headers['X-Parse-Session-Token'];
  const attack = { url: server.url, token, victimEmail: victim.email };

  const names = process.argv.slice(2);
  const quiet = await measureReads(victim, paths, Date.now() + 3000);
  console.error(`  reads alone: 99th percentile ${percentile(quiet, 0.99).toFixed(1)} ms`);
  if (names.length === 0 || !names.includes('stall')) {
    const abuses = names.filter((name) => name !== 'costs');
    await round('every costly request', 'reads_under_abuse', victim, paths, { ...attack, names: abuses });
  }
  if (names.length === 0 || names.includes('stall')) {
    // The attacker's own records, as large as a day log may be, for its heavy queries to read.
    for (let n = 0; n < HEAVY_RECORDS; ++n) {
      const status = await attacker.request('POST', 'classes/DayLog', { Notes: 'x'.repeat(1e6) }).then((r) => r.status);
      if (status !== 201) throw new Error(`the attacker's record answered ${status}`);
    }
    await round('everything that stalls', 'stall_server', victim, paths, attack);
  }
  await victim.delete(`users/${victim.id}`);
  await attacker.delete(`users/${attacker.id}`);
}

if (isMainThread) {
  const cleanups = [];
  try {
    await main(cleanups);
  } finally {
    agent.destroy();
    for (const cleanup of cleanups) await cleanup();
  }
} else {
  const report = await (workerData.round === 'everything that stalls' ? stall(workerData) : costs(workerData));
  agent.destroy();
  parentPort.postMessage(report);
}
