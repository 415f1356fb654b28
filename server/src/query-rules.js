// A client's query of a class, held to the conditions that our clients send and that Parse Server's PostgreSQL adapter
// can run. The adapter fails with an internal error on many others (geometry, text search, an empty list of
// alternatives, a comparison with a value of another type than its column's), and such a failure would look like a
// fault of the server.
import { classes } from '../schema.js';
import { invalidBody, invalidQuery } from './errors.js';

/** The longest text in a condition: ids, dates, names and patterns are far shorter. */
const MOST_CHARACTERS = 1000;
/** The most values of a list in a condition, and the most alternatives of an "$or" or an "$and". */
const MOST_LISTED = 1000;

/**
 * What one query may ask of the database in all, whatever its shape: each regular expression may scan every row, and
 * each alternative and listed value adds to the statement that the query builder writes and the database plans. The
 * app asks for one pattern at most, and a handful of conditions.
 */
const QUERY_COST = {
  patterns: 10,
  // Of every "$or" and "$and", at any depth.
  alternatives: 1000,
  values: 1000,
  // Lists of alternatives and queries of other classes inside each other.
  depth: 3,
};

const BUILT_IN = { objectId: { type: 'String' }, createdAt: { type: 'Date' }, updatedAt: { type: 'Date' } };
// Columns that no query of a client may name, whatever the class.
const HIDDEN = new Set(['password']);

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);
const isText = (value) => typeof value === 'string' && value.length <= MOST_CHARACTERS;

/** The "where" of a request as an object, however it was sent. */
export function readWhere(where) {
  if (typeof where !== 'string') return where;
  try {
    return JSON.parse(where);
  } catch {
    throw invalidBody('"where" must be a JSON object.');
  }
}

/** Whether `value` may be compared with a column of the type, as the value itself. */
const valueOf = {
  String: isText,
  Number: (value) => typeof value === 'number' && Number.isFinite(value),
  Boolean: (value) => typeof value === 'boolean',
  Date: (value) => isText(value) || (isObject(value) && value.__type === 'Date' && isText(value.iso)),
  Pointer: (value) =>
    isText(value) ||
    (isObject(value) && value.__type === 'Pointer' && isText(value.className) && isText(value.objectId)),
  File: (value) => isText(value) || (isObject(value) && value.__type === 'File' && isText(value.name)),
  // The adapter compares a list column only with null, and asks whether it holds values with $in, $nin and $all.
  Array: () => false,
  Object: () => false,
};

/** Whether `value` may be a value of a list in a condition of a column of the type; null is none. */
const itemOf = (type) =>
  type === 'Array'
    ? (value) => ['number', 'boolean'].includes(typeof value) || isText(value) || valueOf.Pointer(value)
    : valueOf[type];

const ORDERED = new Set(['String', 'Number', 'Date']);

/** The class's columns that a query may name, by name. */
function columnsOf(className) {
  const columns = { ...BUILT_IN, ...classes[className].fields };
  for (const name of HIDDEN) delete columns[name];
  return columns;
}

/** What a query has asked for so far, shared by its queries of other classes. */
class Cost {
  patterns = 0;
  alternatives = 0;
  values = 0;

  /** Adds `count` of `what`, and refuses the query once it asks for more than it may. */
  add(what, count, refuse) {
    this[what] += count;
    if (this[what] > QUERY_COST[what]) refuse(COST_REFUSALS[what]);
  }
}

const COST_REFUSALS = {
  patterns: `a query may hold ${QUERY_COST.patterns} regular expressions at most`,
  alternatives: `a query may hold ${QUERY_COST.alternatives.toLocaleString('en')} alternatives at most, at all depths`,
  values: `a query may list ${QUERY_COST.values.toLocaleString('en')} values at most, in all its lists together`,
};

class Checker {
  constructor(className, cost = new Cost(), depth = 0) {
    this.className = className;
    this.columns = columnsOf(className);
    this.cost = cost;
    this.depth = depth;
  }

  /** Checks a query of another class inside a condition of this one, and gives its class. */
  subquery(query, refuse) {
    if (!isObject(query) || Object.keys(query).some((key) => !['className', 'where'].includes(key))) {
      refuse('takes "className" and "where" alone');
    }
    if (typeof query.className !== 'string' || !Object.hasOwn(classes, query.className)) refuse('names no class');
    this.nest();
    new Checker(query.className, this.cost, this.depth + 1).where(query.where ?? {});
    return query.className;
  }

  nest() {
    if (this.depth >= QUERY_COST.depth) {
      this.refuse(`a query may nest its alternatives and queries of other classes ${QUERY_COST.depth} deep at most`);
    }
  }

  refuse(what) {
    throw invalidQuery(`${what[0].toUpperCase()}${what.slice(1)} (in a query of ${this.className}).`);
  }

