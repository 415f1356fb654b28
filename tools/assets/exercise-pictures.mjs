// Draws the muscle pictures of the exercise library into assets/pictures: one standing figure, seen from the front or
// the back, with the worked muscles in colour (most of them for the whole body), and the figure in a star jump.
//
//     node tools/assets/exercise-pictures.mjs
//
// One figure for all keeps the set alike; the output is committed like every other picture.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const pictures = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../assets/pictures');
const body = '#FFC83D';
const seam = '#D67D00';
const muscle = '#F4511E';
const jump = '#FFC83D';

// Both sides of a shape: the shape and its mirror image around the middle of the picture.
const mirrored = (shape) => `${shape}<g transform="matrix(-1 0 0 1 32 0)">${shape}</g>`;
const limb = (x1, y1, x2, y2, width, colour) =>
  `<path d="M${x1} ${y1}L${x2} ${y2}" fill="none" stroke="${colour}" stroke-width="${width}" stroke-linecap="round"/>`;

function figure(colour, back) {
  const side =
    `<circle cx="10.2" cy="10.8" r="2.3" fill="${colour}"/>` +
    limb(9.4, 11.4, 8.3, 16.6, 3.2, colour) +
    limb(8.3, 16.6, 7.7, 21.6, 2.7, colour) +
    `<circle cx="7.6" cy="22.9" r="1.5" fill="${colour}"/>` +
    limb(13.7, 20, 13.3, 25.2, 4.2, colour) +
    limb(13.3, 25.2, 13.3, 29.6, 3.2, colour) +
    `<path d="M11.6 30.3H14.8" fill="none" stroke="${colour}" stroke-width="1.6" stroke-linecap="round"/>`;
  return (
    `<circle cx="16" cy="4.6" r="3.3" fill="${colour}"/>` +
    `<path d="M14.5 7H17.5V10H14.5Z" fill="${colour}"/>` +
    mirrored(side) +
    `<path d="M10.2 9.6Q16 8.6 21.8 9.6L21 18.4L21.4 21.6Q16 22.8 10.6 21.6L11 18.4Z" fill="${colour}"/>` +
    (back ? `<path d="M16 10.4V19" fill="none" stroke="${seam}" stroke-width="0.7" stroke-linecap="round"/>` : '')
  );
}

function star(colour) {
  const side =
    limb(10.6, 10.2, 6.4, 6.4, 3, colour) +
    limb(6.4, 6.4, 4.6, 2.8, 2.6, colour) +
    `<circle cx="4.1" cy="1.9" r="1.5" fill="${colour}"/>` +
    limb(13.4, 20.2, 10.6, 25, 4, colour) +
    limb(10.6, 25, 8.6, 28.8, 3.1, colour);
  return (
    `<ellipse cx="16" cy="31" rx="8" ry="0.9" fill="#A3ACC2" opacity="0.6"/>` +
    `<circle cx="16" cy="5.2" r="3.3" fill="${colour}"/>` +
    `<path d="M14.5 7.6H17.5V10.4H14.5Z" fill="${colour}"/>` +
    mirrored(side) +
    `<path d="M10.4 9.8Q16 8.8 21.6 9.8L20.8 18.6L21.2 21.6Q16 22.6 10.8 21.6L11.2 18.6Z" fill="${colour}"/>`
  );
}

const muscles = {
  chest: [false, mirrored(`<path d="M11.2 11.2Q13.6 10.3 15.5 11V14.3Q13.1 15.2 11.4 13.9Z" fill="${muscle}"/>`)],
  shoulders: [false, mirrored(`<circle cx="10.2" cy="10.8" r="2.3" fill="${muscle}"/>`)],
  biceps: [false, mirrored(limb(9.3, 12.2, 8.5, 15.8, 2.6, muscle))],
  forearms: [false, mirrored(limb(8.2, 17.6, 7.8, 21, 2.3, muscle))],
  abs: [
    false,
    mirrored(
      [14.4, 16.3, 18.2].map((y) => `<rect x="13.6" y="${y}" width="2" height="1.5" rx="0.5" fill="${muscle}"/>`).join(''),
    ),
  ],
  obliques: [false, mirrored(`<path d="M11.1 13.6Q12.9 15.2 13 20.6L11.1 20.2L11.4 17.9Z" fill="${muscle}"/>`)],
  quads: [false, mirrored(limb(13.7, 20.8, 13.4, 24.4, 3.3, muscle))],
  upperback: [true, `<path d="M12 9.8Q16 8.9 20 9.8L17.3 14.6H14.7Z" fill="${muscle}"/>`],
  lats: [true, mirrored(`<path d="M11.3 11.4Q13.9 12.2 15.2 17.6L11.3 17Z" fill="${muscle}"/>`)],
  lowerback: [true, `<path d="M12.2 15.4H19.8L20.6 18.6H11.4Z" fill="${muscle}"/>`],
  triceps: [true, mirrored(limb(9.3, 12.2, 8.5, 15.8, 2.6, muscle))],
  glutes: [true, mirrored(`<circle cx="14.1" cy="20.4" r="2" fill="${muscle}"/>`)],
  hamstrings: [true, mirrored(limb(13.6, 22.4, 13.4, 24.6, 3.3, muscle))],
  calves: [true, mirrored(limb(13.3, 26.2, 13.3, 28.4, 3, muscle))],
};

const svg = (content) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32">${content}</svg>\n`;
for (const [name, [back, highlight]] of Object.entries(muscles))
  fs.writeFileSync(path.join(pictures, `${name}.svg`), svg(figure(body, back) + highlight));
const whole = ['chest', 'shoulders', 'biceps', 'abs', 'quads'].map((name) => muscles[name][1]).join('');
fs.writeFileSync(path.join(pictures, 'fullbody.svg'), svg(figure(body, false) + whole));
fs.writeFileSync(path.join(pictures, 'jumping.svg'), svg(star(jump)));
