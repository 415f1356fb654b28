// The reference table of foods (per 100 g, with household measures) and the branded foods seeded from it.
import { existsSync, readFileSync } from 'node:fs';
import { parse } from 'csv-parse/sync';

export const CATALOGUE = new URL('../../../assets/catalogue/foods.csv', import.meta.url);
export const REFERENCE = new URL('../../reference-foods.csv', import.meta.url);

const RESTAURANT_GROUPS = new Set(['Fast Foods', 'Restaurant Foods']);

// The brand that each maker's foods are sold under, as the restaurant browser lists it. A maker missing here is
// listed under its own name without the company form.
const BRANDS = {
  "McDonald's Corporation": "McDonald's",
  'Kentucky Fried Chicken': 'Kentucky Fried Chicken',
  'Burger King Corporation': 'Burger King',
  'Pizza Hut, Inc.': 'Pizza Hut',
  "Wendy's International, Inc.": "Wendy's",
  'Popeyes Chicken and Biscuits': 'Popeyes',
  "Denny's": "Denny's",
  'Taco Bell Corp.': 'Taco Bell',
  "Applebee's": "Applebee's",
  "Domino's Pizza, LLC": "Domino's",
  'Cracker Barrel': 'Cracker Barrel',
  'Kraft Foods, Inc.': 'DiGiorno',
  "T.G.I Friday's": "T.G.I. Friday's",
  "Little Caesar's Pizza": 'Little Caesars',
  'Kellogg, Co.': 'Kashi',
  "Papa John's International, Inc.": "Papa John's",
  Subway: 'Subway',
};

const brandOf = (maker) =>
  BRANDS[maker] ?? maker.replace(/,?\s+(Inc\.?|LLC|Co\.?|Corp\.?|Corporation|International)\b.*$/i, '').trim();

const round = (value, places = 2) => Math.round(value * 10 ** places) / 10 ** places;

function amountOf(text) {
  const [whole, fraction] = text.trim().split(/\s+/);
  const parts = (piece) => piece.split('/').map(Number);
  const valueOf = (piece) => (piece.includes('/') ? parts(piece)[0] / parts(piece)[1] : Number(piece));
  const value = valueOf(whole) + (fraction ? valueOf(fraction) : 0);
  return Number.isFinite(value) && value > 0 ? value : null;
}

/** The first household measure, "1 cup, diced = 132 g", as { amount: 1, label: 'cup, diced', grams: 132 }. */
export function firstMeasure(measures) {
  const match = /^\s*([\d./]+(?:\s+\d+\/\d+)?)\s+(.+?)\s*=\s*([\d.]+)\s*g\s*$/.exec((measures ?? '').split(';')[0]);
  const amount = match && amountOf(match[1]);
  const grams = match && Number(match[3]);
  return amount && grams > 0 ? { amount, label: match[2], grams } : null;
}

/** A reference row's name and nutrients for one serving of its first household measure; 100 g without one. */
export function toServing(row) {
  const measure = firstMeasure(row.household_measures) ?? { amount: 1, label: 'serving', grams: 100 };
  const per = (column) => round(((Number(row[column]) || 0) * measure.grams) / 100);
  return {
    food_name: row.description,
    serving_size_weight: measure.grams,
    serving_type_weight: 'g',
    serving_size_volume: measure.amount,
    serving_type_volume: measure.label,
    calories: Math.round(per('kcal')),
    carbs: per('carbs_g'),
    fat: per('fat_g'),
    protein: per('protein_g'),
    sugar_alcohol: 0,
    dietary_fiber: per('fiber_g'),
  };
}

let rows;
/** The reference table's rows; none when the file is missing. */
export function referenceRows() {
  rows ??= existsSync(REFERENCE) ? parse(readFileSync(REFERENCE), { columns: true, skip_empty_lines: true }) : [];
  return rows;
}

/** Whether a row is a restaurant's food, which is seeded as a branded food of its brand. */
export const restaurantRow = (row) => RESTAURANT_GROUPS.has(row.group) && Boolean(row.manufacturer?.trim());

/** The name without the brand, which the description repeats: "McDONALD'S, Big Mac" under "McDonald's" is "Big Mac". */
export function withoutBrand(name, brand) {
  const escaped = brand.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const stripped = name.replace(new RegExp(`^\\s*${escaped}[\\s,]*`, 'i'), '').trim();
  return stripped || name;
}

function brandedFood(objectId, uniqueId, brand, name, serving, extra = {}) {
  return {
    objectId,
    UniqueID: uniqueId,
    StoredServerID: objectId,
    Brand: brand,
    DisplayName: name,
    Calories: serving.calories,
    Carbs: serving.carbs,
    Fat: serving.fat,
    Protein: serving.protein,
    Fiber: serving.dietary_fiber,
    SugarAlcohol: serving.sugar_alcohol,
    ServingSizeWeight: serving.serving_size_weight,
    ServingSizeLabelWeight: serving.serving_type_weight,
    ServingSizeVolume: serving.serving_size_volume,
    ServingSizeLabelVolume: serving.serving_type_volume,
    PreferVolume: true,
    // "Verified" and "Disputed" are left to the users' confirmations, which a start must not undo.
    ...extra,
  };
}

/** The restaurants' foods of the reference table as branded foods of their brands. */
export function restaurantFoods() {
  return referenceRows()
    .filter(restaurantRow)
    .map((row) => {
      const brand = brandOf(row.manufacturer.trim());
      const id = `ndb-${row.ndb_no}`;
      const name = withoutBrand(row.description, brand);
      return brandedFood(id, id, brand, name, toServing(row), { Category: 'Restaurant' });
    });
}

// An invented brand whose products carry barcodes, as a scan finds them: 12 and 13 digits, leading zeros kept.
export const BARCODE_BRAND = 'Brimwell Pantry';
const serving = (calories, carbs, fat, protein, fiber, sugarAlcohol, grams, amount, label) => ({
  calories,
  carbs,
  fat,
  protein,
  dietary_fiber: fiber,
  sugar_alcohol: sugarAlcohol,
  serving_size_weight: grams,
  serving_type_weight: 'g',
  serving_size_volume: amount,
  serving_type_volume: label,
});
const BARCODE_FOODS = [
  ['001234567895', 'Rolled Oats', serving(150, 27, 2.5, 5, 4, 0, 40, 0.5, 'cup')],
  ['4006381333931', 'Dark Chocolate Bar, No Sugar Added', serving(170, 18, 13, 3, 5, 9, 40, 4, 'squares')],
  ['0049000006346', 'Sparkling Lemon Water', serving(0, 0, 0, 0, 0, 0, 355, 1, 'can')],
  ['072250037129', 'Whole Wheat Bread', serving(110, 20, 1.5, 5, 3, 0, 43, 1, 'slice')],
];

/** The invented brand's products, under their barcodes. */
export const barcodeFoods = () =>
  BARCODE_FOODS.map(([code, name, values]) => brandedFood(`upc-${code}`, code, BARCODE_BRAND, name, values));
