// The app sends a whole record with every save, so one odd key must never make the save fail.
import { classes } from '../schema.js';
import { logOncePerMinute } from './log.js';

/** The column that keeps, as JSON texts by key, whatever a client sent that the schema does not declare. */
export const UNDECLARED = 'UndeclaredFields';

/** Keys whose values are the server's to set. */
const SERVER_KEYS = new Set([
  ...['objectId', 'createdAt', 'updatedAt', 'className', 'ACL', 'Owner', UNDECLARED],
  ...['sessionToken', 'authData', 'emailVerified'],
]);

const isKey = (key) => /^[A-Za-z]\w*$/.test(key) && !(key in Object.prototype) && !SERVER_KEYS.has(key);

// PostgreSQL stores neither the character 0 nor half a surrogate pair.
const storable = (text) => text.replaceAll('\0', '').toWellFormed();

/** For each column type: the value to store, null for none, or undefined when the sent value is of no use. */
const converters = {
  String: (value) => (typeof value === 'object' ? undefined : storable(String(value))),
  Boolean: (value) => (/^(true|false)$/i.test(value) ? /true/i.test(value) : undefined),
  Array: (value) =>
    Array.isArray(value) ? value.map((item) => (typeof item === 'string' ? storable(item) : item)) : undefined,
  Number(value) {
    if (value === '') return null;
    const number = typeof value === 'string' ? Number(value.replace(',', '.')) : value;
    return Number.isFinite(number) ? number : undefined;
  },
  Date(value) {
    const iso = value.iso ?? value;
    // A text without a zone is read as UTC, the zone of this process.
    const date = new Date(typeof iso === 'string' && /^\d{4}-\d\d-\d\d/.test(iso) ? iso : NaN);
    return date.getUTCFullYear() >= 1 ? { __type: 'Date', iso: date.toISOString() } : undefined;
  },
  // The server sets the pointers to users; a client's pointer would name someone else.
  Pointer: () => undefined,
  File(value) {
    if (value.__type !== 'File' || typeof value.name !== 'string' || !value.name) return undefined;
    // The app takes the name from the file's URL, where these two of the allowed characters are escaped.
    return { __type: 'File', name: storable(value.name).replaceAll('%20', ' ').replaceAll('%40', '@') };
  },
};

/** Sorts the body of a client's save into values for the class's `columns` and its `undeclared` keys. */
export function readFields(className, body) {
  const { fields } = classes[className];
  const columns = {};
  const undeclared = {};
  for (const [key, sent] of Object.entries(body ?? {}).filter(([key]) => isKey(key))) {
    const value = sent?.__op === 'Delete' ? null : sent;
    if (!fields[key]) {
      undeclared[key] = value === null ? null : JSON.stringify(value);
      continue;
    }
    const converted = value === null ? null : converters[fields[key].type](value);
    if (converted === undefined) {
      logOncePerMinute(`${className}.${key} was not saved: the value is no ${fields[key].type}`);
    } else {
      columns[key] = converted;
    }
  }
  return { columns, undeclared };
}

/** The Parse body that creates an object with these fields. */
export function asCreate({ columns, undeclared }) {
  const held = Object.entries(undeclared).filter(([, json]) => json !== null);
  return held.length > 0 ? { ...columns, [UNDECLARED]: Object.fromEntries(held) } : columns;
}

/** The Parse body that writes these fields into an object and leaves its others alone. */
export function asUpdate({ columns, undeclared }) {
  const changes = Object.entries(undeclared).map(([key, json]) => [`${UNDECLARED}.${key}`, json ?? { __op: 'Delete' }]);
  return { ...columns, ...Object.fromEntries(changes) };
}

/** An object of a reply with its undeclared keys back among the others. */
export function withUndeclared(object) {
  if (!object?.[UNDECLARED]) return object;
  const { [UNDECLARED]: undeclared, ...columns } = object;
  return { ...Object.fromEntries(Object.entries(undeclared).map(([key, json]) => [key, JSON.parse(json)])), ...columns };
}
