import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { Client, master, serverDir, serverUrl, signUp } from './client.js';

const origin = new URL(serverUrl).origin;
const FORBIDDEN = 119;

async function post(path, body, key) {
  const response = await fetch(`${origin}/api/as/v1/engines/basefood/${path}`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...(key && { Authorization: `Bearer ${key}` }) },
    body: typeof body === 'string' ? body : JSON.stringify(body),
    signal: AbortSignal.timeout(60_000),
  });
  return { status: response.status, reply: await response.json() };
}

// The key as the app learns it: from the configuration.
const searchKey = async () => (await new Client().get('config')).params.SearchKey;

async function search(body) {
  const { status, reply } = await post('search', body, await searchKey());
  assert.equal(status, 200, JSON.stringify(reply));
  assert.ok(reply.meta, JSON.stringify(reply));
  return reply;
}

const names = (reply) => reply.results.map((result) => result.food_name.raw);
const searchFor = (query, size = 20, current = 1) =>
  search({ query, page: { size, current }, group: { field: 'food_name' } });

// A word that no other food holds, so that a test sees only its own foods.
const uniqueWord = () => `q${randomUUID().replace(/[-\d]/g, '').slice(0, 12)}`;

test('the search key is the server\'s own, published in the configuration, and needed on both paths', async () => {
  const key = await searchKey();
  assert.match(key, /^search-[a-z0-9]{24}$/);
  assert.equal(key, readFileSync(join(serverDir, 'search-key'), 'utf8').trim());
  for (const path of ['search', 'query_suggestion']) {
    for (const sent of [undefined, 'search-wrong', `${key}x`]) {
      const { status, reply } = await post(path, { query: 'banana' }, sent);
      assert.equal(status, 401, `${path} with ${sent}`);
      assert.ok(reply.error);
    }
    assert.equal((await post(path, { query: 'banana' }, key)).status, 200);
  }
});

test('a search finds a food by its beginning, typed wrongly or in any case, in the service\'s layout', async () => {
  for (const query of ['banan', 'bananna', 'BANANA', 'Banana ']) {
    assert.ok(names(await searchFor(query, 5)).includes('Banana'), query);
  }
  assert.ok(names(await searchFor('chick', 50)).some((name) => /chicken/i.test(name)));
  assert.deepEqual(names(await searchFor('big mac', 1)), ['BIG MAC']);

  const [hit] = (await searchFor('banana', 1)).results;
  assert.deepEqual(hit.id, { raw: 'banana' });
  assert.deepEqual(hit.calories, { raw: 105 });
  assert.equal(hit._meta.engine, 'basefood');
  for (const field of ['food_name', 'brand_name', 'serving_size_weight', 'serving_type_weight', 'serving_size_volume',
    'serving_type_volume', 'carbs', 'fat', 'protein', 'sugar_alcohol', 'dietary_fiber', 'upc_number']) {
    assert.ok(Object.hasOwn(hit[field], 'raw'), field);
  }
  assert.deepEqual((await searchFor('zzqxv')).results, []);
});

test('a search groups by food name and pages through the groups', async (t) => {
  const word = uniqueWord();
  const foods = [['One', `${word} Soup`], ['Two', `${word} Soup`]];
  for (let i = 0; i < 5; ++i) foods.push(['One', `${word} Stew ${i}`]);
  for (const [Brand, DisplayName] of foods) {
    const path = await master().create('BrandedFood', { Brand, DisplayName, Calories: 10 });
    t.after(() => master().delete(path));
  }
  const plain = await search({ query: word, page: { size: 20, current: 1 } });
  assert.equal(plain.results.length, 7);
  const grouped = await searchFor(word);
  assert.equal(grouped.results.length, 6);
  assert.equal(new Set(names(grouped)).size, 6);
  assert.equal(grouped.results[0]._group_key, grouped.results[0].food_name.raw);

  const pages = await Promise.all([1, 2, 3].map((current) => searchFor(word, 4, current)));
  assert.deepEqual(pages.map((page) => page.results.length), [4, 2, 0]);
  assert.deepEqual(pages[0].meta.page, { current: 1, total_pages: 2, total_results: 6, size: 4 });
  assert.deepEqual(new Set([...names(pages[0]), ...names(pages[1])]), new Set(names(grouped)));
});

test('a barcode finds its food by the exact code, leading zeros kept', async () => {
  const scan = (code) =>
    search({ query: `"${code}"`, page: { size: 1, current: 1 }, search_fields: { upc_number: { weight: 10 } } });
  const oats = (await scan('001234567895')).results;
  assert.deepEqual(oats.map((hit) => [hit.food_name.raw, hit.upc_number.raw]), [['Rolled Oats', '001234567895']]);
  const chocolate = (await scan('4006381333931')).results;
  assert.deepEqual(chocolate.map((hit) => hit.sugar_alcohol.raw), [9]);
  for (const code of ['1234567895', '00123456789', '0012345678950', 'banana', '']) {
    assert.deepEqual((await scan(code)).results, [], code);
  }
});

