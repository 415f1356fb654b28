import { classes } from '../schema.js';

/** The SQL condition that `column` names a deleted user: the user $1, or any when that is null. */
const ofDeletedUser = (column) =>
  `"${column}" IS NOT NULL AND ($1::text IS NULL OR "${column}" = $1)
   AND NOT EXISTS (SELECT 1 FROM "_User" WHERE "_User"."objectId" = "${column}")`;

async function deleteSessions(sql, config, userId) {
  const { rows } = await sql.query(`DELETE FROM "_Session" WHERE ${ofDeletedUser('user')} RETURNING "sessionToken"`, [userId]);
  for (const { sessionToken } of rows) await config.cacheController.user.del(sessionToken);
}

async function deleteFiles(sql, config, userId) {
  // A picture that was given to the shared catalogue stays with its food.
  const { rows } = await sql.query(
    `SELECT "Name" FROM "UploadedFile" WHERE ${ofDeletedUser('Owner')}
     AND NOT EXISTS (SELECT 1 FROM "BrandedFood" WHERE "Icon" = "Name")`,
    [userId],
  );
  for (const { Name } of rows) await config.filesController.deleteFile(config, Name);
}

async function deleteRecords(sql, userId) {
  for (const [className, { fields, outlivesOwner }] of Object.entries(classes)) {
    if (!fields.Owner) continue;
    const statement = `DELETE FROM "${className}" AS record WHERE ${ofDeletedUser('Owner')}`;
    if (outlivesOwner) await sql.query(`${statement} AND NOT to_jsonb(record) @> $2`, [userId, outlivesOwner]);
    else await sql.query(statement, [userId]);
  }
}

/**
 * Deletes the sessions, files and records of one deleted user, or of all of them.
 * The latter runs at every start and finishes a deletion that was interrupted.
 */
export async function deleteOrphans(sql, config, userId = null) {
  await deleteSessions(sql, config, userId);
  await deleteFiles(sql, config, userId);
  await deleteRecords(sql, userId);
}

/** Notes who uploads each file, and lets everything of a user go when the user is deleted. */
export function watchAccounts(Parse, sql, config) {
  Parse.Cloud.afterSave(Parse.File, async ({ file, user }) => {
    if (user) await new Parse.Object('UploadedFile').save({ Name: file.name(), Owner: user }, { useMasterKey: true });
  });
  Parse.Cloud.afterDelete(Parse.User, ({ object }) => deleteOrphans(sql, config, object.id));
}
