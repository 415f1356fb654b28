import './environment.js';
import express from 'express';
import { ParseServer } from 'parse-server';
import pg from 'pg';
import { deleteOrphans, watchAccounts } from './account-deletion.js';
import { applySchema } from './apply-schema.js';
import { clientRules } from './client-rules.js';
import { createTexter, defineCoaching } from './coaching.js';
import { holdingLock } from './database-lock.js';
import { FileStore } from './file-store.js';
import { defineFunctions } from './functions.js';
import { logRefusals, parseRateLimits, rateLimit } from './limits.js';
import { defineFriendFunctions, friendReads, prepareFriendships, seedOfficialAccount } from './friends.js';
import { HeadlineLogger, log } from './log.js';
import { createMailer } from './mail.js';
import { buildDocuments, prepareDocuments } from './search/documents.js';
import { SIMILARITY, searchService } from './search/service.js';
import { seed } from './seed.js';
import { Storage } from './storage.js';
import { mailSupportMessages } from './support.js';

const RESET_LINK_SECONDS = 24 * 60 * 60;
// A batch runs its requests all at once, so a long one would hold every connection. The app splits larger deletes.
const MOST_IN_BATCH = 1000;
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
    requestContextMiddleware: express.Router().use(clientRules(locks), friendReads(sql, official)),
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
    requestComplexity: {
      batchRequestLimit: MOST_IN_BATCH,
      includeDepth: 10,
      includeCount: 100,
      subqueryDepth: 10,
      queryDepth: 10,
      graphQLDepth: 20,
      graphQLFields: 200,
    },

    // Parse Server warns at every start unless these are spelt out.
    fileUpload: { allowedFileUrlDomains: [] },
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
  const sql = new pg.Pool({ ...database, connectionTimeoutMillis: 15_000 });
  // The pool replaces an idle connection that was lost.
  sql.on('error', () => {});
  await sql.query('SELECT 1').catch((error) => {
    throw new Error(`cannot reach the database: ${error.message || error.code}`);
  });
  return sql;
}

// The search's own connections, with the closeness that a typed-close word needs.
const searching = (database) => ({
  ...limited(database),
  options: `-c pg_trgm.similarity_threshold=${SIMILARITY}`,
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
  const mailer = createMailer(settings.smtpUrl, settings.mailFrom);
  // Its declared types know neither a cloud function nor a storage adapter's options, which it takes all the same.
  const server = new (/** @type {any} */ (ParseServer))({
    ...parseOptions(settings, mailer, await filesAdapter(settings.s3), locks, sql),
    cloud: (Parse) => {
      defineFunctions(Parse, sql, searchSql);
      defineFriendFunctions(Parse, sql, settings.official);
      watchAccounts(Parse, sql, server.config);
      mailSupportMessages(Parse, mailer, settings.supportEmail);
      defineCoaching(Parse, locks, createTexter(settings.smsUrl, settings.smsToken), settings.coachingNumber);
    },
  });
  // No request is served yet, and on a large database this work can take longer than a request may.
  const setup = await connect(settings.database);
  try {
    await holdingLock(setup, SETUP_LOCK, async () => {
      // Parse Server's own start replaces functions and indexes too.
      await server.start();
      await applySchema(server.config.databaseController, setup);
      await prepareFriendships(setup);
      await prepareDocuments(setup);
      await seed(setup);
      await seedOfficialAccount(setup, settings.official);
      await buildDocuments(setup);
      await publishSearchKey(server.config.databaseController, settings.searchKey);
      await deleteOrphans(setup, server.config);
    });
  } finally {
    await setup.end();
  }

  const app = express().disable('x-powered-by').set('trust proxy', settings.trustProxy);
  server.app.set('trust proxy', settings.trustProxy);
  app.use(logRefusals());
  app.use('/parse', server.app);
  app.use('/api/as/v1', rateLimit(settings.rateLimitScale), searchService(searchSql, settings.searchKey));
  app.use((request, response) => response.status(404).json({ error: 'There is nothing at this address.' }));
  // Express's own last handler would print the error's text, which can quote the request.
  app.use((error, request, response, _next) => {
    if (!response.headersSent) response.status(error.status ?? 500).json({ error: 'The request failed.' });
    if (response.statusCode >= 500) log(`${request.method} ${request.path} failed`);
  });
  return app;
}
