// The official account's meals, made of custom foods whose figures are the catalogue's own.
import { readFileSync } from 'node:fs';
import { parse } from 'csv-parse/sync';

const CATALOGUE = new URL('../../assets/catalogue/foods.csv', import.meta.url);

/** Each meal: its name, its picture, how many servings it makes, and its parts as [catalogue id, servings]. */
const MEALS = [
  {
    id: 'berry-oatmeal',
    name: 'Berry Oatmeal Bowl',
    icon: 'oatmeal',
    servings: 1,
    parts: [['oatmeal', 1], ['blueberries', 1], ['honey', 0.5], ['almonds', 0.25]],
  },
  {
    id: 'chicken-rice',
    name: 'Chicken and Brown Rice',
    icon: 'chicken_breast',
    servings: 2,
    parts: [['chicken_breast', 1], ['brown_rice', 1], ['broccoli', 2]],
  },
  {
    id: 'salmon-quinoa',
    name: 'Salmon Quinoa Plate',
    icon: 'salmon',
    servings: 2,
    parts: [['salmon', 1], ['quinoa', 1], ['spinach', 2]],
  },
  {
    id: 'yogurt-parfait',
    name: 'Greek Yogurt Parfait',
    icon: 'greek_yogurt',
    servings: 1,
    parts: [['greek_yogurt', 1], ['banana', 0.5], ['honey', 0.5]],
  },
  {
    id: 'avocado-toast',
    name: 'Avocado Egg Toast',
    icon: 'avocado',
    servings: 1,
    parts: [['bread', 2], ['avocado', 0.5], ['egg', 1]],
  },
];

const foodId = (catalogueId) => `kindora-${catalogueId}`;

let catalogue;
function catalogueRows() {
  catalogue ??= new Map(
    /** @type {Record<string, string>[]} */ (parse(readFileSync(CATALOGUE), { columns: true, skip_empty_lines: true })).map(
      (row) => [row.id, row],
    ),
  );
  return catalogue;
}

/** The custom foods that the meals are made of, as rows of "CustomFood". */
export function officialFoods() {
  const used = [...new Set(MEALS.flatMap((meal) => meal.parts.map(([id]) => id)))];
  return used.map((id) => {
    const row = catalogueRows().get(id);
    if (!row) throw new Error(`foods.csv has no "${id}", which an official meal needs`);
    return {
      objectId: foodId(id),
      UniqueID: foodId(id),
      StoredServerID: foodId(id),
      DisplayName: row.name,
      Category: row.category,
      Calories: Number(row.calories),
      Fat: Number(row.fat),
      Carbs: Number(row.carbs),
      Protein: Number(row.protein),
      Fiber: Number(row.fiber),
      SugarAlcohol: Number(row.sugar_alcohol),
      ServingSizeWeight: Number(row.weight),
      ServingSizeLabelWeight: row.weight_unit,
      ServingSizeVolume: Number(row.volume),
      ServingSizeLabelVolume: row.volume_unit,
      PreferVolume: /true/i.test(row.prefer_volume),
      IconName: id,
      IsDeleted: false,
    };
  });
}

/** The meals, as rows of "Meal", whose parts are stored as the app stores a meal's entries. */
export function officialMeals() {
  return MEALS.map((meal) => ({
    objectId: `kindora-meal-${meal.id}`,
    UniqueID: `kindora-meal-${meal.id}`,
    StoredServerID: `kindora-meal-${meal.id}`,
    DisplayName: meal.name,
    IconName: meal.icon,
    NumberOfServings: meal.servings,
    IsDeleted: false,
    FoodList: meal.parts.map(([id, portion], at) =>
      encodeEntry({
        FoodID: foodId(id),
        Portion: portion,
        MealLabel: '',
        InstanceID: `kindora-meal-${meal.id}-${at + 1}`,
        Expanded: false,
        UsedServingWeight: true,
        MeasurementLabel: '',
        Group: '',
      }),
    ),
  }));
}

// The app's compact form of a record: a tag byte, then little-endian numbers or texts with their length in 7-bit groups.
const TAG = { object: 2, text: 3, int: 4, bool: 6, float: 7 };

function writeText(chunks, value) {
  const bytes = Buffer.from(value, 'utf8');
  const length = [];
  let left = bytes.length;
  for (; left >= 0x80; left >>= 7) length.push((left & 0x7f) | 0x80);
  length.push(left);
  chunks.push(Buffer.from(length), bytes);
}

function writeValue(chunks, value) {
  if (typeof value === 'boolean') {
    chunks.push(Buffer.from([TAG.bool, value ? 1 : 0]));
  } else if (typeof value === 'number' && Number.isInteger(value)) {
    const number = Buffer.alloc(5);
    number.writeUInt8(TAG.int);
    number.writeInt32LE(value, 1);
    chunks.push(number);
  } else if (typeof value === 'number') {
    const number = Buffer.alloc(5);
    number.writeUInt8(TAG.float);
    number.writeFloatLE(value, 1);
    chunks.push(number);
  } else {
    chunks.push(Buffer.from([TAG.text]));
    writeText(chunks, String(value));
  }
}

/** One meal entry in the app's stored form, Base64. */
export function encodeEntry(entry) {
  const members = Object.entries(entry);
  const head = Buffer.alloc(5);
  head.writeUInt8(TAG.object);
  head.writeInt32LE(members.length, 1);
  const chunks = [head];
  for (const [key, value] of members) {
    writeText(chunks, key);
    writeValue(chunks, value);
  }
  return Buffer.concat(chunks).toString('base64');
}
