// Each cloud function names the parameters that it takes. The app sends them as texts in the address; a parameter
// that the function does not take, or one of another type or a size that no client sends, is refused with a clear
// error before the function runs.
import { invalidBody } from './errors.js';

const isObject = (value) => typeof value === 'object' && value !== null && !Array.isArray(value);

/** A text of at most `most` characters. */
export const text = (most = 1000) => ({
  what: `a text of at most ${most.toLocaleString('en')} characters`,
  fits: (value) => typeof value === 'string' && value.length <= most,
});

/** A whole number, or its digits. */
export const whole = {
  what: 'a whole number',
  fits: (value) => Number.isSafeInteger(value) || (typeof value === 'string' && /^\d{1,9}$/.test(value)),
};

const MOST_MAP_BYTES = 16 * 1024;

/** A JSON object, or its text. */
export const map = {
  what: `a JSON object, or its text, of at most ${MOST_MAP_BYTES.toLocaleString('en')} bytes`,
  fits: (value) => (isObject(value) || typeof value === 'string') && JSON.stringify(value).length <= MOST_MAP_BYTES,
};

/** Defines the cloud function `name`, which takes the `parameters` (by name, their kinds) and no others. */
export function define(Parse, name, parameters, handler) {
  Parse.Cloud.define(name, (request) => {
    for (const [key, value] of Object.entries(request.params)) {
      const kind = Object.hasOwn(parameters, key) ? parameters[key] : undefined;
      if (!kind) throw invalidBody(`${name} takes no parameter "${key}".`);
      if (!kind.fits(value)) throw invalidBody(`The parameter "${key}" of ${name} must be ${kind.what}.`);
    }
    return handler(request);
  });
}
