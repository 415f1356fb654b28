// The food search's documents: one table in PostgreSQL, filled from the catalogue, the reference table and every
// branded food. A trigger keeps the branded foods' documents in step with their records; the files are read again
// only when they changed.
import { createHash } from 'node:crypto';
import { existsSync, readFileSync } from 'node:fs';
import { parse } from 'csv-parse/sync';
import { readByAll } from '../parse-internals.js';
import { CATALOGUE, REFERENCE, referenceRows, restaurantRow, toServing } from './reference.js';

// Raise when the way a source becomes documents changes, so that the next start rebuilds them.
const LAYOUT = 5;

// What search matches: brand and name in lower case, with every run of other characters as one space.
const normal = (text) => `trim(regexp_replace(lower(${text}), '[^[:alnum:]]+', ' ', 'g'))`;
const WORDS = normal(`brand_name || ' ' || food_name`);

const TABLES = `
  CREATE EXTENSION IF NOT EXISTS pg_trgm;
  CREATE TABLE IF NOT EXISTS search_document (
    id text PRIMARY KEY,
    source text NOT NULL,
    food_name text NOT NULL,
    brand_name text NOT NULL DEFAULT '',
    serving_size_weight float8,
    serving_type_weight text,
    serving_size_volume float8,
    serving_type_volume text,
    calories integer,
    carbs float8,
    fat float8,
    protein float8,
    sugar_alcohol float8,
    dietary_fiber float8,
    upc_number text NOT NULL DEFAULT '',
    words text GENERATED ALWAYS AS (${WORDS}) STORED,
    terms tsvector GENERATED ALWAYS AS (to_tsvector('simple', ${WORDS})) STORED
  );
  ALTER TABLE search_document
    ADD COLUMN IF NOT EXISTS name_words text GENERATED ALWAYS AS (${normal('food_name')}) STORED;
  -- 0 for the reference that the server seeds, 1 for a food that users made, which ranks after it.
  ALTER TABLE search_document ADD COLUMN IF NOT EXISTS tier smallint NOT NULL DEFAULT 0;
  -- Suggestions: the shortest names that begin with what was typed, found by its first three characters.
  CREATE INDEX IF NOT EXISTS search_document_names
    ON search_document (left(name_words, 3), length(name_words), name_words COLLATE "C");
  -- Searches: the names that begin with what was typed, when there are few of them.
  CREATE INDEX IF NOT EXISTS search_document_name_beginnings ON search_document ((name_words COLLATE "C"));
  -- Every word of the documents, for the closest ones to a word typed wrongly. A word stays when its documents go.
  CREATE TABLE IF NOT EXISTS search_word (word text COLLATE "C" PRIMARY KEY);
  CREATE INDEX IF NOT EXISTS search_word_trigrams ON search_word USING gin (word gin_trgm_ops);
  -- The words closest to a word typed wrongly, by their trigrams. The planner reckons a scan of the few thousand words
  -- cheap, yet working out the trigrams of each takes milliseconds, where the index takes a tenth of one.
  CREATE OR REPLACE FUNCTION search_words_close_to(typed text, most integer) RETURNS SETOF text
    LANGUAGE sql STABLE SET enable_seqscan = off AS $$
      SELECT word FROM search_word WHERE word % typed ORDER BY similarity(word, typed) DESC, word LIMIT most
    $$;
  CREATE INDEX IF NOT EXISTS search_document_terms ON search_document USING gin (terms);
  CREATE INDEX IF NOT EXISTS search_document_upc ON search_document (upc_number) WHERE upc_number <> '';
  CREATE INDEX IF NOT EXISTS search_document_source ON search_document (source);
  CREATE TABLE IF NOT EXISTS search_source (name text PRIMARY KEY, fingerprint text NOT NULL);
`;

export const DOCUMENT_COLUMNS = [
  'id',
  'source',
  'food_name',
  'brand_name',
  'serving_size_weight',
  'serving_type_weight',
  'serving_size_volume',
  'serving_type_volume',
  'calories',
  'carbs',
  'fat',
  'protein',
  'sugar_alcohol',
  'dietary_fiber',
  'upc_number',
];

// A stored number may be anything that fits a float; a document's calories are whole and fit an integer.
const whole = (column) => `CASE WHEN ${column} BETWEEN -2e9 AND 2e9 THEN round(${column})::integer END`;

// One branded food as a document. Its unique id is the barcode it was made from, when it is one. A food that users
// made is searched once everyone may read it (src/public-foods.js), after the reference.
const BRANDED = `
  SELECT b."objectId", 'branded', b."DisplayName", coalesce(b."Brand", ''),
         b."ServingSizeWeight", b."ServingSizeLabelWeight", b."ServingSizeVolume", b."ServingSizeLabelVolume",
         ${whole('b."Calories"')}, b."Carbs", b."Fat", b."Protein", b."SugarAlcohol", b."Fiber",
         CASE WHEN b."UniqueID" ~ '^[0-9]{6,14}$' THEN b."UniqueID" ELSE '' END,
         EXISTS (SELECT 1 FROM public_food_origin WHERE food = b."objectId")::int`;
const BRANDED_WHERE = `coalesce(b."DisplayName", '') <> '' AND NOT coalesce(b."IsDeleted", false)
  AND ${readByAll('b')}`;
const BRANDED_COLUMNS = [...DOCUMENT_COLUMNS, 'tier'];