  /** Checks a whole condition, which holds conditions on columns and lists of alternatives. */
  where(where) {
    if (!isObject(where)) this.refuse('a condition must be a JSON object');
    for (const [key, condition] of Object.entries(where)) {
      if (key === '$or' || key === '$and') this.alternatives(key, condition);
      else this.column(key, condition);
    }
  }

  alternatives(key, list) {
    if (!Array.isArray(list) || list.length === 0 || list.length > MOST_LISTED) {
      this.refuse(`${key} takes a list of 1 to ${MOST_LISTED} conditions`);
    }
    // Counted before any is walked, so that a query of a million alternatives costs no more to refuse than to read.
    this.cost.add('alternatives', list.length, (what) => this.refuse(what));
    this.nest();
    const inner = new Checker(this.className, this.cost, this.depth + 1);
    for (const condition of list) {
      if (!isObject(condition) || Object.keys(condition).length === 0) {
        this.refuse(`each alternative of ${key} must be a JSON object with a condition`);
      }
      inner.where(condition);
    }
  }

  column(name, condition) {
    const column = Object.hasOwn(this.columns, name) ? this.columns[name] : undefined;
    if (!column || column.type === 'Object') this.refuse(`"${name}" is no column that a query may name`);
    const fits = (value) => value === null || valueOf[column.type](value);
    const isComparison = isObject(condition) && Object.keys(condition).some((key) => key.startsWith('$'));
    if (!isComparison) {
      if (!fits(condition)) this.refuse(`"${name}" cannot equal a value other than a ${column.type}`);
      return;
    }
    if ('$options' in condition && !('$regex' in condition)) this.refuse(`$options of "${name}" needs a $regex`);
    for (const [operator, value] of Object.entries(condition)) this.comparison(name, column, operator, value, fits);
  }

  comparison(name, column, operator, value, fits) {
    const refuse = (what) => this.refuse(`${operator} of "${name}" ${what}`);
    const list = (check) => {
      if (!Array.isArray(value) || value.length > MOST_LISTED) refuse(`takes a list of ${MOST_LISTED} values at most`);
      this.cost.add('values', value.length, (what) => this.refuse(what));
      if (!value.every(check)) refuse('takes values that fit the column, and no null');
    };
    switch (operator) {
      case '$eq':
        if (!fits(value)) refuse('takes a value that fits the column');
        break;
      case '$ne':
        if (!fits(value) && !itemOf(column.type)(value)) refuse('takes a value that fits the column');
        break;
      case '$lt':
      case '$lte':
      case '$gt':
      case '$gte':
        if (!ORDERED.has(column.type) || value === null || !fits(value)) {
          refuse('takes a text, number or date column and a value of its type');
        }
        break;
      case '$in':
      case '$nin':
        list(itemOf(column.type));
        break;
      case '$all':
        if (column.type !== 'Array') refuse('takes a list column');
        list(itemOf(column.type));
        break;
      case '$exists':
        if (typeof value !== 'boolean') refuse('takes true or false');
        break;
      case '$regex':
        if (column.type !== 'String' || !isText(value)) refuse('takes a text column and a pattern');
        this.cost.add('patterns', 1, (what) => this.refuse(what));
        break;
      case '$options':
        if (typeof value !== 'string' || !/^[imsx]*$/.test(value)) refuse('takes the letters i, m, s and x only');
        break;
      case '$inQuery':
      case '$notInQuery':
        if (column.type !== 'Pointer') refuse('takes a column that points to a record');
        this.subquery(value, refuse);
        break;
      case '$select':
      case '$dontSelect': {
        if (!isObject(value) || Object.keys(value).some((key) => !['query', 'key'].includes(key))) {
          refuse('takes "query" and "key" alone');
        }
        const inner = this.subquery(value.query, refuse);
        if (typeof value.key !== 'string' || !Object.hasOwn(columnsOf(inner), value.key)) {
          refuse(`takes a "key" that names a column of ${inner}`);
        }
        break;
      }
      default:
        refuse('is no condition that this server answers');
    }
  }
}

const LISTS = ['keys', 'order', 'include', 'excludeKeys'];

/** Refuses a find or count of the class whose condition or lists of keys our clients would never send. */
export function checkQuery(className, parameters) {
  if (!Object.hasOwn(classes, className)) return;
  const where = readWhere(parameters.where);
  if (where !== undefined) new Checker(className).where(where);
  for (const name of LISTS) {
    const value = parameters[name];
    if (value !== undefined && (typeof value !== 'string' || value.includes('$') || value.length > MOST_CHARACTERS)) {
      throw invalidQuery(`"${name}" must be a list of keys.`);
    }
  }
}
