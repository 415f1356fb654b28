// Times the food search against a running server: with its seeded documents, then with 500,000 synthetic ones that
// are added for the measurement and removed after it; and the cloud function SearchFoods over the branded foods, with
// 300,000 synthetic ones. Prints "name milliseconds" lines: the 99th percentile of each, and of a bare HTTP server's
// round trip ("floor"), with the same client: one connection kept open, as the app keeps its own. With the 500,000,
// "load_N" is the searches a second that N server processes answer (load.js).
//   KINDORA_TEST_SERVER=URL KINDORA_TEST_SERVER_DIR=DIR node server/bench/search.js
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import pg from 'pg';
import { startServers } from '../test/client.js';
import { highestRate } from './load.js';
import { floor, keptClient, percentile } from './timing.js';

const { KINDORA_TEST_SERVER: serverUrl, KINDORA_TEST_SERVER_DIR: serverDir } = process.env;
const SYNTHETIC = 500_000;
const SYNTHETIC_BRANDED = 300_000;
const ROUNDS = 25;
// Common and rare words, a few typed wrongly, and barcodes.
const SEARCHES = [
  'banana', 'banan', 'bananna', 'chicken breast', 'chick', 'big mac', 'cheese pizza', 'apple juice', 'yogurt', 'bread',
  'oatmeal', 'brown rice', 'egg', 'salad dressing', 'milk', 'beef', 'chocolate chip cookies', 'tomato soup', 'potatos',
  'fried', '001234567895', '4006381333931',
];
const SUGGESTIONS = ['ban', 'chi', 'che', 'app', 'bre', 'oat', 'mil', 'chicken b', 'piz', 'yog', 'bee', 'cho', 'tom'];

const key = readFileSync(join(serverDir, 'search-key'), 'utf8').trim();
const client = keptClient(serverUrl);

async function timed(path, body) {
  const { status, text, ms } = await client.request('POST', `/api/as/v1/engines/basefood/${path}`, body, {
    Authorization: `Bearer ${key}`,
  });
  JSON.parse(text);
  if (status !== 200) throw new Error(`${path} answered ${status}`);
  return ms;
}

// The searches a second that 1, 2 and 4 server processes on the one database answer within LOAD_LIMIT_MS at the 99th
// percentile, sent to them in turn as by a balancer.
const LOAD_LIMIT_MS = 20;
const LOAD_PROCESSES = [1, 2, 4];

async function measureLoad() {
  const cleanups = [];
  try {
    const servers = await startServers({ after: (cleanup) => cleanups.push(cleanup) }, Math.max(...LOAD_PROCESSES), {
      RATE_LIMIT_SCALE: '1000000',
    });
    for (const processes of LOAD_PROCESSES) {
      const { rate, p99 } = await highestRate({
        urls: servers.slice(0, processes).map((server) => server.url),
        kind: 'search',
        data: { queries: SEARCHES, key },
        limitMs: LOAD_LIMIT_MS,
        fromRate: 50,
        onRound: (tried, at) => console.error(`    ${processes} processes, ${tried} searches a second: ${at.toFixed(1)} ms`),
      });
      console.log(`load_${processes} ${rate}`);
      console.error(`  ${processes} processes: ${rate} searches a second, 99th percentile ${p99.toFixed(1)} ms`);
    }
  } finally {
    for (const cleanup of cleanups) await cleanup();
  }
}

async function measure(name) {
  const searches = [];
  const suggestions = [];
  for (let round = 0; round < ROUNDS; ++round) {
    for (const query of SEARCHES) {
      searches.push(await timed('search', { query, page: { size: 20, current: 1 }, group: { field: 'food_name' } }));
    }
    for (const query of SUGGESTIONS) suggestions.push(await timed('query_suggestion', { query, size: 3 }));
  }
  // The first round warms the caches, as a running server's are.
  console.log(`search_${name} ${percentile(searches.slice(SEARCHES.length), 0.99).toFixed(2)}`);
  console.log(`suggest_${name} ${percentile(suggestions.slice(SUGGESTIONS.length), 0.99).toFixed(2)}`);
  const median = (values) => percentile(values, 0.5).toFixed(2);
  console.error(`  ${name}: median search ${median(searches)} ms, suggestion ${median(suggestions)} ms`);
}

// Names of two to five words of the real documents' vocabulary, the commoner words more often, a third with a brand.
const ADD_SYNTHETIC = `
  WITH vocabulary AS (
    SELECT array_agg(word ORDER BY uses DESC) AS words FROM (
      SELECT word, count(*) AS uses FROM search_document, regexp_split_to_table(words, ' ') AS word
      WHERE length(word) > 2 AND word !~ '^[0-9]+$' GROUP BY word
    ) AS counted
  )
  INSERT INTO search_document (id, source, food_name, brand_name, serving_size_weight, serving_type_weight,
                               serving_size_volume, serving_type_volume, calories, carbs, fat, protein, sugar_alcohol,
                               dietary_fiber, upc_number)
  SELECT 'bench-' || i, 'bench',
         initcap(array_to_string(ARRAY(SELECT words[1 + floor(power(random(), 2) * cardinality(words))::int]
                                       FROM generate_series(1, 2 + i % 4)), ' ')),
         CASE WHEN i % 3 = 0 THEN initcap(words[1 + (i::bigint * 7919) % cardinality(words)]) ELSE '' END,
         100, 'g', 1, 'serving', i % 700, 10, 5, 3, 0, 1, lpad((i::bigint * 104729)::text, 13, '0')
  FROM generate_series(1, $1::int) AS i, vocabulary`;