const TRIGGER = `
  CREATE OR REPLACE FUNCTION search_document_of_branded_food() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    IF TG_OP <> 'INSERT' THEN
      DELETE FROM search_document WHERE id = OLD."objectId" AND source = 'branded';
    END IF;
    IF TG_OP <> 'DELETE' THEN
      INSERT INTO search_document (${BRANDED_COLUMNS})
      ${BRANDED} FROM (SELECT (NEW).*) AS b WHERE ${BRANDED_WHERE}
      ON CONFLICT (id) DO NOTHING;
    END IF;
    RETURN NULL;
  END $$;
  CREATE OR REPLACE TRIGGER search_document_of_branded_food AFTER INSERT OR UPDATE OR DELETE ON "BrandedFood"
    FOR EACH ROW EXECUTE FUNCTION search_document_of_branded_food();

  CREATE OR REPLACE FUNCTION search_word_of_document() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    INSERT INTO search_word SELECT DISTINCT word FROM added, unnest(tsvector_to_array(added.terms)) AS word
    ON CONFLICT DO NOTHING;
    RETURN NULL;
  END $$;
  CREATE OR REPLACE TRIGGER search_word_of_added_document AFTER INSERT ON search_document
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION search_word_of_document();
  CREATE OR REPLACE TRIGGER search_word_of_changed_document AFTER UPDATE ON search_document
    REFERENCING NEW TABLE AS added FOR EACH STATEMENT EXECUTE FUNCTION search_word_of_document();
`;

/** Creates the tables and the trigger; before the seeds, so that seeded branded foods get their documents. */
export async function prepareDocuments(sql) {
  await sql.query(TABLES);
  await sql.query(TRIGGER);
}

function catalogueDocuments() {
  if (!existsSync(CATALOGUE)) return [];
  const rows = /** @type {Record<string, string>[]} */ (parse(readFileSync(CATALOGUE), { columns: true, skip_empty_lines: true }));
  return rows.map((row) => ({
    id: row.id,
    food_name: row.name,
    brand_name: '',
    serving_size_weight: Number(row.weight) || 0,
    serving_type_weight: row.weight_unit,
    serving_size_volume: Number(row.volume) || 0,
    serving_type_volume: row.volume_unit,
    calories: Math.round(Number(row.calories) || 0),
    carbs: Number(row.carbs) || 0,
    fat: Number(row.fat) || 0,
    protein: Number(row.protein) || 0,
    sugar_alcohol: Number(row.sugar_alcohol) || 0,
    dietary_fiber: Number(row.fiber) || 0,
    upc_number: '',
  }));
}

// The rows that are seeded as restaurants' branded foods come in through those.
function referenceDocuments() {
  return referenceRows()
    .filter((row) => !restaurantRow(row))
    .map((row) => ({ id: `ndb-${row.ndb_no}`, brand_name: row.manufacturer ?? '', upc_number: '', ...toServing(row) }));
}

const fingerprintOf = (...parts) => createHash('sha256').update(parts.join('\n')).digest('hex');
const readIfPresent = (url) => (existsSync(url) ? readFileSync(url) : '');

async function rebuild(sql, name, fingerprint, fill) {
  const { rows } = await sql.query('SELECT fingerprint FROM search_source WHERE name = $1', [name]);
  if (rows[0]?.fingerprint === fingerprint) return false;
  const client = await sql.connect();
  try {
    await client.query('BEGIN');
    await client.query('DELETE FROM search_document WHERE source = $1', [name]);
    await fill(client);
    await client.query(
      `INSERT INTO search_source (name, fingerprint) VALUES ($1, $2)
       ON CONFLICT (name) DO UPDATE SET fingerprint = excluded.fingerprint`,
      [name, fingerprint],
    );
    await client.query('COMMIT');
    return true;
  } catch (error) {
    await client.query('ROLLBACK').catch(() => {});
    throw error;
  } finally {
    client.release();
  }
}

const insertAll = (name, documents) => (client) =>
  client.query(
    `INSERT INTO search_document (${DOCUMENT_COLUMNS})
     SELECT ${DOCUMENT_COLUMNS.map((column) => (column === 'source' ? '$2' : column))}
     FROM jsonb_populate_recordset(NULL::search_document, $1)
     ON CONFLICT (id) DO NOTHING`,
    [JSON.stringify(documents), name],
  );

/** Brings the documents up to date with their sources, reading those that changed since the last start. */
export async function buildDocuments(sql) {
  const changed = [
    await rebuild(sql, 'catalogue', fingerprintOf(LAYOUT, readIfPresent(CATALOGUE)), (client) =>
      insertAll('catalogue', catalogueDocuments())(client),
    ),
    await rebuild(sql, 'reference', fingerprintOf(LAYOUT, readIfPresent(REFERENCE)), (client) =>
      insertAll('reference', referenceDocuments())(client),
    ),
    await rebuild(sql, 'branded', fingerprintOf(LAYOUT, BRANDED, BRANDED_WHERE), (client) =>
      client.query(
        `INSERT INTO search_document (${BRANDED_COLUMNS}) ${BRANDED} FROM "BrandedFood" AS b WHERE ${BRANDED_WHERE}
         ON CONFLICT (id) DO NOTHING`,
      ),
    ),
  ];
  if (changed.includes(true)) await sql.query('ANALYZE search_document');
}
