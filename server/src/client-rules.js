// Stands between Parse Server's session check and its routes, and holds requests without the master key
// to the rules that class permissions cannot express. Writes of the configuration are checked for everyone.
import express from 'express';
import { BATCH_TURNS, takingTurns } from './callers.js';
import { classes, mostBytes } from '../schema.js';
import { guardMessageWrite } from './coaching.js';
import { createOnce, uniqueValues } from './create-once.js';
import { forbidden, invalidBody, sessionMissing, tooLarge } from './errors.js';
import { asCreate, asUpdate, readFields, withUndeclared } from './fields.js';
import { logOncePerMinute } from './log.js';
import { aroundEachRoute, databaseOf } from './parse-internals.js';
import { takePublicFood } from './public-foods.js';
import { checkQuery, readWhere } from './query-rules.js';

const CREDENTIALS = ['username', 'email', 'password'];

// Parse Server's routes that our clients never use. Some fail with an internal error when a client calls them, and a
// write to the own session could add columns to its table.
const UNUSED_ROUTES = [
  ...['/aggregate', '/challenge', '/cloud_code', '/events', '/hooks', '/installations', '/jobs', '/loginAs', '/purge'],
  ...['/push', '/push_audiences', '/roles', '/schemas', '/scriptlog', '/security', '/serverInfo', '/sessions'],
  ...['/upgradeToRevocableSession', '/validate_purchase', '/verificationEmailRequest', '/verifyPassword'],
];

function restoreUndeclaredKeys(request, response, next) {
  const json = response.json.bind(response);
  response.json = (body) =>
    json(Array.isArray(body?.results) ? { ...body, results: body.results.map(withUndeclared) } : withUndeclared(body));
  next();
}

function checkClass(request, response, next) {
  const { className } = request.params;
  if (!Object.hasOwn(classes, className) || classes[className].access === 'internal') throw forbidden();
  const { access, withoutSession } = classes[className];
  const needsSession =
    access === 'private' || (request.method === 'POST' && ['shared', 'createOnly'].includes(access) && !withoutSession);
  // Parse Server would answer "object not found", on which the app deletes its own copy of the record.
  if (needsSession && !request.auth.user) throw sessionMissing();
  checkSize(className, request, response, next);
}

/** Refuses a create or update of a record of the class with more JSON than it takes. */
function checkSize(className, request, response, next) {
  const most = mostBytes(className);
  if (['POST', 'PUT'].includes(request.method) && Buffer.byteLength(JSON.stringify(request.body ?? {})) > most) {
    const { code, message } = tooLarge(`A record of ${className} may hold at most ${most.toLocaleString('en')} bytes.`);
    return response.status(413).json({ code, error: message });
  }
  next();
}

const checkUserSize = (request, response, next) => checkSize('_User', request, response, next);

// The entries of a batch do not pass through this router, so a batch may do only what needs no rule from it.
function checkBatch(request, response, next) {
  if (!request.auth.user) throw sessionMissing();
  const entries = request.body?.requests;
  if (Array.isArray(entries) && entries.some((entry) => entry?.method !== 'DELETE')) throw forbidden();
  request.info[BATCH_TURNS] = takingTurns();
  next();
}

// Parse Server routes each entry of a batch here, all at once, with the batch's own "info".
aroundEachRoute((route, request) => {
  const turns = request.info?.[BATCH_TURNS];
  return turns ? turns(route) : route();
});

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

// A find of records, by the query parameters or, sent as a POST with "_method", by the body.
function findRecords(request, response, next) {
  const parameters = { ...(isObject(request.body) ? request.body : {}), ...request.query };
  checkQuery(request.params.className ?? '_User', parameters);
  next();
}

// Deeper JSON would exhaust the stack of Parse Server's walks through a request, and no record of the app comes near.
const DEEPEST = 64;

const deeperThan = (value, depth) =>
  typeof value === 'object' &&
  value !== null &&
  (depth === 0 || Object.values(value).some((item) => deeperThan(item, depth - 1)));

/** Refuses bodies and conditions of a shape that no client of ours sends, before anything walks through them. */
function checkShape(request, response, next) {
  const where = readWhere(request.query?.where ?? request.body?.where);
  if (where !== undefined && !isObject(where)) throw invalidBody('"where" must be a JSON object.');
  if (deeperThan(request.body, DEEPEST) || deeperThan(where, DEEPEST)) {
    throw invalidBody(`A request may nest its values ${DEEPEST} deep at most.`);
  }
  next();
}

