// Friends: requests between two users, the status that friends see of each other, and their custom foods and meals,
// which accepted friends may read although every upload makes them owner-only.
import express from 'express';
import { accountDeleted, sessionMissing } from './errors.js';
import { define, text as textOf } from './function-parameters.js';
import { officialFoods, officialMeals } from './official-recipes.js';
import {
  ACCEPT,
  BLOCK,
  FRIEND_STATUS,
  HAS_PAIR_INDEX,
  NEW_RELATION,
  OFFICIAL_ACCOUNT,
  ONE_RELATION_A_PAIR,
  OTHERS_OF,
  USER_BY_ADDRESS,
  USER_BY_ID,
  masterAuth,
  newObjectId,
  ownerOfRecord,
} from './parse-internals.js';
import { seedFoods } from './seed.js';
import { OWNER_DELETED } from './storage.js';

const REFUSED = 'error';
const DONE = 'success';
const SHARED_CLASSES = new Set(['CustomFood', 'Meal']);
// The fields of the status line that every friend sees; the app writes no more than these.
const STATUS_FIELDS = 15;

const caller = (request) => {
  if (!request.user) throw sessionMissing();
  return request.user.id;
};

const text = (value) => (typeof value === 'string' ? value : '');

/** One field of a list line: the separators of lines and fields cannot occur in it. */
const field = (value) => text(value).replace(/[|\r\n]+/g, ' ').trim();

/**
 * The address that a line shows of a user. A device's anonymous account has a user name that is no address, from which
 * with the app's seed its password follows, and an address made of that name: it is shown under its object id instead.
 */
function address(row) {
  const name = text(row.username);
  if (name.includes('@')) return field(row.email || name).toLowerCase();
  const domain = text(row.email).split('@')[1] || 'anonymous.invalid';
  return field(`${row.objectId}@${domain}`).toLowerCase();
}

// A pair of users holds one relation at most, whichever of them is its owner (the unique index of ONE_RELATION_A_PAIR).
const OF_PAIR = `least("Owner", "Friend") = least($1::text, $2::text)
  AND greatest("Owner", "Friend") = greatest($1::text, $2::text)`;

/**
 * Makes the database hold to one relation a pair, between two users, in a known state. A database from before keeps
 * of each pair's relations the strongest (a block, then a friendship) and the oldest.
 */
export async function prepareFriendships(sql) {
  const { rows } = await sql.query(HAS_PAIR_INDEX);
  if (rows[0].ready) return;
  for (const statement of ONE_RELATION_A_PAIR) await sql.query(statement);
}

/** The relation between two users, if any. */
async function relation(sql, a, b) {
  const { rows } = await sql.query(`SELECT * FROM "Friendship" WHERE ${OF_PAIR}`, [a, b]);
  return rows[0];
}

/**
 * Runs a statement that gives the caller `me` a relation, which the database refuses when either user is gone: it
 * changes no row when the other is, and the request is refused as one of a deleted account when the caller is.
 */
async function relate(sql, me, statement, parameters) {
  try {
    return await sql.query(statement, parameters);
  } catch (error) {
    if (error.code !== OWNER_DELETED) throw error;
    if (!(await userById(sql, me))) throw accountDeleted();
    return { rowCount: 0 };
  }
}

async function userById(sql, id) {
  if (typeof id !== 'string' || id === '') return undefined;
  const { rows } = await sql.query(USER_BY_ID, [id]);
  return rows[0];
}

/** The other side of each of the caller's relations in one of the states, with the caller's side of it. */
async function others(sql, me, status) {
  const { rows } = await sql.query(OTHERS_OF, [me, status]);
  return rows;
}

const line = (row) => [field(row.objectId), address(row), field(row.FullName)].join('|');

/** Whether the caller may read what the owner shares: the owner is an accepted friend, or the official account. */
export async function maySeeSharedRecords(sql, official, me, owner) {
  if (!me || typeof owner !== 'string' || owner === '') return false;
  if (owner === official.id) return true;
  const found = await relation(sql, me, owner);
  return found?.Status === 'Friends';
}

async function getFriendRequests(sql, request) {
  const me = caller(request);
  const rows = await others(sql, me, 'Pending');
  return rows.map((row) => `${line(row)}|${row.sent ? 'Sent' : 'Pending'}`).join('\n');
}

async function getAllFriends(sql, request) {
  const rows = await others(sql, caller(request), 'Friends');
  return rows.map(line).join('\n');
}

async function sendFriendRequest(sql, official, request) {
  const me = caller(request);
  const wanted = text(request.params.email).trim().toLowerCase();
  if (!wanted) return REFUSED;
  const { rows } = await sql.query(USER_BY_ADDRESS, [wanted]);
  const other = rows[0]?.objectId;
  if (!other || other === me || other === official.id) return REFUSED;
  // A relation of the pair already there, whichever way round, is kept as it is.
  const { rowCount } = await relate(sql, me, `${NEW_RELATION} DO NOTHING`, [me, other, newObjectId(), 'Pending']);
  return rowCount > 0 ? DONE : REFUSED;
}

async function acceptFriendRequest(sql, request) {
  const me = caller(request);
  const { rowCount } = await sql.query(ACCEPT, [text(request.params.FriendID), me]);
  return rowCount > 0 ? DONE : REFUSED;
}

async function blockUser(sql, official, request) {
  const me = caller(request);
  const other = await userById(sql, request.params.FriendID);
  if (!other || other.objectId === me || other.objectId === official.id) return REFUSED;
  // A block stays the blocker's: the one blocked cannot turn it into a friendship, a request or a block of their own.
  const { rowCount } = await relate(sql, me, BLOCK, [me, other.objectId, newObjectId(), 'Blocked']);
  if (rowCount > 0) return DONE;
  const found = await relation(sql, me, other.objectId);
  return found?.Status === 'Blocked' && found.Owner === me ? DONE : REFUSED;
}

