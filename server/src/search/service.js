// The food search service: text search, barcode lookup and suggestions over the search documents, answered in the
// layout that the app reads. Its two paths need the public search key.
import { randomUUID, timingSafeEqual } from 'node:crypto';
import express from 'express';
import { DOCUMENT_COLUMNS } from './documents.js';

export const ENGINE = 'basefood';
const MOST_QUERY_CHARACTERS = 256;
const MOST_WORDS = 12;
const MOST_PAGE_SIZE = 1000;
const MOST_PAGE = 100;
const DEFAULT_PAGE_SIZE = 10;
const DEFAULT_SUGGESTIONS = 5;
const MOST_SUGGESTIONS = 20;
const MOST_BODY = '16kb';
// A word that is typed wrongly still finds what it is close to: "bananna" finds bananas.
export const SIMILARITY = 0.4;
const MOST_CANDIDATES = 300;
// A typed word stands for at most this many words of the vocabulary that begin with it.
const MOST_WORDS_BEGUN = 16;
// Names that begin with the query, of which there are few enough to read all and sort.
const FEW_NAMES = 200;
const SEARCH_FIELDS = new Set(['food_name', 'brand_name', 'upc_number']);
const FIELDS = DOCUMENT_COLUMNS.filter((column) => column !== 'source');

/** A request that the service refuses, with the status and the text that it answers. */
export class Refusal extends Error {
  constructor(message, status = 400) {
    super(message);
    this.status = status;
  }
}

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function readQuery(body) {
  if (!isObject(body)) throw new Refusal('The request must be a JSON object.');
  const { query = '' } = body;
  if (typeof query !== 'string') throw new Refusal('Query must be a string.');
  if (query.length > MOST_QUERY_CHARACTERS) {
    throw new Refusal(`Query is longer than ${MOST_QUERY_CHARACTERS} characters.`);
  }
  return query;
}

function readWhole(value, name, fallback, most) {
  if (value === undefined) return fallback;
  if (!Number.isInteger(value) || value < 1 || value > most) {
    throw new Refusal(`${name} must be a whole number from 1 to ${most}.`);
  }
  return value;
}

function readPage(page) {
  if (page === undefined) return { size: DEFAULT_PAGE_SIZE, current: 1 };
  if (!isObject(page)) throw new Refusal('Page must be an object.');
  return {
    size: readWhole(page.size, 'Page size', DEFAULT_PAGE_SIZE, MOST_PAGE_SIZE),
    current: readWhole(page.current, 'Page current', 1, MOST_PAGE),
  };
}

function readGroup(group) {
  if (group === undefined) return false;
  if (!isObject(group) || group.field !== 'food_name') throw new Refusal('Group field must be "food_name".');
  return true;
}

function readSearchFields(fields) {
  if (fields === undefined) return null;
  if (!isObject(fields) || Object.keys(fields).length === 0) throw new Refusal('Search fields must name fields.');
  for (const name of Object.keys(fields)) {
    if (!SEARCH_FIELDS.has(name)) throw new Refusal(`Search fields contains an unknown field "${name}".`);
  }
  return new Set(Object.keys(fields));
}

/** The words of a text as search matches them: lower case, letters and digits only. */
export const wordsOf = (text) =>
  [...new Set(text.toLowerCase().split(/[^\p{L}\p{N}]+/u).filter(Boolean))].slice(0, MOST_WORDS);

// Every word as a prefix; the words hold letters and digits only, and each is quoted besides.
const raw = (value) => ({ raw: value });

function toResult(row, grouped) {
  const result = {};
  for (const field of FIELDS) if (row[field] !== null) result[field] = raw(row[field]);
  result._meta = { id: row.id, engine: ENGINE, score: Number(row.score) };
  if (grouped) Object.assign(result, { _group_key: row.food_name, _group: [] });
  return result;
}

function meta(page, total) {
  return {
    alerts: [],
    warnings: [],
    precision: 2,
    engine: { name: ENGINE, type: 'default' },
    page: page && {
      current: page.current,
      total_pages: Math.ceil(total / page.size),
      total_results: total,
      size: page.size,
    },
    request_id: randomUUID(),
  };
}

const SELECTED = FIELDS.map((field) => `d.${field}`).join();

async function findBarcode(sql, code, page) {
  const { rows } = await sql.query(
    `SELECT ${SELECTED}, 1 AS score, count(*) OVER () AS total FROM search_document AS d
     WHERE upc_number = $1 AND upc_number <> '' ORDER BY tier, source = 'branded' DESC, id LIMIT $2 OFFSET $3`,
    [code, page.size, page.size * (page.current - 1)],
  );
  return rows;
}

