// Daily allowances of what costs money or room (texts, mails, pictures, public foods), and the counts of a minute that
// slow password guesses and sign-ups. The database holds the counts, so that every server on it spends from the same
// allowance and a restart forgets nothing.
import { log } from './log.js';

const TABLE = `
  CREATE TABLE IF NOT EXISTS daily_allowance (
    key text NOT NULL,
    day date NOT NULL,
    spent bigint NOT NULL,
    PRIMARY KEY (key, day)
  )`;

// A day is a day of UTC, the same on every server.
const TODAY = `(now() AT TIME ZONE 'UTC')::date`;

// Spends `amount` of the key's allowance `most` for today, unless that would exceed it. The row's lock makes two
// spends at once, on any servers, take turns.
const SPEND = `
  INSERT INTO daily_allowance AS a (key, day, spent) SELECT $1, ${TODAY}, $3::bigint WHERE $3::bigint <= $2::bigint
  ON CONFLICT (key, day) DO UPDATE SET spent = a.spent + excluded.spent WHERE a.spent + excluded.spent <= $2::bigint`;

// Counts of a minute that begins at a key's first count, such as the failed log-ins of an account.
const MINUTE_TABLE = `
  CREATE TABLE IF NOT EXISTS minute_count (
    key text PRIMARY KEY,
    since timestamptz NOT NULL,
    count integer NOT NULL
  )`;

const PAST = `m.since <= now() - interval '1 minute'`;

// Adds one to the key's count of its minute, or begins a new minute, unless the count is at `most` already. The row's
// lock makes two counts at once, on any servers, take turns.
const COUNT = `
  INSERT INTO minute_count AS m (key, since, count) VALUES ($1, now(), 1)
  ON CONFLICT (key) DO UPDATE SET
    since = CASE WHEN ${PAST} THEN now() ELSE m.since END,
    count = CASE WHEN ${PAST} THEN 1 ELSE m.count + 1 END
  WHERE ${PAST} OR m.count < $2::integer
  RETURNING since::text`;

/** Creates the tables, and forgets the days before yesterday. */
export async function prepareAllowances(sql) {
  await sql.query(TABLE);
  await sql.query(MINUTE_TABLE);
  await sql.query(`DELETE FROM daily_allowance WHERE day < ${TODAY} - 1`);
}

/**
 * Counts one for the key in its minute, unless `most` were counted already. Resolves to the minute's start, which
 * `uncount` takes, or undefined when the count was full.
 */
export async function countInMinute(sql, key, most) {
  const { rows } = await sql.query(COUNT, [key, Math.floor(most)]);
  return rows[0]?.since;
}

/** Takes back one count of the key, if its minute is still the one that began at `since`. */
export async function uncount(sql, key, since) {
  await sql.query(
    'UPDATE minute_count SET count = count - 1 WHERE key = $1 AND since = $2::timestamptz AND count > 0',
    [key, since],
  );
}

/**
 * Spends from each allowance `{key, most, amount = 1}` of today, all or none of them. Resolves to the first allowance
 * that has not enough left, or undefined when all were spent.
 */
export async function spend(sql, allowances) {
  const connection = await sql.connect();
  let fault;
  try {
    await connection.query('BEGIN');
    for (const allowance of allowances) {
      const { key, most, amount = 1 } = allowance;
      if ((await connection.query(SPEND, [key, Math.floor(most), amount])).rowCount === 0) {
        await connection.query('ROLLBACK');
        return allowance;
      }
    }
    await connection.query('COMMIT');
    return undefined;
  } catch (error) {
    fault = error;
    await connection.query('ROLLBACK').catch(() => {});
    throw error;
  } finally {
    connection.release(fault);
  }
}

const HOUR = 60 * 60_000;

/** Forgets past days and minutes now and then, so that the tables hold about two days of counts. */
export function forgetPastDays(sql) {
  const timer = setInterval(() => {
    const forget = async () => {
      await sql.query(`DELETE FROM daily_allowance WHERE day < ${TODAY} - 1`);
      await sql.query(`DELETE FROM minute_count m WHERE ${PAST}`);
    };
    forget().catch((error) => {
      log(`past allowances could not be forgotten (${error.code ?? error.name})`);
    });
  }, HOUR);
  timer.unref();
}
