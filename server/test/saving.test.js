import assert from 'node:assert/strict';
import { randomBytes, randomUUID } from 'node:crypto';
import test from 'node:test';
import { Client, date, signUp } from './client.js';

test('odd values never fail a save', async () => {
  const ann = await signUp();
  // key, what is sent, what comes back
  /** @type {[string, any, any][]} */
  const cases = [
    ['LogDate', date('2024-03-10T00:00:00'), date('2024-03-10T00:00:00.000Z')],
    ['LastSavedUTC', date('0001-01-01T00:00:00'), date('0001-01-01T00:00:00.000Z')],
    ['Notes', "it's $1 \0\u{1F951}", "it's $1 \u{1F951}"],
    ['SerializedFood', ['AgI=', 'a\0b'], ['AgI=', 'ab']],
    ['WeightRecord', '150,5', 150.5],
    ['WaterDrankOz', '', undefined],
    ['CalorieGoal', 'plenty', undefined],
    ['BankReset', null, undefined],
    ['Diet', 7, '7'],
    ['Selfie', { __type: 'File', name: '', url: null }, undefined],
    ['NeverDeclared', null, undefined],
    ['not a key', 1, undefined],
  ];
  const body = Object.fromEntries(cases);
  const updated = await ann.create('DayLog');
  assert.ok((await ann.put(updated, body)).updatedAt);
  for (const path of [updated, await ann.create('DayLog', body)]) {
    const stored = await ann.get(path);
    for (const [key, , expected] of cases) assert.deepEqual(stored[key], expected, key);
  }
  assert.equal((await ann.find('DayLog', { LogDate: { $gte: date('2024-03-10T00:00:00') } })).length, 2);
  assert.equal((await ann.find('DayLog', { LogDate: { $gt: date('2024-03-10T00:00:00') } })).length, 0);
});

test('keys that the schema lacks come back as they were sent', async () => {
  const later = { Mood: 'fine', Steps: [1, 2], Since: date('2024-01-01T00:00:00'), Gone: true };
  const ann = await signUp(later);
  const path = await ann.create('FitnessLibrary', later);
  for (const target of [path, `users/${ann.id}`]) assert.ok((await ann.put(target, { Mood: 5, Gone: null })).updatedAt);

  const login = await new Client().post('login', { username: ann.email, password: ann.password });
  for (const stored of [await ann.get(path), ...(await ann.find('FitnessLibrary')), await ann.get('users/me'), login]) {
    const { Mood, Steps, Since, Gone, UndeclaredFields } = stored;
    assert.deepEqual([Mood, Steps, Since, Gone, UndeclaredFields], [5, later.Steps, later.Since, undefined, undefined]);
  }
});

test('a repeated create ends as one record holding the newest copy', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const UniqueID = randomUUID();
  const copy = (second) => ({ UniqueID, Notes: `${second}`, LastSavedUTC: date(`2024-01-01T00:00:0${second}`) });
  const replies = await Promise.all([3, 1, 7, 5, 2, 4].map((second) => ann.post('classes/DayLog', copy(second))));
  const [stored, ...others] = await ann.find('DayLog');
  assert.deepEqual([stored.Notes, others], ['7', []]);
  for (const reply of replies) assert.deepEqual(reply, { objectId: stored.objectId, createdAt: stored.createdAt });

  // Stamps are whole seconds, so an equal one may well be a later change.
  const path = await ann.create('DayLog', { ...copy(7), Notes: 'same second' });
  assert.notEqual(await bob.create('DayLog', copy(9)), path);
  assert.equal((await ann.get(path)).Notes, 'same second');
  assert.notEqual(await ann.create('DayLog', { UniqueID: '' }), await ann.create('DayLog', { UniqueID: '' }));
});

test('an enciphered picture comes back byte for byte through its record', async () => {
  const ann = await signUp();
  const bytes = randomBytes(5000);
  const { url } = await ann.upload('day 12.jpg', bytes);
  const path = await ann.create('DayLog', { Selfie: { __type: 'File', name: url.split('/').pop(), url } });
  await ann.put(path, { Selfie: { __type: 'File', name: '' } });
  const download = await fetch((await ann.get(path)).Selfie.url);
  assert.deepEqual(Buffer.from(await download.arrayBuffer()), bytes);
});
