// The public food base: the catalogue that the server seeds (and what staff add with the master key) is the reference.
// A user's `BrandedFood` counts for everyone else only once other users have confirmed it: the app confirms a food
// by sending it again, with the barcode, name and values that it was shown; an account counts once a food, and only once
// it is a week old. Until its confirmations (`Verified`) outnumber its disputes (`Disputed`, which staff set), it is its
// sender's alone. Either way it ranks after the reference.
import { spend } from './allowance.js';
import { tooMany } from './errors.js';
import { adoptPublicFoods, confirmFood, newObjectId, publicFoodReaders, readByAll } from './parse-internals.js';

/** New public foods and confirmations a day, of one account. */
export const PUBLIC_FOODS_PER_DAY = 20;
/**
 * How old an account must be for its confirmations to count. The least that keeps a pair of accounts made for the
 * purpose from publishing a food at once: whoever would plant one must keep a second account for a week first.
 */
export const CONFIRMING_AGE_DAYS = 7;

/** What `SearchFoods` matches a food by: brand and name, in lower case, without points, commas and quotes. */
export const LABEL = `lower(translate(coalesce(nullif("Brand", '') || ' ', '') || coalesce("DisplayName", ''), '.,"', ''))`;

const PREPARE = `
  CREATE TABLE IF NOT EXISTS public_food_origin (
    food text PRIMARY KEY,
    author text NOT NULL,
    made timestamptz NOT NULL DEFAULT now()
  );
  CREATE TABLE IF NOT EXISTS public_food_confirmation (
    food text NOT NULL,
    confirmer text NOT NULL,
    PRIMARY KEY (food, confirmer)
  );
  ${publicFoodReaders('public_food_origin')}
  CREATE INDEX IF NOT EXISTS "BrandedFood_by_UniqueID" ON "BrandedFood" ("UniqueID");
  CREATE INDEX IF NOT EXISTS "BrandedFood_label_trigrams" ON "BrandedFood" USING gin ((${LABEL}) gin_trgm_ops);
`;

// A database from before kept no senders: every food that the server did not seed is taken for a user's of an unknown
// sender, unconfirmed, and is read by staff alone until users confirm it.
const ADOPT = adoptPublicFoods('public_food_origin');

/** Creates the tables, the trigger and the indexes; after the search's, which bring the trigrams. */
export async function preparePublicFoods(sql) {
  const { rows } = await sql.query(`SELECT to_regclass('public_food_origin') IS NOT NULL AS ready`);
  await sql.query(PREPARE);
  // In one go, so that both or neither are done.
  if (!rows[0].ready) await sql.query(ADOPT.join(';'));
}

// The name, and the app's fingerprint of a food: whole calories, and carbs, fat, protein and fibre to a tenth.
const SAME_VALUES = `lower(coalesce(b."DisplayName", '')) = lower($7) AND round(coalesce(b."Calories", 0)::numeric) = round($2::numeric)
  AND round(coalesce(b."Carbs", 0)::numeric, 1) = round($3::numeric, 1)
  AND round(coalesce(b."Fat", 0)::numeric, 1) = round($4::numeric, 1)
  AND round(coalesce(b."Protein", 0)::numeric, 1) = round($5::numeric, 1)
  AND round(coalesce(b."Fiber", 0)::numeric, 1) = round($6::numeric, 1)`;

// The reference first, then what others already see, then the oldest.
const SAME_FOOD = `
  SELECT b."objectId", b."createdAt", origin.author FROM "BrandedFood" AS b
  LEFT JOIN public_food_origin AS origin ON origin.food = b."objectId"
  WHERE b."UniqueID" = $1 AND NOT coalesce(b."IsDeleted", false) AND ${SAME_VALUES}
  ORDER BY origin.author IS NOT NULL, ${readByAll('b')} DESC, b."createdAt", b."objectId" LIMIT 1`;

const valueOf = (columns, key) => (Number.isFinite(columns[key]) ? columns[key] : 0);

/**
 * Takes a user's create of a `BrandedFood`, within the day's allowance. A food of a barcode that is stored already
 * with the same name and values confirms that one, once for each user but its author whose account is old enough, and
 * is answered as its create either way; resolves to that answer. Otherwise the create goes on as the sender's new
 * food, under an id that is noted as theirs.
 */
export async function takePublicFood(sql, user, columns) {
  if (await spend(sql, [{ key: `public foods of account ${user.id}`, most: PUBLIC_FOODS_PER_DAY }])) {
    throw tooMany('Too many new foods today: try again tomorrow.');
  }
  const code = typeof columns.UniqueID === 'string' ? columns.UniqueID : '';
  if (code !== '') {
    const values = ['Calories', 'Carbs', 'Fat', 'Protein', 'Fiber'].map((key) => valueOf(columns, key));
    const name = typeof columns.DisplayName === 'string' ? columns.DisplayName : '';
    const [same] = (await sql.query(SAME_FOOD, [code, ...values, name])).rows;
    if (same) {
      if (same.author !== user.id) await confirm(sql, same.objectId, user.id);
      return { objectId: same.objectId, createdAt: same.createdAt.toISOString() };
    }
  }
  columns.objectId = newObjectId();
  await sql.query('INSERT INTO public_food_origin (food, author) VALUES ($1, $2)', [columns.objectId, user.id]);
  return undefined;
}

// One statement, so that a confirmation is counted exactly once, and only of an account old enough.
const CONFIRM = confirmFood('public_food_confirmation');
const confirm = (sql, food, confirmer) => sql.query(CONFIRM, [food, confirmer, CONFIRMING_AGE_DAYS]);
