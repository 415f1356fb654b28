import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { promisify } from 'node:util';
import { master, serverDir, serverUrl, signUp, startServers, through } from './client.js';

const here = new URL('..', import.meta.url).pathname;

/** Runs the staff command against the server under test; resolves to its output lines, or rejects with its error. */
async function staff(...args) {
  const { stdout } = await promisify(execFile)(join(here, 'staff'), ['--server', serverUrl, '--data-dir', serverDir, ...args]);
  return stdout.trim().split('\n');
}

const texts = (folder = serverDir) => {
  const path = join(folder, 'texts');
  return existsSync(path) ? readdirSync(path).filter((name) => name.endsWith('.txt')) : [];
};
const textsToFolder = (number, folder) =>
  texts(folder).filter((name) => readFileSync(join(folder, 'texts', name), 'utf8').includes(`To: ${number}\n`));
const textsTo = (number) => textsToFolder(number, serverDir);

let numbers = 0;
/** A number of its own for each test run, so that runs on one server do not meet. */
const newNumber = () => `+1${String(Date.now() % 1e7).padStart(7, '0')}${String(++numbers % 1000).padStart(3, '0')}`;

const isPhoneValid = async (client, number) => (await client.post('functions/IsPhoneValid', { number })).result;

test('IsPhoneValid accepts "+1" and ten digits, texts them, and refuses what cannot be served', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const number = newNumber();
  for (const [sent, result] of [
    ['+15551234', 'unsupported'],
    ['+1555123', undefined],
    ['+1555123456', 'unsupported'],
    ['+441234567890', 'unsupported'],
    ['+15551234567890', undefined],
    ['555-1234', undefined],
    ['', undefined],
  ]) {
    assert.equal(await isPhoneValid(ann, sent), result, sent);
  }
  assert.equal(await isPhoneValid(ann, number), 'ok');
  assert.equal(await isPhoneValid(ann, number), 'ok');
  assert.equal(textsTo(number).length, 1, 'a second check within the minute sends no second text');

  await staff('confirm', number);
  assert.equal(await isPhoneValid(bob, number), 'duplicate');
  assert.equal(await isPhoneValid(ann, number), 'ok', 'the own verified number is no duplicate');
});

const TOO_MANY = 155;

test('verification texts are a few a day per account and per number, whichever way they are asked for', async (t) => {
  // Two servers of the test's own on one database, with a deployment's allowances.
  const [server, other] = await startServers(t, 2, { RATE_LIMIT_SCALE: '1' });
  const textsTo = (number) => textsToFolder(number, server.folder);
  const ask = (client, number) => client.post('functions/IsPhoneValid', { number });
  // Signed up through the suite's server, so that these sign-ups leave the deployment's count of this address alone.
  const users = await Promise.all(Array.from({ length: 6 }, () => signUp()));
  const [ann, bob, cy, dee, eve, fay] = users.map((user) => through(user, server));

  // Asked all at once through both servers, the account still gets five.
  const numbers = Array.from({ length: 10 }, newNumber);
  const asked = await Promise.all(numbers.map((number, index) => ask(index % 2 ? through(fay, other) : fay, number)));
  const count = (wanted) => asked.filter(wanted).length;
  assert.deepEqual([count(({ result }) => result === 'ok'), count(({ code }) => code === TOO_MANY)], [5, 5]);
  assert.equal(numbers.filter((number) => textsTo(number).length === 1).length, 5);

  // Two numbers in turn: each ask sends a text, as the last one went to the other number.
  const [first, second] = [newNumber(), newNumber()];
  for (const number of [first, second, first, second, first]) assert.equal(await isPhoneValid(ann, number), 'ok');
  assert.deepEqual([textsTo(first).length, textsTo(second).length], [3, 2]);

  // The sixth is refused, however it is asked for, and the app learns why.
  const third = newNumber();
  const refused = await ask(ann, third);
  assert.equal(refused.code, TOO_MANY);
  assert.match(refused.error, /^Too many verification texts today/);
  const profile = await ann.create('UserCoachingProfile', { UniqueID: third, UserProvidedPhoneNumber: third });
  await ann.put(profile, { VerifyingPhone: false });
  assert.equal((await ann.get(profile)).VerifyingPhone, false, 'the profile is saved, and still waits for a text');
  assert.equal(textsTo(third).length, 0);

  // One number gets three a day, whoever asks, also through a profile's upload.
  const number = newNumber();
  for (const user of [bob, cy]) assert.equal(await isPhoneValid(user, number), 'ok');
  const deesProfile = await dee.create('UserCoachingProfile', { UniqueID: number, UserProvidedPhoneNumber: number });
  await dee.put(deesProfile, { VerifyingPhone: false });
  assert.equal((await dee.get(deesProfile)).VerifyingPhone, true);
  assert.equal((await ask(eve, number)).code, TOO_MANY);
  assert.equal(textsTo(number).length, 3);
  assert.equal(await isPhoneValid(eve, newNumber()), 'ok', 'another number is still texted');
});

