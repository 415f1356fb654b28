// How many devices 1, 2 and 4 server processes on one database carry, each device saving its day, whole, once a
// minute, as the app does while a user logs: the most whose saves take at most LIMIT_MS at the 99th percentile. The
// servers are the bench's own, on the database of a running server; the devices' accounts, sessions and days are
// written to it directly beforehand (signing up thousands would take minutes), and removed after.
// Prints "devices_N DEVICES" lines.
//   KINDORA_TEST_SERVER=URL KINDORA_TEST_SERVER_DIR=DIR node server/bench/sync.js
import { randomBytes } from 'node:crypto';
import { join } from 'node:path';
import pg from 'pg';
import { serverDir, startServers } from '../test/client.js';
import { highestRate } from './load.js';
import { ENTRIES, dayRecord } from './requests.js';

const LIMIT_MS = 100;
const PROCESSES = [1, 2, 4];
// More than the saves of a measurement, so that each device saves about once in it, as it would in a minute.
const DEVICES = 20_000;

const cleanups = [];
const sql = new pg.Client({ host: join(serverDir, 'postgres'), user: 'kindora', database: 'postgres' });
await sql.connect();
const users = Array.from({ length: DEVICES }, (_, device) => `syncbench${device}`);
const tokens = users.map(() => `r:${randomBytes(16).toString('hex')}`);
const days = users.map((_, device) => `syncday${device}`);

async function remove() {
  await sql.query(`DELETE FROM "DayLog" WHERE "Owner" LIKE 'syncbench%'`);
  await sql.query(`DELETE FROM "_Session" WHERE "user" LIKE 'syncbench%'`);
  await sql.query(`DELETE FROM "_User" WHERE "objectId" LIKE 'syncbench%'`);
}

try {
  await remove();
  await sql.query(
    `INSERT INTO "_User" ("objectId", "createdAt", "updatedAt", username, email, _rperm, _wperm)
     SELECT id, now(), now(), id || '@example.org', id || '@example.org', ARRAY[id], ARRAY[id] FROM unnest($1::text[]) AS id`,
    [users],
  );
  await sql.query(
    `INSERT INTO "_Session" ("objectId", "createdAt", "updatedAt", "user", "sessionToken", "createdWith")
     SELECT 's' || id, now(), now(), id, token, '{"action": "login", "authProvider": "password"}'
     FROM unnest($1::text[], $2::text[]) AS session(id, token)`,
    [users, tokens],
  );
  await sql.query(
    `INSERT INTO "DayLog" ("objectId", "createdAt", "updatedAt", "Owner", "UniqueID", "LogDate", _rperm, _wperm)
     SELECT day, now(), now(), id, unique_id, $4, ARRAY[id], ARRAY[id]
     FROM unnest($1::text[], $2::text[], $3::text[]) AS device(id, day, unique_id)`,
    [users, days, users.map((_, device) => dayRecord(device, 0).UniqueID), dayRecord(0, 0).LogDate.iso],
  );
  await sql.query('VACUUM ANALYZE "DayLog", "_Session", "_User"');
  const bytes = JSON.stringify(dayRecord(0, 0)).length;
  console.error(`  ${DEVICES} devices, each saving a day of ${ENTRIES} entries (${bytes} bytes) once a minute`);

  const servers = await startServers({ after: (cleanup) => cleanups.push(cleanup) }, Math.max(...PROCESSES), {
    RATE_LIMIT_SCALE: '1000000',
  });
  const parsePath = new URL(servers[0].url).pathname;
  const devices = days.map((day, device) => [day, tokens[device]]);
  for (const processes of PROCESSES) {
    const { rate, p99 } = await highestRate({
      urls: servers.slice(0, processes).map((server) => server.url),
      kind: 'daySave',
      data: { devices, parsePath },
      limitMs: LIMIT_MS,
      fromRate: 20,
      onRound: (tried, at) => console.error(`    ${processes} processes, ${tried} saves a second: ${at.toFixed(1)} ms`),
    });
    const carried = rate * 60;
    console.log(`devices_${processes} ${carried}`);
    console.error(`  ${processes} processes: ${rate} saves a second, ${carried} devices, 99th percentile ${p99.toFixed(1)} ms`);
  }
} finally {
  for (const cleanup of cleanups) await cleanup();
  await remove();
  await sql.end();
}
