// One user's requests must not hold up the server for the others.
import assert from 'node:assert/strict';
import { randomInt, randomUUID } from 'node:crypto';
import { once } from 'node:events';
import net from 'node:net';
import test from 'node:test';
import { classes, mostBytes } from '../schema.js';
import {
  CONNECTIONS_PER_ADDRESS,
  IDLE_MS_WHEN_CROWDED,
  MOST_REPLY_BYTES,
  RUNNING_PER_SESSION,
} from '../src/callers.js';
import { readOptions } from '../src/options.js';
import { Client, database, master, sendFrom, signUp, startServers } from './client.js';

const INVALID_QUERY = 102;
const INVALID_JSON = 107;
const OBJECT_TOO_LARGE = 116;
const TIMEOUT = 124;
const MOST_IN_BATCH = 1000;
const SAVEABLE = ['UniqueID', 'LocalFilename', 'StoredServerID'];
// What staff write to a user's coaching profile, which a user's save leaves alone.
const STAFFS = ['AssignedCoachID', 'CoachPhoneNumber', 'Notes', 'NonScaleLongTermGoal', 'NonScaleShortTermGoal'];

test('a batch holds at most 1,000 requests, and a larger one does nothing', async () => {
  const ann = await signUp();
  const path = await ann.create('DayLog');
  const deletes = (count) => [
    { method: 'DELETE', path: `/parse/${path}` },
    ...Array.from({ length: count - 1 }, (_, index) => ({ method: 'DELETE', path: `/parse/classes/DayLog/none${index}` })),
  ];

  const refused = await ann.post('batch', { requests: deletes(MOST_IN_BATCH + 1) });
  assert.equal(refused.code, INVALID_JSON);
  assert.match(refused.error, /limit of 1000/);
  assert.equal((await ann.get(path)).objectId, path.split('/').pop());

  const replies = await ann.post('batch', { requests: deletes(MOST_IN_BATCH) });
  assert.equal(replies.length, MOST_IN_BATCH);
  assert.deepEqual(replies[0], { success: {} });
  assert.equal((await ann.get(path)).code, 101);
});

test('a request that waits on the database gives up, and the others go on', async (t) => {
  const holder = await database(t);
  if (!holder) return t.skip('the server does not run its own PostgreSQL');
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const path = await ann.create('DayLog', { Notes: 'before' });

  // Another connection holds the record, as a long statement of another request would.
  await holder.query('BEGIN');
  await holder.query('SELECT 1 FROM "DayLog" WHERE "objectId" = $1 FOR UPDATE', [path.split('/').pop()]);

  const held = ann.request('PUT', path, { Notes: 'after' });
  assert.ok(await bob.create('DayLog'));
  assert.equal((await new Client().get('classes/DatabaseCheck/probe')).objectId, 'probe');
  const { status, reply } = await held;
  assert.deepEqual([status, reply.code], [503, TIMEOUT], 'the request ended while the record was still held');
  assert.match(reply.error, /longer than the server allows/);
  await holder.query('ROLLBACK');
  assert.equal((await ann.get(path)).Notes, 'before');
});

test('a query that the database cannot read is the client\'s mistake: 400, never 500', async () => {
  const ann = await signUp();
  await ann.create('DayLog', { LogDate: { __type: 'Date', iso: '2026-03-01T00:00:00Z' } });
  const asked = [
    ['a text for a date', { where: { LogDate: 'no day' } }],
    ['a bad date in a comparison', { where: { LogDate: { $gt: { __type: 'Date', iso: '2026-13-45' } } } }],
    ['a bad regular expression', { where: { Notes: { $regex: '(' } } }],
    ['a negative skip', { skip: -1 }],
    ['a negative limit', { limit: -5 }],
  ];
  for (const [what, query] of asked) {
    const parameters = Object.entries(query).map(([key, value]) => [key, JSON.stringify(value)]);
    const { status, reply } = await ann.request('GET', `classes/DayLog?${new URLSearchParams(parameters)}`);
    assert.deepEqual([status, reply.code], [400, INVALID_QUERY], `${what}: ${JSON.stringify(reply)}`);
  }
  const later = { LogDate: { $gt: { __type: 'Date', iso: '2026-02-01T00:00:00Z' } } };
  assert.equal((await ann.find('DayLog', later)).length, 1);
});

