import assert from 'node:assert/strict';
import test from 'node:test';
import { Client, signUp } from './client.js';

const OFFICIAL = { id: 'kindoraofficial', email: 'recipes@kindora.invalid' };
const pointer = (id) => ({ __type: 'Pointer', className: '_User', objectId: id });

/** Runs a friend function with its parameters in the URL, as the app does, and gives its result text. */
async function call(client, name, parameters = {}) {
  const reply = await client.post(`functions/${name}?${new URLSearchParams(parameters)}`, {});
  assert.equal(typeof reply.result, 'string', `${name}: ${JSON.stringify(reply)}`);
  return reply.result;
}

async function friends(...clients) {
  const [ann, bob] = clients;
  assert.equal(await call(ann, 'SendFriendRequest', { email: bob.email.toUpperCase() }), 'success');
  assert.equal(await call(bob, 'AcceptFriendRequest', { FriendID: ann.id }), 'success');
}

const ownedBy = (client, className, owner) =>
  client.get(`classes/${className}?${new URLSearchParams({ where: JSON.stringify({ Owner: pointer(owner) }) })}`);

test('a request goes from one user to the other, and its acceptance makes them friends', async () => {
  const [ann, bob] = await Promise.all([signUp({ FullName: 'Ann|x\nSmith' }), signUp()]);
  await ann.put(`users/${ann.id}`, { email: ann.email.toUpperCase() });
  assert.equal(await call(ann, 'SendFriendRequest', { email: ` ${bob.email.toUpperCase()} ` }), 'success');

  assert.equal(await call(ann, 'GetFriendRequests'), `${bob.id}|${bob.email}||Sent`);
  // The names hold no separator, and the addresses come in lower case.
  assert.equal(await call(bob, 'GetFriendRequests'), `${ann.id}|${ann.email}|Ann x Smith|Pending`);
  assert.equal(await call(bob, 'GetAllFriends'), '');

  // Only the one asked can accept.
  assert.equal(await call(ann, 'AcceptFriendRequest', { FriendID: bob.id }), 'error');
  assert.equal(await call(bob, 'AcceptFriendRequest', { FriendID: ann.id }), 'success');
  assert.equal(await call(bob, 'GetFriendRequests'), '');
  assert.equal(await call(bob, 'GetAllFriends'), `${ann.id}|${ann.email}|Ann x Smith`);
  assert.equal(await call(ann, 'GetAllFriends'), `${bob.id}|${bob.email}|`);

  assert.deepEqual(await ann.delete(`users/${ann.id}`), {});
  assert.equal(await call(bob, 'GetAllFriends'), '');
});

test('requests that cannot stand are refused', async () => {
  const [ann, bob, cy] = await Promise.all([signUp(), signUp(), signUp()]);
  await call(ann, 'SendFriendRequest', { email: bob.email });
  for (const [client, email] of /** @type {[any, string][]} */ ([
    [ann, 'nobody@example.org'],
    [ann, ''],
    [ann, ann.email],
    [ann, OFFICIAL.email],
    [ann, bob.email],
    [bob, ann.email],
  ])) {
    assert.equal(await call(client, 'SendFriendRequest', { email }), 'error', email);
  }
  // The parameters never choose whose requests are read or sent.
  await call(cy, 'SendFriendRequest', { user: ann.id, email: bob.email });
  assert.equal(await call(cy, 'GetFriendRequests', { email: ann.email }), `${bob.id}|${bob.email}||Sent`);
  assert.equal((await call(bob, 'GetFriendRequests')).split('\n').length, 2);
  assert.equal((await new Client().post('functions/GetFriendRequests', {})).code, 206);
});

test('blocking refuses the blocked user\'s requests and ends a friendship', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  await friends(ann, bob);
  assert.equal(await call(bob, 'BlockUser', { FriendID: ann.id }), 'success');
  assert.equal(await call(ann, 'GetAllFriends'), '');
  assert.equal(await call(bob, 'GetAllFriends'), '');
  assert.equal(await call(ann, 'SendFriendRequest', { email: bob.email }), 'error');
  // The one blocked can neither lift the block nor turn it round.
  assert.equal(await call(ann, 'UnfriendUser', { FriendID: bob.id }), 'error');
  assert.equal(await call(ann, 'BlockUser', { FriendID: bob.id }), 'error');
  assert.equal(await call(ann, 'AcceptFriendRequest', { FriendID: bob.id }), 'error');
  assert.equal(await call(ann, 'GetFriendStatus', { FriendID: bob.id }), 'error');
  for (const [FriendID, result] of [[ann.id, 'success'], [bob.id, 'error'], ['nobody', 'error'], ['', 'error']]) {
    assert.equal(await call(bob, 'BlockUser', { FriendID }), result, FriendID);
  }
});

test('unfriending ends a friendship, withdraws a request, and refuses where there is neither', async () => {
  const [ann, bob, cy] = await Promise.all([signUp(), signUp(), signUp()]);
  await friends(ann, bob);
  await call(ann, 'SendFriendRequest', { email: cy.email });
  assert.equal(await call(bob, 'UnfriendUser', { FriendID: ann.id, FriendEmail: ann.email }), 'success');
  assert.equal(await call(ann, 'GetAllFriends'), '');
  assert.equal(await call(cy, 'UnfriendUser', { FriendID: ann.id }), 'success');
  assert.equal(await call(ann, 'GetFriendRequests'), '');
  assert.equal(await call(cy, 'UnfriendUser', { FriendID: ann.id }), 'error');
  // They may ask again afterwards.
  assert.equal(await call(ann, 'SendFriendRequest', { email: bob.email }), 'success');
});

