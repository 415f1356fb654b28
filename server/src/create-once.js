import { classes } from '../schema.js';
import { inTurn } from './database-lock.js';
import { asCreate, asUpdate } from './fields.js';
import { restCreate, restFind, restUpdate } from './parse-internals.js';

const savedAt = (record) => (record.LastSavedUTC ? Date.parse(record.LastSavedUTC.iso) : -Infinity);

/**
 * The columns of `className` of which no two records hold the same values, as schema.js declares with `unique`:
 * by default a private record's "Owner" and "UniqueID". Undefined when the class has none.
 */
export function uniqueColumns(className) {
  const { unique, access, fields } = classes[className];
  return unique ?? (access === 'private' && fields.UniqueID ? ['Owner', 'UniqueID'] : undefined);
}

/** The values of the unique columns in `columns`, or undefined when one is missing or empty. */
export function uniqueValues(className, columns) {
  const values = uniqueColumns(className)?.map((name) => [name, columns[name]]);
  return values?.every(([, value]) => value !== undefined && value !== null && value !== '')
    ? Object.fromEntries(values)
    : undefined;
}

const asKey = (value) => (typeof value === 'object' ? value.objectId ?? value.iso : value);

/**
 * Creates a record, unless one with the same values of its unique columns exists: the app repeats a create whose
 * reply was lost. That one is then updated, if it is not the newer copy. Resolves to the reply of a create.
 * Creates of one record run one after the other, however many servers share the database.
 */
export function createOnce({ config, auth, info }, locks, className, fields) {
  const where = uniqueValues(className, fields.columns);
  const key = JSON.stringify([className, ...Object.values(where).map(asKey)]);
  return inTurn(locks, key, async () => {
    const options = { keys: 'LastSavedUTC', order: 'createdAt', limit: 1 };
    const [existing] = (await restFind(config, auth, className, where, options, info.context)).results;
    if (!existing) return (await restCreate(config, auth, className, asCreate(fields), info.context)).response;

    const { objectId, createdAt } = existing;
    if (savedAt(fields.columns) >= savedAt(existing)) {
      await restUpdate(config, auth, className, { objectId }, asUpdate(fields), info.context);
    }
    return { objectId, createdAt };
  });
}
