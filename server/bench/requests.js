// The requests of the load benchmarks (load.js), each made from its number and the data of the benchmark.
import { createHash } from 'node:crypto';

/** A food search of the app, for the queries "data.queries" in turn, with the search key "data.key". */
export function search(number, { queries, key }) {
  return {
    method: 'POST',
    path: '/api/as/v1/engines/basefood/search',
    body: { query: queries[number % queries.length], page: { size: 20, current: 1 }, group: { field: 'food_name' } },
    headers: { Authorization: `Bearer ${key}` },
  };
}

// An entry of a day as the app stores it: an object of the app's binary layout, in Base64.
const TAGS = { object: 2, text: 3, bool: 6, float: 7 };

function binaryObject(fields) {
  const parts = [];
  const byte = (value) => parts.push(Buffer.of(value));
  const text = (value) => {
    const utf8 = Buffer.from(value);
    let length = utf8.length;
    for (; length >= 0x80; length >>= 7) byte((length & 0x7f) | 0x80);
    byte(length);
    parts.push(utf8);
  };
  const count = Buffer.alloc(4);
  count.writeInt32LE(Object.keys(fields).length);
  byte(TAGS.object);
  parts.push(count);
  for (const [key, value] of Object.entries(fields)) {
    text(key);
    if (typeof value === 'string') {
      byte(TAGS.text);
      text(value);
    } else if (typeof value === 'boolean') {
      byte(TAGS.bool);
      byte(Number(value));
    } else {
      const number = Buffer.alloc(4);
      number.writeFloatLE(value);
      byte(TAGS.float);
      parts.push(number);
    }
  }
  return Buffer.concat(parts).toString('base64');
}

const guid = (seed) => {
  const hex = createHash('md5').update(String(seed)).digest('hex');
  return `${hex.slice(0, 8)}-${hex.slice(8, 12)}-${hex.slice(12, 16)}-${hex.slice(16, 20)}-${hex.slice(20)}`;
};
const FOODS = ['banana', 'egg', 'bread', 'apple', 'avocado', 'cheddar', 'broccoli', 'bacon'];
const MEALS = ['Breakfast', 'Lunch', 'Dinner', 'Snack'];
/** Entries of a full day. */
export const ENTRIES = 12;

/** A day of the app's diary as the app saves it, whole, with its entries: every column that the app sends. */
export function dayRecord(device, minute) {
  const day = new Date(Date.UTC(2026, 0, 1));
  const entries = Array.from({ length: ENTRIES }, (_, entry) =>
    binaryObject({
      FoodID: FOODS[(device + entry) % FOODS.length],
      Portion: 1 + ((minute + entry) % 3) * 0.5,
      MealLabel: MEALS[Math.floor((entry * MEALS.length) / ENTRIES)],
      InstanceID: guid(`${device} ${entry}`),
      Expanded: true,
      UsedServingWeight: true,
      MeasurementLabel: '',
      Group: '',
    }),
  );
  return {
    UniqueID: guid(`day ${device}`),
    LocalFilename: `${day.toISOString().slice(0, 10)}.daylog`,
    StoredServerID: '',
    LastSavedUTC: { __type: 'Date', iso: new Date(day.getTime() + minute * 60_000).toISOString() },
    LogDate: { __type: 'Date', iso: day.toISOString() },
    Diet: 'Standard',
    SerializedFood: entries,
    NutritionGoalID: guid(`goal ${device}`),
    NutritionProfileName: 'Balanced',
    CalorieGoal: 2000,
    CarbPercent: 50,
    FatPercent: 30,
    ProteinPercent: 20,
    HasPrompted: true,
    BankRecord: 0,
    BankReset: false,
    LastSavedBy: guid(`device ${device}`),
    WeightRecord: 152.5,
    WaterDrankOz: 48,
    VormackID: '',
    Notes: `${95 + (device % 40)}■B. SUGAR■NUMBER▲Slept well■NOTE■STRING`,
    HealthKitCalories: 0,
    UseHealthKit: false,
    CaloriesBurned: 0,
  };
}

/**
 * A device's save of its day, whole, as the app sends it once a minute: "data.devices" holds each device's
 * [day's objectId, session token], and each device keeps to one server, as behind a balancer that keeps a caller on one.
 */
export function daySave(number, { devices, parsePath }) {
  const device = number % devices.length;
  const [day, session] = devices[device];
  return {
    method: 'PUT',
    path: `${parsePath}/classes/DayLog/${day}`,
    body: dayRecord(device, Math.floor(number / devices.length)),
    headers: { 'X-Parse-Application-Id': 'kindora', 'X-Parse-Session-Token': session },
    server: device,
  };
}
