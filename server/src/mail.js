import { randomUUID } from 'node:crypto';
import { mkdirSync, renameSync, writeFileSync } from 'node:fs';
import { log } from './log.js';

// Written as plain 8-bit text, so that a link can be copied out of the file as it stands. Resolves to its path.
function writeToFolder({ from, to, replyTo, subject, text }) {
  const headers = {
    From: from,
    To: to,
    ...(replyTo && { 'Reply-To': replyTo }),
    Subject: subject,
    Date: new Date().toUTCString(),
    'MIME-Version': '1.0',
    'Content-Type': 'text/plain; charset=utf-8',
    'Content-Transfer-Encoding': '8bit',
  };
  const head = Object.entries(headers).map(([name, value]) => `${name}: ${value.replace(/[\r\n]/g, ' ')}\n`);
  const path = `mail/${Date.now()}-${randomUUID()}`;
  mkdirSync('mail', { recursive: true });
  writeFileSync(path, `${head.join('')}\n${text}\n`);
  renameSync(path, `${path}.eml`);
  return `${path}.eml`;
}

async function sendBySmtp(smtpUrl, mail) {
  const { default: nodemailer } = await import('nodemailer');
  // As an object the address is one recipient, whatever commas it holds.
  const replyTo = mail.replyTo && { address: mail.replyTo };
  await nodemailer.createTransport(smtpUrl).sendMail({ ...mail, to: { address: mail.to }, replyTo });
}

/**
 * Parse Server's mail adapter, which the server's own mails use too: SMTP when a server is named, else .eml files in
 * the folder "mail", each noted with `noteOutgoing(path, owner)` as one of the account that it concerns, if any.
 * A reply goes to `replyTo` when it is given.
 */
export function createMailer(smtpUrl, from, noteOutgoing = async (_path, _owner) => {}) {
  const mailer = {
    // Parse Server does not wait for the result, so a failure can only be logged.
    async sendMail({ to, replyTo, subject, text, owner }) {
      const mail = { from, to, replyTo, subject, text };
      try {
        if (smtpUrl) await sendBySmtp(smtpUrl, mail);
        else await noteOutgoing(writeToFolder(mail), owner);
      } catch (error) {
        log(`a mail could not be sent (${error.code ?? error.name})`);
      }
    },
    sendPasswordResetEmail({ link, appName, user }) {
      const text = `Hi,\n\nYou asked to reset your password for ${appName}.\n\nClick here to reset it:\n${link}`;
      const to = user.get('email') || user.get('username');
      return mailer.sendMail({ to, replyTo: undefined, subject: `Password Reset for ${appName}`, text, owner: user.id });
    },
  };
  return mailer;
}