// Each word typed is taken as the beginning of a word of the documents, and stands for the few words of their
// vocabulary that begin so: the index finds exact words far faster than every word with a beginning. A word that begins
// many stays a beginning, and one that begins none stands for the few words closest to it (by trigrams), so that
// "bananna" finds bananas. The index is asked for the narrow words alone, when there are any ("narrow"), and what it
// finds is checked against them all (ts_match_vq is @@, which the index is not asked for), so that the "s" of
// "McDonald's" costs nothing.
const queryOf = (closest) => `
  SELECT to_tsquery('simple', string_agg(part, ' & ' ORDER BY place)) AS q,
         to_tsquery('simple', string_agg(part, ' & ' ORDER BY place) FILTER (WHERE NOT broad)) AS narrow
  FROM unnest($1::text[]) WITH ORDINALITY AS typed(word, place), LATERAL (
    SELECT array_agg(quote_literal(word)) AS known FROM (
      SELECT word FROM search_word WHERE word >= typed.word AND word < typed.word || chr(1114111)
      ORDER BY word LIMIT ${MOST_WORDS_BEGUN + 1}
    ) AS begun
  ) AS vocabulary, LATERAL (
    SELECT cardinality(known) > ${MOST_WORDS_BEGUN} AS broad, CASE
      WHEN cardinality(known) > ${MOST_WORDS_BEGUN} THEN quote_literal(typed.word) || ':*'
      WHEN cardinality(known) > 0 THEN '(' || array_to_string(known, ' | ') || ')'
      ELSE ${
        closest
          ? `coalesce((SELECT '(' || string_agg(quote_literal(close.word), ' | ') || ')'
                       FROM search_words_close_to(typed.word, 3) AS close(word)),
                      quote_literal(typed.word))`
          : `quote_literal(typed.word) || ':*'`
      }
    END AS part
  ) AS parts`;

// The names that begin with the words, shortest first. When there are few, they are read by their beginning and
// sorted; when there are many, they come in order of length from the index by their first three characters, where
// they are many among those read.
const BEGINNING = (columns, most = '$5') => `
  counted AS MATERIALIZED (
    SELECT count(*) AS names FROM (
      SELECT FROM search_document WHERE name_words COLLATE "C" >= $2 AND name_words COLLATE "C" < $2 || chr(1114111)
      LIMIT ${FEW_NAMES}
    ) AS few
  ), beginning AS MATERIALIZED (
    (SELECT ${columns} FROM search_document AS d
     WHERE (SELECT names FROM counted) < ${FEW_NAMES}
       AND d.name_words COLLATE "C" >= $2 AND d.name_words COLLATE "C" < $2 || chr(1114111)
       AND left(d.name_words, 3) = left($2, 3) AND starts_with(d.name_words, $2)
     ORDER BY length(d.name_words), d.name_words COLLATE "C" LIMIT ${most})
    UNION ALL
    (SELECT ${columns} FROM search_document AS d
     WHERE (SELECT names FROM counted) >= ${FEW_NAMES}
       AND left(d.name_words, 3) = left($2, 3)
       AND d.name_words COLLATE "C" >= $2 AND d.name_words COLLATE "C" < $2 || chr(1114111)
       AND starts_with(d.name_words, $2)
     ORDER BY left(d.name_words, 3), length(d.name_words), d.name_words COLLATE "C" LIMIT ${most})
  )`;

// The reference that the server seeds comes first, and then the foods that users made. Names that begin with the words
// come first, then the shorter; a grouped search keeps each name's best hit, and a name of the reference is the
// reference's.
// The work is bounded: ranked are the names that begin with the words, shortest first (such a name holds every word),
// and, unless those fill the page, the first MOST_CANDIDATES other matches. A query that matches more documents than
// that ranks, and counts, only those.
const findWordsStatement = (grouped) => {
  const columns = `${SELECTED}, d.name_words, d.tier`;
  const candidates = `
    WITH query AS MATERIALIZED (${queryOf(true)}), ${BEGINNING(columns)}
    SELECT * FROM beginning
    UNION ALL
    (SELECT ${columns} FROM search_document AS d, query
     WHERE (SELECT count(DISTINCT lower(food_name)) FROM beginning) < $7
       AND d.terms @@ coalesce(query.narrow, query.q) AND ts_match_vq(d.terms, query.q) LIMIT $6)`;
  const ranked = `SELECT *, starts_with(name_words, $2)::int + 10.0 / (10 + length(name_words)) AS score
                  FROM (${candidates}) AS candidate`;
  // A document may be a candidate twice.
  const hits = grouped
    ? `SELECT DISTINCT ON (lower(food_name)) * FROM (${ranked}) AS ranked ORDER BY lower(food_name), tier, score DESC, id`
    : `SELECT DISTINCT ON (id) * FROM (${ranked}) AS ranked`;
  return `SELECT *, count(*) OVER () AS total FROM (${hits}) AS hit ORDER BY tier, score DESC, length(name_words), id
          LIMIT $3 OFFSET $4`;
};
// Prepared once on each connection, so that a search is not planned again each time.
const FIND_WORDS = [false, true].map((grouped) => ({
  name: `search-words${grouped ? '-grouped' : ''}`,
  text: findWordsStatement(grouped),
}));

