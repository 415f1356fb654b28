import { isIP } from 'node:net';
import { homedir } from 'node:os';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';

/** Whether the text is one bare e-mail address, with nothing that a mail header would read as more. */
export const isAddress = (text) => /^[^\s@<>()[\],;:"\\]+@[^\s@<>()[\],;:"\\]+$/.test(text);

/** Whether the text names an address or a subnet ("10.0.0.0/8", "fd00::/8"). */
function isAddressOrSubnet(text) {
  const [address, bits, ...more] = text.split('/');
  const family = isIP(address);
  if (!family || more.length > 0) return false;
  return bits === undefined || (/^\d{1,3}$/.test(bits) && Number(bits) <= (family === 4 ? 32 : 128));
}

/**
 * The proxies whose "X-Forwarded-For" names the caller: a list of their addresses and subnets, of which a caller that
 * reaches the server directly is none. Every other sender of the header is taken for the caller itself.
 */
function readProxies(text) {
  // "0" said "no proxy" when the setting took a count.
  if (!text || text === '0') return [];
  const proxies = text.split(',').map((entry) => entry.trim());
  if (!proxies.every(isAddressOrSubnet)) {
    throw new Error('TRUST_PROXY takes the addresses or subnets of the proxies, such as 10.0.0.5,10.1.0.0/16');
  }
  return proxies;
}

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
  if (env.SMS_URL && !/^https?:\/\/[^/]+/.test(env.SMS_URL)) throw new Error('SMS_URL must look like https://host/path');
  if (env.COACHING_NUMBER && !/^\+1\d{10}$/.test(env.COACHING_NUMBER)) {
    throw new Error('COACHING_NUMBER must be "+1" and ten digits');
  }
  const rateLimitScale = Number(env.RATE_LIMIT_SCALE ?? 1);
  if (!(rateLimitScale >= 1 && rateLimitScale <= 1e6)) {
    throw new Error('RATE_LIMIT_SCALE must be a number from 1 to 1000000');
  }
  const proxies = readProxies(env.TRUST_PROXY);
  if (env.S3_ENDPOINT && !/^https?:\/\/[^/]+/.test(env.S3_ENDPOINT)) {
    throw new Error('S3_ENDPOINT must look like https://host');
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
    smsUrl: env.SMS_URL,
    smsToken: env.SMS_TOKEN,
    coachingNumber: env.COACHING_NUMBER || '+15555550100',
    rateLimitScale,
    // Express's setting: false, or the proxies' addresses.
    trustProxy: proxies.length > 0 ? proxies : false,
    // The adapter reads its other settings (S3_ACCESS_KEY, S3_SECRET_KEY, S3_REGION, S3_BUCKET_PREFIX) itself.
    s3: env.S3_BUCKET ? { bucket: env.S3_BUCKET, endpoint: env.S3_ENDPOINT } : undefined,
    // The account whose meals every user has as a friend's; the app's settings of the same names must agree.
    official: { id: env.OFFICIAL_ACCOUNT_ID || 'kindoraofficial', email: env.OFFICIAL_ACCOUNT_EMAIL || 'recipes@kindora.invalid' },
  };
}
