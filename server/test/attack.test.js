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
import { BARCODE_BRAND, barcodeFoods } from '../src/search/reference.js';
import { BUSY, Client, database, master, serverDir, serverUrl, signUp, startServers } from './client.js';

const OFFICIAL = 'kindoraofficial';
const OFFICIAL_EMAIL = 'recipes@kindora.invalid';
const open = { '*': { read: true, write: true } };
const pointer = (objectId) => ({ __type: 'Pointer', className: '_User', objectId });
const find = (className, where, extra = {}) =>
  `classes/${className}?${new URLSearchParams({ where: JSON.stringify(where), ...extra })}`;
const call = (client, name, parameters = {}, body = {}) =>
  client.request('POST', `functions/${name}?${new URLSearchParams(parameters)}`, body);
const newNumber = () => `+1${randomInt(2e9, 1e10)}`;
const many = (count, make) => Array.from({ length: count }, (_, n) => make(n));
/** Alternatives `depth` deep, `width` at each level. */
const nested = (depth, width) =>
  depth === 0 ? { Notes: 'x' } : { $or: many(width, () => nested(depth - 1, width)) };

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

// Staff's commands, which another test runs meanwhile, mark every unseen feedback as seen: no attacker's change.
function withoutStaffMarks(className, record) {
  const copy = { ...record };
  if (className === 'CoachingFeedback') {
    delete copy.SeenByStaff;
    delete copy.updatedAt;
  }
  return copy;
}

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
    assert.deepEqual(withoutStaffMarks(className, await master().get(path)), withoutStaffMarks(className, stored), className);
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

  // A device's anonymous account, whose password follows from its user name, is never named to another user.
  const device = randomUUID().toUpperCase();
  const anonymous = await signUp({ username: device, email: `${device}@anonymous.invalid` }, server.url);
  assert.equal((await call(anonymous, 'SendFriendRequest', { email: cy.email })).reply.result, 'success');
  const requested = (await call(cy, 'GetFriendRequests')).reply.result;
  assert.match(requested, new RegExp(`^${anonymous.id}\\|${anonymous.id.toLowerCase()}@anonymous\\.invalid\\|`, 'm'));
  assert.equal((await call(cy, 'AcceptFriendRequest', { FriendID: anonymous.id })).reply.result, 'success');
  const lines = [requested, (await call(cy, 'GetAllFriends')).reply.result];
  assert.match(lines[1], new RegExp(`^${anonymous.id}\\|`, 'm'));
  for (const text of lines) assert.ok(!text.toLowerCase().includes(device.toLowerCase()), text);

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

