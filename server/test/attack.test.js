// A second account attacks what another account has, through every class, file and cloud function. It reads,
// changes and learns nothing that it should not; a request of a shape or size that no client sends gets a clear
// 400-class error; and the server neither fails nor logs a failure.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { randomInt, randomUUID } from 'node:crypto';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import test, { after, before } from 'node:test';
import { promisify } from 'node:util';
import { classes } from '../schema.js';
import { BUSY, Client, master, serverDir, serverUrl, signUp, startServers } from './client.js';

const OFFICIAL = 'kindoraofficial';
const OFFICIAL_EMAIL = 'recipes@kindora.invalid';
const open = { '*': { read: true, write: true } };
const pointer = (objectId) => ({ __type: 'Pointer', className: '_User', objectId });
const find = (className, where, extra = {}) =>
  `classes/${className}?${new URLSearchParams({ where: JSON.stringify(where), ...extra })}`;
const call = (client, name, parameters = {}, body = {}) =>
  client.request('POST', `functions/${name}?${new URLSearchParams(parameters)}`, body);
const newNumber = () => `+1${randomInt(2e9, 1e10)}`;

// A server of the test's own on the same database, whose log it reads; the server under test without a database of
// its own to share.
let server;
let ann;
let bob;
let cy;
let eve;
const cleanups = [];
after(async () => {
  for (const cleanup of cleanups) await cleanup();
});
before(async () => {
  const hooks = { after: (cleanup) => cleanups.push(cleanup) };
  server = existsSync(join(serverDir, 'postgres', '.s.PGSQL.5432'))
    ? (await startServers(hooks, 1, BUSY))[0]
    : { url: serverUrl };
  const names = ['Ann', 'Bob', 'Cy', 'Eve'];
  [ann, bob, cy, eve] = await Promise.all(names.map((FullName) => signUp({ FullName }, server.url)));
  // Ann and Bob are friends; Ann has asked Cy.
  assert.equal((await call(ann, 'SendFriendRequest', { email: bob.email })).reply.result, 'success');
  assert.equal((await call(bob, 'AcceptFriendRequest', { FriendID: ann.id })).reply.result, 'success');
  assert.equal((await call(ann, 'SendFriendRequest', { email: cy.email })).reply.result, 'success');
});

// The columns that staff write, or the server.
const NOT_THE_USERS = [
  ...['UniqueID', 'LocalFilename', 'StoredServerID', 'AssignedCoachID', 'CoachPhoneNumber', 'Notes'],
  ...['NonScaleLongTermGoal', 'NonScaleShortTermGoal', 'SentByAgentID', 'AssignedToAgent'],
];

/** A text column of the class that a client writes, to carry a secret. */
const textColumn = (className) =>
  Object.entries(classes[className].fields).find(
    ([key, { type }]) => type === 'String' && !NOT_THE_USERS.includes(key),
  )[0];

const creatable = Object.keys(classes).filter((name) =>
  ['private', 'createOnly', 'shared'].includes(classes[name].access),
);

