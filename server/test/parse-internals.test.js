import assert from 'node:assert/strict';
import test from 'node:test';
import Auth from 'parse-server/lib/Auth.js';
import PromiseRouter from 'parse-server/lib/PromiseRouter.js';
import rest from 'parse-server/lib/rest.js';
import { classes } from '../schema.js';
import {
  PARSE_COLUMNS,
  PostgresStorageAdapter,
  checkServerInternals,
  databaseOf,
  masterAuth,
  newObjectId,
} from '../src/parse-internals.js';
import { READS, WRITES } from '../src/storage.js';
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