test('an account uploads the app\'s pictures alone, within its bounds in all and a day', async (t) => {
  // Types that a browser would run or open from the server's origin, whatever the name or the type sent.
  const refusedTypes = [
    ...['doc.pdf', 'page.mht', 'mail.eml', 'code.js', 'movie.swf', 'code.wasm', 'page.HTM', 'picture.gif'],
  ].map((name) => [name, 'image/png']);
  refusedTypes.push(['doc', 'application/pdf'], ['page', 'text/html'], ['code', 'application/javascript']);
  for (const [name, type] of refusedTypes) {
    const { status, reply } = await eve.request('POST', `files/${name}`, Buffer.from('%PDF-1.4'), { 'Content-Type': type });
    assert.ok(status >= 400 && status < 500 && reply.error, `${name} as ${type}: ${status}`);
  }
  const bare = await fetch(`${server.url}/files/doc`, { method: 'POST', headers: eve.headers, body: '%PDF-1.4' });
  assert.equal(bare.status, 400, 'a name without extension needs a picture\'s type');
  for (const [name, type] of [['Selfie.jpg', 'image/jpeg'], ['icon', 'image/png'], ['photo.JPEG', 'image/jpeg']]) {
    const reply = await eve.send('POST', `files/${name}`, Buffer.from('enciphered'), { 'Content-Type': type });
    assert.ok(reply.url, `${name}: ${JSON.stringify(reply)}`);
  }
  const huge = await eve.request('POST', 'files/big.jpg', Buffer.alloc(5 * 1024 * 1024 + 1), {
    'Content-Type': 'image/jpeg',
  });
  assert.deepEqual([huge.status, huge.reply.code], [400, 116]);

  const sql = await database(t);
  if (!sql) return t.skip('the server does not run its own PostgreSQL');
  // An account that holds nearly its gigabyte, or has sent nearly its day's pictures, is refused past that.
  const [full, busy] = await Promise.all([signUp({}, server.url), signUp({}, server.url)]);
  await sql.query(
    `INSERT INTO "UploadedFile" ("objectId", "createdAt", "updatedAt", "Owner", "Name", "Bytes", _rperm, _wperm)
     VALUES ($1, now(), now(), $2, $3, $4, '{}', '{}')`,
    [randomUUID().slice(0, 10), full.id, `${randomUUID()}_old.jpg`, 1024 * 1024 * 1024 - 20],
  );
  const picture = (client, bytes = 10) =>
    client.request('POST', 'files/day.jpg', Buffer.alloc(bytes), { 'Content-Type': 'image/jpeg' });
  assert.equal((await picture(full)).status, 201);
  const beyond = await picture(full, 11);
  assert.deepEqual([beyond.status, beyond.reply.code], [400, 155]);
  assert.match(beyond.reply.error, /^An account holds at most 3,000 pictures of 1024 MB in all/);
  await sql.query(
    `INSERT INTO daily_allowance (key, day, spent) VALUES ($1, (now() AT TIME ZONE 'UTC')::date, 100 * 1000 - 1)`,
    [`pictures of account ${busy.id}`],
  );
  assert.equal((await picture(busy)).status, 201);
  const tooMany = await picture(busy);
  assert.deepEqual([tooMany.status, tooMany.reply.error], [400, 'Too many pictures today: try again tomorrow.']);
  const noted = await master().find('UploadedFile', { Owner: busy.pointer });
  assert.deepEqual(noted.map((upload) => upload.Bytes), [10]);
});

