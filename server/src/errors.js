// Parse Server answers only errors of its own copy of the SDK with their code, and it makes that copy global.

export const forbidden = () => new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Permission denied');

export const sessionMissing = () => new Parse.Error(Parse.Error.SESSION_MISSING, 'This needs a signed-in user.');

export const accountDeleted = () =>
  new Parse.Error(Parse.Error.INVALID_SESSION_TOKEN, 'This account has been deleted.');

export const invalidBody = (what) => new Parse.Error(Parse.Error.INVALID_JSON, what);

export const tooLarge = (what) => new Parse.Error(Parse.Error.OBJECT_TOO_LARGE, what);

export const invalidQuery = (what) => new Parse.Error(Parse.Error.INVALID_QUERY, what);

export const tooMany = (what) => new Parse.Error(Parse.Error.REQUEST_LIMIT_EXCEEDED, what);

export const unavailable = () =>
  new Parse.Error(Parse.Error.CONNECTION_FAILED, 'The database cannot be reached: try again in a moment.');

export const timedOut = () =>
  new Parse.Error(Parse.Error.TIMEOUT, 'The request took longer than the server allows and was stopped: ask for less.');
