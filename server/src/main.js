// The server process: reads the options, brings the parts up in order, and takes them down again.
import { once } from 'node:events';
import { createServer } from 'node:http';
import { readMasterKey, readSearchKey, takeDataFolder } from './data-folder.js';
import { log } from './log.js';
import { readOptions, usage } from './options.js';
import { LocalPostgres } from './postgres.js';

const DRAIN_MS = 3000;

let http;
let postgres;
let stopping = false;

async function stop(exitCode) {
  if (stopping) return;
  stopping = true;
  if (http?.listening) {
    // Saves that are under way get a moment to finish.
    setTimeout(() => http.closeAllConnections(), DRAIN_MS);
    await new Promise((resolve) => http.close(resolve));
  }
  await postgres?.stop();
  process.exit(exitCode);
}

function fail(error) {
  if (!stopping) log(String(error?.message || error?.code || error).split('\n')[0]);
  stop(1);
}

async function listen({ host, port }) {
  // Longer than clients and proxies keep an idle connection, so that it is never closed under a request.
  http = createServer({ keepAliveTimeout: 130_000 });
  try {
    await once(http.listen(port, host), 'listening');
  } catch (error) {
    throw new Error(`cannot listen on ${host}:${port}: ${error.code === 'EADDRINUSE' ? 'the port is in use' : error.code}`);
  }
  return `http://${host.includes(':') ? `[${host}]` : host}:${/** @type {import('node:net').AddressInfo} */ (http.address()).port}/parse`;
}

async function start() {
  const options = readOptions(process.argv.slice(2), process.env);
  if (options.help) return console.log(usage);

  const url = await listen(options);
  let handle = (request, response) => response.writeHead(503).end();
  http.on('request', (request, response) => handle(request, response));

  const lock = takeDataFolder(options.dataDir, Boolean(options.databaseUrl));
  const masterKey = readMasterKey();
  const searchKey = readSearchKey();
  if (!options.databaseUrl) postgres = new LocalPostgres(lock, fail);

  // Loading Parse Server takes about as long as creating the database, so both go on at once.
  const [socket, { createBackend }] = await Promise.all([postgres?.start(), import('./backend.js')]);
  const database = socket ?? { connectionString: options.databaseUrl };
  handle = await createBackend({ ...options, url, masterKey, searchKey, database });
  if (!stopping) console.log(`ready ${url}`);
}

for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => stop(0));
// Whoever started the server may stop reading its output.
for (const stream of [process.stdout, process.stderr]) stream.on('error', () => {});
start().catch(fail);
