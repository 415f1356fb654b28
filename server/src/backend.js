import './environment.js';
import express from 'express';
import { ParseServer } from 'parse-server';
import pg from 'pg';
import { deleteOrphans, watchAccounts } from './account-deletion.js';
import { forgetPastDays, prepareAllowances } from './allowance.js';
import { applySchema } from './apply-schema.js';
import { boundBodies, boundReplies, requestsInFlight } from './callers.js';
import { clientRules } from './client-rules.js';
import { createTexter, defineCoaching } from './coaching.js';
import { holdingLock } from './database-lock.js';
import { FileStore } from './file-store.js';
import { defineFunctions } from './functions.js';
import { accountLimits, logRefusals, parseRateLimits, rateLimit } from './limits.js';
import { defineFriendFunctions, friendReads, prepareFriendships, seedOfficialAccount } from './friends.js';
import { HeadlineLogger, log } from './log.js';
import { createMailer } from './mail.js';
import { checkServerInternals, databaseOfServer } from './parse-internals.js';
import { answerUnavailable, databaseFault, guardPool, reachability } from './postgres.js';
import { buildDocuments, prepareDocuments } from './search/documents.js';
import { SIMILARITY, searchService } from './search/service.js';
import { noteOutgoing, prepareOutgoing, sweepOutgoing } from './outgoing.js';
import { preparePublicFoods } from './public-foods.js';
import { seed } from './seed.js';
import { Storage } from './storage.js';
import { ALLOWED_EXTENSIONS } from './uploads.js';
import { mailSupportMessages } from './support.js';

const RESET_LINK_SECONDS = 24 * 60 * 60;
// A batch runs its requests one after another (src/client-rules.js), so a long one holds its caller for long. The app
// splits larger deletes.
const MOST_IN_BATCH = 1000;
// The most records that a query answers, whatever limit it asks for.
const MOST_RESULTS = 10_000;
// A statement that runs longer is cancelled and its request fails, so that one user cannot hold the database for all.
const STATEMENT_LIMIT_MS = 5000;

/** Uploads go to an S3-compatible store when one is configured, else to the folder "files" of the data folder. */
async function filesAdapter(s3) {
  if (!s3) return new FileStore();
  const { default: S3Adapter } = await import('@parse/s3-files-adapter');
  const { bucket, endpoint } = s3;
  return new S3Adapter({ bucket, ...(endpoint && { s3overrides: { endpoint, forcePathStyle: true } }) });
}

function parseOptions({ url, publicUrl, masterKey, database, rateLimitScale, official }, mailer, files, locks, sql) {
  const rules = [accountLimits(rateLimitScale, sql), clientRules(locks, sql), friendReads(sql, official)];
  return {
    appId: 'kindora',
    appName: 'Kindora',
    masterKey,
    serverURL: url,
    publicServerURL: publicUrl || url,
    // A "databaseURI" cannot name a socket.
    databaseAdapter: new (/** @type {any} */ (Storage))({ databaseOptions: limited(database) }),
    filesAdapter: files,
    emailAdapter: mailer,
    loggerAdapter: new HeadlineLogger(),
    logLevels: { cloudFunctionSuccess: 'silent', triggerAfter: 'silent', triggerBeforeSuccess: 'silent' },
    requestContextMiddleware: express.Router().use(...rules),
    rateLimit: parseRateLimits(rateLimitScale),

    allowClientClassCreation: false,
    allowCustomObjectId: true,
    enforcePrivateUsers: true,
    // The app's anonymous accounts are ordinary ones with a derived password.
    enableAnonymousUsers: false,
    verifyUserEmails: false,
    expireInactiveSessions: false,
    // The app tells the user when there is no account for an address.
    passwordPolicy: { resetTokenValidityDuration: RESET_LINK_SECONDS, resetPasswordSuccessOnInvalidEmail: false },
    // The app asks for at most this many records at once.
    maxLimit: MOST_RESULTS,
    requestComplexity: {
      batchRequestLimit: MOST_IN_BATCH,
      includeDepth: 10,
      includeCount: 100,
      subqueryDepth: 10,
      queryDepth: 10,
      graphQLDepth: 20,
      graphQLFields: 200,
    },

    // Parse Server warns at every start unless these are spelt out. Users upload the app's pictures alone.
    fileUpload: { allowedFileUrlDomains: [], fileExtensions: ALLOWED_EXTENSIONS },
    pages: { encodePageParamHeaders: true },
    readOnlyMasterKeyIps: ['127.0.0.1', '::1'],
    protectedFieldsOwnerExempt: true,
    protectedFieldsTriggerExempt: true,
    protectedFieldsSaveResponseExempt: true,
    installation: { duplicateDeviceTokenActionEnforceAuth: true },
    allowAggregationForReadOnlyMasterKey: false,
  };
}