test('every class that a client writes takes records of a sane size only', async () => {
  const ann = await signUp();
  const writable = (name) => ['private', 'createOnly', 'shared'].includes(classes[name].access);
  const bounded = Object.keys(classes).filter((className) => writable(className) && mostBytes(className) < 2 ** 20 + 1);
  assert.deepEqual(Object.keys(classes).filter((className) => writable(className) && !bounded.includes(className)), []);
  // What the app writes fits with room to spare: a busy day, and a user's lists of thousands of foods.
  assert.ok(mostBytes('DayLog') >= 10 * 23 * 1024 && mostBytes('FitnessLibrary') >= 2000 * 2 * 60);
  for (const className of bounded) {
    const { fields } = classes[className];
    const key = Object.keys(fields).find(
      (name) => fields[name].type === 'String' && ![...SAVEABLE, ...STAFFS].includes(name),
    );
    const most = mostBytes(className);
    const tag = randomUUID();
    // The rest of the record's JSON is {"": ""} and the tag.
    const fits = `${tag}${'x'.repeat(most - tag.length - key.length - 7)}`;
    const made = await ann.post(`classes/${className}`, { [key]: fits });
    assert.ok(made.objectId, `${className}: ${JSON.stringify(made)}`);
    const { status, reply } = await ann.request('POST', `classes/${className}`, { [key]: `${fits}y` });
    assert.deepEqual([status, reply.code], [413, OBJECT_TOO_LARGE], className);
    assert.match(reply.error, new RegExp(`^A record of ${className} may hold at most`));
    const stored = await master().find(className, { [key]: { $regex: `^${tag}` } });
    assert.equal(stored.length, 1, className);
    // The shared catalogue's search would hold it.
    if (classes[className].access === 'shared') await master().delete(`classes/${className}/${made.objectId}`);
  }
  // The account's own record too, by either route.
  const large = { FullName: 'x'.repeat(mostBytes('_User')) };
  for (const [method, path] of [['PUT', `users/${ann.id}`], ['PUT', `classes/_User/${ann.id}`], ['POST', 'users']]) {
    const { status, reply } = await ann.request(method, path, { ...large, ...(method === 'POST' && { username: 'u' }) });
    assert.deepEqual([status, reply.code], [413, OBJECT_TOO_LARGE], `${method} ${path}`);
  }
  assert.equal((await master().get(`users/${ann.id}`)).FullName, undefined);
});

test('no answer is larger than the app\'s largest, and no body larger than its record is read', async () => {
  const ann = await signUp();
  const most = mostBytes('DayLog');
  const day = 'x'.repeat(most - 1000);
  for (let count = 0; count <= MOST_REPLY_BYTES / most; ++count) await ann.create('DayLog', { Notes: day });
  const days = (limit) => `classes/DayLog?${new URLSearchParams({ where: '{}', limit: String(limit) })}`;
  const all = await ann.request('GET', days(1000));
  assert.deepEqual([all.status, all.reply.code], [400, OBJECT_TOO_LARGE]);
  assert.match(all.reply.error, /^The answer is too large/);
  assert.equal((await ann.get(days(10))).results.length, 10, 'fewer at once are answered');

  // Refused by its length, the connection is not kept for the rest of it.
  const response = await fetch(`${ann.url}/classes/DayLog`, {
    method: 'POST',
    headers: ann.headers,
    body: JSON.stringify({ Notes: 'x'.repeat(most + 100_000) }),
  });
  assert.equal(response.status, 413);
  assert.equal(response.headers.get('connection'), 'close');
  assert.match((await response.json()).error, /^A record of DayLog may hold at most/);
  await ann.delete(`users/${ann.id}`);
});

test('unknown, misshapen and huge inputs get a clear error, and the server goes on', async () => {
  const ann = await signUp();
  const deep = `${'['.repeat(5000)}${']'.repeat(5000)}`;
  /** @type {[string, string, string, any, number, RegExp][]} */
  const sent = [
    ['an unknown path', 'GET', 'nothing/here', undefined, 404, /nothing at this address/],
    ['an unknown function', 'POST', 'functions/Nothing', {}, 400, /Invalid function/],
    ['a number for a condition', 'GET', 'classes/DayLog?where=5', undefined, 400, /"where" must be a JSON object/],
    ['null for a condition', 'GET', 'classes/DayLog?where=null&count=1', undefined, 400, /"where" must be a JSON object/],
    ['a condition in the body', 'POST', 'classes/DayLog', { _method: 'GET', where: 5 }, 400, /"where" must be/],
    ['a deep body', 'POST', 'classes/DayLog', Buffer.from(`{"Notes": ${deep}}`), 400, /64 deep at most/],
    ['a deep batch', 'POST', 'batch', Buffer.from(`{"requests": ${deep}}`), 400, /64 deep at most/],
    ['a huge body', 'POST', 'classes/DayLog', Buffer.from(JSON.stringify({ Notes: 'x'.repeat(21e6) })), 413, /^A record of/],
  ];
  for (const [what, method, path, body, expected, error] of sent) {
    const { status, reply } = await ann.request(method, path, body);
    assert.equal(status, expected, what);
    assert.match(reply.error, error, what);
  }
  assert.ok(await ann.create('DayLog'));
});

