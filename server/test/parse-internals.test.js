import assert from 'node:assert/strict';
import test from 'node:test';
import Auth from 'parse-server/lib/Auth.js';
import PromiseRouter from 'parse-server/lib/PromiseRouter.js';
import rest from 'parse-server/lib/rest.js';
import { classes, userColumns } from '../schema.js';
import * as internals from '../src/parse-internals.js';
import {
  PARSE_COLUMNS,
  PostgresStorageAdapter,
  checkServerInternals,
  databaseOf,
  masterAuth,
  newObjectId,
} from '../src/parse-internals.js';
import { READS, WRITES } from '../src/storage.js';
const { NEW_RELATION, ONE_RELATION_A_PAIR, adoptPublicFoods, confirmFood, deleteRecordsOf, ownerOfRecord, seedRecords } =
  internals;
import { database } from './client.js';

// These fail when an upgrade of Parse Server moves or changes what the server takes from its insides.

test("Parse Server's inner files still export what the server calls", () => {
  for (const name of [...READS, ...WRITES]) {
    assert.equal(typeof PostgresStorageAdapter.prototype[name], 'function', `the adapter's ${name}`);
  }
  for (const name of ['find', 'create', 'update']) assert.equal(typeof rest[name], 'function', `rest.${name}`);
  assert.equal(typeof PromiseRouter.default.prototype.tryRouteRequest, 'function');
  assert.equal(typeof Auth.master, 'function');
  const auth = masterAuth({});
  assert.equal(auth.isMaster, true);
  assert.equal(auth.user, undefined);
});

test("a start or a request stops on private objects that lack what is used, and names what", () => {
  const whole = { databaseController: { loadSchema() {}, update() {}, find() {} }, cacheController: { user: { del() {} } } };
  assert.doesNotThrow(() => checkServerInternals({ config: whole }));
  const server = { config: { databaseController: { loadSchema() {}, update() {} }, cacheController: {} } };
  assert.throws(() => checkServerInternals(server), /databaseController\.find, config\.cacheController\.user\.del$/);
  assert.throws(() => databaseOf({}), /lacks what the server uses: config\.database\.find$/);
});

test('object ids have the form that Parse Server gives and differ', () => {
  const ids = new Set(Array.from({ length: 1000 }, newObjectId));
  assert.equal(ids.size, 1000);
  for (const id of ids) assert.match(id, /^[A-Za-z0-9]{10}$/);
});

test("the tables and columns that Parse Server makes have the types that the server's SQL uses", async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server uses a database of its own');
  const { rows } = await sql.query(
    `SELECT table_name, column_name, udt_name FROM information_schema.columns WHERE table_schema = current_schema()`,
  );
  const types = new Map(rows.map((row) => [`${row.table_name}.${row.column_name}`, row.udt_name]));
  const expected = [];
  for (const className of Object.keys(classes)) {
    for (const [column, type] of Object.entries(PARSE_COLUMNS['*'])) expected.push([className, column, type]);
  }
  for (const [table, columns] of Object.entries(PARSE_COLUMNS)) {
    if (table !== '*') for (const [column, type] of Object.entries(columns)) expected.push([table, column, type]);
  }
  const wrong = expected.filter(([table, column, type]) => types.get(`${table}.${column}`) !== type);
  assert.deepEqual(
    wrong.map(([table, column, type]) => `${table}.${column}: ${types.get(`${table}.${column}`)} for ${type}`),
    [],
  );
});

// The statements that change the schema (functions, triggers, indexes) cannot be prepared; they name only the columns
// of PARSE_COLUMNS and of schema.js.
const SCHEMA_CHANGES = new Set(['lockingOwnerFunction', 'lockingOwnerTrigger', 'SESSION_INDEXES', 'publicFoodReaders']);

/** Every statement of the module, by name, its builders made for each class and column that the server uses. */
function statements() {
  const made = {
    deleteRecordsOf: Object.keys(classes).flatMap((className) =>
      userColumns(className).flatMap((column) => [true, false].map((outlives) => deleteRecordsOf(className, column, outlives))),
    ),
    ownerOfRecord: ['CustomFood', 'Meal'].map(ownerOfRecord),
    seedRecords: ['BaseFood', 'BrandedFood', 'CustomFood', 'Meal'].map((className) =>
      seedRecords(className, ['"objectId"', '"DisplayName"']),
    ),
    adoptPublicFoods: adoptPublicFoods('public_food_origin'),
    confirmFood: [confirmFood('public_food_confirmation')],
    NEW_RELATION: [`${NEW_RELATION} DO NOTHING`],
    // The second changes the table.
    ONE_RELATION_A_PAIR: [ONE_RELATION_A_PAIR[0]],
  };
  const named = [];
  for (const [name, value] of Object.entries(internals)) {
    if (SCHEMA_CHANGES.has(name)) continue;
    const isStatement = (text) => typeof text === 'string' && /^\s*(SELECT|INSERT|UPDATE|DELETE|WITH)\b/.test(text);
    const texts = made[name] ?? (Array.isArray(value) ? value : [value]).filter(isStatement);
    for (const text of texts) named.push([name, text]);
  }
  return named;
}

test("every statement on Parse Server's tables still reads and writes what is there", async (t) => {
  const sql = await database(t);
  if (!sql) return t.skip('the server uses a database of its own');
  const all = statements();
  assert.ok(all.length > 20, `${all.length} statements`);
  const failed = [];
  for (const [index, [name, text]] of all.entries()) {
    // Prepared, never run: the database checks every table, column, type and index that the statement names.
    await sql.query(`PREPARE parse_internals_${index} AS ${text}`).catch((error) => failed.push(`${name}: ${error.message}`));
  }
  await sql.query('DEALLOCATE ALL');
  assert.deepEqual(failed, []);
});
