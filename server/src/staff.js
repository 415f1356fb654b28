// The coaching staff's command. It speaks to the running server's REST interface with the master key, so it runs on
// the server's machine, and it prints what it found as plain lines.
import { randomUUID } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { homedir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

export const usage = `usage: server/staff [--server URL] [--data-dir DIR] COMMAND
  waiting                                   users who have signed up and wait for a coach
  assign USER --name NAME --phone +1DIGITS  makes NAME the user's coach, reached at that number
  message USER (--text TEXT | --picture FILE.jpg)   posts a coach message into the user's thread
  confirm +1DIGITS                          a reply "CONFIRM" came from that number
  feedback                                  feedback and questionnaire answers not listed before
USER is an account's id or its e-mail address.`;

class StaffError extends Error {}

const QUESTIONNAIRE = 'USER FILLED OUT POST-SIGNUP QUESTIONNAIRE';
const COACH_CHANGE = 'REQUEST COACH CHANGE';

class Server {
  constructor(url, masterKey) {
    this.url = url.replace(/\/+$/, '');
    this.headers = { 'X-Parse-Application-Id': 'kindora', 'X-Parse-Master-Key': masterKey };
  }

  async send(method, path, body, type = 'application/json') {
    let response;
    try {
      response = await fetch(`${this.url}/${path}`, {
        method,
        headers: { ...this.headers, 'Content-Type': type },
        body: body === undefined || Buffer.isBuffer(body) ? body : JSON.stringify(body),
        signal: AbortSignal.timeout(30_000),
      });
    } catch (error) {
      throw new StaffError(`the server at ${this.url} cannot be reached (${error.cause?.code ?? error.name})`);
    }
    const reply = await response.json().catch(() => ({}));
    if (!response.ok) throw new StaffError(`the server refused: ${reply.error ?? response.status}`);
    return reply;
  }

  async find(className, where, extra = {}) {
    const query = new URLSearchParams({ where: JSON.stringify(where), limit: '1000', ...extra });
    return (await this.send('GET', `classes/${className}?${query}`)).results;
  }

  async user(idOrEmail) {
    const where = idOrEmail.includes('@') ? { username: idOrEmail } : { objectId: idOrEmail };
    const [found] = await this.find('_User', where);
    if (!found) throw new StaffError(`there is no account ${idOrEmail}`);
    return found;
  }

  /** The user's latest coaching profile, or undefined for a user who has not signed up. */
  async latestProfile(user) {
    const where = { Owner: { __type: 'Pointer', className: '_User', objectId: user.objectId } };
    const [found] = await this.find('UserCoachingProfile', where, { order: '-updatedAt' });
    return found;
  }

  async profile(user) {
    const found = await this.latestProfile(user);
    if (!found) throw new StaffError(`${user.username} has not signed up for coaching`);
    return found;
  }
}

const pointer = (user) => ({ __type: 'Pointer', className: '_User', objectId: user.objectId });
const ownedBy = (user) => ({ [user.objectId]: { read: true, write: true } });
const now = () => ({ __type: 'Date', iso: new Date().toISOString() });

async function waiting(server) {
  const profiles = await server.find('UserCoachingProfile', { AssignedCoachID: { $in: ['', null] } }, { include: 'Owner' });
  return profiles.map((/** @type {any} */ { Owner: owner = {}, UserProvidedPhoneNumber: number = '' }) => {
    const verified = owner.VerifiedPhoneNumber && owner.VerifiedPhoneNumber === number ? 'verified' : 'not verified';
    return `${owner.objectId}\t${owner.username ?? ''}\t${owner.FullName ?? ''}\t${number}\t${verified}`;
  });
}

async function assign(server, [who], { name, phone }) {
  if (!name?.trim()) throw new StaffError('assign needs --name');
  if (!/^\+1\d{10}$/.test(phone ?? '')) throw new StaffError('assign needs --phone "+1" and ten digits');
  const user = await server.user(who);
  const profile = await server.profile(user);
  let [coach] = await server.find('CoachProfile', { Name: name.trim() });
  coach ??= await server.send('POST', 'classes/CoachProfile', { Name: name.trim(), CoachTitle: 'Coach' });
  await server.send('PUT', `classes/UserCoachingProfile/${profile.objectId}`, {
    AssignedCoachID: coach.objectId,
    CoachPhoneNumber: phone,
  });
  return [`${user.username} is coached by ${name.trim()} (${coach.objectId}) at ${phone}`];
}

async function message(server, [who], { text, picture }) {
  if (!text === !picture) throw new StaffError('message needs either --text or --picture');
  const user = await server.user(who);
  // The message thread needs no sign-up: without a coach, staff write.
  const profile = await server.latestProfile(user);
  const body = {
    Owner: pointer(user),
    ACL: ownedBy(user),
    UniqueID: randomUUID(),
    LastSavedUTC: now(),
    MessageBody: text ?? '',
    SentByAgentID: profile?.AssignedCoachID || 'staff',
    AssignedToAgent: profile?.AssignedCoachID ?? '',
    Status: 'Complete',
  };
  if (picture) {
    let bytes;
    try {
      bytes = readFileSync(picture);
    } catch (error) {
      throw new StaffError(`cannot read ${picture} (${error.code})`);
    }
    if (bytes[0] !== 0xff || bytes[1] !== 0xd8) throw new StaffError(`${picture} is not a JPEG picture`);
    const file = await server.send('POST', 'files/message.jpg', bytes, 'image/jpeg');
    body.AttachedImage = { __type: 'File', name: file.name };
    body.MessageBody = '';
  }
  const created = await server.send('POST', 'classes/CoachingMessage', body);
  return [`posted ${created.objectId} to ${user.username}${picture ? ` (${basename(picture)})` : ''}`];
}

async function confirm(server, [number]) {
  const { result } = await server.send('POST', 'functions/CoachingTextReceived', { from: number, body: 'CONFIRM' });
  if (result.verified.length === 0) return [`nobody waits for a reply from ${number}`];
  return result.verified.map((id) => `verified ${number} for ${id}`);
}

async function feedback(server) {
  const lines = [];
  const unseen = { SeenByStaff: { $ne: true } };
  const list = async (className, where, textKey) => {
    for (const item of await server.find(className, { ...unseen, ...where }, { include: 'Owner', order: 'createdAt' })) {
      const from = item.Owner?.username ?? item.Owner?.objectId ?? '';
      lines.push(`${item.createdAt}\t${from}\t${className}`, ...String(item[textKey] ?? '').split('\n').map((l) => `  ${l}`));
      await server.send('PUT', `classes/${className}/${item.objectId}`, { SeenByStaff: true });
    }
  };
  await list('CoachingFeedback', {}, 'Message');
  await list('CoachingMessage', { MessageBody: { $regex: `^(${QUESTIONNAIRE}|${COACH_CHANGE})` } }, 'MessageBody');
  return lines.length ? lines : ['nothing new'];
}

const commands = { waiting, assign, message, confirm, feedback };

// What users wrote reaches a terminal, which would obey the control characters in it (and show bidirectional
// overrides as text that reads otherwise).
// eslint-disable-next-line no-control-regex -- the control characters are what it removes
const printable = (line) => line.replace(/[\0-\x08\x0a-\x1f\x7f-\x9f\u202a-\u202e\u2066-\u2069]/g, '?');

async function main(argv, env) {
  const { values, positionals } = parseArgs({
    args: argv,
    allowPositionals: true,
    options: {
      server: { type: 'string' },
      'data-dir': { type: 'string' },
      name: { type: 'string' },
      phone: { type: 'string' },
      text: { type: 'string' },
      picture: { type: 'string' },
      help: { type: 'boolean' },
    },
  });
  const [name, ...args] = positionals;
  if (values.help || !commands[name]) return console.log(usage);
  const dataHome = env.XDG_DATA_HOME || join(homedir(), '.local/share');
  const dataDir = resolve(values['data-dir'] || join(dataHome, 'kindora-server'));
  let masterKey;
  try {
    masterKey = readFileSync(join(dataDir, 'master-key'), 'utf8').trim();
  } catch (error) {
    throw new StaffError(`cannot read the master key in ${dataDir} (${error.code})`);
  }
  const server = new Server(values.server || env.KINDORA_SERVER || 'http://127.0.0.1:1337/parse', masterKey);
  for (const line of await commands[name](server, args, values)) console.log(printable(line));
}

main(process.argv.slice(2), process.env).catch((error) => {
  console.error(printable(`kindora-staff: ${error instanceof StaffError ? error.message : error.message || error}`));
  process.exit(1);
});
