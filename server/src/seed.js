import { existsSync, readFileSync } from 'node:fs';
import { parse } from 'csv-parse/sync';
import { log } from './log.js';
import { PROBE_RECORD, seedRecords } from './parse-internals.js';
import { barcodeFoods, restaurantFoods } from './search/reference.js';

const CATALOGUE = new URL('../../assets/catalogue/foods.csv', import.meta.url);

function toFood(row) {
  const invalid = (column) => new Error(`foods.csv: "${row.id}" has no valid ${column}`);
  const number = (column) => {
    if (!Number.isFinite(Number(row[column]))) throw invalid(column);
    return Number(row[column]);
  };
  const flag = (column) => {
    if (!/^(true|false)$/i.test(row[column])) throw invalid(column);
    return /true/i.test(row[column]);
  };
  return {
    objectId: row.id,
    UniqueID: row.id,
    StoredServerID: row.id,
    DisplayName: row.name,
    Category: row.category,
    Calories: number('calories'),
    Fat: number('fat'),
    Carbs: number('carbs'),
    Protein: number('protein'),
    Fiber: number('fiber'),
    SugarAlcohol: number('sugar_alcohol'),
    ServingSizeWeight: number('weight'),
    ServingSizeLabelWeight: row.weight_unit,
    ServingSizeVolume: number('volume'),
    ServingSizeLabelVolume: row.volume_unit,
    PreferVolume: flag('prefer_volume'),
    Zolvi: flag('zolvi'),
    Quandel: flag('quandel'),
  };
}

// A food that has not changed keeps its time stamps, so that devices neither fetch nor rewrite it. `readers` is the
// access list of readers in PostgreSQL's array form; empty, only the master key and the server's own rules read them.
export async function seedFoods(sql, foods, className = 'BaseFood', readers = '{*}') {
  const columns = Object.keys(foods[0]).map((key) => `"${key}"`);
  await sql.query(seedRecords(className, columns), [JSON.stringify(foods), readers]);
}

/**
 * Stores the object that the app fetches to see whether it is online, the food catalogue, the restaurants' foods and
 * a few barcoded products as branded foods.
 */
export async function seed(sql) {
  await sql.query(PROBE_RECORD);
  const rows = existsSync(CATALOGUE) ? parse(readFileSync(CATALOGUE), { columns: true, skip_empty_lines: true }) : [];
  if (rows.length > 0) await seedFoods(sql, rows.map(toFood));
  else log('assets/catalogue/foods.csv is missing or empty: no foods were seeded');
  await seedFoods(sql, [...restaurantFoods(), ...barcodeFoods()], 'BrandedFood');
}
