// The texts and mails that the server writes to its data folder, when no provider sends them, and whose account each
// concerns, so that they go with it. The names live in the database: a support mail itself names no account. Servers on
// one database may each have a data folder of their own, so each note names its folder too, and a server deletes only
// the files of its own folder: another's notes wait for their server, which looks for them every hour.
import { rm } from 'node:fs/promises';
import { basename } from 'node:path';
import { log } from './log.js';
import { USER_EXISTS, noUserOf } from './parse-internals.js';

const HOUR = 3600 * 1000;

export async function prepareOutgoing(sql) {
  await sql.query('CREATE TABLE IF NOT EXISTS outgoing_file (path text PRIMARY KEY, owner text NOT NULL)');
  // Notes made before folders were noted have none: they are any server's.
  await sql.query('ALTER TABLE outgoing_file ADD COLUMN IF NOT EXISTS folder text');
}

/**
 * Notes the file of the data folder at `path` ("mail/NAME.eml", "texts/NAME.txt") as one of the user `owner`. A file
 * noted after its account's deletion looked for them goes at once: the user is gone before the deletion looks.
 */
export const noteOutgoing = (sql) => async (path, owner) => {
  if (!owner) return;
  await sql.query('INSERT INTO outgoing_file (path, owner, folder) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING', [
    path,
    owner,
    process.cwd(),
  ]);
  if ((await sql.query(USER_EXISTS, [owner])).rowCount === 0) await deleteOutgoing(sql, owner);
};

/**
 * Deletes the outgoing files of a deleted user, or of every deleted user when `userId` is null, that this server's
 * data folder (the working directory) holds.
 */
export async function deleteOutgoing(sql, userId = null) {
  const { rows } = await sql.query(
    `SELECT path FROM outgoing_file WHERE ($1::text IS NULL OR owner = $1) AND (folder IS NULL OR folder = $2)
       AND ${noUserOf('outgoing_file.owner')}`,
    [userId, process.cwd()],
  );
  for (const { path } of rows) {
    const [folder] = path.split('/');
    // Only a file of the two folders, by the name noted.
    if (['mail', 'texts'].includes(folder)) {
      await rm(`${folder}/${basename(path)}`, { force: true }).catch((error) => {
        log(`an outgoing file could not be deleted (${error.code})`);
      });
    }
  }
  const paths = rows.map(({ path }) => path);
  if (paths.length > 0) await sql.query('DELETE FROM outgoing_file WHERE path = ANY($1)', [paths]);
}

/** Deletes, every hour, this folder's files of users whose deletion another server made. */
export function sweepOutgoing(sql) {
  const timer = setInterval(() => {
    deleteOutgoing(sql).catch((error) => log(`outgoing files could not be swept (${error.code ?? error.name})`));
  }, HOUR);
  timer.unref();
}