/** Ends a friendship, withdraws a request sent or declines one received; a block is not undone here. */
async function unfriendUser(sql, request) {
  const me = caller(request);
  const { rowCount } = await sql.query(
    `DELETE FROM "Friendship" WHERE ${OF_PAIR} AND "Status" IN ('Friends', 'Pending')`,
    [me, text(request.params.FriendID)],
  );
  return rowCount > 0 ? DONE : REFUSED;
}

async function getFriendStatus(sql, official, request) {
  const me = caller(request);
  const other = text(request.params.FriendID);
  if (!(await maySeeSharedRecords(sql, official, me, other))) return REFUSED;
  const { rows } = await sql.query(FRIEND_STATUS, [other]);
  const row = rows[0];
  if (!row) return REFUSED;
  const status = text(row.ProgressStatus).replace(/[\r\n]/g, '').split('|').slice(0, STATUS_FIELDS);
  if (status.length < STATUS_FIELDS || !row.sharesWeight) return status.join('|');
  // Weight only from those who share it, after the fields that every friend sees.
  const pounds = (value) => (Number.isFinite(value) ? String(value) : '');
  return [...status, pounds(row.CurrentWeightInLbs), pounds(row.GoalWeight)].join('|');
}

/** Defines the friend functions. The caller is always the session's user, whatever the parameters say. */
export function defineFriendFunctions(Parse, sql, official) {
  // The app names the caller and the friend's address besides, which the functions do not need.
  const friend = { FriendID: textOf() };
  define(Parse, 'GetFriendRequests', { email: textOf() }, (request) => getFriendRequests(sql, request));
  define(Parse, 'GetAllFriends', {}, (request) => getAllFriends(sql, request));
  const asking = { user: textOf(), email: textOf() };
  define(Parse, 'SendFriendRequest', asking, (request) => sendFriendRequest(sql, official, request));
  define(Parse, 'AcceptFriendRequest', friend, (request) => acceptFriendRequest(sql, request));
  define(Parse, 'BlockUser', friend, (request) => blockUser(sql, official, request));
  define(Parse, 'UnfriendUser', { ...friend, FriendEmail: textOf() }, (request) => unfriendUser(sql, request));
  define(Parse, 'GetFriendStatus', friend, (request) => getFriendStatus(sql, official, request));
}

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

function parsedWhere(value) {
  if (typeof value !== 'string') return value;
  try {
    return JSON.parse(value);
  } catch {
    return undefined;
  }
}

/** The owner that a query names as its only condition, else undefined. */
function ownerCondition(where) {
  if (!isObject(where) || Object.keys(where).length !== 1) return undefined;
  const { Owner: owner } = where;
  const isPointer =
    isObject(owner) && owner.__type === 'Pointer' && owner.className === '_User' && typeof owner.objectId === 'string';
  return isPointer && Object.keys(owner).length === 3 ? owner.objectId : undefined;
}

const ORDERS = new Set(['createdAt', '-createdAt', 'updatedAt', '-updatedAt']);

/**
 * Lets a query of a friend's custom foods or meals by "Owner", or a read of one of them by id, run past the access
 * list, which is the owner's alone. The rule is asked at every read, so an unfriend or a block takes effect at once.
 * The request that runs then holds nothing but that condition, so that it can reach nothing else.
 */
export function friendReads(sql, official) {
  // Express gives the query parameters through a getter, which cannot be assigned.
  const replaceParameters = (request, query) => {
    Object.defineProperty(request, 'query', { value: query, writable: true, configurable: true, enumerable: true });
    request.body = {};
  };
  const rule = async (request, response, next) => {
    try {
      const { className, objectId } = request.params;
      const me = request.auth?.user?.id;
      if (request.auth?.isMaster || !me || !SHARED_CLASSES.has(className)) return next();
      const asked = { ...(isObject(request.body) ? request.body : {}), ...request.query };
      if (objectId === undefined) {
        const owner = ownerCondition(parsedWhere(asked.where));
        if (!owner || owner === me || !(await maySeeSharedRecords(sql, official, me, owner))) return next();
        const kept = {
          where: JSON.stringify({ Owner: { __type: 'Pointer', className: '_User', objectId: owner } }),
        };
        if (/^\d+$/.test(String(asked.limit ?? ''))) kept.limit = String(asked.limit);
        if (/^\d+$/.test(String(asked.skip ?? ''))) kept.skip = String(asked.skip);
        if (ORDERS.has(String(asked.order ?? ''))) kept.order = String(asked.order);
        replaceParameters(request, kept);
      } else {
        const { rows } = await sql.query(ownerOfRecord(className), [objectId]);
        const owner = rows[0]?.Owner;
        if (!owner || owner === me || !(await maySeeSharedRecords(sql, official, me, owner))) return next();
        replaceParameters(request, {});
      }
      request.auth = masterAuth(request.config);
      return next();
    } catch (error) {
      return next(error);
    }
  };
  return express.Router().get(['/classes/:className', '/classes/:className/:objectId'], rule);
}

/**
 * Makes the official account, whom every user has as a friend, with a handful of meals and the custom foods that they
 * are made of. It cannot log in: it has no password.
 */
export async function seedOfficialAccount(sql, official) {
  await sql.query(OFFICIAL_ACCOUNT, [official.id, official.email]);
  const owned = (rows) => rows.map((row) => ({ ...row, Owner: official.id }));
  // Readable by the rule in `friendReads` alone.
  await seedFoods(sql, owned(officialFoods()), 'CustomFood', '{}');
  await seedFoods(sql, owned(officialMeals()), 'Meal', '{}');
}
