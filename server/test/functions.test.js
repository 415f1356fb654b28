import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import test from 'node:test';
import { Client, date, master, signUp } from './client.js';

test('GetDay1Date gives the caller\'s earliest day', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  for (const day of ['2024-03-05', '2023-12-31', '2024-01-01']) await ann.create('DayLog', { LogDate: date(`${day}T00:00:00`) });
  assert.deepEqual(await ann.post('functions/GetDay1Date'), { result: '2023-12-31T00:00:00.000Z' });
  assert.deepEqual(await bob.post('functions/GetDay1Date'), { result: '' });
  assert.ok((await new Client().post('functions/GetDay1Date')).error);
});

test('SearchFoods finds branded foods by all their words, closest first', async (t) => {
  const ann = await signUp();
  const Brand = randomUUID();
  const names = new Map();
  for (const DisplayName of ['Low-Fat Milk, 2.5%', 'Milk', 'Rye Bread']) {
    const path = await master().create('BrandedFood', { Brand, DisplayName });
    names.set(path.split('/').pop(), DisplayName);
    t.after(() => master().delete(path));
  }
  const search = async (searchText, limit = 20) => {
    const { result } = await ann.post(`functions/SearchFoods?${new URLSearchParams({ searchText, limit: String(limit) })}`);
    return JSON.parse(result).map((hit) => hit.score > 0 && names.get(hit.objectId));
  };
  assert.deepEqual(await search(`"${Brand}" MILK`), ['Milk', 'Low-Fat Milk, 2.5%']);
  assert.deepEqual(await search(`"${Brand}" milk`, 1), ['Milk']);
  assert.deepEqual(await search(`"${Brand}" "low-fat" milk 25`), ['Low-Fat Milk, 2.5%']);
  for (const text of ['', `${Brand} _`, `${Brand}' OR 1=1 --`]) assert.deepEqual(await search(text), []);
});

test('SearchFoods gives the same foods at every call when more match than it ranks', async (t) => {
  const ann = await signUp();
  const Brand = randomUUID();
  // Of one length, so that every match scores the same and only the choice of candidates tells them apart.
  const paths = await Promise.all(
    Array.from({ length: 150 }, (_, i) => master().create('BrandedFood', { Brand, DisplayName: `Oat Bar ${100 + i}` })),
  );
  t.after(() => Promise.all(paths.map((path) => master().delete(path))));
  const search = async () => {
    const { result } = await ann.post('functions/SearchFoods', { searchText: `${Brand} bar`, limit: '20' });
    return JSON.parse(result).map((hit) => hit.objectId);
  };
  const first = await search();
  assert.equal(first.length, 20);
  for (let call = 0; call < 5; ++call) assert.deepEqual(await search(), first);
});
