// Each cloud function names the parameters that it takes. The app sends them as texts in the address; one of another
// type or a size that no client sends is refused with a clear error before the function runs. A parameter that the
// function does not take is ignored, as long as it is a short text, a number or true or false: a later app may send
// one that this server does not know yet.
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

const unknown = {
  what: `a text of at most ${(1000).toLocaleString('en')} characters, a number, or true or false`,
  fits: (value) => ['number', 'boolean'].includes(typeof value) || text().fits(value),
};

/** Defines the cloud function `name`, which takes the `parameters` (by name, their kinds). */
export function define(Parse, name, parameters, handler) {
  Parse.Cloud.define(name, (request) => {
    for (const [key, value] of Object.entries(request.params)) {
      const kind = Object.hasOwn(parameters, key) ? parameters[key] : unknown;
      if (!kind.fits(value)) throw invalidBody(`The parameter "${key}" of ${name} must be ${kind.what}.`);
    }
    return handler(request);
  });
}
