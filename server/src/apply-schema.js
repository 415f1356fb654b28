import { isDeepStrictEqual } from 'node:util';
import { classes } from '../schema.js';
import { UNDECLARED } from './fields.js';
import { OWNER_DELETED } from './storage.js';

// A record cannot be given to a user who is gone, so that none is left behind by a deletion, whichever server it
// meets. The lock on the user waits for a deletion under way, and a deletion waits for the saves that hold it.
const OWNER_EXISTS = `CREATE OR REPLACE FUNCTION kindora_owner_exists() RETURNS trigger LANGUAGE plpgsql AS $$
  BEGIN
    IF NEW."Owner" IS NOT NULL THEN
      PERFORM 1 FROM "_User" WHERE "objectId" = NEW."Owner" FOR KEY SHARE;
      IF NOT FOUND THEN RAISE EXCEPTION 'the owner has been deleted' USING ERRCODE = '${OWNER_DELETED}'; END IF;
    END IF;
    RETURN NEW;
  END $$`;

const ownerExists = (className) =>
  `CREATE OR REPLACE TRIGGER owner_exists BEFORE INSERT OR UPDATE OF "Owner" ON "${className}"
   FOR EACH ROW EXECUTE FUNCTION kindora_owner_exists()`;

const anyone = { '*': true };
const signedIn = { requiresAuthentication: true };
const reading = (who) => ({ get: who, find: who, count: who });

/** Parse Server's class-level permissions for a class of the schema; access lists narrow them to the own records. */
function permissionsOf({ access, withoutSession }) {
  const granted = {
    account: { ...reading(signedIn), create: anyone, update: anyone, delete: anyone },
    private: { ...reading(signedIn), create: signedIn, update: signedIn, delete: signedIn },
    readOnly: reading(anyone),
    shared: { ...reading(anyone), create: signedIn },
    createOnly: { create: withoutSession ? anyone : signedIn },
    internal: {},
  }[access];
  return { ...reading({}), create: {}, update: {}, delete: {}, addField: {}, protectedFields: {}, ...granted };
}

async function applyClass(database, className, definition, existing) {
  const schemas = await database.loadSchema();
  const permissions = permissionsOf(definition);
  const missing = {};
  for (const [key, column] of Object.entries({ ...definition.fields, [UNDECLARED]: { type: 'Object' } })) {
    const stored = existing?.fields[key];
    if (!stored) missing[key] = { ...column };
    else if (stored.type !== column.type) {
      throw new Error(`${className}.${key} is ${stored.type} in the database but ${column.type} in schema.js`);
    }
  }
  if (!existing) {
    await schemas.addClassIfNotExists(className, missing, permissions);
  } else if (Object.keys(missing).length > 0 || !isDeepStrictEqual(existing.classLevelPermissions, permissions)) {
    await schemas.updateClass(className, missing, permissions, undefined, database);
  }
}

/** Adds the classes, columns, indexes and triggers that the database lacks, and sets every class's permissions. */
export async function applySchema(database, sql) {
  const schemas = await database.loadSchema();
  // Parse Server makes this class at the first login otherwise, and logins that arrive together collide over it.
  await schemas.enforceClassExists('_Session');
  const stored = await schemas.getAllClasses({ clearCache: true });

  const statements = [
    OWNER_EXISTS,
    'CREATE INDEX IF NOT EXISTS session_by_token ON "_Session" ("sessionToken")',
    'CREATE INDEX IF NOT EXISTS session_by_user ON "_Session" ("user")',
  ];
  for (const [className, definition] of Object.entries(classes)) {
    await applyClass(database, className, definition, stored.find((schema) => schema.className === className));
    if (definition.fields.Owner) {
      const columns = definition.fields.UniqueID ? '"Owner", "UniqueID"' : '"Owner"';
      statements.push(`CREATE INDEX IF NOT EXISTS "${className}_by_owner" ON "${className}" (${columns})`);
      statements.push(ownerExists(className));
    }
    for (const columns of definition.indexes ?? []) {
      const list = columns.map((column) => `"${column}"`).join(', ');
      statements.push(`CREATE INDEX IF NOT EXISTS "${className}_by_${columns.join('_')}" ON "${className}" (${list})`);
    }
  }
  await sql.query(statements.join(';'));
  await database.loadSchema({ clearCache: true });
}