test('log-ins slow by account and by address, sign-ups count as one, and only the proxies name the caller', async (t) => {
  // The proxy is this machine's second address; a caller at the first reaches the server directly. Guesses go to
  // either of two servers on one database, as behind a balancer.
  const [server, second] = await startServers(t, 2, { RATE_LIMIT_SCALE: '1', TRUST_PROXY: '127.0.0.2' });
  // Counts live in the database that the suite's other tests share: this test's callers are its own.
  const net = randomInt(1, 250);
  const address = (host) => `10.${net}.${host}.1`;
  const directly = `127.${net}.${randomInt(256)}.${randomInt(1, 250)}`;
  const direct = (method, path, body, headers) => sendFrom(directly, server.url, method, path, body, headers);
  const proxied = (caller, method, path, body) =>
    sendFrom('127.0.0.2', server.url, method, path, body, { 'X-Forwarded-For': caller });
  const forged = () => ({ 'X-Forwarded-For': `10.${randomInt(256)}.${randomInt(256)}.${randomInt(256)}` });
  const someone = () => `${randomUUID()}@example.org`;

  // Sign-ups of one caller, by either path and to either server, are one count of 20 a minute; a forged header makes
  // no other caller.
  const signUps = [];
  for (let index = 0; index < 21; ++index) {
    const email = someone();
    const path = index % 2 ? 'users' : 'classes/_User';
    const to = Math.floor(index / 2) % 2 ? second : server;
    const body = { username: email, email, password: 'secret' };
    signUps.push(await sendFrom(directly, to.url, 'POST', path, body, forged()));
  }
  assert.deepEqual(signUps.slice(0, 20).map(({ status }) => status), Array(20).fill(201));
  assert.equal(signUps[20].status, 429);
  assert.match(signUps[20].reply.error, /^Too many sign-ups/);

  // Through the proxy each caller has a count of its own.
  const victim = { email: someone(), password: randomUUID() };
  const made = await proxied(address(1), 'POST', 'users', { username: victim.email, ...victim });
  assert.equal(made.status, 201, JSON.stringify(made.reply));
  const logIn = (caller, username, password) => proxied(caller, 'POST', 'login', { username, password });
  const logInAt = (at, caller, username, password) =>
    sendFrom('127.0.0.2', at.url, 'POST', 'login', { username, password }, { 'X-Forwarded-For': caller });

  // Ten wrong guesses, whichever servers they reach, slow the account for the minute, from anywhere; others behind
  // that address still log in.
  const guesses = [];
  for (let index = 0; index < 11; ++index) {
    guesses.push((await logInAt(index % 2 ? second : server, address(2), victim.email, `guess${index}`)).status);
  }
  assert.deepEqual(guesses, [...Array(10).fill(404), 429]);
  assert.equal((await logIn(address(3), victim.email, victim.password)).status, 429, 'the account waits a minute');
  const other = { email: someone(), password: randomUUID() };
  assert.equal((await proxied(address(4), 'POST', 'users', { username: other.email, ...other })).status, 201);
  assert.equal((await logIn(address(2), other.email, other.password)).status, 200, 'the address is not shut');

  // Twenty wrong ones from one address, whichever accounts, slow that address.
  for (let index = 0; index < 10; ++index) assert.equal((await logIn(address(2), someone(), 'x')).status, 404);
  assert.equal((await logIn(address(2), other.email, other.password)).status, 429);
  assert.equal((await logIn(address(5), other.email, other.password)).status, 200);

  // A direct caller's forged header is no caller of its own.
  for (let index = 0; index < 20; ++index) {
    assert.equal((await direct('POST', 'login', { username: someone(), password: 'x' }, forged())).status, 404);
  }
  const { status } = await direct('POST', 'login', { username: other.email, password: other.password }, forged());
  assert.equal(status, 429);
});