// A body sent without "Content-Type: application/json" arrives as a form, and Parse Server would take it for an empty
// configuration: it would clear a new one, and fail on a stored one with an error that quotes its SQL.
function checkConfig(request, response, next) {
  if (!isObject(request.body) || !isObject(request.body.params)) {
    throw invalidBody('The configuration must be a JSON object with an object "params", sent as application/json.');
  }
  next();
}

function signUp(request, response, next) {
  request.body = asCreate(readFields('_User', request.body));
  next('router');
}

async function updateUser(request, response, next) {
  const { user } = request.auth;
  if (!user) throw sessionMissing();
  const fields = readFields('_User', request.body);
  const [stored] = await databaseOf(request.config).find('_User', { objectId: user.id });
  // Every save repeats the address, and Parse Server would take that as a change and void a pending reset link.
  if (fields.columns.email === stored?.email) delete fields.columns.email;
  for (const key of CREDENTIALS) if (!fields.columns[key]) delete fields.columns[key];
  request.body = asUpdate(fields);
  next('router');
}

function accessList(access, user) {
  if (access === 'private') return { [user.id]: { read: true, write: true } };
  return access === 'shared' ? { '*': { read: true } } : {};
}

/**
 * Leaves out of a public record a picture that is neither its sender's own upload nor shown by a public record
 * already: a picture of another user's, such as a friend's food, would be everyone's and outlive their account.
 */
async function keepOwnPictures({ config }, className, user, columns) {
  for (const [key, { type }] of Object.entries(classes[className].fields)) {
    const name = columns[key]?.name;
    if (type !== 'File' || !name) continue;
    const [upload] = await databaseOf(config).find('UploadedFile', { Name: name }, { limit: 1 });
    if (upload?.Owner?.objectId === user.id) continue;
    if ((await databaseOf(config).find(className, { [key]: name }, { limit: 1 })).length > 0) continue;
    delete columns[key];
    logOncePerMinute(`${className}.${key} was not saved: the picture is another user's`);
  }
}

const createRecord = (locks, sql) => async (request, response, next) => {
  const { className } = request.params;
  const { access, fields: declared, startsAs } = classes[className];
  const { user } = request.auth;
  const fields = readFields(className, request.body);
  Object.assign(fields.columns, startsAs);
  fields.columns.ACL = accessList(access, user);
  if (declared.Owner && user) fields.columns.Owner = user.toPointer();
  if (className === 'CoachingMessage') await guardMessageWrite(request, undefined, fields.columns);
  if (access === 'shared') await keepOwnPictures(request, className, user, fields.columns);
  if (className === 'BrandedFood') {
    const confirmed = await takePublicFood(sql, user, fields.columns);
    if (confirmed) return response.status(201).json(confirmed);
  }

  if (uniqueValues(className, fields.columns)) {
    response.status(201).json(await createOnce(request, locks, className, fields));
  } else {
    request.body = asCreate(fields);
    next('router');
  }
};

async function updateRecord(request, response, next) {
  const { className, objectId } = request.params;
  const fields = readFields(className, request.body);
  if (className === 'CoachingMessage') await guardMessageWrite(request, objectId, fields.columns);
  request.body = asUpdate(fields);
  next('router');
}

/** The middleware that applies the rules; `locks` is the pool that holds the database's locks, `sql` another. */
export function clientRules(locks, sql) {
  const asUser = (handler) => (request, response, next) =>
    request.params.className === '_User' ? handler(request, response, next) : next();

  return express
    .Router()
    .use(restoreUndeclaredKeys)
    .use(checkShape)
    .put('/config', checkConfig)
    .use((request, response, next) => next(/** @type {any} */ (request).auth?.isMaster ? 'router' : undefined))
    .use(UNUSED_ROUTES, (request, response, next) => next(forbidden()))
    .use('/classes/:className', checkClass)
    .get(['/classes/:className', '/users'], findRecords)
    .post('/batch', checkBatch)
    .post('/users', checkUserSize, signUp)
    .put('/users/:objectId', checkUserSize, updateUser)
    .post('/classes/:className', asUser(signUp), createRecord(locks, sql))
    .put('/classes/:className/:objectId', asUser(updateUser), updateRecord);
}
