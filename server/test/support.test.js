import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import test from 'node:test';
import { serverDir, signUp } from './client.js';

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
