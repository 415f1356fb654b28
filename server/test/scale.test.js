// Several servers on one database, as behind a load balancer: they share the database of the server under test.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import S3rver from 's3rver';
import { classes } from '../schema.js';
import {
  BUSY,
  Client,
  date,
  master,
  resetForm,
  serverDir,
  signUp,
  startServers,
  temporaryFolder,
  through,
} from './client.js';

const ACCOUNT_DELETED = 209;
// Users create neither uploaded files' records nor internal ones.
const owned = Object.keys(classes).filter(
  (name) => classes[name].fields.Owner && name !== 'UploadedFile' && classes[name].access !== 'internal',
);


/** Runs a friend function with its parameters in the URL, as the app does; resolves to its result or error code. */
async function call(client, name, parameters) {
  const reply = await client.post(`functions/${name}?${new URLSearchParams(parameters)}`, {});
  return reply.result ?? reply.code;
}

/** The relations that name the user, on either side. */
const relationsOf = (user) => master().find('Friendship', { $or: [{ Owner: user.pointer }, { Friend: user.pointer }] });

test('two servers on one database make one record of a repeated create, and keep nothing of a deleted account', {
  timeout: 300_000,
}, async (t) => {
  if (!(await master().find('DatabaseCheck')).length) return t.skip('no server under test');
  const [a, b] = await startServers(t, 2, BUSY);
  const ann = await signUp({}, a.url);
  const both = [through(ann, a), through(ann, b)];

  // The app repeats a create whose reply was lost, and the repeats may reach either server.
  const ids = Array.from({ length: 20 }, () => randomUUID());
  const replies = await Promise.all(
    ids.flatMap((UniqueID) =>
      [0, 1, 2, 3].map((k) =>
        both[k % 2].post('classes/DayLog', { UniqueID, Notes: `copy ${k}`, LastSavedUTC: date(`2026-01-0${k + 1}T00:00Z`) }),
      ),
    ),
  );
  for (const [n, UniqueID] of ids.entries()) {
    const stored = await master().find('DayLog', { Owner: ann.pointer, UniqueID });
    assert.equal(stored.length, 1, UniqueID);
    assert.equal(stored[0].Notes, 'copy 3', 'the newest copy is kept');
    const answered = replies.slice(4 * n, 4 * n + 4).map((reply) => reply.objectId);
    assert.deepEqual(new Set(answered), new Set([stored[0].objectId]));
  }

  // Ann has relations on both sides when her account goes: a friend, a request of hers and one to her, a block.
  const others = await Promise.all(Array.from({ length: 8 }, () => signUp({}, b.url)));
  const [friend, asked, asking, blocked] = others;
  await call(both[0], 'SendFriendRequest', { email: friend.email });
  await call(through(friend, b), 'AcceptFriendRequest', { FriendID: ann.id });
  await call(both[1], 'SendFriendRequest', { email: asked.email });
  await call(asking, 'SendFriendRequest', { email: ann.email });
  await call(both[0], 'BlockUser', { FriendID: blocked.id });
  assert.equal((await relationsOf(ann)).length, 4);

  // Creates and friend requests, from her and to her, go on through one server while the other deletes the account,
  // and a few come after.
  let deleted = false;
  const during = [];
  const after = [];
  const requested = [];
  const create = async (client) => {
    while (!deleted && during.length < 20_000) {
      during.push(...(await Promise.all(owned.map((className) => client.post(`classes/${className}`, {})))));
    }
    for (const className of owned) after.push(await client.post(`classes/${className}`, { UniqueID: randomUUID() }));
  };
  const request = async (other) => {
    const theirs = through(other, b);
    while (!deleted && requested.length < 20_000) {
      requested.push(
        ...(await Promise.all([
          call(both[1], 'SendFriendRequest', { email: other.email }),
          call(theirs, 'SendFriendRequest', { email: ann.email }),
          call(theirs, 'AcceptFriendRequest', { FriendID: ann.id }),
          call(both[1], 'UnfriendUser', { FriendID: other.id }),
        ])),
      );
    }
  };
  const creators = [create(both[1]), create(both[1]), ...others.slice(4).map(request)];
  while (during.length < 100 || requested.length < 40) await new Promise((resolve) => setTimeout(resolve, 10));
  assert.deepEqual(await both[0].delete(`users/${ann.id}`), {});
  deleted = true;
  await Promise.all(creators);

  for (const className of owned) {
    assert.deepEqual(await master().find(className, { Owner: ann.pointer }), [], className);
  }
  assert.deepEqual(await relationsOf(ann), []);
  for (const reply of during) assert.ok(reply.objectId || reply.code === ACCOUNT_DELETED, JSON.stringify(reply));
  for (const reply of after) assert.equal(reply.code, ACCOUNT_DELETED, JSON.stringify(reply));
  assert.ok(requested.every((reply) => ['success', 'error', ACCOUNT_DELETED].includes(reply)), a.output + b.output);
  assert.equal(await call(asking, 'SendFriendRequest', { email: ann.email }), 'error');
  for (const server of [a, b]) assert.doesNotMatch(server.output, /failed|error/i);
});

