import { sessionMissing } from './errors.js';

const DEFAULT_HITS = 20;
const MOST_HITS = 100;
const MOST_WORDS = 12;

/** The caller's earliest "LogDate" as ISO text; empty without a day log. */
async function getDay1Date(sql, { user }) {
  if (!user) throw sessionMissing();
  const { rows } = await sql.query('SELECT min("LogDate") AS first FROM "DayLog" WHERE "Owner" = $1', [user.id]);
  return rows[0].first?.toISOString() ?? '';
}

/**
 * The branded foods whose brand and name hold every word of "searchText", best first, as the JSON text of
 * [{objectId, score}]. The score is the share of brand and name that the words cover.
 */
async function searchFoods(sql, { params }) {
  // The app strips points and commas from what was typed, so they count in neither text.
  const text = typeof params.searchText === 'string' ? params.searchText.replace(/[.,"\0]/g, '') : '';
  const words = [...new Set(text.split(/\s+/).filter(Boolean))].slice(0, MOST_WORDS);
  if (words.length === 0) return '[]';
  const asked = Number.parseInt(params.limit);
  const { rows } = await sql.query(
    `SELECT "objectId", least(1, $2::float8 / length(label)) AS score
     FROM "BrandedFood", lower(translate(concat_ws(' ', nullif("Brand", ''), "DisplayName"), '.,"', '')) AS label
     WHERE NOT EXISTS (SELECT 1 FROM unnest($1::text[]) AS word WHERE strpos(label, lower(word)) = 0)
     ORDER BY score DESC, "Verified" DESC NULLS LAST, "objectId" LIMIT $3`,
    [words, words.join(' ').length, asked > 0 ? Math.min(asked, MOST_HITS) : DEFAULT_HITS],
  );
  return JSON.stringify(rows);
}

/** Defines the cloud functions. The app sends all their parameters as text. */
export function defineFunctions(Parse, sql) {
  Parse.Cloud.define('GetDay1Date', (request) => getDay1Date(sql, request));
  Parse.Cloud.define('SearchFoods', (request) => searchFoods(sql, request));
}