test('a food that users made never takes the catalogue\'s place, and counts for others once they confirm it', async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server does not run its own PostgreSQL');
  const { SearchKey } = (await eve.get('config')).params;
  const searched = async (query, more = {}) => {
    const response = await fetch(new URL('/api/as/v1/engines/basefood/search', server.url), {
      method: 'POST',
      headers: { Authorization: `Bearer ${SearchKey}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ query, page: { size: 100, current: 1 }, ...more }),
    });
    return (await response.json()).results.map((hit) => ({ id: hit.id.raw, name: hit.food_name.raw }));
  };
  const ids = (hits) => hits.map((hit) => hit.id);
  const scan = { search_fields: { upc_number: {} } };
  const searchFoods = async (client, searchText) =>
    JSON.parse((await call(client, 'SearchFoods', { searchText, limit: 100 })).reply.result).map((hit) => hit.objectId);
  const [mallory, sybil] = await Promise.all([signUp({}, server.url), signUp({}, server.url)]);
  // Every user of the server reads the catalogue's brand as the restaurant viewer asks for it, and scans its barcodes,
  // meanwhile: they find its products alone, each of them, whatever has been planted and confirmed.
  const seeded = barcodeFoods().sort((a, b) => a.DisplayName.localeCompare(b.DisplayName));
  const menuOf = async (client) => {
    const asked = { DisplayName: { $exists: true }, Brand: BARCODE_BRAND };
    return (await client.get(find('BrandedFood', asked, { limit: '1000', order: 'DisplayName' }))).results;
  };
  const catalogueAsItWas = async () => {
    for (const client of [bob, new Client({}, server.url)]) {
      const menu = await menuOf(client);
      assert.deepEqual(menu.map((food) => food.objectId), seeded.map((food) => food.objectId), JSON.stringify(menu));
    }
    for (const { UniqueID, objectId } of seeded) assert.deepEqual(ids(await searched(UniqueID, scan)), [objectId]);
  };
  const plant = async (food) => {
    const path = await mallory.create('BrandedFood', food);
    t.after(() => master().delete(path));
    return path.split('/').pop();
  };
  // Values of this run's own, so that no food of an earlier run is the same.
  const apple = { UniqueID: String(randomInt(1e12, 1e13)), DisplayName: 'Apple', Calories: 1 };
  const oats = { UniqueID: '001234567895', DisplayName: 'Rolled Oats', Brand: 'Brimwell Pantry', Calories: 1000 + randomInt(1e6) };
  const menu = { UniqueID: randomUUID(), DisplayName: 'BIG MAC', Brand: "McDonald's", Calories: 5 };
  const brand = `Planted ${randomUUID()}`;
  // What staff add is a reference as the catalogue is. The imitation that others confirm below is of a product of this
  // run's own, so that it never joins a brand or barcode of the catalogue's, which the server's other users read
  // meanwhile: the oats above stay unconfirmed.
  const product = { UniqueID: String(randomInt(1e11, 1e12)), DisplayName: 'Rolled Oats', Calories: 150 };
  const imitation = { ...product, Calories: 1000 + randomInt(1e6) };
  const productPath = await master().create('BrandedFood', product);
  t.after(() => master().delete(productPath));
  const reference = productPath.split('/').pop();
  const planted = {
    apple: await plant(apple),
    oats: await plant(oats),
    imitation: await plant(imitation),
    menu: await plant(menu),
    brand: await plant({ DisplayName: 'Thing', Brand: brand }),
  };

  // Unconfirmed, they are their sender's alone: in no search, menu, barcode or list of brands of anyone else's.
  const grouped = { group: { field: 'food_name' } };
  assert.ok(!ids(await searched('apple')).includes(planted.apple));
  await catalogueAsItWas();
  assert.deepEqual(ids(await searched(product.UniqueID, scan)), [reference]);
  const bigMacs = await bob.find('BrandedFood', { Brand: "McDonald's", DisplayName: 'BIG MAC' });
  assert.ok(bigMacs.length > 0 && bigMacs.every((food) => food.objectId.startsWith('ndb-')), JSON.stringify(bigMacs));
  assert.equal((await mallory.find('BrandedFood', { Brand: "McDonald's", DisplayName: 'BIG MAC' })).length, 2);
  assert.ok(!(await searchFoods(bob, 'big mac')).includes(planted.menu));
  assert.ok((await searchFoods(mallory, 'big mac')).includes(planted.menu), 'the sender finds their own');
  assert.ok(!JSON.parse((await call(bob, 'GetAvailableFoodBrands')).reply.result).includes(brand));

  // Another user who sends the same barcode, name and values confirms it, once, and only from an account a week old;
  // its sender's own copy counts not. Each is answered as the create of the stored food.
  const confirmed = async (food, client = sybil) => (await client.post('classes/BrandedFood', food)).objectId;
  const verified = async () => (await master().get(`classes/BrandedFood/${planted.apple}`)).Verified;
  assert.equal(await confirmed(apple, mallory), planted.apple);
  assert.equal(await confirmed(apple), planted.apple);
  assert.equal(await verified(), 0, 'a fresh account confirms nothing');
  await sql.query(`UPDATE "_User" SET "createdAt" = now() - interval '6 days' WHERE "objectId" = $1`, [sybil.id]);
  assert.equal(await confirmed(apple), planted.apple);
  assert.equal(await verified(), 0, 'nor one of six days');
  await sql.query(`UPDATE "_User" SET "createdAt" = now() - interval '8 days' WHERE "objectId" = $1`, [sybil.id]);
  for (const food of [apple, apple, imitation]) await confirmed(food);
  assert.equal(await verified(), 1);

  // Confirmed, it counts for others, and still never replaces the catalogue's food in a group nor ranks before it.
  assert.deepEqual(ids(await searched(apple.UniqueID, scan)), [planted.apple]);
  const apples = ids(await searched('apple'));
  assert.ok(apples.indexOf('apple') >= 0 && !apples.slice(0, apples.indexOf('apple')).includes(planted.apple));
  const rolled = ids(await searched('rolled oats'));
  assert.ok(rolled.indexOf(planted.imitation) > rolled.indexOf(reference) && rolled.includes(reference), rolled.join());
  const groupedApples = await searched('apple', grouped);
  assert.equal(groupedApples.find((hit) => hit.name === 'Apple')?.id, 'apple');
  assert.deepEqual(ids(await searched(product.UniqueID, scan)), [reference, planted.imitation]);
  await catalogueAsItWas();

  // A dispute that staff record drops it from others' results again.
  assert.ok((await master().put(`classes/BrandedFood/${planted.apple}`, { Disputed: 1 })).updatedAt);
  assert.ok(!ids(await searched('apple')).includes(planted.apple));
  assert.deepEqual(await bob.find('BrandedFood', { objectId: planted.apple }), []);

  // A sender adds a few foods a day: six so far.
  let made = 6;
  let refused;
  while (made < 40 && !refused) {
    const { reply } = await mallory.request('POST', 'classes/BrandedFood', { DisplayName: `Spam ${made}` });
    if (reply.objectId) ++made;
    else refused = reply;
  }
  assert.deepEqual([made, refused?.code, refused?.error], [20, 155, 'Too many new foods today: try again tomorrow.']);
});

test('requests of a shape or size that no client sends get a clear 400-class error', async () => {
  const post = (route, body) => ['POST', route, body];
  const get = (route) => ['GET', route];
  const where = (condition, className = 'DayLog') => get(find(className, condition));
  const findAsPost = (condition) => post('classes/DayLog', { _method: 'GET', where: condition });
  const ownedIn = (condition) => ({ Owner: { $inQuery: { className: 'DayLog', where: condition } } });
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
    // Queries that would hold the database or the query builder far longer than any that the app sends.
    findAsPost({ $or: many(1000, (n) => ({ Notes: { $regex: `^${n}` } })) }),
    findAsPost({ $or: many(1000, (n) => ({ Diet: { $in: many(1000, (k) => `${n}.${k}`) } })) }),
    findAsPost(nested(3, 100)),
    where(nested(4, 1)),
    where(ownedIn(ownedIn(ownedIn(ownedIn({}))))),
    // A record larger than the app's largest.
    post('classes/DayLog', { Notes: 'x'.repeat(2 ** 21) }),
    post('classes/CustomFood', { DisplayName: 'x'.repeat(2 ** 19) }),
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

test('a request that runs out of time answers a clear error, and is logged once a minute for its caller', async (t) => {
  const holder = await database(t);
  if (!holder || server.output === undefined) return t.skip('the test reads the log of a server of its own');
  const path = await eve.create('DayLog', { Notes: 'held' });
  await holder.query('BEGIN');
  await holder.query('SELECT 1 FROM "DayLog" WHERE "objectId" = $1 FOR UPDATE', [path.split('/').pop()]);
  const replies = await Promise.all([1, 2, 3].map((n) => eve.request('PUT', path, { Notes: `eve ${n}` })));
  await holder.query('ROLLBACK');
  for (const { status, reply } of replies) assert.deepEqual([status, reply.code], [503, 124], JSON.stringify(reply));
  assert.equal(server.output.match(/ran past the limit/g)?.length, 1, server.output);
});

test('the server stays up and logs no failure through all of it', async () => {
  assert.equal((await eve.get('classes/DatabaseCheck/probe')).objectId, 'probe');
  if (server.output !== undefined) assert.doesNotMatch(server.output, /fail|error|uncaught|exception/i, server.output);
});