test('TRUST_PROXY takes the proxies\' addresses and subnets, and nothing that would trust every sender', () => {
  const proxies = (TRUST_PROXY) => readOptions([], { TRUST_PROXY }).trustProxy;
  assert.equal(proxies(undefined), false);
  assert.equal(proxies(''), false);
  assert.equal(proxies('0'), false);
  assert.deepEqual(proxies('10.0.0.5, 10.1.0.0/16,fd00::/8,::1'), ['10.0.0.5', '10.1.0.0/16', 'fd00::/8', '::1']);
  for (const refused of ['1', '2', 'true', 'loopback', '10.0.0.0/33', '10.0.0.300', '10.0.0.1/8/8', '10.0.0.1,,']) {
    assert.throws(() => proxies(refused), /^Error: TRUST_PROXY takes the addresses or subnets/, refused);
  }
});

test('one session runs a few requests at once, and the others\' go on while it waits', async (t) => {
  const holder = await database(t);
  if (!holder) return t.skip('the server does not run its own PostgreSQL');
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const path = await ann.create('DayLog', { Notes: 'before' });
  const bobs = await bob.create('DayLog', { Notes: 'bob\'s' });
  // The first updates of a class after a start wait on Parse Server's own loading.
  await Promise.all(Array.from({ length: RUNNING_PER_SESSION }, () => ann.put(path, { Notes: 'before' })));
  await holder.query('BEGIN');
  await holder.query('SELECT 1 FROM "DayLog" WHERE "objectId" = $1 FOR UPDATE', [path.split('/').pop()]);

  // More than the database's connections for Parse Server, each waiting for the record while it is held.
  const held = Array.from({ length: 12 }, (_, n) => ann.request('PUT', path, { Notes: `after ${n}` }));
  // Watched for a second from the first that waits: they reach the database a few at a time.
  let most = 0;
  for (let end = Date.now() + 4000; Date.now() < end; ) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    const waiting = await waitingUpdates(holder, path);
    if (waiting > 0 && most === 0) end = Date.now() + 1000;
    most = Math.max(most, waiting);
  }
  assert.ok(most >= 1 && most <= RUNNING_PER_SESSION, `${most} of Ann's requests waited in the database at once`);
  assert.equal((await bob.get(bobs)).Notes, 'bob\'s');
  assert.ok((await waitingUpdates(holder, path)) >= 1, 'Bob\'s read came while Ann\'s requests still waited');
  await holder.query('ROLLBACK');
  // Each is saved, unless it waited past the statement limit.
  const replies = await Promise.all(held);
  const statuses = replies.map(({ status, reply }) => (status === 200 ? 200 : `${status} ${reply.code}`));
  assert.deepEqual(statuses.filter((status) => status !== 200 && status !== `503 ${TIMEOUT}`), []);
});

test('a caller that repeats refused requests is answered a few times a second, and the others go on', async (t) => {
  const [server] = await startServers(t, 1, { RATE_LIMIT_SCALE: '1' });
  const [ann, bob] = await Promise.all([signUp({}, server.url), signUp({}, server.url)]);
  const bobs = await bob.create('DayLog', { Notes: 'bob\'s' });
  const tooLarge = { Notes: 'x'.repeat(mostBytes('DayLog') + 1) };
  /** @type {[string, string, string, object, number[]][]} */
  const refusals = [
    ['a record too large', 'POST', 'classes/DayLog', tooLarge, [413, OBJECT_TOO_LARGE]],
    ['a query that may not run', 'POST', 'classes/DayLog', { _method: 'GET', where: { Nothing: 1 } }, [400, INVALID_QUERY]],
  ];
  for (const [what, method, path, body, expected] of refusals) {
    // Three turns' worth: each refusal keeps one of the session's turns for a second.
    const started = performance.now();
    let answered = 0;
    const sent = Array.from({ length: 3 * RUNNING_PER_SESSION }, () =>
      ann.request(method, path, body).then((reply) => (++answered, reply)),
    );
    assert.equal((await bob.get(bobs)).Notes, 'bob\'s');
    assert.ok(answered < sent.length, `${what}: Bob's read came while Ann's refusals still waited`);
    const replies = await Promise.all(sent);
    assert.ok(performance.now() - started >= 1900, `${what}: ${performance.now() - started} ms`);
    for (const { status, reply } of replies) assert.deepEqual([status, reply.code], expected, what);
  }
  // Once the last refusals' turns are over, a request that is not refused passes its turn on at once.
  const anns = await ann.create('DayLog', { Notes: 'ann\'s' });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const started = performance.now();
  await Promise.all(Array.from({ length: 3 * RUNNING_PER_SESSION }, () => ann.get(anns)));
  assert.ok(performance.now() - started < 1000, `${performance.now() - started} ms`);
});