test('a friend\'s foods and meals can be read while the friendship lasts, and nothing else of theirs', async () => {
  const [ann, bob, eve] = await Promise.all([signUp(), signUp(), signUp()]);
  await friends(ann, bob);
  const food = await ann.create('CustomFood', { UniqueID: 'ann-food', DisplayName: 'Ann\'s Soup', Calories: 120 });
  const meal = await ann.create('Meal', { UniqueID: 'ann-meal', DisplayName: 'Ann\'s Lunch', FoodList: [] });
  const day = await ann.create('DayLog', { Notes: 'private' });
  await ann.put(`users/${ann.id}`, { ProgressStatus: `1|2|3|4|5|6|7|8|9|False|0|False|0|Tressin|profile_cat` });

  const foods = await ownedBy(bob, 'CustomFood', ann.id);
  assert.deepEqual(foods.results.map((row) => row.DisplayName), ['Ann\'s Soup']);
  assert.equal(foods.results[0].Owner.objectId, ann.id);
  assert.equal((await bob.get(food)).DisplayName, 'Ann\'s Soup');
  assert.equal((await bob.get(meal)).DisplayName, 'Ann\'s Lunch');
  assert.equal(await call(bob, 'GetFriendStatus', { FriendID: ann.id }), '1|2|3|4|5|6|7|8|9|False|0|False|0|Tressin|profile_cat');
  // Reading is all: no write, no delete, no other class, no included user, no other condition.
  assert.equal((await bob.put(food, { DisplayName: 'Bob\'s' })).code, 101);
  assert.equal((await bob.delete(food)).code, 101);
  assert.equal((await bob.get(day)).code, 101);
  assert.equal((await ownedBy(bob, 'DayLog', ann.id)).results.length, 0);
  assert.equal((await bob.get(`users/${ann.id}`)).code, 101);
  const included = await bob.get(
    `classes/CustomFood?${new URLSearchParams({ where: JSON.stringify({ Owner: pointer(ann.id) }), include: 'Owner' })}`,
  );
  assert.equal(included.results[0].Owner.ProgressStatus, undefined);
  const widened = { $or: [{ Owner: pointer(ann.id) }, { Owner: pointer(eve.id) }] };
  assert.equal((await bob.find('CustomFood', widened)).length, 0);
  const probing = { Owner: pointer(ann.id), DisplayName: { $select: { query: { className: 'DayLog' }, key: 'Notes' } } };
  assert.equal((await bob.find('CustomFood', probing)).length, 0);

  // A stranger gets nothing, by query, by id or by function.
  assert.equal((await ownedBy(eve, 'CustomFood', ann.id)).results.length, 0);
  assert.equal((await eve.get(food)).code, 101);
  assert.equal(await call(eve, 'GetFriendStatus', { FriendID: ann.id }), 'error');
  assert.equal((await new Client().get(food)).code, 206);

  // The end of the friendship ends the reading at once.
  await call(ann, 'UnfriendUser', { FriendID: bob.id });
  assert.equal((await ownedBy(bob, 'CustomFood', ann.id)).results.length, 0);
  assert.equal((await bob.get(food)).code, 101);
  assert.equal(await call(bob, 'GetFriendStatus', { FriendID: ann.id }), 'error');
});

test('the status carries the weight only for those who share it', async () => {
  const [ann, bob] = await Promise.all([signUp(), signUp()]);
  await friends(ann, bob);
  const status = '1|2|3|4|5|6|7|8|9|False|0|False|0|Tressin|';
  await ann.put(`users/${ann.id}`, { ProgressStatus: `${status}|smuggled`, CurrentWeightInLbs: 150, GoalWeight: 140 });
  assert.equal(await call(bob, 'GetFriendStatus', { FriendID: ann.id }), status);
  await ann.create('FitnessLibrary', { UniqueID: 'library', ShareWeightWithFriends: true });
  assert.equal(await call(bob, 'GetFriendStatus', { FriendID: ann.id }), `${status}|150|140`);
});

test('every user reads the official account\'s meals and the foods they are made of', async () => {
  const ann = await signUp();
  const meals = (await ownedBy(ann, 'Meal', OFFICIAL.id)).results;
  const foods = (await ownedBy(ann, 'CustomFood', OFFICIAL.id)).results;
  assert.ok(meals.length >= 3, JSON.stringify(meals));
  const ids = new Set(foods.map((food) => food.UniqueID));
  for (const meal of meals) {
    assert.ok(meal.FoodList.length > 0 && meal.DisplayName);
    for (const entry of meal.FoodList) {
      const id = Buffer.from(entry, 'base64').toString('utf8').match(/kindora-[a-z_]+/)?.[0];
      assert.ok(ids.has(id), `${meal.DisplayName}: ${id}`);
    }
  }
  assert.ok(foods.every((food) => food.Calories > 0 && food.ServingSizeWeight > 0));
  assert.match(await call(ann, 'GetFriendStatus', { FriendID: OFFICIAL.id }), /^$|\|/);
  // They are the official account's own, and no one else's to change.
  assert.equal((await ann.put(`classes/Meal/${meals[0].objectId}`, { DisplayName: 'mine' })).code, 101);
  assert.deepEqual(await ann.find('Meal'), []);
});