test('suggestions are distinct food names for what was typed, best first', async () => {
  const suggest = async (query, size) => {
    const { status, reply } = await post('query_suggestion', { query, size }, await searchKey());
    assert.equal(status, 200);
    assert.ok(reply.meta);
    return reply.results.documents.map((document) => document.suggestion);
  };
  const found = await suggest('ban', 3);
  assert.equal(found.length, 3);
  assert.equal(found[0], 'banana');
  assert.ok(found.every((name) => name.startsWith('ban')), found.join());
  const many = await suggest('chicken', 20);
  assert.equal(new Set(many).size, many.length);
  assert.ok(many.every((name) => name.includes('chicken')));
  assert.deepEqual(await suggest('zzqxv', 3), []);
});

test('a branded food is found once saved, under its new name once changed, and no more once deleted', async () => {
  const [word, other] = [uniqueWord(), uniqueWord()];
  const food = { Brand: 'Tester', DisplayName: `${word} Crackers`, Calories: 120.6, UniqueID: '0123456789012' };
  const path = await master().create('BrandedFood', food);
  const [hit] = (await searchFor(word)).results;
  assert.deepEqual(
    [hit.food_name.raw, hit.brand_name.raw, hit.calories.raw, hit.upc_number.raw],
    [`${word} Crackers`, 'Tester', 121, '0123456789012'],
  );

  assert.ok((await master().put(path, { DisplayName: `${other} Crackers` })).updatedAt);
  assert.deepEqual(names(await searchFor(word)), []);
  assert.deepEqual(names(await searchFor(other)), [`${other} Crackers`]);

  await master().delete(path);
  assert.deepEqual(names(await searchFor(other)), []);
});

test('the brands are the restaurants\' and makers\' of the branded foods, each once', async () => {
  const { result } = await new Client().post('functions/GetAvailableFoodBrands');
  const brands = JSON.parse(result);
  for (const brand of ["McDonald's", 'Taco Bell', 'Brimwell Pantry']) assert.ok(brands.includes(brand), brand);
  assert.equal(new Set(brands).size, brands.length);
  const menu = await new Client().find('BrandedFood', { Brand: "McDonald's" });
  assert.ok(menu.length > 50);
  assert.ok(menu.some((food) => food.DisplayName === 'BIG MAC'));
  assert.ok(menu.every((food) => !/^mcdonald's/i.test(food.DisplayName)));
});

test('FindUPCCode answers a barcode query only while "UseParseSearch" is on', async (t) => {
  const admin = master();
  t.after(() => admin.put('config', { params: { UseParseSearch: false } }));
  const ann = await signUp();
  const page = { size: 1, current: 1 };
  const fields = { upc_number: { weight: 10 } };
  const query = { query: '"072250037129"', page, search_fields: fields };

  assert.deepEqual(await admin.put('config', { params: { UseParseSearch: false } }), { result: true });
  assert.equal((await ann.post('functions/FindUPCCode', query)).code, FORBIDDEN);

  assert.deepEqual(await admin.put('config', { params: { UseParseSearch: true } }), { result: true });
  // As maps, and as their JSON text.
  for (const params of [query, { ...query, page: JSON.stringify(page), search_fields: JSON.stringify(fields) }]) {
    const reply = JSON.parse((await ann.post('functions/FindUPCCode', params)).result);
    assert.ok(reply.meta);
    assert.deepEqual(names(reply), ['Whole Wheat Bread']);
  }
  assert.ok((await ann.post('functions/FindUPCCode', { ...query, page: { size: 'x' } })).error);
});

test('a body that makes no sense is refused with a clear 4xx, and no text reaches the SQL', async () => {
  const key = await searchKey();
  const refused = [
    ['search', 'not json', 400],
    ['search', '[1]', 400],
    ['search', { query: 5 }, 400],
    ['search', { query: 'a'.repeat(300) }, 400],
    ['search', { query: 'x'.repeat(20_000) }, 413],
    ['search', { query: 'a', page: 'x' }, 400],
    ['search', { query: 'a', page: { size: 0, current: 1 } }, 400],
    ['search', { query: 'a', page: { size: 1001, current: 1 } }, 400],
    ['search', { query: 'a', page: { size: 20, current: 1.5 } }, 400],
    ['search', { query: 'a', group: { field: 'calories' } }, 400],
    ['search', { query: 'a', search_fields: { 'x; DROP TABLE': {} } }, 400],
    ['query_suggestion', { query: 'ban', size: '3' }, 400],
    ['query_suggestion', { query: ['ban'] }, 400],
    ['nothing', { query: 'ban' }, 404],
  ];
  for (const [path, body, status] of refused) {
    const answer = await post(path, body, key);
    assert.equal(answer.status, status, `${path} ${JSON.stringify(body).slice(0, 60)}`);
    assert.ok(answer.reply.errors?.[0], JSON.stringify(answer.reply));
  }
  const odd = ["' OR 1=1 --", "banana'); DROP TABLE search_document; --", '%_\\:*&|!()', '\u0000', 'ŝâŋ 食べ物'];
  for (const query of odd) {
    assert.equal((await post('search', { query, page: { size: 5, current: 1 } }, key)).status, 200, query);
    assert.equal((await post('query_suggestion', { query }, key)).status, 200, query);
  }
  assert.ok(names(await searchFor('banana', 1)).length === 1);
});
