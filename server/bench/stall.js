// Times another user's reads while one account attacks the same server with everything at once: records larger than
// any of the app's, queries of a thousand patterns, values or nested alternatives, heavy queries, batches of a
// thousand deletes, far more requests at once than the app sends, and thousands of idle connections. The server is
// one of the bench's own, with a deployment's bounds, on the database of the running server.
// Prints "stall_server milliseconds": the 99th percentile of the reads under attack.
//   KINDORA_TEST_SERVER=URL KINDORA_TEST_SERVER_DIR=DIR node server/bench/stall.js
import http from 'node:http';
import net from 'node:net';
import { setTimeout as delay } from 'node:timers/promises';
import { Worker, isMainThread, parentPort, workerData } from 'node:worker_threads';
import { signUp, startServers } from '../test/client.js';

const MEASURE_MS = 20_000;
const ATTACKER = '127.0.0.2';
const IDLE_CONNECTIONS = 2000;
const HEAVY_RECORDS = 40;
const AT_ONCE = 24;

const cleanups = [];
const hooks = { after: (cleanup) => cleanups.push(cleanup) };
const percentile = (values, share) => [...values].sort((a, b) => a - b)[Math.ceil(share * values.length) - 1];
const many = (count, make) => Array.from({ length: count }, (_, n) => make(n));
const nested = (depth, width) => (depth === 0 ? { Notes: 'x' } : { $or: many(width, () => nested(depth - 1, width)) });

/** The attacker's requests, from an address of its own, with a body of JSON; resolves to the status. */
function attackerRequest(url, token, method, path, body) {
  const target = new URL(`${url}/${path}`);
  const data = Buffer.isBuffer(body) ? body : Buffer.from(JSON.stringify(body));
  return new Promise((resolve) => {
    const request = http.request(
      target,
      {
        method,
        localAddress: ATTACKER,
        agent: attackerAgent,
        timeout: 60_000,
        headers: {
          'X-Parse-Application-Id': 'kindora',
          'X-Parse-Session-Token': token,
          'Content-Type': 'application/json',
          ...(data && { 'Content-Length': data.length }),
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
const attackerAgent = new http.Agent({ keepAlive: true, maxSockets: AT_ONCE });

async function measureReads(victim, paths, until) {
  const times = [];
  while (Date.now() < until) {
    for (const path of paths) {
      const started = performance.now();
      const { status } = await victim.request('GET', path);
      if (status !== 200) throw new Error(`a read answered ${status}`);
      times.push(performance.now() - started);
    }
  }
  return times;
}

async function attack(url, token, until) {
  const answers = {};
  const count = (what, status) => {
    const key = `${what} ${status}`;
    answers[key] = (answers[key] ?? 0) + 1;
  };
  /** @type {(where: object) => [string, string, object]} */
  const find = (where) => ['POST', 'classes/DayLog', { _method: 'GET', where }];
  const prefix = `${new URL(url).pathname}/classes/DayLog`;
  const patterns = many(10, (n) => ({ Notes: { $regex: `(x+x+)+y${n}`, $options: 'i' } }));
  /** @type {[string, () => [string, string, object]][]} */
  const kinds = [
    ['large record', () => ['POST', 'classes/DayLog', { Notes: 'x'.repeat(15e6) }]],
    ['1,000 patterns', () => find({ $or: many(1000, (n) => ({ Notes: { $regex: `^${n}` } })) })],
    ['1,000 lists', () => find({ $or: many(1000, (n) => ({ Diet: { $in: many(1000, (k) => `${n}.${k}`) } })) })],
    ['nested alternatives', () => find(nested(3, 100))],
    ['heavy query', () => find({ $or: patterns })],
    ['batch', () => ['POST', 'batch', { requests: many(1000, (n) => ({ method: 'DELETE', path: `${prefix}/${n}` })) }]],
  ];
  // Built once: the large bodies take longer to make than to send.
  const built = kinds.map(([what, make]) => {
    const [method, path, body] = make();
    return { what, method, path, body: Buffer.from(JSON.stringify(body)) };
  });
  const workers = many(AT_ONCE, async (n) => {
    for (let round = n; Date.now() < until; ++round) {
      const { what, method, path, body } = built[round % built.length];
      count(what, await attackerRequest(url, token, method, path, body));
    }
  });
  await Promise.all(workers);
  return answers;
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

/** Runs the attack and the idle connections in a thread of their own, so that they never hold the reads' thread. */
function attackFromAnotherThread(url, token, until) {
  const worker = new Worker(new URL(import.meta.url), { workerData: { url, token, until } });
  return new Promise((resolve, reject) => worker.once('message', resolve).once('error', reject));
}

async function main() {
  const [server] = await startServers(hooks, 1);
  const [victim, attacker] = await Promise.all([signUp({}, server.url), signUp({}, server.url)]);
  const paths = [];
  for (let day = 1; day <= 30; ++day) {
    const LogDate = { __type: 'Date', iso: `2026-01-${String(day).padStart(2, '0')}T00:00:00Z` };
    paths.push(await victim.create('DayLog', { LogDate, Notes: `day ${day}`, SerializedFood: many(12, String) }));
  }
  const where = JSON.stringify({ Owner: victim.pointer });
  paths.push(`classes/DayLog?${new URLSearchParams({ where, limit: '100' })}`);
  // The attacker's own records, as large as a day log may be, for its heavy queries to read.
  const token = attacker.headers['X-Parse-Session-Token'];
  for (let n = 0; n < HEAVY_RECORDS; ++n) {
    const status = await attackerRequest(server.url, token, 'POST', 'classes/DayLog', { Notes: 'x'.repeat(1e6) });
    if (status !== 201) throw new Error(`the attacker's record answered ${status}`);
  }

  const quiet = await measureReads(victim, paths, Date.now() + 3000);
  const until = Date.now() + MEASURE_MS;
  const [loud, { answers, idle }] = await Promise.all([
    delay(2000).then(() => measureReads(victim, paths, until)),
    attackFromAnotherThread(server.url, token, until),
  ]);
  console.log(`stall_server ${percentile(loud, 0.99).toFixed(2)}`);
  console.error(`  reads alone: 99th percentile ${percentile(quiet, 0.99).toFixed(1)} ms`);
  console.error(`  under attack: median ${percentile(loud, 0.5).toFixed(1)} ms of ${loud.length} reads`);
  console.error(`  the attacker's answers: ${JSON.stringify(answers)}`);
  console.error(`  the server closed ${idle} of the attacker's ${IDLE_CONNECTIONS} idle connections`);
}

if (isMainThread) {
  try {
    await main();
  } finally {
    attackerAgent.destroy();
    for (const cleanup of cleanups) await cleanup();
  }
} else {
  const { url, token, until } = workerData;
  const [answers, idle] = await Promise.all([attack(url, token, until), holdIdle(url, until)]);
  attackerAgent.destroy();
  parentPort.postMessage({ answers, idle });
}
