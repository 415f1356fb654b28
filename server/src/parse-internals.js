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

// SQL on the tables and columns that Parse Server makes: its users, sessions and configuration, and the ids, time
// stamps and access lists of every class. Each statement does in one statement or transaction what the public API
// could do only in many requests, or not at all. Those that read or write Parse Server's own tables, or write its
// columns, live here, so that an upgrade that changes them is met in this one place; the others' queries of our classes
// only filter or order by its columns, which PARSE_COLUMNS lists. test/parse-internals.test.js prepares each statement
// against the tables of a running server and checks the columns' types.

/**
 * The tables and columns that Parse Server makes and that the statements below read or write, with their PostgreSQL
 * types. `*` stands for every class of schema.js.
 */
export const PARSE_COLUMNS = {
  '*': { objectId: 'text', createdAt: 'timestamptz', updatedAt: 'timestamptz', _rperm: '_text', _wperm: '_text' },
  _User: { username: 'text', email: 'text' },
  _Session: { sessionToken: 'text', user: 'text' },
  _GlobalConfig: { objectId: 'text', params: 'jsonb' },
};

// ---- Access lists: the searches rank in SQL the records that the caller may read, which Parse Server's queries cannot
// order by.

/** The SQL condition that everyone reads the record of `table`: a record without an access list is public. */
export const readByAll = (table) => `(${table}._rperm IS NULL OR '*' = ANY(${table}._rperm))`;

/** The SQL condition that the user whose id is the parameter `user` ("$3") reads the record of `table`. */
export const readBy = (table, user) => `(${readByAll(table)} OR ${user} = ANY(${table}._rperm))`;

/** Whether the shared configuration turns the search of barcodes through the cloud function on. */
export const USES_PARSE_SEARCH = `SELECT params -> 'UseParseSearch' = 'true'::jsonb AS used FROM "_GlobalConfig"
  WHERE "objectId" = '1'`;

// ---- The locks: a record cannot be given to a user who is gone, so that none is left behind by a deletion, whichever
// server it meets. The lock on the user's row waits for a deletion under way, and a deletion waits for the saves that
// hold it; Parse Server's hooks run outside the save's transaction and could not.

/**
 * The trigger function that locks the user whose id a record's `column` holds, or raises `code` when there is none.
 * Each column that points to a user has a function of its own, which reads the column by name.
 */
export const lockingOwnerFunction = (column, code) => `
  CREATE OR REPLACE FUNCTION kindora_${column.toLowerCase()}_exists() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    IF NEW."${column}" IS NOT NULL THEN
      PERFORM 1 FROM "_User" WHERE "objectId" = NEW."${column}" FOR KEY SHARE;
      IF NOT FOUND THEN RAISE EXCEPTION 'the user has been deleted' USING ERRCODE = '${code}'; END IF;
    END IF;
    RETURN NEW;
  END $$`;

/** Runs the function of `lockingOwnerFunction` on each save of `className` that sets `column`. */
export const lockingOwnerTrigger = (className, column) =>
  `CREATE OR REPLACE TRIGGER ${column.toLowerCase()}_exists BEFORE INSERT OR UPDATE OF "${column}" ON "${className}"
   FOR EACH ROW EXECUTE FUNCTION kindora_${column.toLowerCase()}_exists()`;

/**
 * The indexes by which a request finds its session and a deletion an account's sessions: Parse Server makes neither on
 * PostgreSQL, and looks a session up at every request.
 */
export const SESSION_INDEXES = [
  'CREATE INDEX IF NOT EXISTS session_by_token ON "_Session" ("sessionToken")',
  'CREATE INDEX IF NOT EXISTS session_by_user ON "_Session" ("user")',
];

// ---- The bulk deletion: an account's deletion removes its sessions, and every record that points to it in every
// class, in slices of a few statements, whichever server started it; Parse Server would delete them one request each.

/** Whether the user of id $1 exists. */
export const USER_EXISTS = 'SELECT 1 FROM "_User" WHERE "objectId" = $1';

/** The SQL condition that no user has the id that `column` (an SQL expression) holds. */
export const noUserOf = (column) => `NOT EXISTS (SELECT 1 FROM "_User" WHERE "_User"."objectId" = ${column})`;

/** The SQL condition that `column` (an SQL expression) names a deleted user: the user $1, or any when that is null. */
const ofDeletedUser = (column) =>
  `${column} IS NOT NULL AND ($1::text IS NULL OR ${column} = $1) AND ${noUserOf(column)}`;

/** Deletes the sessions of the deleted user $1, or of every deleted user, answering their tokens. */
export const DELETE_SESSIONS = `DELETE FROM "_Session" WHERE ${ofDeletedUser('"_Session"."user"')}
  RETURNING "sessionToken"`;

/**
 * Deletes at most $2 records of `className` whose `column` names the deleted user $1 (or any deleted user), but those
 * that hold what $3 does when `outlives` is set.
 */