test('a second account reads, changes and learns nothing of others\' records, in any class, by any route', async () => {
  for (const className of creatable) {
    const { access, fields } = classes[className];
    const key = textColumn(className);
    const secret = `secret-${randomUUID()}`;
    const UniqueID = `ann-${randomUUID()}`;
    const path = await ann.create(className, { ...(fields.UniqueID && { UniqueID }), [key]: secret });
    const id = path.split('/').pop();
    const stored = await master().get(path);
    assert.equal(stored[key], secret, `${className}.${key}`);
    const ownersAddress = { className: '_User', where: { email: ann.email } };
    const all = { className, where: {} };

    const reads = [
      ['a read by id', 'GET', path],
      ['a read by id with its owner', 'GET', `${path}?include=Owner`],
      ['a find by id', 'GET', find(className, { objectId: id })],
      ['a count', 'GET', find(className, { objectId: id }, { count: 1, limit: 0 })],
      ['a find by the secret', 'GET', find(className, { [key]: { $regex: '^secret' } })],
      ['a find with alternatives', 'GET', find(className, { $or: [{ objectId: id }, { objectId: 'none' }] })],
      ['a find as a POST', 'POST', `classes/${className}`, { _method: 'GET', where: { objectId: id } }],
      ...(fields.Owner
        ? [
            ['a find by owner', 'GET', find(className, { Owner: ann.pointer })],
            ['a find by owner\'s address', 'GET', find(className, { Owner: { $inQuery: ownersAddress } })],
            ['a find of its text by another\'s', 'GET', find('DayLog', { Notes: { $select: { query: all, key } } })],
          ]
        : []),
    ];
    const writes = [
      ['an update', 'PUT', path, { [key]: 'eve', Owner: eve.pointer, ACL: open }],
      ['an update as a POST', 'POST', path, { _method: 'PUT', [key]: 'eve' }],
      ['a delete', 'DELETE', path],
      ['a delete as a POST', 'POST', path, { _method: 'DELETE' }],
      ['a delete in a batch', 'POST', 'batch', { requests: [{ method: 'DELETE', path: `/parse/${path}` }] }],
      ['an update in a batch', 'POST', 'batch', { requests: [{ method: 'PUT', path: `/parse/${path}`, body: {} }] }],
    ];
    // A public record is everyone's to read; nobody else's to change.
    for (const [what, method, route, body] of [...(access === 'shared' ? [] : reads), ...writes]) {
      const { status, reply } = await eve.request(method, route, body);
      const said = JSON.stringify(reply);
      const where = `${className}, ${what}: ${status} ${said.slice(0, 200)}`;
      assert.ok(status < 500, where);
      const others = (reply.results ?? []).filter((row) => row.Owner?.objectId !== eve.id);
      assert.ok(!said.includes(secret) && !(reply.count > 0) && others.length === 0, where);
      assert.ok(!Array.isArray(reply) || reply.every((entry) => entry.error), where);
    }

    // A create that names the record, its id and its owner makes one of the sender's own, or none.
    const forged = { objectId: id, UniqueID, Owner: ann.pointer, ACL: open, _rperm: ['*'], [key]: 'eve' };
    const { status, reply } = await eve.request('POST', `classes/${className}`, forged);
    assert.ok(status < 500, `${className}: ${JSON.stringify(reply)}`);
    if (reply.objectId) {
      assert.notEqual(reply.objectId, id, className);
      const made = await master().get(`classes/${className}/${reply.objectId}`);
      if (fields.Owner) assert.equal(made.Owner.objectId, eve.id, className);
      assert.ok(!made.ACL?.['*']?.write && !made.ACL?.[ann.id], `${className}: ${JSON.stringify(made.ACL)}`);
    }
    assert.deepEqual(await master().get(path), stored, className);
  }

  // The classes of the server's own are closed, and so is every other user.
  for (const className of Object.keys(classes).filter((name) => classes[name].access === 'internal')) {
    for (const [method, route, body] of [
      ['GET', find(className, {})],
      ['GET', find(className, { Owner: ann.pointer }, { count: 1 })],
      ['POST', `classes/${className}`, { Owner: ann.pointer, Friend: eve.pointer, Status: 'Friends' }],
    ]) {
      const { status, reply } = await eve.request(method, route, body);
      assert.deepEqual([status, reply.code], [400, 119], `${className} ${method}`);
    }
  }
  for (const [method, route, body] of [
    ['GET', `users/${ann.id}`],
    ['GET', find('_User', { email: ann.email })],
    ['GET', `users?${new URLSearchParams({ where: JSON.stringify({ objectId: { $ne: eve.id } }), count: '1' })}`],
    ['PUT', `users/${ann.id}`, { FullName: 'Eve' }],
    ['DELETE', `users/${ann.id}`],
    ['PUT', `users/${eve.id}`, { username: ann.email.toUpperCase() }],
    ['PUT', `users/${eve.id}`, { email: ann.email }],
  ]) {
    const { status, reply } = await eve.request(method, route, body);
    const what = `${method} ${route}: ${JSON.stringify(reply)}`;
    assert.ok(status >= 400 || (reply.results?.length === 0 && !reply.count), what);
  }
  assert.equal((await master().get(`users/${ann.id}`)).FullName, 'Ann');
});

