import assert from 'node:assert/strict';
import { randomInt, randomUUID } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { master, sendFrom, serverDir, signUp, startServers } from './client.js';

/** The mail that holds the text, once it has been written. */
async function mailHolding(text) {
  const folder = join(serverDir, 'mail');
  for (let attempt = 0; attempt < 100; ++attempt) {
    const names = existsSync(folder) ? readdirSync(folder).filter((name) => name.endsWith('.eml')) : [];
    const found = names.map((name) => readFileSync(join(folder, name), 'utf8')).find((mail) => mail.includes(text));
    if (found) return found;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`no mail holds ${text}`);
}

const headers = (mail) => mail.slice(0, mail.indexOf('\n\n')).split('\n');

test('a new support message is mailed to support, answerable to its sender only when that is an address', async () => {
  const ann = await signUp();
  const cases = [
    { ReturnEmail: 'ann.reply@example.org', replyTo: 'Reply-To: ann.reply@example.org' },
    { ReturnEmail: '', replyTo: undefined },
    { ReturnEmail: 'x@example.org\r\nBcc: all@example.org', replyTo: undefined },
    { ReturnEmail: 'Ann <ann@example.org>, bob@example.org', replyTo: undefined },
  ];
  for (const { ReturnEmail, replyTo } of cases) {
    const body = `Where did my days go? ${randomUUID()}`;
    const message = { ReturnEmail, MessageBody: body, AppID: 'Zolvi', Version: '3.0.2', DeviceModelAndOS: 'Phone 12' };
    const path = await ann.create('SupportMessage', message);
    const mail = await mailHolding(body);
    const head = headers(mail);
    assert.ok(head.includes('To: support@localhost'), ReturnEmail);
    assert.ok(head.includes('Subject: Zolvi Support Request'), ReturnEmail);
    assert.equal(head.find((header) => header.startsWith('Reply-To:')), replyTo, ReturnEmail);
    assert.ok(!head.some((header) => header.startsWith('Bcc:')), ReturnEmail);
    assert.ok(!mail.includes(ann.id), 'the mail names no account');
    assert.match(mail, /Device: Phone 12\n/);
    assert.match(mail, new RegExp(`Message: ${path.split('/').pop()}\\n`));
  }
});

const TOO_MANY = 155;

test('support messages are a few a day per account and per address, and one beyond is neither stored nor mailed', async (t) => {
  // A server of the test's own behind a proxy counts a caller's messages as a deployment does.
  const [server] = await startServers(t, 1, { RATE_LIMIT_SCALE: '1', TRUST_PROXY: '127.0.0.2' });
  // Signed up through the suite's server, so that these sign-ups leave the deployment's count of this address alone.
  const users = await Promise.all(Array.from({ length: 6 }, () => signUp()));
  const caller = `10.${randomInt(256)}.${randomInt(256)}.${randomInt(256)}`;
  const send = (user, tag, UniqueID = randomUUID()) =>
    sendFrom('127.0.0.2', server.url, 'POST', 'classes/SupportMessage', { UniqueID, MessageBody: tag }, {
      'X-Parse-Session-Token': user.headers['X-Parse-Session-Token'],
      'X-Forwarded-For': caller,
    });
  const tag = randomUUID();
  const replies = [];
  for (const user of users.slice(0, 5)) {
    for (let index = 0; index < 10; ++index) replies.push(await send(user, tag));
  }
  assert.ok(replies.every(({ status }) => status === 201), 'ten an account, fifty from the address');
  const beyond = [await send(users[0], tag), await send(users[5], tag)];
  for (const { status, reply } of beyond) {
    assert.deepEqual([status, reply.code], [400, TOO_MANY]);
    assert.match(reply.error, /^Too many support messages today/);
  }
  assert.equal((await master().find('SupportMessage', { MessageBody: tag })).length, 50);
  const folder = join(server.folder, 'mail');
  const mailed = () => readdirSync(folder).filter((name) => readFileSync(join(folder, name), 'utf8').includes(tag));
  for (let attempt = 0; attempt < 50 && mailed().length < 50; ++attempt) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.equal(mailed().length, 50);
  // A repeated create of a stored message is no new one.
  const [first] = await master().find('SupportMessage', { MessageBody: tag, Owner: users[1].pointer });
  const repeated = await send(users[1], tag, first.UniqueID);
  assert.equal(repeated.reply.objectId, first.objectId);
});
