import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import test from 'node:test';
import { Client, master } from './client.js';

const INVALID_JSON = 107;

test('a write of the configuration that holds no object "params" is refused and changes nothing', async () => {
  const admin = master();
  const key = `Check${randomUUID().replaceAll('-', '')}`;
  assert.deepEqual(await admin.put('config', { params: { [key]: 1 } }), { result: true });

  const sent = JSON.stringify({ params: { [key]: 2 } });
  const refused = [
    // As curl sends a body without "Content-Type".
    [Buffer.from(sent), { 'Content-Type': 'application/x-www-form-urlencoded' }],
    [{}, {}],
    [{ params: null }, {}],
    [{ params: [2] }, {}],
    [{ params: 'text' }, {}],
    [[{ params: { [key]: 2 } }], {}],
  ];
  for (const [body, headers] of refused) {
    const reply = await admin.send('PUT', 'config', body, headers);
    assert.equal(reply.code, INVALID_JSON, `${body} as ${headers['Content-Type']}: ${JSON.stringify(reply)}`);
  }
  assert.equal((await new Client().get('config')).params[key], 1);

  assert.deepEqual(await admin.put('config', { params: { [key]: 3 } }), { result: true });
  assert.equal((await new Client().get('config')).params[key], 3);
});