/** A user who has signed up with a fresh number, and the path of their profile. */
async function signedUp() {
  const user = await signUp({ FullName: 'Ann Example' });
  const number = newNumber();
  const profile = await user.create('UserCoachingProfile', { UniqueID: number, UserProvidedPhoneNumber: number, CountryID: 'US' });
  assert.equal(await isPhoneValid(user, number), 'ok');
  return { user, number, profile };
}

test('a reply CONFIRM verifies the number, and only staff verify one', async () => {
  const { user, number, profile } = await signedUp();
  assert.equal((await user.get(profile)).VerifyingPhone, true);
  // A stale upload of the user record cannot verify, nor clear a verified number.
  await user.put(`users/${user.id}`, { VerifiedPhoneNumber: number });
  assert.equal((await user.get(`users/${user.id}`)).VerifiedPhoneNumber ?? '', '');
  assert.deepEqual(await staff('confirm', '+15550000000'), ['nobody waits for a reply from +15550000000']);
  assert.deepEqual(await staff('confirm', number), [`verified ${number} for ${user.id}`]);
  assert.equal((await user.get(`users/${user.id}`)).VerifiedPhoneNumber, number);
  assert.equal((await user.get(profile)).VerifyingPhone, false);
  await user.put(`users/${user.id}`, { VerifiedPhoneNumber: '' });
  assert.equal((await user.get(`users/${user.id}`)).VerifiedPhoneNumber, number);
  assert.equal((await user.post('functions/CoachingTextReceived', { from: number, body: 'CONFIRM' })).code, 119);
});

test('an upload with VerifyingPhone false asks for a new text only while the number is unverified', async () => {
  const { user, number, profile } = await signedUp();
  const before = textsTo(number).length;
  await user.put(profile, { VerifyingPhone: false });
  assert.equal(textsTo(number).length, before, 'not again within the minute');
  const [pending] = await master().find('PhoneVerification', { Number: number });
  await master().put(`classes/PhoneVerification/${pending.objectId}`, { SentAt: { __type: 'Date', iso: '2020-01-01T00:00:00Z' } });
  await user.put(profile, { VerifyingPhone: false });
  assert.equal(textsTo(number).length, before + 1);
  assert.equal((await user.get(profile)).VerifyingPhone, true);

  await staff('confirm', number);
  const [again] = await master().find('PhoneVerification', { Number: number });
  assert.equal(again, undefined);
  await user.put(profile, { VerifyingPhone: false });
  assert.equal(textsTo(number).length, before + 1, 'a verified number gets no text');
  await user.put(profile, { VerifyingPhone: true });
  assert.equal((await user.get(profile)).VerifyingPhone, false, 'only a text sent sets it');
});

