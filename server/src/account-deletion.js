import { classes, userColumns } from '../schema.js';
import { accountDeleted } from './errors.js';
import { deleteOutgoing } from './outgoing.js';
import {
  DELETE_SESSIONS,
  DELETE_UPLOAD_NOTES,
  UPLOADS_OF_DELETED,
  USER_EXISTS,
  deleteRecordsOf,
  forgetCachedSession,
} from './parse-internals.js';
import { checkUpload } from './uploads.js';

/**
 * The most rows that one statement deletes for one user, so that a large account holds the database for moments
 * only. The sweep at the start takes all at once: no request waits for it then, and each slice would scan again.
 */
const SLICE = 1000;

const sliceFor = (userId) => (userId ? SLICE : null);

async function userExists(sql, userId) {
  return (await sql.query(USER_EXISTS, [userId])).rowCount > 0;
}

async function deleteSessions(sql, config, userId) {
  const { rows } = await sql.query(DELETE_SESSIONS, [userId]);
  for (const { sessionToken } of rows) await forgetCachedSession(config, sessionToken);
}

// Every record that points to a deleted user, as owner or otherwise (the friend of a friendship), but the notes of
// the files, which go last.
async function deleteRecords(sql, userId) {
  const slice = sliceFor(userId);
  for (const [className, { outlivesOwner }] of Object.entries(classes)) {
    if (className === 'UploadedFile') continue;
    for (const column of userColumns(className)) {
      const statement = deleteRecordsOf(className, column, Boolean(outlivesOwner));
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
    ({ rows } = await sql.query(UPLOADS_OF_DELETED, [userId, slice]));
    for (const { Name, kept } of rows) if (!kept) await config.filesController.deleteFile(config, Name);
    const ids = rows.map(({ objectId }) => objectId);
    if (ids.length > 0) await sql.query(DELETE_UPLOAD_NOTES, [ids]);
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
