// Writes the packed exercise library, assets/exercises/<UniqueID>.json, from the table in exercises.txt.
//
//     node tools/assets/exercises.mjs
//
// The files are record files as the app writes them, so the exercise database reads them like its own. The run also
// removes files of exercises that left the table, and refuses a table whose names, ids or pictures do not add up.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const project = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const inProject = (...parts) => path.join(project, ...parts);
const folder = inProject('assets/exercises');
const strengthCategories = ['Arms', 'Back', 'Chest', 'Core', 'Full Body', 'Legs', 'Shoulders'];
const categories = new Set(['Cardio', 'bodyweight', ...strengthCategories]);
const pictures = new Set(Object.keys(JSON.parse(fs.readFileSync(inProject('assets/picture-names.json'), 'utf8')).ExerciseAtlas));
// The library is never edited on a device, so one fixed stamp serves: 2026-01-01 00:00 UTC as a UTC date's binary form.
const ticks = (BigInt(Date.UTC(2026, 0, 1)) * 10000n + 621355968000000000n) | (1n << 62n);

const problems = [];
const exercises = [];
for (const [at, line] of fs.readFileSync(inProject('tools/assets/exercises.txt'), 'utf8').split('\n').entries()) {
  if (!line.trim() || line.startsWith('#')) continue;
  const where = `exercises.txt:${at + 1}`;
  const cells = line.split('|').map((cell) => cell.trim());
  if (cells.length !== 7) {
    problems.push(`${where}: ${cells.length} columns instead of 7`);
    continue;
  }
  const [id, name, category, group, icon, flags, description] = cells;
  const exercise = { id, name, category, group, icon: icon || group.toLowerCase().replaceAll(' ', ''), flags, description };
  if (!/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(id)) problems.push(`${where}: "${id}" is no GUID`);
  if (!categories.has(category)) problems.push(`${where}: unknown category "${category}"`);
  if (!pictures.has(exercise.icon)) problems.push(`${where}: no picture "${exercise.icon}" in the ExerciseAtlas group`);
  if (/[^DWB]/.test(flags)) problems.push(`${where}: unknown flags "${flags}"`);
  if (flags.includes('D') && category !== 'Cardio') problems.push(`${where}: only cardio is measured by distance`);
  if (category === 'bodyweight' && !flags.includes('W')) problems.push(`${where}: a bodyweight exercise lacks W`);
  if (!name || !group || !description) problems.push(`${where}: an empty name, group or description`);
  exercises.push(exercise);
}
for (const key of ['id', 'name']) {
  const seen = new Set();
  for (const exercise of exercises) {
    const value = exercise[key].toLowerCase();
    if (seen.has(value)) problems.push(`the ${key} "${exercise[key]}" is there twice`);
    seen.add(value);
  }
}
if (problems.length) {
  console.error(problems.join('\n'));
  process.exit(1);
}

// The record file's form: every value a text tagged with its type, the keys in the order the record writes them.
const text = (value) => `<System.String>${value}`;
const bool = (value) => `<System.Boolean>${value ? 'True' : 'False'}`;
const record = (e) => ({
  KeyClass: {
    LocalFilename: text(e.id),
    UniqueID: text(e.id),
    DisplayName: text(e.name),
    Category: text(e.category),
    PriorityIcon: text(e.icon),
    UseDistance: bool(e.flags.includes('D')),
    UsesBodyWeight: bool(e.flags.includes('W')),
    Group: text(e.group),
    BasicExercise: bool(e.flags.includes('B')),
    Description: text(e.description),
    StoredServerID: text(''),
    LastSavedUTC: `<System.DateTime>${ticks}`,
  },
});

fs.mkdirSync(folder, { recursive: true });
const wanted = new Set(exercises.map((e) => `${e.id}.json`));
for (const file of fs.readdirSync(folder)) if (file.endsWith('.json') && !wanted.has(file)) fs.rmSync(path.join(folder, file));
for (const exercise of exercises)
  fs.writeFileSync(path.join(folder, `${exercise.id}.json`), `${JSON.stringify(record(exercise), null, 1)}\n`);
console.log(`${exercises.length} exercises in assets/exercises`);