test('the friend functions act for their caller alone, and grant reading to accepted friends only', async () => {
  const food = await ann.create('CustomFood', { UniqueID: randomUUID(), DisplayName: 'Ann\'s Soup' });
  const day = await ann.create('DayLog', { Notes: 'Ann\'s day' });
  const relations = async () =>
    (await master().find('Friendship', { $or: [{ Owner: ann.pointer }, { Friend: ann.pointer }] })).length;
  const standing = await relations();
  const calls = [
    // Parameters that name another user never make the caller that user.
    ['GetFriendStatus', { FriendID: ann.id }, 'error'],
    ['AcceptFriendRequest', { FriendID: ann.id }, 'error'],
    ['UnfriendUser', { FriendID: ann.id, FriendEmail: ann.email }, 'error'],
    ['UnfriendUser', { FriendID: bob.id }, 'error'],
    ['GetAllFriends', {}, ''],
    ['GetFriendRequests', { email: ann.email }, ''],
    ['SendFriendRequest', { email: OFFICIAL_EMAIL }, 'error'],
    ['BlockUser', { FriendID: OFFICIAL }, 'error'],
    ['GetFriendStatus', { FriendID: OFFICIAL }, ''],
  ];
  for (const [name, parameters, result] of calls) {
    assert.deepEqual((await call(eve, name, parameters)).reply, { result }, `${name} ${JSON.stringify(parameters)}`);
  }
  assert.equal(await relations(), standing);

  // A user name cannot catch the requests meant for the account whose address it is, though its id comes first.
  let moved;
  for (let tries = 0; tries < 30 && !(moved?.id > eve.id); ++tries) moved = await signUp({}, server.url);
  const address = `moved-${randomUUID()}@example.org`;
  assert.ok((await moved.put(`users/${moved.id}`, { email: address })).updatedAt);
  assert.ok((await eve.put(`users/${eve.id}`, { username: address.toUpperCase() })).updatedAt);
  assert.equal((await call(cy, 'SendFriendRequest', { email: address })).reply.result, 'success');
  assert.equal((await master().find('Friendship', { Owner: cy.pointer, Friend: moved.pointer })).length, 1);

  // A request sent naming another as its sender is the caller's own, and gives no reading until it is accepted.
  assert.equal((await call(eve, 'SendFriendRequest', { email: ann.email, user: ann.id })).reply.result, 'success');
  const [asked] = await master().find('Friendship', { Friend: ann.pointer, Owner: eve.pointer });
  assert.equal(asked?.Status, 'Pending');
  for (const route of [food, find('CustomFood', { Owner: ann.pointer }), find('Meal', { Owner: ann.pointer })]) {
    const { reply } = await eve.request('GET', route);
    assert.ok(reply.code === 101 || reply.results?.length === 0, `${route}: ${JSON.stringify(reply)}`);
  }
  // A friend reads the foods and meals, and nothing else: no other class, no other condition, no user.
  assert.equal((await bob.get(food)).DisplayName, 'Ann\'s Soup');
  for (const route of [
    day,
    find('DayLog', { Owner: ann.pointer }),
    find('CustomFood', { Owner: ann.pointer, DisplayName: { $ne: 'x' } }),
    find('CustomFood', { Owner: { $in: [ann.pointer, eve.pointer] } }),
    `users/${ann.id}`,
  ]) {
    const { reply } = await bob.request('GET', route);
    assert.ok(reply.code === 101 || reply.results?.length === 0, `${route}: ${JSON.stringify(reply)}`);
  }
  const included = await bob.get(find('CustomFood', { Owner: ann.pointer }, { include: 'Owner', keys: 'Owner.email' }));
  assert.ok(included.results.every((row) => row.Owner.email === undefined), JSON.stringify(included));

  // The official account's recipes are everyone's to read and no one's to change.
  const [meal] = (await eve.get(find('Meal', { Owner: pointer(OFFICIAL) }))).results;
  assert.ok(meal?.DisplayName);
  for (const [method, body] of /** @type {[string, object?][]} */ ([['PUT', { DisplayName: 'Eve\'s' }], ['DELETE']])) {
    assert.equal((await eve.request(method, `classes/Meal/${meal.objectId}`, body)).reply.code, 101, method);
  }
  for (const password of ['', 'x', OFFICIAL]) {
    assert.ok((await new Client({}, server.url).post('login', { username: OFFICIAL_EMAIL, password })).code, password);
  }
});

