// Parse Server's PostgreSQL adapter, with the database's refusals told apart from its faults.
import { accountDeleted } from './errors.js';
import { PostgresStorageAdapter } from './parse-internals.js';
import { databaseFault } from './postgres.js';

/** The state of the error that the database raises on a record of a user who has been deleted. */
export const OWNER_DELETED = 'KR209';

// PostgreSQL's data exceptions: a date, number or regular expression that cannot be read, a negative skip or limit.
const isDataException = (error) => typeof error?.code === 'string' && error.code.startsWith('22');

// The reason without its details, which can quote the request.
const reason = (error) => String(error.message).split(':')[0];

function refusal(error, parseCode) {
  if (error?.code === OWNER_DELETED) return accountDeleted();
  if (!isDataException(error)) return databaseFault(error);
  return new Parse.Error(Parse.Error[parseCode], `The request holds a value of the wrong form: ${reason(error)}.`);
}

/** The adapter's reads and writes, whose refusals are told apart from its faults. */
export const READS = ['find', 'count', 'distinct', 'aggregate'];
export const WRITES = ['createObject', 'deleteObjectsByQuery', 'findOneAndUpdate', 'updateObjectsByQuery', 'upsertOneObject'];

/** The adapter: a client's mistake is answered as one (status 400), not as a fault of the server. */
export class Storage extends PostgresStorageAdapter {}

// Every other statement, such as a session's lookup or the schema's, fails with a clear error when the database is
// gone.
const OTHERS = Object.getOwnPropertyNames(PostgresStorageAdapter.prototype).filter(
  (name) => name !== 'constructor' && !name.startsWith('_') && ![...READS, ...WRITES].includes(name),
);

for (const [names, parseCode] of [
  [READS, 'INVALID_QUERY'],
  [WRITES, 'INCORRECT_TYPE'],
]) {
  for (const name of names) {
    const base = PostgresStorageAdapter.prototype[name];
    Storage.prototype[name] = async function (...args) {
      try {
        return await base.apply(this, args);
      } catch (error) {
        throw refusal(error, parseCode);
      }
    };
  }
}

for (const name of OTHERS) {
  const base = PostgresStorageAdapter.prototype[name];
  if (typeof base !== 'function') continue;
  Storage.prototype[name] = function (...args) {
    const result = base.apply(this, args);
    return typeof result?.catch === 'function' ? result.catch((error) => Promise.reject(databaseFault(error))) : result;
  };
}
