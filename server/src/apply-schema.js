import { isDeepStrictEqual } from 'node:util';
import { classes, userColumns } from '../schema.js';
import { UNDECLARED } from './fields.js';
import { SESSION_INDEXES, lockingOwnerFunction, lockingOwnerTrigger } from './parse-internals.js';
import { OWNER_DELETED } from './storage.js';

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
    ...[...new Set(Object.keys(classes).flatMap(userColumns))].map((column) =>
      lockingOwnerFunction(column, OWNER_DELETED),
    ),
    ...SESSION_INDEXES,
  ];
  for (const [className, definition] of Object.entries(classes)) {
    await applyClass(database, className, definition, stored.find((schema) => schema.className === className));
    const fields = /** @type {Record<string, unknown>} */ (definition.fields);
    if (fields.Owner) {
      const columns = fields.UniqueID ? '"Owner", "UniqueID"' : '"Owner"';
      statements.push(`CREATE INDEX IF NOT EXISTS "${className}_by_owner" ON "${className}" (${columns})`);
    }
    for (const column of userColumns(className)) statements.push(lockingOwnerTrigger(className, column));
    for (const columns of definition.indexes ?? []) {
      const list = columns.map((column) => `"${column}"`).join(', ');
      statements.push(`CREATE INDEX IF NOT EXISTS "${className}_by_${columns.join('_')}" ON "${className}" (${list})`);
    }
  }
  await sql.query(statements.join(';'));
  await database.loadSchema({ clearCache: true });
}