export const deleteRecordsOf = (className, column, outlives) => `DELETE FROM "${className}" WHERE "objectId" IN (
  SELECT "objectId" FROM "${className}" AS record WHERE ${ofDeletedUser(`record."${column}"`)}
  ${outlives ? 'AND NOT to_jsonb(record) @> $3' : ''} LIMIT $2)`;

/** At most $2 notes of the files of the deleted user $1 (or any), and whether a branded food keeps each picture. */
export const UPLOADS_OF_DELETED = `SELECT "objectId", "Name", "Name" IN (SELECT "Icon" FROM "BrandedFood") AS kept
  FROM "UploadedFile" WHERE ${ofDeletedUser('"UploadedFile"."Owner"')} LIMIT $2`;

/** Deletes the notes of files of the ids $1. */
export const DELETE_UPLOAD_NOTES = 'DELETE FROM "UploadedFile" WHERE "objectId" = ANY($1)';

// ---- Friendships: a pair of users holds one relation at most, whichever of them is its owner. The database's unique
// index on the pair refuses a second, so that two requests at once, on any servers, leave one relation and never two;
// Parse Server's indexes take columns, not the pair's order.

/** The pair of a relation, in the order of the unique index. */
export const PAIR = '(least("Owner", "Friend")), (greatest("Owner", "Friend"))';

const STRONGEST = `CASE "Status" WHEN 'Blocked' THEN 0 WHEN 'Friends' THEN 1 ELSE 2 END`;

/** Whether the pair's index is there already. */
export const HAS_PAIR_INDEX = `SELECT to_regclass('"Friendship_by_pair"') IS NOT NULL AS ready`;

/**
 * Keeps of each pair's relations the strongest (a block, then a friendship) and the oldest, and only those between two
 * users in a known state; then holds the table to them.
 */
export const ONE_RELATION_A_PAIR = [
  `DELETE FROM "Friendship" WHERE "objectId" IN (
    SELECT "objectId" FROM (
      SELECT "objectId", "Owner", "Friend", "Status",
        row_number() OVER (PARTITION BY ${PAIR} ORDER BY ${STRONGEST}, "createdAt", "objectId") AS place
      FROM "Friendship") AS ranked
    WHERE place > 1 OR "Owner" IS NULL OR "Friend" IS NULL OR "Owner" = "Friend"
      OR "Status" IS NULL OR "Status" NOT IN ('Pending', 'Friends', 'Blocked'))`,
  `ALTER TABLE "Friendship" DROP CONSTRAINT IF EXISTS friendship_between_two;
    ALTER TABLE "Friendship" ADD CONSTRAINT friendship_between_two CHECK (
      "Owner" IS NOT NULL AND "Friend" IS NOT NULL AND "Owner" <> "Friend"
      AND "Status" IN ('Pending', 'Friends', 'Blocked'));
    CREATE UNIQUE INDEX "Friendship_by_pair" ON "Friendship" (${PAIR})`,
];

/**
 * A new relation of $1 to $2 under the id $3 in the state $4, owner-only, unless the pair has one; the caller adds
 * what a conflict does.
 */
export const NEW_RELATION = `INSERT INTO "Friendship"
  ("objectId", "createdAt", "updatedAt", _rperm, _wperm, "Owner", "Friend", "Status")
  VALUES ($3, now(), now(), '{}', '{}', $1, $2, $4) ON CONFLICT (${PAIR})`;

/** `NEW_RELATION`, or the pair's relation turned into it, unless that is a block. */
export const BLOCK = `${NEW_RELATION} DO UPDATE SET "Owner" = excluded."Owner", "Friend" = excluded."Friend",
    "Status" = excluded."Status", "updatedAt" = now()
  WHERE "Friendship"."Status" <> 'Blocked'`;

/** The request that $1 sent to $2, accepted. */
export const ACCEPT = `UPDATE "Friendship" SET "Status" = 'Friends', "updatedAt" = now()
  WHERE "Owner" = $1 AND "Friend" = $2 AND "Status" = 'Pending'`;

/** The user of id $1, with what a friend's line shows of them. */
export const USER_BY_ID = 'SELECT "objectId", username, email, "FullName" FROM "_User" WHERE "objectId" = $1';

/**
 * The user whose address (or else user name) is $1 in lower case. An address is someone's e-mail before it is anyone's
 * user name: a user cannot take a name that is another's address and so receive the requests meant for them.
 */
export const USER_BY_ADDRESS = `SELECT "objectId" FROM "_User" WHERE lower(email) = $1 OR lower(username) = $1
  ORDER BY lower(email) = $1 DESC NULLS LAST, "objectId" LIMIT 1`;

/** The other side of each of $1's relations in the state $2, with whether $1 sent it, by their addresses. */
export const OTHERS_OF = `SELECT u."objectId", u.username, u.email, u."FullName", f."Owner" = $1 AS sent
  FROM "Friendship" AS f JOIN "_User" AS u ON u."objectId" = CASE WHEN f."Owner" = $1 THEN f."Friend" ELSE f."Owner" END
  WHERE (f."Owner" = $1 OR f."Friend" = $1) AND f."Status" = $2
  ORDER BY lower(coalesce(u.email, u.username)), u."objectId"`;

