import assert from 'node:assert/strict';
import { join } from 'node:path';
import test from 'node:test';
import pg from 'pg';
import { buildDocuments } from '../src/search/documents.js';
import { firstMeasure, toServing, withoutBrand } from '../src/search/reference.js';
import { database, serverDir } from './client.js';

test('a reference row becomes one serving of its first household measure', () => {
  /** @type {[string, object | null][]} */
  const measures = [
    ['.5 cup = 130 g; 1 serving = 130 g', { amount: 0.5, label: 'cup', grams: 130 }],
    ['1 cup, diced = 132 g; 1 oz = 28.35 g', { amount: 1, label: 'cup, diced', grams: 132 }],
    ['1 1/2 cups = 300 g', { amount: 1.5, label: 'cups', grams: 300 }],
    ['1 item 6.1 oz = 174 g', { amount: 1, label: 'item 6.1 oz', grams: 174 }],
    ['', null],
    ['a handful', null],
    ['0 cup = 10 g', null],
  ];
  for (const [text, expected] of measures) assert.deepEqual(firstMeasure(text), expected, text);

  const row = {
    description: 'Bread',
    kcal: '250',
    carbs_g: '50',
    fat_g: '3.333',
    protein_g: 'x',
    fiber_g: '',
    household_measures: '1 slice = 30 g',
  };
  assert.deepEqual(toServing(row), {
    food_name: 'Bread',
    serving_size_weight: 30,
    serving_type_weight: 'g',
    serving_size_volume: 1,
    serving_type_volume: 'slice',
    calories: 75,
    carbs: 15,
    fat: 1,
    protein: 0,
    sugar_alcohol: 0,
    dietary_fiber: 0,
  });
  const unmeasured = toServing({ ...row, household_measures: '' });
  assert.deepEqual([unmeasured.serving_size_weight, unmeasured.calories], [100, 250]);
});

test('a restaurant\'s food is named without its brand', () => {
  const cases = [
    ["McDONALD'S, Big Mac", "McDonald's", 'Big Mac'],
    ['PIZZA HUT 12" Cheese Pizza, Pan Crust', 'Pizza Hut', '12" Cheese Pizza, Pan Crust'],
    ["T.G.I. FRIDAY'S, French fries", "T.G.I. Friday's", 'French fries'],
    ['McDONALDLAND Cookies', "McDonald's", 'McDONALDLAND Cookies'],
    ['Subway', 'Subway', 'Subway'],
  ];
  for (const [name, brand, expected] of cases) assert.equal(withoutBrand(name, brand), expected, name);
});

test('the documents are read again only when their source changed', async (t) => {
  const connection = await database(t);
  if (!connection) return t.skip('the server uses a database of its own');
  const sql = new pg.Pool({ host: join(serverDir, 'postgres'), user: 'kindora', database: 'postgres', max: 2 });
  t.after(() => sql.end());
  const state = async () =>
    (await connection.query(`SELECT source, count(*)::int, max(xmin::text::float8) AS touched FROM search_document
                             WHERE source IN ('catalogue', 'reference') GROUP BY source ORDER BY source`)).rows;

  const before = await state();
  assert.deepEqual(before.map((row) => row.source), ['catalogue', 'reference']);
  await buildDocuments(sql);
  assert.deepEqual(await state(), before);

  await connection.query(`UPDATE search_source SET fingerprint = 'stale' WHERE name = 'catalogue'`);
  await buildDocuments(sql);
  const [catalogue, reference] = await state();
  assert.equal(catalogue.count, before[0].count);
  assert.ok(catalogue.touched > before[0].touched);
  assert.deepEqual(reference, before[1]);
});
