// A bare REST client for the server under test, which other tests share: every test makes users of its own.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { once } from 'node:events';
import { copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import pg from 'pg';

export const { KINDORA_TEST_SERVER: serverUrl, KINDORA_TEST_SERVER_DIR: serverDir } = process.env;

export const date = (iso) => ({ __type: 'Date', iso });

/** Sends requests under one identity; each resolves to the reply's JSON. */
export class Client {
  constructor(headers = {}, url = serverUrl) {
    assert.ok(url, 'KINDORA_TEST_SERVER and KINDORA_TEST_SERVER_DIR must name a running server');
    this.url = url;
    this.headers = { 'X-Parse-Application-Id': 'kindora', 'Content-Type': 'application/json', ...headers };
  }

  async send(method, path, body, headers) {
    return (await this.request(method, path, body, headers)).reply;
  }

  /** Resolves to the reply's HTTP `status` and its JSON `reply`. */
  async request(method, path, body, headers) {
    const response = await fetch(`${this.url}/${path}`, {
      method,
      headers: { ...this.headers, ...headers },
      body: Buffer.isBuffer(body) ? /** @type {any} */ (body) : JSON.stringify(body),
      signal: AbortSignal.timeout(60_000),
    });
    return { status: response.status, reply: await response.json() };
  }

  get = (path) => this.send('GET', path);
  post = (path, body) => this.send('POST', path, body);
  put = (path, body) => this.send('PUT', path, body);
  delete = (path) => this.send('DELETE', path);
  upload = (name, bytes) => this.send('POST', `files/${name}`, bytes, { 'Content-Type': 'image/png' });

  /** Creates an object and resolves to its path. */
  async create(className, body = {}) {
    const reply = await this.post(`classes/${className}`, body);
    assert.ok(reply.objectId, `${className}: ${JSON.stringify(reply)}`);
    return `classes/${className}/${reply.objectId}`;
  }

  async find(className, where = {}) {
    const reply = await this.get(`classes/${className}?${new URLSearchParams({ where: JSON.stringify(where), limit: '10000' })}`);
    assert.ok(reply.results, `${className}: ${JSON.stringify(reply)}`);
    return reply.results;
  }
}

export const master = () => new Client({ 'X-Parse-Master-Key': readFileSync(join(serverDir, 'master-key'), 'utf8') });

/** A new user's client, with `id`, `pointer`, `email` and `password`. */
export async function signUp(fields = {}, url = serverUrl) {
  const email = `${randomUUID()}@example.org`;
  const password = randomUUID();
  const reply = await new Client({}, url).post('users', { username: email, email, password, ...fields });
  assert.ok(reply.sessionToken, JSON.stringify(reply));
  const pointer = { __type: 'Pointer', className: '_User', objectId: reply.objectId };
  const client = new Client({ 'X-Parse-Session-Token': reply.sessionToken }, url);
  return Object.assign(client, { id: reply.objectId, pointer, email, password });
}

/** A connection of the test's own to the server's PostgreSQL, or null when the server uses another database. */
export async function database(t) {
  const folder = join(serverDir, 'postgres');
  if (!existsSync(join(folder, '.s.PGSQL.5432'))) return null;
  const connection = new pg.Client({ host: folder, user: 'kindora', database: 'postgres' });
  await connection.connect();
  t.after(() => connection.end());
  return connection;
}

/**
 * Starts a server of the test's own with `args` and only `env` besides PATH, and kills it when the test ends.
 * Resolves its `ready` to its URL, or to empty text if it ends first; `output` gathers what it writes.
 */
export function startServer(t, args, env = {}) {
  const program = fileURLToPath(new URL('../start', import.meta.url));
  const child = spawn(program, args, { env: { PATH: process.env.PATH, ...env } });
  t.after(() => child.kill('SIGKILL'));
  const server = { child, output: '', ended: once(child, 'close') };
  server.ready = new Promise((resolve) => {
    for (const stream of [child.stdout, child.stderr]) {
      stream.on('data', (text) => {
        server.output += text;
        const url = server.output.match(/^ready (\S+)\n/m)?.[1];
        if (url) resolve(url);
      });
    }
    server.ended.then(() => resolve(''));
  });
  return server;
}

/** A folder of the test's own, removed when it ends. */
export function temporaryFolder(t) {
  const folder = mkdtempSync(join(tmpdir(), 'kindora-test-'));
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

/** The settings of a server that takes a test's requests as fast as they come, as the server under test does. */
export const BUSY = { RATE_LIMIT_SCALE: '1000' };

/**
 * Starts `count` servers at once on the database of the server under test, as behind a load balancer, with one data
 * folder and its keys. Each has its `url`, its `output` and the `folder`.
 */
export async function startServers(t, count, env = {}) {
  const folder = temporaryFolder(t);
  // The search key is published in the shared configuration, which the server under test must keep. The uploads
  // are shared too, as they must be: any server may finish the deletion of an account.
  for (const key of ['master-key', 'search-key']) copyFileSync(join(serverDir, key), join(folder, key));
  symlinkSync(join(serverDir, 'files'), join(folder, 'files'));
  const databaseUrl = `postgresql://kindora@localhost/postgres?host=${join(serverDir, 'postgres')}`;
  const servers = Array.from({ length: count }, () =>
    startServer(t, ['--port', '0', '--data-dir', folder], { DATABASE_URL: databaseUrl, ...env }),
  );
  const urls = await Promise.all(servers.map((server) => server.ready));
  for (const [index, url] of urls.entries()) assert.ok(url, servers[index].output);
  return servers.map((server, index) => Object.assign(server, { url: urls[index], folder }));
}

/** The user's client, with its `id`, sending to another server. */
export const through = (client, server) => Object.assign(new Client(client.headers, server.url), { id: client.id });

/** The address that the reset page of the mail in `folder` to `email` sends the new password to, and its token. */
export async function resetForm(folder, email) {
  const mails = readdirSync(folder).filter((name) => name.endsWith('.eml'));
  const mail = mails.map((name) => readFileSync(join(folder, name), 'utf8')).find((text) => text.includes(`To: ${email}`));
  const link = mail.match(/^http\S+/m)[0];
  const page = await (await fetch(link)).text();
  const action = page.match(/<form[^>]* action=['"]([^'"]+)/)[1].replaceAll('&#x2F;', '/');
  return { action, token: new URL(link).searchParams.get('token') };
}