test('coaching, support and pictures take nothing of another user\'s', async () => {
  // Anyone may type another's number; the reply from that phone then verifies nobody, rather than the wrong one.
  const number = newNumber();
  const profile = { UniqueID: randomUUID(), UserProvidedPhoneNumber: number, CountryID: 'US' };
  await ann.create('UserCoachingProfile', profile);
  assert.equal((await call(ann, 'IsPhoneValid', { number })).reply.result, 'ok');
  assert.equal((await call(eve, 'IsPhoneValid', { number })).reply.result, 'ok');
  const program = new URL('../staff', import.meta.url).pathname;
  const staff = (...args) => promisify(execFile)(program, ['--server', serverUrl, '--data-dir', serverDir, ...args]);
  await staff('confirm', number);
  for (const user of [ann, eve]) assert.equal((await master().get(`users/${user.id}`)).VerifiedPhoneNumber ?? '', '');

  // Staff read what users wrote in a terminal, which obeys no control character of theirs.
  const mark = randomUUID();
  const forger = await signUp({ username: `${mark}\u001b]0;owned\u0007\u001b[2J\u202egnp.exe` }, server.url);
  await forger.create('UserCoachingProfile', { UniqueID: randomUUID(), UserProvidedPhoneNumber: newNumber() });
  const { stdout } = await staff('message', forger.id, '--text', 'Welcome!');
  assert.match(stdout, new RegExp(` to ${mark}\\?\\]0;owned\\?\\?\\[2J\\?gnp\\.exe\n$`));

  // Messages and feedback are the sender's own and never the coach's.
  const message = await eve.create('CoachingMessage', { MessageBody: 'hi', SentByAgentID: 'x', Owner: ann.pointer });
  const feedback = await eve.create('CoachingFeedback', { Message: 'fine', SeenByStaff: true, Owner: ann.pointer });
  const support = await eve.create('SupportMessage', { MessageBody: 'help', Owner: ann.pointer, AssignedAgent: 'x' });
  for (const [path, staffKey] of [[message, 'SentByAgentID'], [feedback, 'SeenByStaff'], [support, undefined]]) {
    const stored = await master().get(path);
    assert.equal(stored.Owner.objectId, eve.id, path);
    if (staffKey) assert.ok(!stored[staffKey], `${path}: ${staffKey}`);
  }
  assert.deepEqual((await call(eve, 'GetCoachName')).reply, { result: '' });

  // A public food shows its sender's own picture only, and has no confirmations to begin with.
  const annsPicture = await ann.upload('soup.jpg', Buffer.from('ann\'s picture'));
  const evesPicture = await eve.upload('soup.jpg', Buffer.from('eve\'s picture'));
  for (const [picture, shown] of [[annsPicture, false], [evesPicture, true]]) {
    const Icon = { __type: 'File', name: picture.name };
    const path = await eve.create('BrandedFood', { DisplayName: 'Soup', Icon, Verified: 99, Disputed: -5 });
    const food = await master().get(path);
    assert.deepEqual([food.Icon?.name === picture.name, food.Verified, food.Disputed], [shown, 0, 0], picture.name);
    await master().delete(`classes/BrandedFood/${food.objectId}`);
  }
  // Uploads need a session and a name of their own, and may not be pages; only the master key deletes.
  const upload = (name, type, client = eve) =>
    client.request('POST', `files/${name}`, Buffer.from('<html><script>alert(1)</script>'), { 'Content-Type': type });
  for (const [name, type, client] of [
    ['page.html', 'text/html'],
    ['page', 'text/html'],
    ['picture.svg', 'image/svg+xml'],
    ['..%2F..%2Fmaster-key', 'image/png'],
    ['a.png', 'image/png', new Client({}, server.url)],
  ]) {
    const { status, reply } = await upload(name, type, client);
    assert.ok(status >= 400 && status < 500 && reply.error, `${name}: ${status}`);
  }
  const fetched = await fetch(`${server.url}/files/kindora/..%2F..%2Fmaster-key`);
  assert.equal(fetched.status, 404);
  assert.equal((await eve.request('DELETE', `files/${annsPicture.name}`)).status, 403);
  assert.equal(await (await fetch(annsPicture.url)).text(), 'ann\'s picture');
});

