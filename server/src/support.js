// Support messages reach the people who answer them by mail, as they are created.
import { log } from './log.js';
import { isAddress } from './options.js';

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

/** Mails each new support message to the deployment's support address. */
export function mailSupportMessages(Parse, mailer, supportEmail) {
  Parse.Cloud.afterSave('SupportMessage', async ({ object, original }) => {
    if (original) return;
    try {
      await mailer.sendMail({ to: supportEmail, ...supportMail(object) });
    } catch (error) {
      log(`a support message could not be mailed (${error.code ?? error.name})`);
    }
  });
}
