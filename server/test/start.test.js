// These servers are the test's own, since it kills them.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import test from 'node:test';
import { Client, signUp, startServer as start } from './client.js';

test('a killed server comes back with its data, logs no secret and stops cleanly', { timeout: 240_000 }, async (t) => {
  // Only its owner may enter this folder, as with root's home.
  const home = mkdtempSync(join(tmpdir(), 'kindora-server-'));
  t.after(() => rmSync(home, { recursive: true, force: true }));
  const folder = join(home, 'the data');
  const first = start(t, ['--port', '0', '--data-dir', folder]);
  const url = await first.ready;
  assert.ok(url, first.output);
  for (const key of ['master-key', 'search-key']) assert.equal(statSync(join(folder, key)).mode & 0o777, 0o600);
  const { SearchKey } = (await new Client({}, url).get('config')).params;

  const ann = await signUp({}, url);
  const path = await ann.create('DayLog', { Notes: 'secret note', CalorieGoal: 'secret goal' });
  const banana = await ann.get('classes/BaseFood/banana');
  assert.deepEqual([banana.UniqueID, banana.DisplayName, banana.Calories > 0], ['banana', 'Banana', true]);
  await ann.send('POST', 'login', Buffer.from('{"password": secret}'));
  await ann.get(`classes/DayLog?where={"LogDate":"secret day"}`);
  await new Client({ 'X-Parse-Session-Token': 'r:secret' }, url).get('users/me');
  await new Client({}, url).get(`login?username=${ann.email}&password=secret`);

  const rival = start(t, ['--port', new URL(url).port, '--data-dir', join(home, 'other')]);
  assert.equal((await rival.ended)[0], 1);
  assert.match(rival.output, /^[^\n]*the port is in use\n$/);

  first.child.kill('SIGKILL');
  await first.ended;
  assert.doesNotMatch(first.output + readFileSync(join(folder, 'postgres.log')), /secret/);

  const second = start(t, ['--port', '0', '--data-dir', folder]);
  ann.url = await second.ready;
  assert.ok(ann.url, second.output);
  assert.equal((await ann.get(path)).Notes, 'secret note');
  assert.deepEqual(await ann.get('classes/BaseFood/banana'), banana);
  assert.equal((await new Client({}, ann.url).get('config')).params.SearchKey, SearchKey);

  second.child.kill('SIGTERM');
  assert.equal((await second.ended)[0], 0);
  assert.ok(!existsSync(join(folder, 'postgres/postmaster.pid')));
});