test('two servers on one database leave one relation a pair, however its requests race', {
  timeout: 300_000,
}, async (t) => {
  const [a, b] = await startServers(t, 2, BUSY);
  const PAIRS = 10;
  const ask = (client, other) => call(client, 'SendFriendRequest', { email: other.email });
  const act = (client, name, other) => call(client, name, { FriendID: other.id });
  // Each of a pair has a client on each server, and each server has seen each session, so that neither looks one
  // up in the race.
  const pair = async () => {
    const [x, y] = await Promise.all([signUp({}, a.url), signUp({}, a.url)]);
    const users = { x, y, xb: through(x, b), yb: through(y, b) };
    await Promise.all(Object.values(users).map((client) => call(client, 'GetAllFriends')));
    return users;
  };
  const pairs = (count) => Promise.all(Array.from({ length: count }, pair));
  const asked = async (count) => {
    const list = await pairs(count);
    for (const { x, y } of list) assert.equal(await ask(x, y), 'success');
    return list;
  };
  const oneOf = (results) => results.toSorted().join() === 'error,success';
  // By race: the pairs, the two requests of each, and whether the results and the relation left (whose and what) are
  // those of the one order or the other.
  /** @type {Record<string, [any[], (users: any) => Promise<unknown>[], (results: any[]) => unknown[]]>} */
  const races = {
    // The same request reaches both servers at once.
    twice: [
      await pairs(PAIRS),
      ({ x, xb, y }) => [ask(x, y), ask(xb, y)],
      (results) => [oneOf(results), ['x', 'Pending']],
    ],
    // Each asks the other.
    crossed: [
      await pairs(PAIRS),
      ({ x, y, yb }) => [ask(x, y), ask(yb, x)],
      (results) => [oneOf(results), [results[0] === 'success' ? 'x' : 'y', 'Pending']],
    ],
    // The one asked accepts while the asker withdraws, or blocks.
    withdrawn: [
      await asked(PAIRS),
      ({ x, y, xb }) => [act(y, 'AcceptFriendRequest', x), act(xb, 'UnfriendUser', y)],
      ([, withdrawn]) => [withdrawn === 'success', undefined],
    ],
    blocked: [
      await asked(PAIRS),
      ({ x, y, xb }) => [act(y, 'AcceptFriendRequest', x), act(xb, 'BlockUser', y)],
      ([, blocked]) => [blocked === 'success', ['x', 'Blocked']],
    ],
    // Each blocks the other.
    feud: [
      await pairs(PAIRS),
      ({ x, y, yb }) => [act(x, 'BlockUser', y), act(yb, 'BlockUser', x)],
      (results) => [oneOf(results), [results[0] === 'success' ? 'x' : 'y', 'Blocked']],
    ],
  };
  const ran = await Promise.all(
    Object.values(races).map(([list, race]) => Promise.all(list.map((users) => Promise.all(race(users))))),
  );

  for (const [index, [name, [list, , expected]]] of Object.entries(races).entries()) {
    for (const [at, { x, y }] of list.entries()) {
      const results = ran[index][at];
      const relations = await relationsOf(x);
      const what = `${name}: ${results}, ${JSON.stringify(relations)}`;
      assert.ok(relations.length <= 1, what);
      const [relation] = relations;
      const state = relation && [relation.Owner.objectId === x.id ? 'x' : 'y', relation.Status];
      assert.deepEqual([true, state], expected(results), what);
      assert.equal((await relationsOf(y)).length, relations.length, what);
    }
  }
  for (const server of [a, b]) assert.doesNotMatch(server.output, /failed|error/i);
});

