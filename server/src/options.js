import { homedir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

/** Whether the text is one bare e-mail address, with nothing that a mail header would read as more. */
export const isAddress = (text) => /^[^\s@<>()[\],;:"\\]+@[^\s@<>()[\],;:"\\]+$/.test(text);

export const usage = 'usage: server/start [--port N] [--data-dir DIR]';

/** The server's settings, from its command line and environment. */
export function readOptions(args, env) {
  const { values } = parseArgs({
    args,
    options: { port: { type: 'string', default: '1337' }, 'data-dir': { type: 'string' }, help: { type: 'boolean' } },
  });
  if (!/^\d+$/.test(values.port) || Number(values.port) > 65535) {
    throw new Error('--port takes a number from 0 to 65535');
  }
  if (env.DATABASE_URL && !(/^postgres(ql)?:/.test(env.DATABASE_URL) && URL.canParse(env.DATABASE_URL))) {
    throw new Error('DATABASE_URL must look like postgres://user:password@host/database');
  }
  const publicUrl = env.PUBLIC_URL?.replace(/\/+$/, '');
  if (publicUrl && !/^https?:\/\/[^/]+\/parse$/.test(publicUrl)) {
    throw new Error('PUBLIC_URL must look like https://host/parse');
  }
  if (env.OFFICIAL_ACCOUNT_EMAIL && !isAddress(env.OFFICIAL_ACCOUNT_EMAIL)) {
    throw new Error('OFFICIAL_ACCOUNT_EMAIL must be a bare address');
  }
  if (env.SUPPORT_EMAIL && !isAddress(env.SUPPORT_EMAIL)) {
    throw new Error('SUPPORT_EMAIL must be a bare address, such as support@example.org');
  }
  const dataHome = env.XDG_DATA_HOME || join(homedir(), '.local/share');
  return {
    help: values.help,
    port: Number(values.port),
    dataDir: resolve(values['data-dir'] || join(dataHome, 'kindora-server')),
    host: env.HOST || '127.0.0.1',
    databaseUrl: env.DATABASE_URL,
    publicUrl,
    smtpUrl: env.SMTP_URL,
    mailFrom: env.MAIL_FROM || 'Kindora <no-reply@localhost>',
    supportEmail: env.SUPPORT_EMAIL || 'support@localhost',
    // The account whose meals every user has as a friend's; the app's settings of the same names must agree.
    official: { id: env.OFFICIAL_ACCOUNT_ID || 'kindoraofficial', email: env.OFFICIAL_ACCOUNT_EMAIL || 'recipes@kindora.invalid' },
  };
}
