import assert from 'node:assert/strict';
import { randomInt, randomUUID } from 'node:crypto';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import test from 'node:test';
import { classes } from '../schema.js';
import { deleteOutgoing, noteOutgoing } from '../src/outgoing.js';
import { Client, database, master, resetForm, serverDir, signUp } from './client.js';

/** Runs `work` with `folder` as the working directory, which the outgoing files are named against. */
async function inFolder(folder, work) {
  const before = process.cwd();
  process.chdir(folder);
  try {
    await work();
  } finally {
    process.chdir(before);
  }
}

test('deleting a user deletes their records, files and sessions, and no one else\'s', async () => {
  // Internal classes are written by the server alone.
  const owned = Object.keys(classes).filter((name) => classes[name].fields.Owner && classes[name].access !== 'internal');
  /** @type {any[]} */
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  for (const user of [ann, bob]) {
    // A support mail, a reset mail and a text wait in the data folder, with the user's address and number.
    const support = { ReturnEmail: user.email, MessageBody: user.email };
    for (const className of owned) await user.create(className, className === 'SupportMessage' ? support : {});
    user.file = await user.upload('icon', Buffer.from('picture'));
    user.number = `+1${randomInt(2e9, 1e10)}`;
    assert.equal((await user.post('functions/IsPhoneValid', { number: user.number })).result, 'ok');
    assert.deepEqual(await new Client().post('requestPasswordReset', { email: user.email }), {});
  }
  await ann.create('ActivityLog', { ActivityName: 'DeleteAccount' });
  const holding = (folder, text) =>
    readdirSync(join(serverDir, folder)).filter((name) => readFileSync(join(serverDir, folder, name), 'utf8').includes(text));
  // The texts and mails are written just after their requests are answered, and one written while its account goes
  // is deleted just after it is written: each count is read once it is the one awaited, or after 5 s.
  const outgoing = async (user, awaited) => {
    const counts = () => [holding('texts', user.number).length, holding('mail', user.email).length];
    for (let attempt = 0; attempt < 50 && counts().join() !== awaited.join(); ++attempt) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return counts();
  };
  assert.deepEqual(await outgoing(ann, [1, 2]), [1, 2]);

  assert.deepEqual(await ann.delete(`users/${ann.id}`), {});
  assert.deepEqual([await outgoing(ann, [0, 0]), await outgoing(bob, [1, 2])], [[0, 0], [1, 2]]);

  assert.equal((await ann.get('classes/DatabaseCheck/probe')).code, 209);
  assert.deepEqual(await master().find('_Session', { user: ann.pointer }), []);
  for (const className of [...owned, 'UploadedFile']) {
    const left = await master().find(className, { Owner: ann.pointer });
    assert.deepEqual(left.map((record) => record.ActivityName), className === 'ActivityLog' ? ['DeleteAccount'] : []);
    assert.equal((await master().find(className, { Owner: bob.pointer })).length, 1, className);
  }
  assert.deepEqual([(await fetch(ann.file.url)).status, (await fetch(bob.file.url)).status], [404, 200]);
});

test('a large account is deleted whole', async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server does not run its own PostgreSQL');
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  await bob.create('DayLog');
  // More than one statement deletes, made here at once rather than by thousands of requests.
  const tag = randomUUID();
  await sql.query(
    `INSERT INTO "DayLog" ("objectId", "Owner", "createdAt", "updatedAt", _rperm, _wperm)
     SELECT $2 || n, $1, now(), now(), ARRAY[$1], ARRAY[$1] FROM generate_series(1, 2500) AS n`,
    [ann.id, tag],
  );
  const names = Array.from({ length: 1200 }, (_, n) => `${tag}-${n}.jpg`);
  for (const name of names) writeFileSync(join(serverDir, 'files', name), 'picture');
  await sql.query(
    `INSERT INTO "UploadedFile" ("objectId", "Owner", "Name", "createdAt", "updatedAt", _rperm, _wperm)
     SELECT $2 || n, $1, name, now(), now(), '{}', '{}' FROM unnest($3::text[]) WITH ORDINALITY AS file (name, n)`,
    [ann.id, tag, names],
  );

  assert.deepEqual(await ann.delete(`users/${ann.id}`), {});
  const count = async (table) => (await sql.query(`SELECT 1 FROM "${table}" WHERE "Owner" = $1`, [ann.id])).rowCount;
  assert.deepEqual([await count('DayLog'), await count('UploadedFile')], [0, 0]);
  assert.deepEqual(readdirSync(join(serverDir, 'files')).filter((name) => name.includes(tag)), []);
  assert.equal((await bob.find('DayLog')).length, 1);
});

