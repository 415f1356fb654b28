// The coaching service's side of the server: the phone check and its verification texts, the coach's name, and the
// rules that keep what staff write (coaches, coach messages, verified numbers) out of the users' reach.
import { randomUUID } from 'node:crypto';
import { mkdirSync, renameSync, writeFileSync } from 'node:fs';
import { spend } from './allowance.js';
import { inTurn } from './database-lock.js';
import { invalidBody, sessionMissing, tooMany } from './errors.js';
import { define, text } from './function-parameters.js';
import { log } from './log.js';
import { databaseOf } from './parse-internals.js';

const master = { useMasterKey: true };

/** A verification text goes to one number at most this often, however often it is asked for. */
export const RESEND_MS = 60_000;

/**
 * Verification texts a day, whichever way they are asked for: to one account (a few tries at a number typed wrongly)
 * and to one number (whichever accounts ask). The tests' server, whose users share a few numbers, has RATE_LIMIT_SCALE
 * times more.
 */
export const TEXTS_PER_ACCOUNT = 5;
export const TEXTS_PER_NUMBER = 3;

export const TOO_MANY_TEXTS =
  'Too many verification texts today: try again tomorrow, or reach out to us via our contact form.';

/** What staff write on a profile; a user's upload never changes these. */
const STAFF_PROFILE_KEYS = [
  'AssignedCoachID',
  'CoachPhoneNumber',
  'Notes',
  'NonScaleLongTermGoal',
  'NonScaleShortTermGoal',
  'FixBrokenTexts',
  'KnownDiabetic',
  'ShowAlert',
];

export const CONFIRM_TEXT = 'Kindora Coaching: reply CONFIRM to this message to verify your phone number.';

/** "ok" for "+1" and ten digits, "unsupported" for a number that cannot be served, null for no phone number at all. */
export function classifyNumber(number) {
  if (typeof number !== 'string') return null;
  if (/^\+1\d{10}$/.test(number)) return 'ok';
  if (/^\+1\d{7,9}$/.test(number) || /^\+[02-9]\d{6,14}$/.test(number)) return 'unsupported';
  return null;
}

function writeToFolder({ to, text }) {
  const path = `texts/${Date.now()}-${randomUUID()}`;
  mkdirSync('texts', { recursive: true });
  writeFileSync(path, `To: ${to}\nDate: ${new Date().toUTCString()}\n\n${text}\n`);
  renameSync(path, `${path}.txt`);
  return `${path}.txt`;
}

/**
 * The provider interface, when `SMS_URL` names one: each text is a POST of the JSON {"to": "+1...", "text": "..."} to
 * that address, with "Authorization: Bearer SMS_TOKEN" when a token is set; any 2xx answer counts as sent. Replies
 * from users reach the server through the cloud function "CoachingTextReceived" (master key), which the provider's
 * inbound hook or the staff command calls.
 */
async function sendByProvider(url, token, text) {
  const response = await fetch(url, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', ...(token && { Authorization: `Bearer ${token}` }) },
    body: JSON.stringify(text),
    signal: AbortSignal.timeout(15_000),
  });
  if (!response.ok) throw Object.assign(new Error('provider refused'), { code: response.status });
}

/**
 * The text adapter: the provider when configured, else one file a text in the data folder's "texts", noted with
 * `noteOutgoing(path, owner)` as one of the account that asked for it.
 */
export function createTexter(smsUrl, smsToken, noteOutgoing = async (_path, _owner) => {}) {
  return {
    async sendText({ to, text, owner }) {
      try {
        if (smsUrl) await sendByProvider(smsUrl, smsToken, { to, text });
        else await noteOutgoing(writeToFolder({ to, text }), owner);
        return true;
      } catch (error) {
        log(`a text could not be sent (${error.code ?? error.name})`);
        return false;
      }
    },
  };
}

const profileOf = (user) =>
  new Parse.Query('UserCoachingProfile').equalTo('Owner', user).descending('updatedAt').first(master);

async function verifiedElsewhere(number, user) {
  const query = new Parse.Query(Parse.User).equalTo('VerifiedPhoneNumber', number).notEqualTo('objectId', user.id);
  return (await query.first(master)) !== undefined;
}

/**
 * Texts the number a request to confirm it, unless one went there lately, and notes that its owner waits for it. The
 * requests of one user take turns on every server, so that two at once send one text. Resolves to false when the
 * day's allowance of the account or the number is spent, and no text went.
 */
const sendVerification = ({ locks, sql, texter, scale }, user, number) =>
  inTurn(locks, `verification ${user.id}`, () => textOnce(sql, texter, scale, user, number));

async function textOnce(sql, texter, scale, user, number) {
  let pending = await new Parse.Query('PhoneVerification').equalTo('Owner', user).first(master);
  const sentAt = pending?.get('Number') === number ? pending.get('SentAt') : undefined;
  if (sentAt && Date.now() - sentAt.getTime() < RESEND_MS) return true;
  const allowances = [
    { key: `text to account ${user.id}`, most: TEXTS_PER_ACCOUNT * scale },
    { key: `text to number ${number}`, most: TEXTS_PER_NUMBER * scale },
  ];
  if (await spend(sql, allowances)) return false;
  pending ??= new Parse.Object('PhoneVerification', { Owner: user });
  if (!(await texter.sendText({ to: number, text: CONFIRM_TEXT, owner: user.id }))) return true;
  pending.set({ Number: number, SentAt: new Date() });
  pending.setACL(new Parse.ACL());
  await pending.save(null, master);
  return true;
}

