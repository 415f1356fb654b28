// Gathers the pictures, glyphs, fonts and packed records that the app uses, and lists them in a Qt resource file.
//
//     node collect.mjs PROJECT_FOLDER FONT_FOLDER OUTPUT_FOLDER
//
// A picture or glyph is used when the catalogue, assets/picture-names.json or a quoted text in the code names it.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [project, fonts, output] = process.argv.slice(2);
const inProject = (...parts) => path.join(project, ...parts);
const read = (...parts) => fs.readFileSync(inProject(...parts), 'utf8');
const drawingsIn = (...parts) =>
  new Set(fs.readdirSync(inProject(...parts)).filter((f) => f.endsWith('.svg')).map((f) => f.slice(0, -4)));

const emoji = JSON.parse(read('node_modules/@iconify-json/fluent-emoji-flat/icons.json'));
const ownPictures = drawingsIn('assets/pictures');
const glyphs = drawingsIn('node_modules/lucide-static/icons');
const resources = new Map();

function picture(name) {
  if (ownPictures.has(name)) return read('assets/pictures', `${name}.svg`);
  const icon = emoji.icons[emoji.aliases?.[name]?.parent ?? name];
  if (!icon) throw new Error(`there is no picture "${name}"`);
  const box = `0 0 ${icon.width ?? emoji.width} ${icon.height ?? emoji.height}`;
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${box}">${icon.body}</svg>`;
}

const sources = ['src', 'tests/driver']
  .flatMap((folder) => fs.readdirSync(inProject(folder), { recursive: true }).map((file) => path.join(folder, file)))
  .filter((file) => /\.(qml|cpp|h)$/.test(file));
for (const file of sources) {
  for (const [, name] of read(file).matchAll(/"([a-z][a-z0-9-]*)(?=")/g)) {
    if (glyphs.has(name)) resources.set(`glyphs/${name}.svg`, read('node_modules/lucide-static/icons', `${name}.svg`));
    if (ownPictures.has(name) || Object.hasOwn(emoji.icons, name)) resources.set(`pictures/${name}.svg`, picture(name));
  }
}

const catalogue = read('assets/catalogue/foods.csv');
const [columns, ...rows] = catalogue.trim().split('\n').map((line) => line.split(','));
const foods = rows.map((row) => [row[columns.indexOf('id')], row[columns.indexOf('icon')]]);
const named = { ...JSON.parse(read('assets/picture-names.json')), Foods: Object.fromEntries(foods) };
const groups = {};
for (const [group, pictures] of Object.entries(named)) {
  groups[group] = Object.keys(pictures);
  for (const [name, source] of Object.entries(pictures)) resources.set(`pictures/${name}.svg`, picture(source));
}
resources.set('pictures/groups.json', JSON.stringify(groups));
resources.set('catalogue/foods.csv', catalogue);
// The exercise library seeds the exercise database, one record file an exercise.
for (const file of fs.readdirSync(inProject('assets/exercises')).filter((f) => f.endsWith('.json')))
  resources.set(`exercises/${file}`, read('assets/exercises', file));
// The exercise edition's ready-made routines.
resources.set('routines/routines.json', read('assets/routines/routines.json'));
for (const mark of drawingsIn('assets/marks')) resources.set(`pictures/mark-${mark}.svg`, read('assets/marks', `${mark}.svg`));
for (const weight of ['Regular', 'Medium', 'SemiBold', 'Bold'])
  resources.set(`fonts/Inter-${weight}.otf`, fs.readFileSync(path.join(fonts, `Inter-${weight}.otf`)));

// The list carries a digest of the contents and is rewritten only when that changes, which spares a rebuild.
const names = [...resources.keys()].sort();
const digest = names.reduce((hash, name) => hash.update(name).update(resources.get(name)), createHash('sha256'));
const list = `<RCC><!-- ${digest.digest('hex')} --><qresource>\n${names.map((n) => `<file>${n}</file>\n`).join('')}</qresource></RCC>\n`;
const listPath = path.join(output, 'assets.qrc');
if (!fs.existsSync(listPath) || fs.readFileSync(listPath, 'utf8') !== list) {
  for (const name of names) {
    fs.mkdirSync(path.dirname(path.join(output, name)), { recursive: true });
    fs.writeFileSync(path.join(output, name), resources.get(name));
  }
  fs.writeFileSync(listPath, list);
}