/** The statements of the record at `path` that wait for a lock, by the beginning of their text. */
async function waitingStatements(holder, beginning, path) {
  const { rows } = await holder.query(
    `SELECT count(*)::int AS count FROM pg_stat_activity
     WHERE wait_event_type = 'Lock' AND starts_with(query, $1) AND strpos(query, $2) > 0`,
    [beginning, `"objectId" = '${path.split('/').pop()}'`],
  );
  return rows[0].count;
}

const waitingUpdates = (holder, path) => waitingStatements(holder, 'UPDATE "DayLog"', path);
const waitingDeletes = (holder, path) => waitingStatements(holder, 'WITH deleted AS (DELETE FROM "DayLog"', path);

test('the deletes of a batch run one after another, so that a batch holds one connection', async (t) => {
  const holder = await database(t);
  if (!holder) return t.skip('the server does not run its own PostgreSQL');
  const ann = await signUp();
  const path = await ann.create('DayLog', { Notes: 'held' });
  await holder.query('BEGIN');
  await holder.query('SELECT 1 FROM "DayLog" WHERE "objectId" = $1 FOR UPDATE', [path.split('/').pop()]);
  const deletes = Array.from({ length: 12 }, () => ({ method: 'DELETE', path: `/parse/${path}` }));
  const batch = ann.post('batch', { requests: deletes });
  let waiting = 0;
  for (const deadline = Date.now() + 4000; Date.now() < deadline && waiting === 0; ) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    waiting = await waitingDeletes(holder, path);
  }
  // The others would have come by now.
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.deepEqual([waiting, await waitingDeletes(holder, path)], [1, 1]);
  await holder.query('ROLLBACK');
  const replies = await batch;
  assert.deepEqual(replies[0], { success: {} });
  assert.ok(replies.slice(1).every((reply) => reply.error?.code === 101), JSON.stringify(replies));
});

test('one address holds a bounded number of connections, and keeps them idle briefly when it holds many', async (t) => {
  if (!(await database(t))) return t.skip('the server does not run its own PostgreSQL');
  // A server with the bounds of a deployment, which the crowd reaches from another address of this machine.
  const [server] = await startServers(t, 1);
  const { hostname: host, port } = new URL(server.url);
  const headers = ['GET /parse/classes/DatabaseCheck/probe HTTP/1.1', `Host: ${host}`, 'X-Parse-Application-Id: kindora'];
  const probe = `${headers.join('\r\n')}\r\n\r\n`;
  const connect = async () => {
    /** @type {net.Socket & { ended?: boolean }} */
    const socket = net.connect({ host, port: Number(port), localAddress: '127.0.0.2' });
    socket.on('error', () => {});
    socket.on('close', () => (socket.ended = true));
    await once(socket, 'connect');
    return socket;
  };
  const ask = async (socket) => {
    socket.write(probe);
    const [answer] = await once(socket, 'data');
    return String(answer).split('\r\n')[0];
  };
  /** @type {(net.Socket & { ended?: boolean })[]} */
  const crowd = [];
  const most = CONNECTIONS_PER_ADDRESS;
  for (let n = 0; n < most + 50; ++n) {
    const socket = await connect();
    crowd.push(socket);
    assert.equal(await ask(socket), 'HTTP/1.1 200 OK');
  }
  await new Promise((resolve) => setTimeout(resolve, 100));
  assert.equal(crowd.filter((socket) => !socket.ended).length, most, 'the longest idle went first');
  assert.equal((await new Client({}, server.url).get('classes/DatabaseCheck/probe')).objectId, 'probe');

  // Idle as they are, the crowd's connections close soon.
  await new Promise((resolve) => setTimeout(resolve, IDLE_MS_WHEN_CROWDED + 1000));
  assert.equal(crowd.filter((socket) => !socket.ended).length, 0);
  const late = await connect();
  assert.equal(await ask(late), 'HTTP/1.1 200 OK');
  late.destroy();
});
