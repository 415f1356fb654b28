// Support messages reach the people who answer them by mail, as they are created.
import { spend } from './allowance.js';
import { tooMany } from './errors.js';
import { log } from './log.js';
import { isAddress } from './options.js';

/**
 * New support messages a day, of one account and from one address (the tests' server, whose callers share one
 * address and a few accounts, has RATE_LIMIT_SCALE times more of both). A message of the app is a person's own writing: a few a day is much.
 */
export const MESSAGES_PER_ACCOUNT = 10;
export const MESSAGES_PER_ADDRESS = 50;

const LONGEST_SUBJECT = 200;

const line = (label, value) => (value ? `${label}: ${value}\n` : '');

/**
 * The mail for a new "SupportMessage": its text, then where it came from. It names no account, since feedback can be
 * anonymous: a message that wants an answer carries its account's id in its text.
 */
export function supportMail(message) {
  const get = (key) => {
    const value = message.get(key);
    return typeof value === 'string' ? value.trim() : '';
  };
  const returnEmail = get('ReturnEmail');
  const edition = get('AppID') || 'Kindora';
  return {
    replyTo: isAddress(returnEmail) ? returnEmail : undefined,
    subject: `${edition} Support Request`.slice(0, LONGEST_SUBJECT),
    text: [
      get('MessageBody') || '(no message)',
      '',
      '--',
      line('Reply to', returnEmail || 'nobody: the sender gave no address') +
        line('Edition', [get('AppID'), get('Version')].filter(Boolean).join(' ')) +
        line('Device', get('DeviceModelAndOS')) +
        line('Message', message.id),
    ].join('\n'),
  };
}

/**
 * Mails each new support message to the deployment's support address. A message beyond the day's allowance of its
 * account or address is refused, and neither stored nor mailed.
 */
export function mailSupportMessages(Parse, sql, mailer, supportEmail, scale) {
  Parse.Cloud.beforeSave('SupportMessage', async ({ master: isMaster, original, user, ip }) => {
    if (isMaster || original) return;
    const allowances = [
      { key: `support from account ${user?.id}`, most: MESSAGES_PER_ACCOUNT * scale },
      { key: `support from address ${ip}`, most: MESSAGES_PER_ADDRESS * scale },
    ];
    if (await spend(sql, allowances)) {
      throw tooMany('Too many support messages today: try again tomorrow, or write to us by mail.');
    }
  });
  Parse.Cloud.afterSave('SupportMessage', async ({ object, original }) => {
    if (original) return;
    try {
      await mailer.sendMail({ to: supportEmail, ...supportMail(object), owner: object.get('Owner')?.id });
    } catch (error) {
      log(`a support message could not be mailed (${error.code ?? error.name})`);
    }
  });
}
