// Locks that every server on one database respects, for work that must not run twice at once anywhere.

const LOCK = 'SELECT pg_advisory_lock(hashtextextended($1, 0))';
const UNLOCK = 'SELECT pg_advisory_unlock(hashtextextended($1, 0))';

/**
 * Runs `work` while holding the database's lock named `key`, waiting for any server that holds it. The wait ends with
 * the pool's statement limit. If a server dies while holding a lock, its connection closes and the lock goes with it.
 */
export async function holdingLock(pool, key, work) {
  const connection = await pool.connect();
  let fault;
  try {
    await connection.query(LOCK, [key]);
    try {
      return await work();
    } finally {
      // A connection that cannot unlock is closed instead, which unlocks.
      await connection.query(UNLOCK, [key]).catch((error) => (fault = error));
    }
  } finally {
    connection.release(fault);
  }
}

/** The end of the last work under way, by key, in this process. */
const queues = new Map();

/**
 * Runs `work` after all earlier work under the same key has ended, whether or not its client is still there, in this
 * process and in every other server on the database. Waiting here first spares the database's connections.
 */
export function inTurn(pool, key, work) {
  const result = (queues.get(key) ?? Promise.resolve()).then(() => holdingLock(pool, key, work));
  const end = result
    .catch(() => {})
    .then(() => {
      if (queues.get(key) === end) queues.delete(key);
    });
  queues.set(key, end);
  return result;
}