/** The status that friends see of the user $1, and whether any of their libraries shares their weight. */
export const FRIEND_STATUS = `SELECT u."ProgressStatus", u."CurrentWeightInLbs", u."GoalWeight",
    coalesce((SELECT bool_or(l."ShareWeightWithFriends") FROM "FitnessLibrary" AS l WHERE l."Owner" = u."objectId"),
             false) AS "sharesWeight"
  FROM "_User" AS u WHERE u."objectId" = $1`;

/** The owner of the record $1 of `className`, for a friend's read of it by id, which runs past its access list. */
export const ownerOfRecord = (className) => `SELECT "Owner" FROM "${className}" WHERE "objectId" = $1`;

/**
 * The official account under its fixed id $1 with the address $2, without a password, so that it cannot log in;
 * Parse Server's sign-up takes neither a chosen id nor no password.
 */
export const OFFICIAL_ACCOUNT = `INSERT INTO "_User" ("objectId", "createdAt", "updatedAt", username, email, "FullName",
    _rperm, _wperm)
  VALUES ($1, now(), now(), $2, $2, 'Kindora', '{}', '{}')
  ON CONFLICT ("objectId") DO UPDATE SET username = excluded.username, email = excluded.email`;

// ---- Seeds and the public food base: thousands of records in one statement at every start, kept as they are when
// they have not changed, and a confirmation counted once, which Parse Server would each do in a request a record.

/**
 * Stores the records of the JSON list $1 in `className` with the access list of readers $2, under their own ids, with
 * `columns` (quoted). A record that has not changed keeps its time stamps, so that devices neither fetch nor rewrite
 * it.
 */
export const seedRecords = (className, columns) => {
  const of = (table) => columns.map((column) => `${table}.${column}`).join();
  return `INSERT INTO "${className}" AS stored (${columns}, "createdAt", "updatedAt", "LastSavedUTC", _rperm, _wperm)
    SELECT ${columns}, now(), now(), date_trunc('second', now()), $2, '{}'
    FROM jsonb_populate_recordset(NULL::"${className}", $1)
    ON CONFLICT ("objectId") DO UPDATE
    SET (${columns}, "updatedAt", "LastSavedUTC") = (${of('excluded')}, now(), excluded."LastSavedUTC")
    WHERE (${of('stored')}) IS DISTINCT FROM (${of('excluded')})`;
};

/** The object that the app fetches to see whether it is online. */
export const PROBE_RECORD = `INSERT INTO "DatabaseCheck" ("objectId", "createdAt", "updatedAt", _rperm, _wperm)
  VALUES ('probe', now(), now(), '{*}', '{}') ON CONFLICT DO NOTHING`;

/**
 * Who reads a user's food follows from its counts, whoever changes them: everyone once confirmations outnumber
 * disputes, else its author alone. `origin` is the table of the foods' authors, by food and author.
 */
export const publicFoodReaders = (origin) => `
  CREATE OR REPLACE FUNCTION public_food_readers() RETURNS trigger LANGUAGE plpgsql AS $$
  DECLARE author text;
  BEGIN
    SELECT origin.author INTO author FROM ${origin} AS origin WHERE origin.food = NEW."objectId";
    IF author IS NOT NULL THEN
      NEW._rperm := CASE WHEN coalesce(NEW."Verified", 0) > coalesce(NEW."Disputed", 0) THEN ARRAY['*']
                         ELSE ARRAY[author] END;
    END IF;
    RETURN NEW;
  END $$;
  CREATE OR REPLACE TRIGGER public_food_readers BEFORE INSERT OR UPDATE ON "BrandedFood"
    FOR EACH ROW EXECUTE FUNCTION public_food_readers();`;

/**
 * Takes every branded food of a database from before that the server did not seed (their ids begin "ndb-" or "upc-")
 * for a user's of an unknown sender in `origin`, and has the trigger of `publicFoodReaders` give each its readers.
 */
export const adoptPublicFoods = (origin) => [
  `INSERT INTO ${origin} (food, author)
   SELECT "objectId", '' FROM "BrandedFood" WHERE "objectId" !~ '^(ndb|upc)-' ON CONFLICT DO NOTHING`,
  `UPDATE "BrandedFood" SET "updatedAt" = "updatedAt" WHERE "objectId" IN (SELECT food FROM ${origin})`,
];

/**
 * Adds one confirmation of the user $2 to the food $1, once only and only when the account is $3 days old or older;
 * `confirmations` is the table of who confirmed what, by food and confirmer.
 */
export const confirmFood = (confirmations) => `WITH standing AS (
    SELECT "objectId" FROM "_User" WHERE "objectId" = $2 AND "createdAt" <= now() - make_interval(days => $3::integer)),
  noted AS (
    INSERT INTO ${confirmations} (food, confirmer) SELECT $1, "objectId" FROM standing
    ON CONFLICT DO NOTHING RETURNING food)
  UPDATE "BrandedFood" SET "Verified" = coalesce("Verified", 0) + 1, "updatedAt" = now()
  WHERE "objectId" IN (SELECT food FROM noted)`;
