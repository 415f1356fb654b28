import './environment.js';
import express from 'express';
import { ParseServer } from 'parse-server';
import postgresStorage from 'parse-server/lib/Adapters/Storage/Postgres/PostgresStorageAdapter.js';
import pg from 'pg';
import { deleteOrphans, watchAccounts } from './account-deletion.js';
import { applySchema } from './apply-schema.js';
import { clientRules } from './client-rules.js';
import { FileStore } from './file-store.js';
import { defineFunctions } from './functions.js';
import { defineFriendFunctions, friendReads, seedOfficialAccount } from './friends.js';
import { HeadlineLogger, log } from './log.js';
import { createMailer } from './mail.js';
import { buildDocuments, prepareDocuments } from './search/documents.js';
import { SIMILARITY, searchService } from './search/service.js';
import { seed } from './seed.js';
import { mailSupportMessages } from './support.js';

const RESET_LINK_SECONDS = 24 * 60 * 60;
// A batch runs its requests all at once, so a long one would hold every connection. The app splits larger deletes.
const MOST_IN_BATCH = 1000;
// A statement that runs longer is cancelled and its request fails, so that one user cannot hold the database for all.
const STATEMENT_LIMIT_MS = 5000;

function parseOptions({ url, publicUrl, masterKey, database, official }, mailer, sql) {
  return {
    appId: 'kindora',
    appName: 'Kindora',
    masterKey,
    serverURL: url,
    publicServerURL: publicUrl || url,
    // A "databaseURI" cannot name a socket.
    databaseAdapter: new postgresStorage.PostgresStorageAdapter({ databaseOptions: limited(database) }),
    filesAdapter: new FileStore(),
    emailAdapter: mailer,
    loggerAdapter: new HeadlineLogger(),
    logLevels: { cloudFunctionSuccess: 'silent', triggerAfter: 'silent', triggerBeforeSuccess: 'silent' },
    requestContextMiddleware: express.Router().use(clientRules(), friendReads(sql, official)),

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

/** Brings up Parse Server with our schema, seeds and rules, and resolves to its HTTP request handler. */
export async function createBackend(settings) {
  const sql = await connect(limited(settings.database));
  const searchSql = await connect(searching(settings.database));
  const mailer = createMailer(settings.smtpUrl, settings.mailFrom);
  const server = new ParseServer({
    ...parseOptions(settings, mailer, sql),
    cloud: (Parse) => {
      defineFunctions(Parse, sql, searchSql);
      defineFriendFunctions(Parse, sql, settings.official);
      watchAccounts(Parse, sql, server.config);
      mailSupportMessages(Parse, mailer, settings.supportEmail);
    },
  });
  await server.start();
  // No request is served yet, and on a large database this work can take longer than a request may.
  const setup = await connect(settings.database);
  try {
    await applySchema(server.config.databaseController, setup);
    await prepareDocuments(setup);
    await seed(setup);
    await seedOfficialAccount(setup, settings.official);
    await buildDocuments(setup);
    await publishSearchKey(server.config.databaseController, settings.searchKey);
    await deleteOrphans(setup, server.config);
  } finally {
    await setup.end();
  }

  const app = express().disable('x-powered-by');
  app.use('/parse', server.app);
  app.use('/api/as/v1', searchService(searchSql, settings.searchKey));
  // Express's own last handler would print the error's text, which can quote the request.
  app.use((error, request, response, _next) => {
    if (!response.headersSent) response.status(error.status ?? 500).json({ error: 'The request failed.' });
    if (response.statusCode >= 500) log(`${request.method} ${request.path} failed`);
  });
  return app;
}
