// The database restarts under load: the servers on it answer 503 meanwhile, never end, and lose nothing acknowledged.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { copyFileSync, existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { setTimeout as delay } from 'node:timers/promises';
import { BUSY, Client, signUp, startServer, temporaryFolder } from './client.js';

test('a restart of PostgreSQL under load loses no acknowledged record, and the servers answer again', {
  timeout: 300_000,
}, async (t) => {
  // One server runs its own PostgreSQL, which it starts again; the other reaches it as a deployment's database.
  const own = temporaryFolder(t);
  const first = startServer(t, ['--port', '0', '--data-dir', own], BUSY);
  const firstUrl = await first.ready;
  assert.ok(firstUrl, first.output);
  const other = temporaryFolder(t);
  for (const key of ['master-key', 'search-key']) copyFileSync(join(own, key), join(other, key));
  const databaseUrl = `postgresql://kindora@localhost/postgres?host=${join(own, 'postgres')}`;
  const second = startServer(t, ['--port', '0', '--data-dir', other], { ...BUSY, DATABASE_URL: databaseUrl });
  const secondUrl = await second.ready;
  assert.ok(secondUrl, second.output);

  const users = await Promise.all([firstUrl, secondUrl, firstUrl, secondUrl].map((url) => signUp({}, url)));
  const acknowledged = new Map(users.map((user) => [user, []]));
  const statuses = new Set();
  let stopping = false;
  const answered = new Set();
  let answering = () => false;
  const load = users.map(async (user) => {
    while (!stopping) {
      const UniqueID = randomUUID();
      const { status } = await user.request('POST', 'classes/DayLog', { UniqueID, Notes: 'kept' });
      statuses.add(status);
      if (status === 201) {
        acknowledged.get(user).push(UniqueID);
        if (answering()) answered.add(user);
      } else {
        await delay(50);
      }
    }
  });

  await delay(1500);
  const pidFile = join(own, 'postgres', 'postmaster.pid');
  const postmaster = Number.parseInt(readFileSync(pidFile, 'utf8'));
  // A fast shutdown, as an administrator's restart does: every connection is told so and closed.
  process.kill(postmaster, 'SIGINT');
  const deadline = Date.now() + 120_000;
  const restarted = () => {
    const state = existsSync(pidFile) ? readFileSync(pidFile, 'utf8') : '';
    return Number.parseInt(state) !== postmaster && /^ready/m.test(state);
  };
  while (!restarted() && Date.now() < deadline) await delay(50);
  assert.ok(restarted(), 'the server starts its PostgreSQL again');
  const back = Date.now();
  answering = () => Date.now() > back;
  while (answered.size < users.length && Date.now() < deadline) await delay(100);
  stopping = true;
  await Promise.all(load);

  assert.equal(answered.size, users.length, 'every server answers again by itself');
  assert.deepEqual([...statuses].filter((status) => status !== 201 && status !== 503), []);
  for (const server of [first, second]) {
    assert.equal(server.child.exitCode, null, server.output);
    assert.doesNotMatch(server.output, /uncaught|exception|failed/i);
  }
  const master = new Client({ 'X-Parse-Master-Key': readFileSync(join(own, 'master-key'), 'utf8') }, firstUrl);
  for (const [user, ids] of acknowledged) {
    const stored = await master.find('DayLog', { Owner: user.pointer });
    const kept = new Set(stored.map((record) => record.UniqueID));
    assert.deepEqual(ids.filter((id) => !kept.has(id)), [], 'every acknowledged record is there');
  }
});
