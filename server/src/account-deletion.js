import { classes, userColumns } from '../schema.js';
import { accountDeleted } from './errors.js';
import { deleteOutgoing } from './outgoing.js';
import { forgetCachedSession } from './parse-internals.js';
import { checkUpload } from './uploads.js';

/**
 * The most rows that one statement deletes for one user, so that a large account holds the database for moments
 * only. The sweep at the start takes all at once: no request waits for it then, and each slice would scan again.
 */
const SLICE = 1000;

/** The SQL condition that `column` names a deleted user: the user $1, or any when that is null. */
const ofDeletedUser = (column) =>
  `"${column}" IS NOT NULL AND ($1::text IS NULL OR "${column}" = $1)
   AND NOT EXISTS (SELECT 1 FROM "_User" WHERE "_User"."objectId" = "${column}")`;

const sliceFor = (userId) => (userId ? SLICE : null);

async function userExists(sql, userId) {
  return (await sql.query('SELECT 1 FROM "_User" WHERE "objectId" = $1', [userId])).rowCount > 0;
}

async function deleteSessions(sql, config, userId) {
  const { rows } = await sql.query(`DELETE FROM "_Session" WHERE ${ofDeletedUser('user')} RETURNING "sessionToken"`, [userId]);
  for (const { sessionToken } of rows) await forgetCachedSession(config, sessionToken);
}

// Every record that points to a deleted user, as owner or otherwise (the friend of a friendship), but the notes of
// the files, which go last.
async function deleteRecords(sql, userId) {
  const slice = sliceFor(userId);
  for (const [className, { outlivesOwner }] of Object.entries(classes)) {
    if (className === 'UploadedFile') continue;
    for (const column of userColumns(className)) {
      const statement = `DELETE FROM "${className}" WHERE "objectId" IN (
        SELECT "objectId" FROM "${className}" AS record WHERE ${ofDeletedUser(column)}
        ${outlivesOwner ? 'AND NOT to_jsonb(record) @> $3' : ''} LIMIT $2)`;
      const parameters = [userId, slice, ...(outlivesOwner ? [outlivesOwner] : [])];
      // Slice by slice, until one comes back short.
      while ((await sql.query(statement, parameters)).rowCount === slice);
    }
  }
}

/** Deletes the files of deleted users that the database knows, and then what it knew of them. */
async function deleteFiles(sql, config, userId) {
  const slice = sliceFor(userId);
  let rows;
  do {
    // A picture that was given to the shared catalogue stays with its food.
    ({ rows } = await sql.query(
      `SELECT "objectId", "Name", "Name" IN (SELECT "Icon" FROM "BrandedFood") AS kept
       FROM "UploadedFile" WHERE ${ofDeletedUser('Owner')} LIMIT $2`,
      [userId, slice],
    ));
    for (const { Name, kept } of rows) if (!kept) await config.filesController.deleteFile(config, Name);
    const ids = rows.map(({ objectId }) => objectId);
    if (ids.length > 0) await sql.query('DELETE FROM "UploadedFile" WHERE "objectId" = ANY($1)', [ids]);
  } while (rows.length === slice);
}

/**
 * Deletes the sessions, records and files of one deleted user, or of all of them, and the texts and mails to them
 * that wait in the data folder. The latter runs at every start and finishes a deletion that was interrupted.
 */
export async function deleteOrphans(sql, config, userId = null) {
  await deleteSessions(sql, config, userId);
  await deleteRecords(sql, userId);
  await deleteFiles(sql, config, userId);
  await deleteOutgoing(sql, userId);
}

async function storedUploads(sql, userId) {
  const { rows } = await sql.query(
    'SELECT count(*)::int AS count, coalesce(sum("Bytes"), 0)::float8 AS bytes FROM "UploadedFile" WHERE "Owner" = $1',
    [userId],
  );
  return rows[0];
}

/**
 * Notes who uploads each file and its size, and lets everything of a user go when the user is deleted. An upload that
 * meets the deletion is refused, or its file is deleted with the others: the user is gone before the deletion looks
 * for files. A user's upload is a picture within the account's bounds (`scale` raises those a day).
 */
export function watchAccounts(Parse, sql, config, scale = 1) {
  Parse.Cloud.beforeSave(Parse.File, async (request) => {
    const { user, master: isMaster } = request;
    // A deleted user's session stays valid here until the deletion reaches it.
    if (user && !(await userExists(sql, user.id))) throw accountDeleted();
    if (user && !isMaster) await checkUpload(sql, request, (id) => storedUploads(sql, id), scale);
  });
  Parse.Cloud.afterSave(Parse.File, async ({ file, fileSize, user }) => {
    if (!user) return;
    try {
      const note = { Name: file.name(), Owner: user, Bytes: fileSize };
      await new Parse.Object('UploadedFile').save(note, { useMasterKey: true });
    } catch (error) {
      // A file that the database does not know would stay for good.
      await config.filesController.deleteFile(config, file.name());
      throw error;
    }
    if (!(await userExists(sql, user.id))) {
      await deleteFiles(sql, config, user.id);
      throw accountDeleted();
    }
  });
  Parse.Cloud.afterDelete(Parse.User, ({ object }) => deleteOrphans(sql, config, object.id));
}
