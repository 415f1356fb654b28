import rest from 'parse-server/lib/rest.js';
import { asCreate, asUpdate } from './fields.js';

/** The end of the last create that is under way, by record. */
const queues = new Map();

/** Runs `work` after all earlier work under the same key has ended, whether or not its client is still there. */
function inTurn(key, work) {
  const result = (queues.get(key) ?? Promise.resolve()).then(work);
  const end = result
    .catch(() => {})
    .then(() => {
      if (queues.get(key) === end) queues.delete(key);
    });
  queues.set(key, end);
  return result;
}

const savedAt = (record) => (record.LastSavedUTC ? Date.parse(record.LastSavedUTC.iso) : -Infinity);

/**
 * Creates a private record, unless its owner already has one of that "UniqueID": the app repeats a create whose
 * reply was lost. That one is then updated, if it is not the newer copy. Resolves to the reply of a create.
 */
export function createOnce({ config, auth, info }, className, fields) {
  const { Owner, UniqueID } = fields.columns;
  return inTurn(`${className}/${Owner.objectId}/${UniqueID}`, async () => {
    const options = { keys: 'LastSavedUTC', order: 'createdAt', limit: 1 };
    const [existing] = (await rest.find(config, auth, className, { Owner, UniqueID }, options, info.context)).results;
    if (!existing) return (await rest.create(config, auth, className, asCreate(fields), info.context)).response;

    const { objectId, createdAt } = existing;
    if (savedAt(fields.columns) >= savedAt(existing)) {
      await rest.update(config, auth, className, { objectId }, asUpdate(fields), info.context);
    }
    return { objectId, createdAt };
  });
}
