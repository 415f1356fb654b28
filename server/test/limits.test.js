// One user's requests must not hold up the server for the others.
import assert from 'node:assert/strict';
import test from 'node:test';
import { Client, database, signUp } from './client.js';

const INTERNAL_ERROR = 1;
const INVALID_JSON = 107;
const MOST_IN_BATCH = 1000;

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

  const held = ann.put(path, { Notes: 'after' });
  assert.ok(await bob.create('DayLog'));
  assert.equal((await new Client().get('classes/DatabaseCheck/probe')).objectId, 'probe');
  assert.equal((await held).code, INTERNAL_ERROR, 'the request ended while the record was still held');
  await holder.query('ROLLBACK');
  assert.equal((await ann.get(path)).Notes, 'before');
});