// Both functions answer a text, which the app finds under "result" of the reply.
async function isPhoneValid(service, { user, params }) {
  if (!user) throw sessionMissing();
  const result = classifyNumber(params.number);
  if (!result) throw invalidBody('"number" must be "+" and the digits of a phone number.');
  if (result !== 'ok') return result;
  if (await verifiedElsewhere(params.number, user)) return 'duplicate';
  if (!(await sendVerification(service, user, params.number))) throw tooMany(TOO_MANY_TEXTS);
  const profile = await profileOf(user);
  if (profile && !profile.get('VerifyingPhone')) await profile.save({ VerifyingPhone: true }, master);
  return 'ok';
}

async function getCoachName({ user }) {
  if (!user) throw sessionMissing();
  const coachID = (await profileOf(user))?.get('AssignedCoachID');
  if (!coachID) return '';
  const coach = await new Parse.Query('CoachProfile').get(coachID, master).catch(() => undefined);
  return coach?.get('Name') ?? '';
}

/**
 * A text from a user's phone. "CONFIRM" verifies the number for the account that waits for it, unless another
 * account verified it meanwhile. Resolves to the ids of the accounts verified.
 */
export async function receiveText(from, body) {
  if (classifyNumber(from) !== 'ok' || typeof body !== 'string' || body.trim().toUpperCase() !== 'CONFIRM') return [];
  const waiting = await new Parse.Query('PhoneVerification').equalTo('Number', from).include('Owner').find(master);
  // The reply cannot say which of several accounts that wait for the number it confirms: anyone may type another's
  // number. None is verified then, and each has to ask again.
  if (new Set(waiting.map((pending) => pending.get('Owner')?.id)).size > 1) {
    await Parse.Object.destroyAll(waiting, master);
    return [];
  }
  const verified = [];
  for (const pending of waiting) {
    const user = pending.get('Owner');
    if (user && !(await verifiedElsewhere(from, user))) {
      await user.save({ VerifiedPhoneNumber: from }, master);
      const profile = await profileOf(user);
      if (profile) await profile.save({ VerifyingPhone: false }, master);
      verified.push(user.id);
    }
    await pending.destroy(master);
  }
  return verified;
}

async function textReceived({ master: isMaster, params }) {
  if (!isMaster) throw new Parse.Error(Parse.Error.OPERATION_FORBIDDEN, 'Permission denied');
  return { verified: await receiveText(params.from, params.body) };
}

/**
 * Leaves out of a user's save the keys that only staff write. An update drops them from what it writes, rather than
 * writing back the copy read before the save: staff may change them meanwhile, and that change must stand.
 */
function keepStaffKeys(object, original, keys, defaults = {}) {
  for (const key of keys) {
    if (original) object.revert(key);
    else if (key in defaults) object.set(key, defaults[key]);
    else object.unset(key);
  }
}

const MESSAGE_STAFF_KEYS = ['SentByAgentID', 'AssignedToAgent', 'SeenByStaff'];

/**
 * A user writes only their own messages, and those never as the coach. Applied by the client rules to the columns of a
 * create or update without the master key: a trigger cannot do it, since Parse Server fails on a trigger's object that
 * holds a file sent by name alone.
 */
export async function guardMessageWrite({ config }, objectId, columns) {
  for (const key of MESSAGE_STAFF_KEYS) delete columns[key];
  if (!objectId) {
    Object.assign(columns, { SentByAgentID: '', AssignedToAgent: '' });
    return;
  }
  const [stored] = await databaseOf(config).find('CoachingMessage', { objectId }, { keys: ['SentByAgentID'] });
  if (stored?.SentByAgentID) for (const key of Object.keys(columns)) delete columns[key];
}

/**
 * Defines the coaching functions and the rules of the coaching classes. `locks` holds the database's locks, `sql`
 * is for everything else; `scale` raises the day's allowances of texts.
 */
export function defineCoaching(Parse, { locks, sql, texter, scale }, serviceNumber) {
  const service = { locks, sql, texter, scale };
  define(Parse, 'IsPhoneValid', { number: text() }, (request) => isPhoneValid(service, request));
  define(Parse, 'GetCoachName', {}, getCoachName);
  // A reply may run to several texts.
  define(Parse, 'CoachingTextReceived', { from: text(), body: text(10_000) }, textReceived);

  Parse.Cloud.beforeSave(Parse.User, ({ master: isMaster, object, original }) => {
    if (!isMaster) keepStaffKeys(object, original, ['VerifiedPhoneNumber'], { VerifiedPhoneNumber: '' });
  });

  Parse.Cloud.beforeSave('UserCoachingProfile', async ({ master: isMaster, object, original, user }) => {
    if (isMaster) return;
    keepStaffKeys(object, original, STAFF_PROFILE_KEYS, { AssignedCoachID: '', CoachPhoneNumber: serviceNumber });
    // The app clears "VerifyingPhone" to ask for another text; only a text sent sets it.
    const number = object.get('UserProvidedPhoneNumber');
    const unverified = number && user && number !== (await user.fetch(master)).get('VerifiedPhoneNumber');
    if (object.get('VerifyingPhone') === false && unverified && classifyNumber(number) === 'ok') {
      if (await verifiedElsewhere(number, user)) return;
      // Beyond the day's texts the profile is saved all the same, still waiting for a text.
      if (await sendVerification(service, user, number)) object.set('VerifyingPhone', true);
    } else if (original) {
      object.revert('VerifyingPhone');
    } else {
      object.set('VerifyingPhone', false);
    }
  });

  Parse.Cloud.beforeSave('CoachingFeedback', ({ master: isMaster, object, original }) => {
    if (!isMaster) keepStaffKeys(object, original, ['SeenByStaff']);
  });
}