async function findWords(sql, words, page, grouped) {
  const offset = page.size * (page.current - 1);
  const needed = offset + page.size;
  const { rows } = await sql.query({
    ...FIND_WORDS[Number(grouped)],
    values: [words, words.join(' '), page.size, offset, Math.max(60, 3 * needed), MOST_CANDIDATES, needed],
  });
  return rows;
}

/** Answers a search or barcode request body; throws a Refusal for a body that makes no sense. */
export async function search(sql, body) {
  const query = readQuery(body);
  const page = readPage(body.page);
  const grouped = readGroup(body.group);
  const fields = readSearchFields(body.search_fields);
  const text = query.trim().replace(/^"(.*)"$/s, '$1').trim();
  const code = /^\d{6,14}$/.test(text) ? text : null;

  let rows = [];
  if (fields?.size === 1 && fields.has('upc_number')) rows = code ? await findBarcode(sql, code, page) : [];
  else if (code) rows = await findBarcode(sql, code, page);
  if (rows.length === 0 && !(fields?.size === 1 && fields.has('upc_number'))) {
    const words = wordsOf(query);
    if (words.length > 0) rows = await findWords(sql, words, page, grouped);
  }
  const total = rows.length > 0 ? Number(rows[0].total) : 0;
  return { meta: meta(page, total), results: rows.map((row) => toResult(row, grouped)) };
}

// The shortest names that begin with the text, then, for the rest, short ones with words that begin so. A name is
// suggested as search matches it, in lower case without punctuation, which its index holds.
const SUGGEST = {
  name: 'suggest',
  text: `
    WITH ${BEGINNING('d.name_words', '$3 * 4')}, named AS (
      SELECT name_words AS name, 0 AS tier FROM beginning
      UNION ALL
      SELECT name_words, 1 FROM (
        SELECT name_words FROM search_document AS d, (${queryOf(false)}) AS query
        WHERE (SELECT count(DISTINCT name_words) FROM beginning) < $3
          AND d.terms @@ coalesce(query.narrow, query.q) AND ts_match_vq(d.terms, query.q) LIMIT 200
      ) AS inside
    )
    SELECT name FROM named GROUP BY name ORDER BY min(tier), length(name), name LIMIT $3`,
};

/** Answers a suggestion request: distinct food names that begin with what was typed, best first. */
export async function suggest(sql, body) {
  const query = readQuery(body);
  const size = readWhole(body.size, 'Size', DEFAULT_SUGGESTIONS, MOST_SUGGESTIONS);
  const words = wordsOf(query);
  if (words.length === 0) return { meta: { request_id: randomUUID() }, results: { documents: [] } };
  const { rows } = await sql.query({ ...SUGGEST, values: [words, words.join(' '), size] });
  return {
    meta: { request_id: randomUUID() },
    results: { documents: rows.map(({ name }) => ({ suggestion: name })) },
  };
}

function sameKey(sent, key) {
  const a = Buffer.from(sent);
  const b = Buffer.from(key);
  return a.length === b.length && timingSafeEqual(a, b);
}

/** The router of the service's paths, under ".../engines/basefood". */
export function searchService(sql, key) {
  const checkKey = (request, response, next) => {
    const [scheme, sent] = (request.get('authorization') ?? '').split(' ');
    if (scheme !== 'Bearer' || !sent || !sameKey(sent, key)) {
      return response.status(401).json({ error: 'You need a valid search key.' });
    }
    next();
  };
  const answer = (handler) => async (request, response) => {
    try {
      response.json(await handler(sql, request.body));
    } catch (error) {
      if (!(error instanceof Refusal)) throw error;
      response.status(error.status).json({ errors: [error.message] });
    }
  };
  return express
    .Router()
    .use(checkKey)
    .use(express.json({ limit: MOST_BODY, type: () => true }))
    .post(`/engines/${ENGINE}/search`, answer(search))
    .post(`/engines/${ENGINE}/query_suggestion`, answer(suggest))
    .use((request, response) => response.status(404).json({ errors: ['There is no such path.'] }))
    .use((error, request, response, next) => {
      // The body's own faults: too large, not JSON.
      if (error.status >= 400 && error.status < 500) {
        return response.status(error.status).json({ errors: ['The body must be JSON of at most 16 KB.'] });
      }
      next(error);
    });
}
