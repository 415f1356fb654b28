// One abusive account runs every costly request at once while another user reads their own day logs, on a server of
// its own with a deployment's limits on the database of a running server. Prints "reads_under_abuse MILLISECONDS", the
// 99th percentile of those reads, and details on standard error.
//   KINDORA_TEST_SERVER=URL KINDORA_TEST_SERVER_DIR=DIR node server/bench/abuse.js [ABUSE...]
// Named abuses (texts, mails, ...) run alone.
import { randomInt, randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { serverDir, startServers } from '../test/client.js';

const cleanups = [];
const [server] = await startServers({ after: (cleanup) => cleanups.push(cleanup) }, 1, { RATE_LIMIT_SCALE: '1' });
const serverUrl = server.url;
const SECONDS = Number(process.env.ABUSE_SECONDS ?? 20);
// Each kind of abuse keeps this many requests under way.
const AT_ONCE = 4;
const headers = { 'X-Parse-Application-Id': 'kindora', 'Content-Type': 'application/json' };

async function send(method, path, body, extra = {}) {
  const response = await fetch(`${serverUrl}/${path}`, {
    method,
    headers: { ...headers, ...extra },
    body: Buffer.isBuffer(body) ? /** @type {any} */ (body) : body === undefined ? undefined : JSON.stringify(body),
    signal: AbortSignal.timeout(60_000),
  });
  await response.arrayBuffer();
  return response.status;
}

async function signedUp() {
  const email = `abuse-${randomUUID()}@example.org`;
  const password = randomUUID();
  const response = await fetch(`${serverUrl}/users`, {
    method: 'POST',
    headers,
    body: JSON.stringify({ username: email, email, password }),
  });
  const { sessionToken, objectId } = await response.json();
  if (!sessionToken) throw new Error('no sign-up');
  return { id: objectId, email, session: { 'X-Parse-Session-Token': sessionToken } };
}

const number = () => `+1${randomInt(2e9, 1e10)}`;
const search = (query) =>
  fetch(new URL('/api/as/v1/engines/basefood/search', serverUrl), {
    method: 'POST',
    headers: { Authorization: `Bearer ${readFileSync(join(serverDir, 'search-key'), 'utf8').trim()}` },
    body: JSON.stringify({ query, page: { size: 1000, current: 1 }, group: { field: 'food_name' } }),
  }).then(async (response) => {
    await response.arrayBuffer();
    return response.status;
  });

const attacker = await signedUp();
const victim = await signedUp();
const as = attacker.session;
const picture = Buffer.alloc(256 * 1024, 7);
const note = 'x'.repeat(50_000);
const manyRegexes = { $or: Array.from({ length: 1000 }, (_, index) => ({ Notes: { $regex: `.*a.*b.*${index}` } })) };
const abuses = {
  texts: () => send('POST', 'functions/IsPhoneValid', { number: number() }, as),
  profiles: () => send('POST', 'classes/UserCoachingProfile', { UserProvidedPhoneNumber: number(), VerifyingPhone: false }, as),
  mails: () => send('POST', 'classes/SupportMessage', { UniqueID: randomUUID(), ReturnEmail: 'x@example.org', MessageBody: note }, as),
  uploads: () => send('POST', 'files/day.jpg', picture, { ...as, 'Content-Type': 'image/jpeg' }),
  foods: () => send('POST', 'classes/BrandedFood', { DisplayName: 'Apple', Calories: 1, UniqueID: randomUUID() }, as),
  guesses: () => send('POST', 'login', { username: victim.email, password: randomUUID() }),
  searches: () => search('a'),
  searchFoods: () => send('POST', 'functions/SearchFoods', { searchText: 'e', limit: '100' }, as),
  bigDays: () => send('POST', 'classes/DayLog', { UniqueID: randomUUID(), Notes: 'y'.repeat(2e6) }, as),
  costlyFinds: () => send('POST', 'classes/DayLog', { _method: 'GET', where: manyRegexes }, as),
};

// The victim's own days, which the attacker's requests must not hold up.
await send('POST', 'classes/DayLog', { UniqueID: randomUUID(), Notes: 'mine' }, victim.session);
const reads = `classes/DayLog?${new URLSearchParams({ where: JSON.stringify({ Owner: { __type: 'Pointer', className: '_User', objectId: victim.id } }) })}`;

const until = Date.now() + SECONDS * 1000;
const answered = {};
const keepGoing = async (name, abuse) => {
  while (Date.now() < until) {
    const status = await abuse().catch(() => 'lost');
    answered[name] ??= {};
    answered[name][status] = (answered[name][status] ?? 0) + 1;
  }
};
const chosen = Object.entries(abuses).filter(([name]) => process.argv.length <= 2 || process.argv.includes(name));
const running = chosen.flatMap(([name, abuse]) => Array.from({ length: AT_ONCE }, () => keepGoing(name, abuse)));

const timings = [];
while (Date.now() < until) {
  const started = performance.now();
  const status = await send('GET', reads, undefined, victim.session);
  timings.push(status === 200 ? performance.now() - started : Infinity);
  await new Promise((resolve) => setTimeout(resolve, 20));
}
await Promise.all(running);
await send('DELETE', `users/${attacker.id}`, undefined, as);
await send('DELETE', `users/${victim.id}`, undefined, victim.session);

for (const cleanup of cleanups) await cleanup();

timings.sort((a, b) => a - b);
const at = (share) => timings[Math.ceil(share * timings.length) - 1];
console.log(`reads_under_abuse ${at(0.99).toFixed(2)}`);
console.error(`  ${timings.length} reads: median ${at(0.5).toFixed(2)} ms, 99th percentile ${at(0.99).toFixed(2)} ms`);
for (const [name, statuses] of Object.entries(answered)) console.error(`  ${name}: ${JSON.stringify(statuses)}`);
