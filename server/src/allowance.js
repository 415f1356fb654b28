// Daily allowances of what costs money or room: texts, mails, pictures, public foods. The database holds the counts,
// so that every server on it spends from the same allowance and a restart forgets nothing.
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

/** Creates the table, and forgets the days before yesterday. */
export async function prepareAllowances(sql) {
  await sql.query(TABLE);
  await sql.query(`DELETE FROM daily_allowance WHERE day < ${TODAY} - 1`);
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

/** Forgets past days now and then, so that the table holds about two days of counts. */
export function forgetPastDays(sql) {
  const timer = setInterval(() => {
    sql.query(`DELETE FROM daily_allowance WHERE day < ${TODAY} - 1`).catch((error) => {
      log(`past allowances could not be forgotten (${error.code ?? error.name})`);
    });
  }, HOUR);
  timer.unref();
}
