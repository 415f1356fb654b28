import assert from 'node:assert/strict';
import test from 'node:test';
import { Client, master, signUp } from './client.js';

const NOT_FOUND = 101;
const FORBIDDEN = 119;
const SESSION_MISSING = 206;
const open = { '*': { read: true, write: true } };

test('a private record belongs to its sender, whatever the request says', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const claims = { Owner: bob.pointer, ACL: open, _rperm: ['*'], 'ACL.*': { read: true } };
  const classes = ['DayLog', 'FitnessLibrary', 'CustomFood', 'Meal', 'NutritionGoal', 'FastLog', 'SupportMessage'];
  const exercise = ['CustomExercise', 'ExerciseBlueprint', 'ExerciseInstance', 'VormackBlueprint', 'ExerciseLog'];
  for (const className of [...classes, ...exercise]) {
    const path = await ann.create(className, { ...claims, objectId: 'chosen' });
    assert.ok((await ann.put(path, claims)).updatedAt);
    const stored = await ann.get(path);
    assert.notEqual(stored.objectId, 'chosen');
    assert.deepEqual([stored.Owner, stored.ACL], [ann.pointer, { [ann.id]: { read: true, write: true } }]);

    for (const reply of [await bob.get(path), await bob.put(path, {}), await bob.delete(path)]) {
      assert.equal(reply.code, NOT_FOUND);
    }
    assert.deepEqual(await bob.find(className), []);
    // "Not found" would make a device that lost its session delete its copy.
    assert.equal((await new Client().get(path)).code, SESSION_MISSING);
    assert.equal((await new Client().post(`classes/${className}`, {})).code, SESSION_MISSING);
  }
});

test('no other spelling of a request gets past the ownership rule', async () => {
  const ann = await signUp();
  const path = await ann.create('DayLog');
  await ann.post(path, { _method: 'PUT', ACL: open });
  for (const spelling of ['CLASSES/DayLog', 'classes/DayLog/', 'classes/Day%4Cog', '/classes/DayLog']) {
    await ann.post(spelling, { ACL: open, Notes: ann.id });
  }
  const batch = await ann.post('batch', { requests: [{ method: 'PUT', path: `/parse/${path}`, body: { ACL: open } }] });
  assert.equal(batch.code, FORBIDDEN);
  assert.deepEqual(await (await signUp()).find('DayLog'), []);
});

test('a batch deletes own records and nobody else\'s', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const paths = await Promise.all([bob.create('DayLog'), ...Array.from({ length: 110 }, () => ann.create('DayLog'))]);
  const replies = await ann.post('batch', { requests: paths.map((path) => ({ method: 'DELETE', path: `/parse/${path}` })) });
  assert.deepEqual(replies.map((reply) => reply.error?.code), [NOT_FOUND, ...Array(110).fill(undefined)]);
  assert.deepEqual([(await ann.find('DayLog')).length, (await bob.find('DayLog')).length], [0, 1]);
});

test('shared and service classes allow just what they are for', async () => {
  const ann = await signUp();
  const allowed = {
    DatabaseCheck: ['get', 'find'],
    BaseFood: ['get', 'find'],
    BaseExercise: ['get', 'find'],
    AppLink: ['get', 'find'],
    BrandedFood: ['create', 'get', 'find'],
    ErrorReport: ['create'],
    ActivityLog: ['create'],
    AccountSignup: ['create'],
    SearchRecord: ['create'],
    ReportedImage: ['create'],
    NewBrandedFood: ['create'],
    FairUseImage: ['create'],
    UploadedFile: [],
    _Role: [],
    Unheard: [],
  };
  for (const [className, expected] of Object.entries(allowed)) {
    const create = await ann.post(`classes/${className}`, { ACL: open });
    const find = await ann.get(`classes/${className}?limit=1`);
    const path = `classes/${className}/${create.objectId ?? find.results?.[0]?.objectId ?? 'none'}`;
    const replies = { create, get: await ann.get(path), find, put: await ann.put(path, {}), delete: await ann.delete(path) };
    assert.deepEqual(Object.keys(replies).filter((name) => replies[name].code !== FORBIDDEN), expected, className);
    if (create.objectId) await master().delete(path);
  }
  assert.equal((await new Client().get('classes/DatabaseCheck/probe')).objectId, 'probe');
  assert.ok((await new Client().upload('a.png', Buffer.from('x'))).error);
});

test('a catalogue food, a proposed food, a search and a picture report stay as their sender sent them', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  const food = { DisplayName: 'Granola', Calories: 240, Verified: 3 };
  const branded = await bob.create('BrandedFood', food);
  const proposed = await bob.create('NewBrandedFood', { DisplayName: 'Granola', UPC: '0123456789012' });
  const report = await bob.create('ReportedImage', { UserNote: 'not food', ExtraNote: 'Granola [0123456789012]' });
  const search = await bob.create('SearchRecord', { SearchParam: 'granola', App: 'diet' });
  const brandedId = branded.split('/').pop();

  const change = { Verified: 1000, DisplayName: '<img src=x>', ACL: open };
  const attempts = [
    await ann.put(branded, change),
    await ann.post(branded, { ...change, _method: 'PUT' }),
    await ann.delete(branded),
    await ann.post(branded, { _method: 'DELETE' }),
    await ann.post('batch', { requests: [{ method: 'PUT', path: `/parse/${branded}`, body: change }] }),
  ];
  for (const reply of attempts) assert.ok(reply.code ?? reply.error, JSON.stringify(reply));
  // A new one under the same id is refused, or made as another: it never takes the place of the first.
  const twin = await ann.post('classes/BrandedFood', { ...change, objectId: brandedId });
  assert.notEqual(twin.objectId, brandedId);
  assert.deepEqual(
    [(await master().get(branded)).Verified, (await master().get(branded)).DisplayName],
    [0, food.DisplayName],
    'a new food has no confirmations, whatever its sender says',
  );

  for (const path of [proposed, report, search]) {
    const className = path.split('/')[1];
    for (const reply of [await ann.get(path), await ann.put(path, { ACL: open }), await ann.delete(path)]) {
      assert.equal(reply.code, FORBIDDEN, `${className}: ${JSON.stringify(reply)}`);
    }
    assert.equal((await ann.get(`classes/${className}`)).code, FORBIDDEN);
    assert.ok((await new Client().get(path)).code, className);
    assert.ok((await master().get(path)).objectId, className);
    await master().delete(path);
  }
  await master().delete(branded);
});

test('nobody can list, read, change or delete another user', async () => {
  const [ann, bob] = await Promise.all([signUp({ ACL: open, FullName: 'Ann' }), signUp()]);
  for (const route of ['users', 'classes/_User']) {
    const path = `${route}/${ann.id}`;
    assert.ok((await ann.put(path, { ACL: open })).updatedAt);
    for (const other of [bob, new Client()]) {
      for (const reply of [await other.get(path), await other.put(path, { password: 'mine' }), await other.delete(path)]) {
        assert.ok(reply.error);
      }
      assert.ok(((await other.get(route)).results ?? []).every((user) => user.objectId === bob.id));
    }
  }
  assert.equal((await new Client().post('login', { username: ann.email, password: ann.password })).FullName, 'Ann');
});

test('a user cannot write to sessions, whose table would take any new column', async () => {
  const ann = await signUp();
  assert.equal((await ann.post('sessions', { Extra: 1 })).code, FORBIDDEN);
  assert.equal((await ann.put('sessions/any', { Extra: 1 })).code, FORBIDDEN);
});