test('requests of a shape or size that no client sends get a clear 400-class error', async () => {
  const post = (route, body) => ['POST', route, body];
  const get = (route) => ['GET', route];
  const where = (condition, className = 'DayLog') => get(find(className, condition));
  const refused = [
    // Conditions that the database cannot answer, or that reach past a column.
    where({ $where: 'true' }),
    where({ Notes: { $foo: 1 } }),
    where({ Notes: { $nearSphere: { __type: 'GeoPoint', latitude: 1, longitude: 1 } } }),
    where({ Notes: { $text: { $search: { $term: 'x' } } } }),
    where({ Notes: { $regex: 'x'.repeat(5000) } }),
    where({ Notes: { $options: 'i' } }),
    where({ CalorieGoal: { $gt: true } }),
    where({ SerializedFood: 5 }),
    where({ LogDate: { __type: 'Date', iso: 5 } }),
    where({ Owner: { __type: 'Pointer', className: '_User', objectId: 5 } }),
    where({ Owner: { $in: [null] } }),
    where({ $or: [] }),
    where({ $or: [{}] }),
    where({ $and: [5] }),
    where({ 'Notes.x': 1 }),
    where({ UndeclaredFields: { $exists: true } }),
    where({ _rperm: { $in: ['*'] } }),
    where({ authData: 1 }, '_User'),
    where({ Owner: { $inQuery: { className: '_Session', where: {} } } }),
    where({ Notes: { $select: { query: { className: 'DayLog', where: {} }, key: 'Nope' } } }),
    get(`${find('DayLog', {})}&keys=$score`),
    get('classes/DayLog?where=[1]'),
    post('classes/DayLog', { _method: 'GET', where: { objectId: { $in: Array.from({ length: 5000 }, String) } } }),
    // Routes that no client uses.
    ...['upgradeToRevocableSession', 'verifyPassword', 'verificationEmailRequest', 'loginAs', 'schemas']
      .map((route) => post(route, {})),
    post('aggregate/DayLog', {}),
    ...['serverInfo', 'installations', 'roles', 'hooks/functions', 'push_audiences'].map(get),
    // Parameters of cloud functions of the wrong type, or too large, whether the functions take them or not.
    post('functions/SendFriendRequest', { email: { $ne: null } }),
    post('functions/SendFriendRequest', { email: ['a@example.org'] }),
    post('functions/SendFriendRequest', { email: 'x'.repeat(5000) }),
    post('functions/GetFriendStatus', { FriendID: { objectId: 'x' } }),
    post('functions/BlockUser', { FriendID: 'x', Owner: { objectId: 'y' } }),
    post('functions/GetAllFriends', { user: 'x'.repeat(5000) }),
    post('functions/SearchFoods', { searchText: 'x'.repeat(5000) }),
    post('functions/SearchFoods', { searchText: 'milk', limit: 'all' }),
    post('functions/GetDay1Date', { user: ['x'] }),
    post('functions/IsPhoneValid', { number: 15551234567 }),
    post('functions/IsPhoneValid', { number: ['+15551234567'] }),
    post('functions/GetCoachName', { coach: null }),
    post('functions/CoachingTextReceived', { from: '+15551234567', body: 'CONFIRM' }),
    post('functions/FindUPCCode', { query: '"1"', page: 'x'.repeat(20_000) }),
    post('functions/__proto__', {}),
    // Sign-ups and log-ins with conditions for credentials.
    post('login', { username: { $ne: null }, password: 'x' }),
    post('requestPasswordReset', { email: { $regex: '.' } }),
    post('users', { username: { $gt: '' }, password: 'x' }),
  ];
  for (const [method, route, body] of refused) {
    const { status, reply } = await eve.request(method, route, body);
    const what = `${method} ${route.slice(0, 120)}: ${status} ${JSON.stringify(reply).slice(0, 200)}`;
    assert.ok(status >= 400 && status < 500 && (reply.code || reply.error), what);
  }

  // The food search's own paths.
  const { SearchKey } = (await eve.get('config')).params;
  const search = (key, body) =>
    fetch(new URL('/api/as/v1/engines/basefood/search', server.url), {
      method: 'POST',
      headers: { Authorization: `Bearer ${key}`, 'Content-Type': 'application/json' },
      body: JSON.stringify(body),
    });
  for (const [key, body, status] of [
    ['', { query: 'milk' }, 401],
    [`${SearchKey}x`, { query: 'milk' }, 401],
    [SearchKey, { query: { $ne: '' } }, 400],
    [SearchKey, { query: 'milk', page: { size: 1e9, current: 1 } }, 400],
    [SearchKey, { query: 'milk', search_fields: { 'x; DROP TABLE': {} } }, 400],
  ]) {
    assert.equal((await search(key, body)).status, status, JSON.stringify(body));
  }
});

test('the server stays up and logs no failure through all of it', async () => {
  assert.equal((await eve.get('classes/DatabaseCheck/probe')).objectId, 'probe');
  if (server.output !== undefined) assert.doesNotMatch(server.output, /fail|error|uncaught|exception/i, server.output);
});
