import { forbidden, invalidBody, sessionMissing } from './errors.js';
import { define, map, text, whole } from './function-parameters.js';
import { USES_PARSE_SEARCH, readBy, readByAll } from './parse-internals.js';
import { LABEL } from './public-foods.js';
import { Refusal, search } from './search/service.js';

const DEFAULT_HITS = 20;
const MOST_HITS = 100;
const MOST_WORDS = 12;

/** The caller's earliest "LogDate" as ISO text; empty without a day log. */
async function getDay1Date(sql, { user }) {
  if (!user) throw sessionMissing();
  const { rows } = await sql.query('SELECT min("LogDate") AS first FROM "DayLog" WHERE "Owner" = $1', [user.id]);
  return rows[0].first?.toISOString() ?? '';
}

// Words this long have trigrams, which the index of labels finds; shorter ones only narrow what those found.
const INDEXED_WORD = 3;
// The work of a search that matches most foods is bounded: it ranks this many matches for each hit asked for, and a
// hundred at least.
const CANDIDATES_PER_HIT = 3;
const FEWEST_CANDIDATES = 100;
// Words too short for the index can only be looked for in each label that the other words found, or in each label: a
// search reads at most this many labels for them, the first that the other words find or the first foods by their
// keys, so that it costs about what a search of a common word does.
const UNINDEXED_LABELS = 2000;

const likePattern = (word) => `%${word.replace(/[\\%_]/g, (character) => `\\${character}`)}%`;

/**
 * The branded foods whose brand and name hold every word of "searchText", best first, as the JSON text of
 * [{objectId, score}]. The score is the share of brand and name that the words cover. The caller finds the foods that
 * everyone reads, the reference before those that users made, and their own. Of more matches than its candidates, a
 * search ranks those that come first in the table, the same ones at every call while the foods stay as they are.
 */
async function searchFoods(sql, { params, user }) {
  // The app strips points and commas from what was typed, so they count in neither text.
  const text = typeof params.searchText === 'string' ? params.searchText.replace(/[.,"\0]/g, '') : '';
  const words = [...new Set(text.toLowerCase().split(/\s+/).filter(Boolean))].slice(0, MOST_WORDS);
  if (words.length === 0) return '[]';
  const asked = Number.parseInt(params.limit);
  const hits = asked > 0 ? Math.min(asked, MOST_HITS) : DEFAULT_HITS;
  const candidates = Math.max(FEWEST_CANDIDATES, CANDIDATES_PER_HIT * hits);
  const parameters = [words.join(' ').length, hits, user?.id ?? '*', candidates];
  const parameter = (value) => `$${parameters.push(value)}`;
  const long = words.filter((word) => word.length >= INDEXED_WORD);
  const short = words.filter((word) => word.length < INDEXED_WORD);
  const byIndex = long.map((word) => `${LABEL} LIKE ${parameter(likePattern(word))}`);
  const byLabel = short.map((word) => `strpos(label, ${parameter(word)}) > 0`);
  const foods =
    long.length > 0 ? '"BrandedFood"' : `(SELECT * FROM "BrandedFood" ORDER BY "objectId" LIMIT ${UNINDEXED_LABELS})`;
  // Prepared on each of the search's connections and planned once for as many words of each kind, so that no search
  // pays for its planning, nor waits on a plan for its first few matches, which reads the table from its start and
  // reads every label when the planner takes a rare word for a common one. The matches are read only as far as the
  // candidates, in the table's order. Whether a candidate was made by a user is looked up for the candidates alone,
  // each by its key.
  const { rows } = await sql.query({
    name: `search-foods-${long.length}-${short.length}`,
    text: `WITH matches AS MATERIALIZED (
       SELECT "objectId", "Verified", ${LABEL} AS label
       FROM ${foods} AS b WHERE ${[...byIndex, readBy('b', '$3')].join(' AND ')})
     SELECT found."objectId", score FROM (
       SELECT "objectId", "Verified", least(1, $1::float8 / length(label)) AS score
       FROM (SELECT * FROM matches LIMIT ${UNINDEXED_LABELS}) AS read WHERE ${byLabel.join(' AND ') || 'true'}
       LIMIT $4) AS found
     LEFT JOIN LATERAL (SELECT true AS made FROM public_food_origin WHERE food = found."objectId" LIMIT 1) AS origin
       ON true
     ORDER BY origin.made IS NOT NULL, score DESC, "Verified" DESC NULLS LAST, found."objectId" LIMIT $2`,
    values: parameters,
  });
  return JSON.stringify(rows);
}

const MOST_BRANDS = 10_000;

/** The distinct brands of the branded foods, as the JSON text of a sorted list. */
async function getAvailableFoodBrands(sql) {
  const { rows } = await sql.query(
    `SELECT DISTINCT btrim("Brand") AS brand FROM "BrandedFood" AS b
     WHERE btrim("Brand") <> '' AND coalesce("DisplayName", '') <> '' AND ${readByAll('b')} ORDER BY 1 LIMIT $1`,
    [MOST_BRANDS],
  );
  return JSON.stringify(rows.map((row) => row.brand));
}

async function useParseSearch(sql) {
  const { rows } = await sql.query(USES_PARSE_SEARCH);
  return rows[0]?.used === true;
}

/** A barcode lookup with the search path's body, answered as the JSON text of its reply, while "UseParseSearch". */
async function findUPCCode(sql, searchSql, { params }) {
  if (!(await useParseSearch(sql))) throw forbidden();
  // The app may send the maps as their JSON text.
  const read = (value) => {
    if (typeof value !== 'string') return value;
    try {
      return JSON.parse(value);
    } catch {
      throw invalidBody('"page" and "search_fields" must be JSON objects.');
    }
  };
  try {
    const body = { query: params.query, page: read(params.page), search_fields: read(params.search_fields) };
    return JSON.stringify(await search(searchSql, body));
  } catch (error) {
    throw error instanceof Refusal ? invalidBody(error.message) : error;
  }
}

/** Defines the cloud functions. The app sends all their parameters as text. */
export function defineFunctions(Parse, sql, searchSql) {
  define(Parse, 'GetDay1Date', {}, (request) => getDay1Date(sql, request));
  define(Parse, 'SearchFoods', { searchText: text(), limit: whole }, (request) => searchFoods(searchSql, request));
  define(Parse, 'GetAvailableFoodBrands', {}, () => getAvailableFoodBrands(sql));
  const barcode = { query: text(), page: map, search_fields: map };
  define(Parse, 'FindUPCCode', barcode, (request) => findUPCCode(sql, searchSql, request));
}