test('a reset link sets one password, though its two uses reach two servers at once', async (t) => {
  const servers = await startServers(t, 2);
  const ann = await signUp({}, servers[0].url);
  assert.deepEqual(await new Client({}, servers[0].url).post('requestPasswordReset', { email: ann.email }), {});
  const { action, token } = await resetForm(join(servers[0].folder, 'mail'), ann.email);
  const passwords = ['first', 'second'];
  await Promise.all(
    passwords.map((new_password, index) =>
      fetch(action.replace(servers[0].url, servers[index].url), {
        method: 'POST',
        body: new URLSearchParams({ token, new_password }),
      }),
    ),
  );
  const logIn = (password) => new Client({}, servers[1].url).post('login', { username: ann.email, password });
  const logIns = await Promise.all(passwords.map(async (password) => (await logIn(password)).objectId));
  assert.equal(logIns.filter(Boolean).length, 1, 'one of the two passwords is set');
  assert.equal((await logIn(ann.password)).code, 101);
});

test('a flood of log-ins or searches is refused, and logged once a minute', { timeout: 120_000 }, async (t) => {
  const [server] = await startServers(t, 1);
  const guest = new Client({}, server.url);
  const logIns = await Promise.all(
    Array.from({ length: 30 }, () => guest.request('POST', 'login', { username: 'no@example.org', password: 'guess' })),
  );
  assert.deepEqual(new Set(logIns.map(({ status }) => status)), new Set([404, 429]));
  assert.equal(logIns.filter(({ status }) => status === 429).length, 10, 'the first 20 in a minute are answered');
  assert.match(logIns.find(({ status }) => status === 429).reply.error, /^Too many log-ins/);

  const { SearchKey } = (await guest.get('config')).params;
  const search = () =>
    fetch(new URL('/api/as/v1/engines/basefood/query_suggestion', server.url), {
      method: 'POST',
      headers: { Authorization: `Bearer ${SearchKey}`, 'Content-Type': 'application/json' },
      body: JSON.stringify({ query: 'ban' }),
    });
  const statuses = [];
  for (let round = 0; round < 31; ++round) {
    statuses.push(...(await Promise.all(Array.from({ length: 10 }, async () => (await search()).status))));
  }
  assert.deepEqual([statuses.filter((status) => status === 200).length, statuses.at(-1)], [300, 429]);
  // The server under test, whose limits the tests raise, still answers this address.
  assert.equal((await new Client().get('classes/DatabaseCheck/probe')).objectId, 'probe');
  assert.equal(server.output.match(/refused/g)?.length, 1, server.output);

  // A value of the wrong kind is left out of each save, and said once a minute however often it comes.
  const ann = await signUp({}, server.url);
  for (let save = 0; save < 5; ++save) {
    assert.ok((await ann.post('classes/DayLog', { UniqueID: `wrong-${save}`, LogDate: 'yesterday' })).objectId);
  }
  assert.equal(server.output.match(/DayLog\.LogDate was not saved/g)?.length, 1, server.output);
});

test('with an S3 bucket, the servers keep the uploads there, and either finds and deletes them', async (t) => {
  const store = temporaryFolder(t);
  const s3 = new S3rver({ address: '127.0.0.1', port: 0, silent: true, directory: store, configureBuckets: [{ name: 'up' }] });
  const { port } = await s3.run();
  t.after(() => s3.close());
  const [a, b] = await startServers(t, 2, {
    ...{ S3_BUCKET: 'up', S3_ENDPOINT: `http://127.0.0.1:${port}`, S3_REGION: 'here' },
    ...{ S3_ACCESS_KEY: 'S3RVER', S3_SECRET_KEY: 'S3RVER' },
  });
  const ann = await signUp({}, a.url);
  const tag = randomUUID();
  const { url, name } = await ann.upload(`${tag}.jpg`, Buffer.from('enciphered picture'));
  assert.ok(name.includes(tag));
  const inBucket = () => readdirSync(join(store, 'up'), { recursive: true }).filter((path) => path.includes(tag));
  assert.notDeepEqual(inBucket(), []);
  assert.deepEqual(readdirSync(join(serverDir, 'files')).filter((file) => file.includes(tag)), []);
  const onB = url.replace(a.url, b.url);
  assert.equal(await (await fetch(onB)).text(), 'enciphered picture');

  assert.deepEqual(await through(ann, b).delete(`users/${ann.id}`), {});
  assert.deepEqual([inBucket(), (await fetch(url)).status], [[], 404]);
});