// Branded foods as users' would be, named likewise, a tenth of them made by users and confirmed.
const ADD_BRANDED = `
  WITH vocabulary AS (
    SELECT array_agg(word ORDER BY uses DESC) AS words FROM (
      SELECT word, count(*) AS uses FROM search_document, regexp_split_to_table(words, ' ') AS word
      WHERE length(word) > 2 AND word !~ '^[0-9]+$' AND source <> 'bench' GROUP BY word
    ) AS counted
  ), origins AS (
    INSERT INTO public_food_origin (food, author) SELECT 'benchfood-' || i, 'bench' FROM generate_series(1, $1::int, 10) AS i
  )
  INSERT INTO "BrandedFood" ("objectId", "createdAt", "updatedAt", _rperm, _wperm, "DisplayName", "Brand", "Calories",
                             "Verified", "Disputed")
  SELECT 'benchfood-' || i, now(), now(), '{*}', '{}',
         initcap(array_to_string(ARRAY(SELECT words[1 + floor(power(random(), 2) * cardinality(words))::int]
                                       FROM generate_series(1, 2 + i % 4)), ' ')),
         CASE WHEN i % 3 = 0 THEN initcap(words[1 + (i::bigint * 7919) % cardinality(words)]) ELSE '' END,
         i % 700, CASE WHEN i % 10 = 1 THEN 1 ELSE 0 END, 0
  FROM generate_series(1, $1::int) AS i, vocabulary`;

const REMOVE_BRANDED = `
  DELETE FROM "BrandedFood" WHERE "objectId" LIKE 'benchfood-%';
  DELETE FROM public_food_origin WHERE food LIKE 'benchfood-%'`;

async function signedUp() {
  const headers = { 'X-Parse-Application-Id': 'kindora', 'Content-Type': 'application/json' };
  const email = `bench-${Date.now()}@example.org`;
  const response = await fetch(`${serverUrl}/users`, {
    method: 'POST',
    headers,
    body: JSON.stringify({ username: email, email, password: `${Math.random()}` }),
  });
  const { sessionToken, objectId } = await response.json();
  return { headers: { ...headers, 'X-Parse-Session-Token': sessionToken }, id: objectId };
}

async function measureSearchFoods(name, user) {
  const timings = [];
  for (let round = 0; round < ROUNDS; ++round) {
    for (const searchText of SEARCHES) {
      const path = `${new URL(serverUrl).pathname}/functions/SearchFoods`;
      const { status, text, ms } = await client.request('POST', path, { searchText, limit: '20' }, user.headers);
      JSON.parse(text);
      if (status !== 200) throw new Error(`SearchFoods answered ${status}`);
      timings.push(ms);
    }
  }
  console.log(`searchfoods_${name} ${percentile(timings.slice(SEARCHES.length), 0.99).toFixed(2)}`);
  console.error(`  ${name}: median SearchFoods ${percentile(timings, 0.5).toFixed(2)} ms`);
}

const sql = new pg.Client({ host: join(serverDir, 'postgres'), user: 'kindora', database: 'postgres' });
await sql.connect();
try {
  const bare = await floor();
  console.log(`floor ${bare.p99.toFixed(2)}`);
  console.error(`  a bare HTTP server: median ${bare.median.toFixed(2)} ms, 99th percentile ${bare.p99.toFixed(2)} ms`);
  await sql.query(`DELETE FROM search_document WHERE source = 'bench'`);
  await sql.query('VACUUM ANALYZE search_document');
  await measure('seeded');
  const started = performance.now();
  await sql.query(ADD_SYNTHETIC, [SYNTHETIC]);
  await sql.query('VACUUM ANALYZE search_document');
  console.error(`  ${SYNTHETIC} synthetic documents added in ${((performance.now() - started) / 1000).toFixed(1)} s`);
  await measure('large');
  await measureLoad();
  await sql.query(`DELETE FROM search_document WHERE source = 'bench'`);

  const user = await signedUp();
  await sql.query(REMOVE_BRANDED);
  await measureSearchFoods('seeded', user);
  const adding = performance.now();
  await sql.query(ADD_BRANDED, [SYNTHETIC_BRANDED]);
  await sql.query('VACUUM ANALYZE "BrandedFood"');
  console.error(`  ${SYNTHETIC_BRANDED} synthetic branded foods added in ${((performance.now() - adding) / 1000).toFixed(1)} s`);
  await measureSearchFoods('large', user);
  await fetch(`${serverUrl}/users/${user.id}`, { method: 'DELETE', headers: user.headers });
} finally {
  await sql.query(`DELETE FROM search_document WHERE source = 'bench'`);
  await sql.query(REMOVE_BRANDED);
  await sql.query('VACUUM ANALYZE search_document');
  await sql.query('VACUUM ANALYZE "BrandedFood"');
  await sql.end();
  client.close();
}
