// What an account may upload: the pictures that the app makes, JPEG or PNG, in numbers and sizes that its pictures
// need (a selfie of 750 pixels across is a few hundred KB; food icons and profile pictures are smaller).
import { spend } from './allowance.js';
import { invalidBody, tooLarge, tooMany } from './errors.js';

/** The types of the app's pictures, by extension and by the type that it sends for a name without one. */
export const PICTURE_EXTENSIONS = ['jpg', 'jpeg', 'png'];
const PICTURE_TYPES = new Set(['image/jpeg', 'image/png']);

/** Parse Server's own check of extensions, which refuses every other type before anything is read. */
export const ALLOWED_EXTENSIONS = [`^(?:${PICTURE_EXTENSIONS.join('|')})$`.replace(/[a-z]/g, (c) => `[${c}${c.toUpperCase()}]`)];

export const MOST_PICTURE_BYTES = 5 * 1024 * 1024;
/** An account's pictures in all. */
export const MOST_PICTURES = 3000;
export const MOST_PICTURE_BYTES_IN_ALL = 1024 * 1024 * 1024;
/** An account's uploads a day (times RATE_LIMIT_SCALE, for the tests' server). */
export const PICTURES_PER_DAY = 100;
export const PICTURE_BYTES_PER_DAY = 50 * 1024 * 1024;

function isPicture(file) {
  const name = file.name();
  const dot = name.lastIndexOf('.');
  if (dot < 0) return PICTURE_TYPES.has(String(file._source?.type ?? '').split(';')[0].trim().toLowerCase());
  return PICTURE_EXTENSIONS.includes(name.slice(dot + 1).toLowerCase());
}

/**
 * Refuses an upload of a user's that is no picture of the app's, too large, or beyond what the account may hold or
 * send today. `stored` resolves to the count and bytes of the account's uploads.
 */
export async function checkUpload(sql, { file, fileSize, user }, stored, scale) {
  if (!isPicture(file)) throw invalidBody('Only pictures (JPEG or PNG) can be uploaded.');
  // A streamed upload has no size yet.
  if (!Number.isSafeInteger(fileSize)) throw invalidBody('An upload must say its size.');
  const megabytes = (bytes) => `${Math.round(bytes / 1024 / 1024)} MB`;
  if (fileSize > MOST_PICTURE_BYTES) throw tooLarge(`A picture may hold at most ${megabytes(MOST_PICTURE_BYTES)}.`);
  const { count, bytes } = await stored(user.id);
  if (count >= MOST_PICTURES || bytes + fileSize > MOST_PICTURE_BYTES_IN_ALL) {
    throw tooMany(
      `An account holds at most ${MOST_PICTURES.toLocaleString('en')} pictures of ` +
        `${megabytes(MOST_PICTURE_BYTES_IN_ALL)} in all.`,
    );
  }
  const allowances = [
    { key: `pictures of account ${user.id}`, most: PICTURES_PER_DAY * scale },
    { key: `picture bytes of account ${user.id}`, most: PICTURE_BYTES_PER_DAY * scale, amount: fileSize },
  ];
  if (await spend(sql, allowances)) throw tooMany('Too many pictures today: try again tomorrow.');
}