const limited = (database) => ({ ...database, statement_timeout: STATEMENT_LIMIT_MS });

async function connect(database) {
  const sql = guardPool(new pg.Pool({ ...database, connectionTimeoutMillis: 15_000 }));
  // The pool replaces an idle connection that was lost.
  sql.on('error', () => {});
  await sql.query('SELECT 1').catch((error) => {
    throw new Error(`cannot reach the database: ${error.message || error.code}`);
  });
  return sql;
}

// The search's own connections, for the food search and `SearchFoods`, with the closeness that a typed-close word
// needs. Its statements are prepared on each connection and planned once, for any words: they are written so that one
// plan serves all. These options take the place of the environment's.
const searching = (database) => ({
  ...limited(database),
  options: [
    `-c pg_trgm.similarity_threshold=${SIMILARITY}`,
    '-c plan_cache_mode=force_generic_plan',
    '-c synchronize_seqscans=off',
  ].join(' '),
  max: 20,
});

// The app learns the search key from the configuration, where the server's own key is put at every start.
async function publishSearchKey(database, key) {
  await database.update('_GlobalConfig', { objectId: '1' }, { 'params.SearchKey': key }, { upsert: true }, true);
}

// The work of a start, which two servers that start together on one database must not do at once.
const SETUP_LOCK = 'setup';

/** Brings up Parse Server with our schema, seeds and rules, and resolves to its HTTP request handler. */
export async function createBackend(settings) {
  const sql = await connect(limited(settings.database));
  const searchSql = await connect(searching(settings.database));
  // Each create of a record with unique columns holds one while it looks for the stored record.
  const locks = await connect({ ...limited(settings.database), max: 20 });
  const mailer = createMailer(settings.smtpUrl, settings.mailFrom, noteOutgoing(sql));
  // Its declared types know neither a cloud function nor a storage adapter's options, which it takes all the same.
  const server = new (/** @type {any} */ (ParseServer))({
    ...parseOptions(settings, mailer, await filesAdapter(settings.s3), locks, sql),
    cloud: (Parse) => {
      defineFunctions(Parse, sql, searchSql);
      defineFriendFunctions(Parse, sql, settings.official);
      watchAccounts(Parse, sql, server.config, settings.rateLimitScale);
      mailSupportMessages(Parse, sql, mailer, settings.supportEmail, settings.rateLimitScale);
      const texter = createTexter(settings.smsUrl, settings.smsToken, noteOutgoing(sql));
      defineCoaching(Parse, { locks, sql, texter, scale: settings.rateLimitScale }, settings.coachingNumber);
    },
  });
  // No request is served yet, and on a large database this work can take longer than a request may.
  const setup = await connect(settings.database);
  try {
    await holdingLock(setup, SETUP_LOCK, async () => {
      // Parse Server's own start replaces functions and indexes too.
      await server.start();
      checkServerInternals(server);
      await applySchema(databaseOfServer(server), setup);
      await prepareFriendships(setup);
      await prepareAllowances(setup);
      await prepareOutgoing(setup);
      await prepareDocuments(setup);
      await preparePublicFoods(setup);
      await seed(setup);
      await seedOfficialAccount(setup, settings.official);
      await buildDocuments(setup);
      await publishSearchKey(databaseOfServer(server), settings.searchKey);
      await deleteOrphans(setup, server.config);
    });
  } finally {
    await setup.end();
  }

  forgetPastDays(sql);
  sweepOutgoing(sql);
  reachability.watch(() => sql.query('SELECT 1'));
  const app = express().disable('x-powered-by').set('trust proxy', settings.trustProxy);
  server.app.set('trust proxy', settings.trustProxy);
  app.use(logRefusals());
  app.use(answerUnavailable, requestsInFlight(settings.rateLimitScale));
  app.use('/parse', boundBodies(), boundReplies(), server.app);
  app.use('/api/as/v1', rateLimit(settings.rateLimitScale), searchService(searchSql, settings.searchKey));
  app.use((request, response) => response.status(404).json({ error: 'There is nothing at this address.' }));
  // Express's own last handler would print the error's text, which can quote the request.
  app.use((error, request, response, _next) => {
    const fault = databaseFault(error);
    if (fault !== error && !response.headersSent) return response.status(503).json({ errors: [fault.message] });
    if (!response.headersSent) response.status(error.status ?? 500).json({ error: 'The request failed.' });
    if (response.statusCode >= 500) log(`${request.method} ${request.path} failed`);
  });
  return app;
}