test('a mail or text noted after its account was deleted goes at once', async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server does not run its own PostgreSQL');
  const ann = await signUp();
  assert.deepEqual(await ann.delete(`users/${ann.id}`), {});
  // As the mailer and the texter do, in the data folder: written, then noted, here after the deletion looked.
  const paths = [`mail/${randomUUID()}.eml`, `texts/${randomUUID()}.txt`];
  for (const path of paths) {
    mkdirSync(join(serverDir, dirname(path)), { recursive: true });
    writeFileSync(join(serverDir, path), ann.email);
  }
  await inFolder(serverDir, async () => {
    for (const path of paths) await noteOutgoing(sql)(path, ann.id);
  });
  assert.deepEqual(paths.filter((path) => existsSync(join(serverDir, path))), []);
  assert.equal((await sql.query('SELECT 1 FROM outgoing_file WHERE owner = $1', [ann.id])).rowCount, 0);
});

test('a mail in the data folder of another server on the database waits for that server', async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server does not run its own PostgreSQL');
  const ann = await signUp();
  const other = mkdtempSync(join(tmpdir(), 'kindora-outgoing-'));
  t.after(() => rmSync(other, { recursive: true, force: true }));
  const path = `mail/${randomUUID()}.eml`;
  mkdirSync(join(other, 'mail'));
  writeFileSync(join(other, path), ann.email);
  await inFolder(other, () => noteOutgoing(sql)(path, ann.id));
  const noted = async () => (await sql.query('SELECT 1 FROM outgoing_file WHERE path = $1', [path])).rowCount;

  // The server under test cannot reach that file, and keeps its note for the server that can.
  assert.deepEqual(await ann.delete(`users/${ann.id}`), {});
  assert.deepEqual([await noted(), existsSync(join(other, path))], [1, true]);
  // That server's next sweep.
  await inFolder(other, () => deleteOutgoing(sql));
  assert.deepEqual([await noted(), existsSync(join(other, path))], [0, false]);
});

test('no picture uploaded while its account is being deleted stays behind', async () => {
  const ann = await signUp();
  const tag = randomUUID();
  const onDisk = () => readdirSync(join(serverDir, 'files')).filter((name) => name.includes(tag));
  const before = [];
  const during = [];
  let deletion;
  let started;
  const enoughUploaded = new Promise((resolve) => (started = resolve));
  // Several uploads are under way at each moment of the deletion, and a few come after it.
  const upload = async () => {
    for (let count = 0; count < 100 && !deletion; ++count) {
      const reply = await ann.upload(`${tag}.jpg`, Buffer.from('picture'));
      before.push(reply);
      if (before.length >= 10) started();
    }
    for (let count = 0; count < 3; ++count) during.push(await ann.upload(`${tag}.jpg`, Buffer.from('picture')));
  };
  const uploaders = Array.from({ length: 8 }, upload);
  await enoughUploaded;
  deletion = ann.delete(`users/${ann.id}`);
  assert.deepEqual(await deletion, {});
  await Promise.all(uploaders);

  assert.ok(before.some((reply) => reply.url));
  assert.deepEqual(onDisk(), []);
  assert.deepEqual(await master().find('UploadedFile', { Owner: ann.pointer }), []);
  for (const reply of [...before, ...during].filter((reply) => !reply.url)) assert.equal(reply.code, 209);
});

test('the link in the reset mail sets a new password, once', async () => {
  const ann = await signUp();
  const guest = new Client();
  assert.ok((await guest.post('requestPasswordReset', { email: `no-${ann.email}` })).error);
  assert.deepEqual(await guest.post('requestPasswordReset', { email: ann.email }), {});
  // The app goes on saving the user while the mail is on its way.
  assert.ok((await ann.put(`users/${ann.id}`, { username: ann.email, email: ann.email, Logins: 2 })).updatedAt);

  const { action, token } = await resetForm(join(serverDir, 'mail'), ann.email);
  for (const password of ['brand new', 'second try']) {
    await fetch(action, { method: 'POST', body: new URLSearchParams({ token, new_password: password }) });
  }

  const logIn = (password) => guest.post('login', { username: ann.email, password });
  assert.equal((await logIn('brand new')).objectId, ann.id);
  assert.equal((await logIn(ann.password)).code, 101);
});

test('an anonymous account becomes an e-mail account and keeps its records', async () => {
  const ann = await signUp({ username: crypto.randomUUID() });
  const path = await ann.create('DayLog');
  const email = `real-${ann.email}`;
  assert.ok((await ann.put(`users/${ann.id}`, { username: email, email, password: 'chosen' })).sessionToken);
  const login = await new Client().post('login', { username: email, password: 'chosen' });
  assert.equal(login.email, email);
  assert.deepEqual((await new Client({ 'X-Parse-Session-Token': login.sessionToken }).get(path)).Owner, ann.pointer);
});
