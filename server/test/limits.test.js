// One user's requests must not hold up the server for the others.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import test from 'node:test';
import { classes, mostBytes } from '../schema.js';
import { Client, database, master, signUp } from './client.js';

const INTERNAL_ERROR = 1;
const INVALID_QUERY = 102;
const INVALID_JSON = 107;
const OBJECT_TOO_LARGE = 116;
const MOST_IN_BATCH = 1000;
const SAVEABLE = ['UniqueID', 'LocalFilename', 'StoredServerID'];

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

test('the classes that take reports, searches and messages take records of a sane size only', async () => {
  const ann = await signUp();
  const bounded = Object.keys(classes).filter((className) => Number.isFinite(mostBytes(className)));
  const taking = ['ErrorReport', 'SearchRecord', 'ActivityLog', 'SupportMessage', 'CoachingMessage', 'CoachingFeedback'];
  const creatable = Object.keys(classes).filter((name) => ['createOnly', 'shared'].includes(classes[name].access));
  assert.deepEqual([...taking, ...creatable].filter((className) => !bounded.includes(className)), []);
  for (const className of bounded) {
    const { fields } = classes[className];
    const key = Object.keys(fields).find((name) => fields[name].type === 'String' && !SAVEABLE.includes(name));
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
    ['a huge body', 'POST', 'classes/DayLog', Buffer.from(JSON.stringify({ Notes: 'x'.repeat(21e6) })), 413, /too large/],
  ];
  for (const [what, method, path, body, expected, error] of sent) {
    const { status, reply } = await ann.request(method, path, body);
    assert.equal(status, expected, what);
    assert.match(reply.error, error, what);
  }
  assert.ok(await ann.create('DayLog'));
});
