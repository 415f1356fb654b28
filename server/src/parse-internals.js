// What the server takes from Parse Server's insides rather than from its public API: its inner files, its private
// objects, and the tables and columns that it makes in PostgreSQL. Each stays only because no public way does the
// job, as its comment says. test/parse-internals.test.js fails when an upgrade of Parse Server changes any of them,
// and `checkServerInternals` stops a start that would run without them.
import { randomInt } from 'node:crypto';
import Auth from 'parse-server/lib/Auth.js';
import PromiseRouter from 'parse-server/lib/PromiseRouter.js';
import postgresStorage from 'parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter.js';
import rest from 'parse-server/lib/rest.js';

/**
 * The PostgreSQL adapter, to be extended. Parse Server exports it from no public entry, and only a subclass can tell
 * a client's mistake (a value of the wrong form) from a fault of the database on every statement it runs.
 */
export const PostgresStorageAdapter = postgresStorage.PostgresStorageAdapter;

/**
 * Finds, creates and updates records as the caller, with the caller's rights, triggers and access lists, within the
 * request and the lock that it holds. The public SDK would send each as a new request: another round trip, and one
 * that counts against the caller's limits and the batch's turns a second time.
 */
export const restFind = (...args) => rest.find(...args);
export const restCreate = (...args) => rest.create(...args);
export const restUpdate = (...args) => rest.update(...args);

/**
 * The rights of the master key, for a request that one of our rules has allowed already (a friend's shared records,
 * which every upload makes owner-only). Parse Server has no public way to raise a request's rights in a middleware.
 */
export const masterAuth = (config) => Auth.master(config);

/**
 * Runs every route that Parse Server's router serves through `around(route, request)`, the parts of a batch
 * included: those never pass through an express middleware, and the batch's parts must take turns.
 */
export function aroundEachRoute(around) {
  const entry = PromiseRouter.default.prototype.tryRouteRequest;
  PromiseRouter.default.prototype.tryRouteRequest = function (method, path, request) {
    return around(() => entry.call(this, method, path, request), request);
  };
}

const lacking = (names) => `This version of Parse Server lacks what the server uses: ${names.join(', ')}`;

/**
 * Parse Server's database controller of a request's `config`: reads without access lists inside a save's rules, which
 * the public SDK could only do by a second request with the master key.
 */
export function databaseOf(config) {
  const { database } = config;
  if (typeof database?.find !== 'function') throw new Error(lacking(['config.database.find']));
  return database;
}

/**
 * The database controller of a started server, for the schema (classes, fields, permissions, indexes in one call
 * each) and for the shared configuration, before the server listens and so before the public SDK can reach it.
 */
export const databaseOfServer = (server) => server.config.databaseController;

/**
 * Forgets a session that the server keeps in its cache, once the session is deleted from the database. Parse Server
 * forgets only the sessions deleted through it, one request each; an account's deletion removes all of its sessions in
 * one statement, and must forget them itself.
 */
export const forgetCachedSession = (config, token) => config.cacheController.user.del(token);

/** Stops the start when the server's private objects lack what the functions above use. */
export function checkServerInternals(server) {
  const { config } = server;
  const expected = {
    'config.databaseController.loadSchema': config?.databaseController?.loadSchema,
    'config.databaseController.update': config?.databaseController?.update,
    'config.databaseController.find': config?.databaseController?.find,
    'config.cacheController.user.del': config?.cacheController?.user?.del,
  };
  const missing = Object.keys(expected).filter((name) => typeof expected[name] !== 'function');
  if (missing.length) throw new Error(lacking(missing));
}

const ID_LETTERS = 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789';

/** A new object id, of the form that Parse Server gives, for a record that our SQL creates. */
export const newObjectId = () => Array.from({ length: 10 }, () => ID_LETTERS[randomInt(ID_LETTERS.length)]).join('');

/** The SQL condition that everyone reads the record of `table`: a record without an access list is public. */
export const readByAll = (table) => `(${table}._rperm IS NULL OR '*' = ANY(${table}._rperm))`;

/**
 * The tables and columns that Parse Server makes and that our SQL reads or writes, with their PostgreSQL types. SQL
 * does there what the public API cannot, each in one statement or transaction:
 * - friends.js: the unique index that holds one relation to each pair of users, the relation's insert under it, the
 *   joins of friendships with their users, and the official account's upsert under its fixed id;
 * - apply-schema.js: the triggers that lock the owner's `_User` row against a deletion that runs at the same time,
 *   and the indexes of `_Session`;
 * - account-deletion.js, outgoing.js: the deletion of a deleted account's records and sessions in slices, across
 *   every class, whichever server started it;
 * - public-foods.js, seed.js: a confirmation counted once only of an account old enough, the seeds' upserts, the
 *   access lists of the rows that they write;
 * - functions.js: the food search, which ranks in SQL the foods that the caller may read by their access lists.
 * `*` stands for every class of schema.js.
 */
export const PARSE_COLUMNS = {
  '*': { objectId: 'text', createdAt: 'timestamptz', updatedAt: 'timestamptz', _rperm: '_text', _wperm: '_text' },
  _User: { username: 'text', email: 'text' },
  _Session: { sessionToken: 'text', user: 'text' },
};