test('a number that waits for its reply goes with its account', async () => {
  const { user, number } = await signedUp();
  assert.equal((await master().find('PhoneVerification', { Number: number })).length, 1);
  assert.deepEqual(await user.delete(`users/${user.id}`), {});
  // The records of an account go just after it.
  let left = [];
  for (let attempt = 0; attempt < 100; ++attempt) {
    left = await master().find('PhoneVerification', { Number: number });
    if (left.length === 0) break;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.deepEqual(left, []);
  assert.deepEqual(await staff('confirm', number), [`nobody waits for a reply from ${number}`]);
});

test('staff assign a coach, whom no stale upload replaces, and GetCoachName names them', async () => {
  const { user, number, profile } = await signedUp();
  await staff('confirm', number);
  assert.deepEqual(await user.post('functions/GetCoachName'), { result: '' });
  assert.ok((await staff('waiting')).some((line) => line.startsWith(`${user.id}\t`) && line.endsWith(`${number}\tverified`)));
  await assert.rejects(staff('assign', user.id, '--name', 'Cora', '--phone', '555'), /--phone/);
  await staff('assign', user.email, '--name', 'Cora Coach', '--phone', '+15557654321');
  assert.ok(!(await staff('waiting')).some((line) => line.startsWith(`${user.id}\t`)));

  await user.put(profile, { AssignedCoachID: '', CoachPhoneNumber: '', Notes: 'mine', SignUpSurveyAnswered: true });
  const stored = await user.get(profile);
  assert.deepEqual([stored.CoachPhoneNumber, stored.Notes, stored.SignUpSurveyAnswered], ['+15557654321', undefined, true]);
  assert.deepEqual(await user.post('functions/GetCoachName'), { result: 'Cora Coach' });
  const created = await user.create('UserCoachingProfile', { UniqueID: 'second', AssignedCoachID: 'someone', CoachPhoneNumber: '+1' });
  assert.deepEqual([(await user.get(created)).AssignedCoachID, (await user.get(created)).CoachPhoneNumber], ['', '+15555550100']);
});

test("a change of coach by staff stands against the user's saves that cross it", async () => {
  const { user, number, profile } = await signedUp();
  await staff('confirm', number);
  const coach = (await master().create('CoachProfile', { Name: 'Dana Coach' })).split('/').pop();
  // The app uploads the whole profile as it last read it: with no coach and the service's number.
  const stale = { AssignedCoachID: '', CoachPhoneNumber: '+15555550100', UserProvidedPhoneNumber: number, CountryID: 'US' };
  const saves = Array.from({ length: 20 }, () => user.put(profile, stale));
  await master().put(profile, { AssignedCoachID: coach, CoachPhoneNumber: '+15557654321', VerifyingPhone: true });
  await Promise.all(saves);
  await user.put(profile, stale);
  const stored = await user.get(profile);
  assert.deepEqual([stored.AssignedCoachID, stored.CoachPhoneNumber], [coach, '+15557654321']);
  assert.deepEqual(await user.post('functions/GetCoachName'), { result: 'Dana Coach' });
});

test('coach messages reach only their user, who cannot write as the coach nor change them', async () => {
  const [{ user }, bob] = await Promise.all([signedUp(), signUp()]);
  await staff('assign', user.id, '--name', 'Cora Coach', '--phone', '+15557654321');
  const picture = join(tmpdir(), `coach-${user.id}.jpg`);
  writeFileSync(picture, Buffer.from([0xff, 0xd8, 0xff, 0xd9]));
  await staff('message', user.id, '--text', 'Hello from your coach');
  await staff('message', user.id, '--picture', picture);
  await assert.rejects(staff('message', user.id, '--picture', join(here, 'package.json')), /not a JPEG/);
  await assert.rejects(staff('message', user.id), /either --text or --picture/);

  const thread = await user.find('CoachingMessage');
  assert.deepEqual(thread.map((message) => message.MessageBody).sort(), ['', 'Hello from your coach']);
  assert.ok(thread.every((message) => message.SentByAgentID && message.UniqueID));
  assert.match(thread.find((message) => !message.MessageBody).AttachedImage.name, /message\.jpg$/);
  assert.deepEqual(await bob.find('CoachingMessage'), []);

  const coachMessage = `classes/CoachingMessage/${thread[0].objectId}`;
  await user.put(coachMessage, { MessageBody: 'changed', SentByAgentID: '' });
  assert.deepEqual([(await user.get(coachMessage)).MessageBody, !!(await user.get(coachMessage)).SentByAgentID], [thread[0].MessageBody, true]);
  const own = await user.create('CoachingMessage', { MessageBody: 'Hi coach', SentByAgentID: 'cora', UniqueID: 'mine' });
  assert.equal((await user.get(own)).SentByAgentID, '');
  assert.equal((await bob.get(own)).code, 101);
});

test('staff write into the thread of a user who has not signed up for coaching', async () => {
  const user = await signUp();
  const [posted] = await staff('message', user.id, '--text', 'Welcome to Kindora');
  assert.match(posted, /^posted \S+ to /);
  const thread = await user.find('CoachingMessage');
  assert.deepEqual(
    thread.map((message) => [message.MessageBody, message.SentByAgentID, message.AssignedToAgent]),
    [['Welcome to Kindora', 'staff', '']],
  );
});

test('staff list new feedback and questionnaire answers once', async () => {
  const { user } = await signedUp();
  await user.create('CoachingFeedback', { Message: `Great coach ${user.id}`, Status: 'Complete', SeenByStaff: true });
  await user.create('CoachingMessage', { MessageBody: `USER FILLED OUT POST-SIGNUP QUESTIONNAIRE\n\nQ: Goal?\nA: ${user.id}` });
  await user.create('CoachingMessage', { MessageBody: `Just chatting ${user.id}` });
  const listed = (await staff('feedback')).join('\n');
  assert.match(listed, new RegExp(`Great coach ${user.id}`));
  assert.match(listed, new RegExp(`  A: ${user.id}`));
  assert.doesNotMatch(listed, /Just chatting/);
  assert.doesNotMatch((await staff('feedback')).join('\n'), new RegExp(user.id));
});
