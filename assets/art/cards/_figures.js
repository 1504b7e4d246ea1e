// The king, queen, jack and jester: busts that stand on the card's foot, with x = 0 down the middle of the face.
// A `dress` gives the colours (robe, shade, trim, hair) and the outline of the emblem that the figure wears.

const { emblem, mirrored, times } = require('./_card');

const shape = (fill, outline) => `<path fill="${fill}" d="${outline}"/>`;
const wash = (fill, outline) => `<path fill="${fill}" stroke="none" d="${outline}"/>`;
const line = (outline, colour = '$cardBlack', width = 0.8) =>
  `<path fill="none" stroke="${colour}" stroke-width="${width}" d="${outline}"/>`;
const bead = (fill, x, y, radius) => `<circle fill="${fill}" cx="${x}" cy="${y}" r="${radius}" stroke-width="0.6"/>`;
const dot = (fill, x, y, radius) => `<circle fill="${fill}" cx="${x}" cy="${y}" r="${radius}" stroke="none"/>`;
const GILT = 'url(#gilt)';

const NECK =
  shape('$cardSkin', 'M-7 86V101L-20 108L0 134L20 108L7 101V86Z') +
  wash('$cardSkinShade', 'M-6.6 90V96Q0 103 6.6 98V90Z');

/** A face with its eyes and nose, looking a little towards the card's corner. */
function head(jaw, brow) {
  const eye = shape('$white', 'M3.5 70.500Q7.5 66.5 12 70.300Q7.5 73 3.5 70.500Z');
  return `${shape('$cardSkin', `M-16 50V73C-16 85 ${-jaw} 94 0 94C${jaw} 94 16 85 16 73V50Z`)}
    ${wash('$cardSkinShade/0.55', `M15.6 50V73C15.6 85 ${jaw} 93.6 0 93.600C8 89 12.5 82 12.5 72V50Z`)}
    ${mirrored(dot('$cardRed/0.16', 9.5, 78.5, 3.8) + eye)}
    ${dot('$cardBlack', -8.2, 70, 1.9)}${dot('$cardBlack', 7, 70, 1.9)}
    ${mirrored(line('M3.5 70.300Q7.5 66.3 12.4 70.2', '$cardBlack', 1.2) + brow)}
    ${line('M-1.2 71Q-1.5 75-3 78.200Q-0.5 80.2 2.2 78.8', '$cardSkinLine', 0.9)}`;
}

const robe = ({ robe: colour, shade }) =>
  shape(colour, 'M-14 103C-36 107-52 120-56 178H56C52 120 36 107 14 103L0 126Z') +
  mirrored(wash(shade, 'M30 178Q30 142 39 122Q53 138 55 178Z'));

const medallion = ({ outline, ink }, y) =>
  bead(GILT, 0, y, 11) + bead('$cardPaper', 0, y, 8.5) + emblem(outline, 0, y, 11.5, `fill="$${ink}" stroke="none"`);

const hand = (x, y) =>
  `<g transform="translate(${x} ${y})"><rect x="-6" y="-6" width="12" height="12" rx="4" fill="$cardSkin"/>
    ${line('M-6-2H1M-6 2H1', '$cardSkinLine', 0.7)}</g>`;

function king(dress) {
  const { hair, trim } = dress;
  const spots = [[27, 112], [21, 124], [31, 123], [22, 138], [20, 153], [19, 167]];
  const ermine =
    shape('$cardPaper', 'M12 99C26 101 38 108 42 119C32 128 27 146 26 178H13C13 150 15 122 12 99Z') +
    spots.map(([x, y]) => wash('$cardBlack', `M${x} ${y - 3}q3 5 0 6q-3-1 0-6Z`)).join('');
  const locks =
    shape(hair, 'M14 50H20C25 62 22 72 25 82C30 92 24 102 14 99Z') +
    line('M19 62Q19 78 21 86Q23 93 18 95', '$cardBlack/0.45');
  const beard = `${shape(hair, 'M-16 72C-20 92-13 109 0 119C13 109 20 92 16 72C14 81 9 84 0 82C-9 84-14 81-16 72Z')}
    ${line('M0 96V112', '$cardBlack/0.4')}${mirrored(line('M6 95Q7 102 4 109M12 91Q12 98 9 104', '$cardBlack/0.4'))}
    ${shape('$cardRedDark', 'M-4.5 86H4.500Q3 90 0 90Q-3 90-4.5 86Z')}
    ${mirrored(shape(hair, 'M0 81.500C5 78.5 8 85 15 82.500C13 89 4 88.5 0 85Z'))}`;
  const crown = `${shape(dress.robe, 'M-20 46C-24 20 24 20 20 46Z')}
    ${shape(GILT, 'M-19 50L-26 27L-15 38L-12.5 25L-5.5 36L0 20L5.5 36L12.5 25L15 38L26 27L19 50Z')}
    ${mirrored(bead('$cardPaper', 26, 26, 2.4) + bead('$cardPaper', 12.5, 24, 2.2))}
    ${shape(GILT, 'M-1.5 8h3v3.500h3.500v3h-3.500v5h-3v-5h-3.500v-3h3.500Z')}${bead('$gold', 0, 20, 2.6)}
    ${shape(GILT, 'M-21 48Q0 43 21 48L20 57Q0 52-20 57Z')}
    ${shape('$cardRed', 'M0 45L4 50L0 55L-4 50Z')}
    ${mirrored(bead(trim, 9, 50.5, 2) + bead('$cardRed', 16, 51.6, 1.6))}`;
  const sword = `<g transform="translate(-37 154) rotate(-3)">
    ${shape('$cardSteel', 'M-4-10V-54L0-64L4-54V-10Z')}${wash('$cardBlack/0.18', 'M0-10V-63L4-54V-10Z')}
    ${shape(GILT, 'M-12-14Q0-10 12-14V-9Q0-5-12-9Z')}${shape('$goldDark', 'M-2-7H2V9H-2Z')}${bead(GILT, 0, 10, 3.2)}
    ${hand(0, 0)}</g>`;
  return `${robe(dress)}${shape(trim, 'M-15 104H15V178H-15Z')}
    ${times(3, (row) => line(`M-14 ${148 + row * 8}L0 ${156 + row * 8}L14 ${148 + row * 8}`, '$gold', 1.6))}
    ${mirrored(ermine + line('M15 112Q13 126 4 130', '$gold', 2.6))}${medallion(dress, 136)}
    ${mirrored(locks)}${head(9, line('M3 65.500Q8 62 13.5 64.5', '$cardBlack', 1.7))}${beard}${crown}${sword}`;
}

function queen(dress) {
  const { hair, trim } = dress;
  const ruff =
    shape('$cardPaper', 'M10 116L20 80Q28 76 30 84Q37 85 34 93Q40 97 35 103Q38 110 30 113Z') +
    line('M16 110L30 84M18 112L34 93M20 113L35 103', '$cardEdge');
  const tresses = `${shape(hair, 'M0 42C-20 42-25 58-23 74C-22 84-29 92-25 102C-22 110-12 108-8 102H8C12 108 22 110 25 102C29 92 22 84 23 74C25 58 20 42 0 42Z')}
    ${mirrored(line('M19.5 70C18 84 24 92 21 101M14 90Q18 97 15 103', '$cardBlack/0.4'))}`;
  const fringe =
    shape(hair, 'M0 54C3 61 12 61 16.5 71C21 60 18 46 0 46Z') +
    line('M5 54Q14 57 16.5 63', '$cardBlack/0.4');
  const gown = `${shape(dress.robe, 'M-20 108C-38 110-51 124-55 178H55C51 124 38 110 20 108Q14 124 0 126Q-14 124-20 108Z')}
    ${mirrored(wash(dress.shade, 'M27 178Q27 146 37 126Q51 138 54 178Z'))}
    ${shape(trim, 'M-18 118L0 126L18 118L10 178H-10Z')}
    ${mirrored(line('M19 120L11 178', '$gold', 2.4) + times(4, (row) => dot('$gold', 25 - row * 1.6, 130 + row * 11, 1.5)))}
    ${times(3, (row) => line(`M-11 ${149 + row * 8}L10 ${157 + row * 8}M11 ${149 + row * 8}L-10 ${157 + row * 8}`, '$gold'))}
    ${shape(GILT, 'M-20 107Q-14 122 0 124Q14 122 20 107L25 109Q18 128 0 130Q-18 128-25 109Z')}`;
  const pearls = times(7, (index) => bead('$cardPaper', (index - 3) * 3.1, 111 - (index - 3) ** 2 * 0.85, 1.7));
  const tiara = `${shape(GILT, 'M-17 50L-22 32Q-15 41-11 27Q-5 39 0 21Q5 39 11 27Q15 41 22 32L17 50Q0 43-17 50Z')}
    ${line('M-17.5 46.500Q0 39.5 17.5 46.5', '$goldDark')}${shape(dress.robe, 'M0 32Q6 39 0 43Q-6 39 0 32Z')}
    ${bead('$cardPaper', 0, 19.5, 2.7)}
    ${mirrored(bead('$cardPaper', 11, 25.5, 2.2) + bead('$cardPaper', 22, 30.5, 2.2))}`;
  const lips =
    wash('$cardRed', 'M-5 84.500Q-2 82 0 83.200Q2 82 5 84.500Q3 88.2 0 88.200Q-3 88.2-5 84.500Z') +
    line('M-5 84.500Q0 86 5 84.5', '$cardWine', 0.6);
  const rose = `<g transform="translate(-38 120)">${line('M0 0Q-2 22 2 46', '$cardGreenDark', 2.2)}
    ${shape('$cardGreen', 'M-1 22Q-12 22-13 12Q-3 12-1 22ZM0 19Q1 10 10 10Q9 19 0 19Z')}
    ${times(5, (petal) => `<g transform="rotate(${petal * 72})">${shape('$cardRedLight', 'M0 0C-11-6-4-13 0-10C4-13 11-6 0 0Z')}</g>`)}
    ${bead('$cardPaper', 0, 0, 4.6)}${bead('$gold', 0, 0, 2.4)}${hand(0, 35)}</g>`;
  return `${mirrored(ruff)}${tresses}${NECK}${gown}${pearls}${medallion(dress, 136)}
    ${head(6, line('M3.5 65Q8.5 62 13 65') + line('M12 70L14 68.5'))}${lips}
    ${mirrored(fringe + bead('$gold', 17, 81, 1.4) + bead('$cardPaper', 17, 85, 2.2))}${tiara}${rose}`;
}

function jack(dress) {
  const { hair, trim } = dress;
  const bob =
    shape(hair, 'M12 50H20C24 62 21 72 24 80C27 89 18 93 11 88Z') +
    line('M19 62Q18.5 74 20.5 81Q21.5 86 17 87', '$cardBlack/0.4');
  const doublet = `${robe(dress)}${shape(trim, 'M-21 105L0 112L21 105Q25 140 20 178H-20Q-25 140-21 105Z')}
    ${mirrored(line('M22 106Q26 140 21 178', '$gold', 2.4) + line('M30 112Q35 124 33 138M38 118Q44 130 42 143', '$gold', 1.6))}
    ${line('M0 112V178')}${times(3, (row) => bead('$gold', 0, 153 + row * 7, 1.9))}
    ${mirrored(line('M17 112Q15 126 4 130', '$gold', 2.2) + shape('$cardPaper', 'M0 108L8 97L21 104L12 119Z'))}`;
  const cap = `${shape('$cardPaper', 'M9 46C-4 36-2 14 27 11C23 15 26 17 21 22C25 23 21 29 17 31C20 35 14 42 9 46Z')}
    ${line('M9 44Q6 24 23 14M9 33L3 28M11 26L7 21M10 33L16 29M13 24L20 21', '$cardEdge')}
    ${shape(dress.robe, 'M-19 55C-34 50-28 33-8 32C8 30 32 36 27 46L19 53Z')}
    ${line('M-14 50Q-18 42-12 35M-3 48Q-5 40-1 34', dress.shade, 1.6)}
    ${shape(GILT, 'M-20 52Q0 44 21 48L20 55Q0 51-19 59Z')}${bead(GILT, 11, 47, 5)}${bead(trim, 11, 47, 2.6)}`;
  const halberd = `<g transform="translate(-38 154) rotate(-3)">${shape('$goldDark', 'M-1.7-50H1.700V24H-1.700Z')}
    ${shape('$cardSteel', 'M0-66L3.6-55L0-48L-3.6-55ZM-2-45Q-7-45-10-51Q-18-40-10-29Q-7-36-2-36ZM2-44L10-41L2-37Z')}
    ${shape(GILT, 'M-2.6-49H2.600V-33H-2.600Z')}${hand(0, 0)}</g>`;
  return `${NECK}${doublet}${medallion(dress, 136)}${mirrored(bob)}
    ${head(8, line('M3.5 65Q8 62.5 13 64.5', '$cardBlack', 1.3))}
    ${line('M-5 84.500Q0 87 5.5 83.8', '$cardWine', 1.1)}${line('M-1.8 88.600H2', '$cardSkinLine')}
    ${shape(hair, 'M-17 54L-16.5 68Q-13 62-11 59Q-3 62 3 56Q10 62 14 59L16.5 68L17 50Z')}${cap}${halberd}`;
}

function jester(dress) {
  const bell = (x, y) => bead(GILT, x, y, 3.8) + line(`M${x} ${y + 0.5}v3`);
  const lozenge = (x, y) => wash('$gold', `M${x} ${y - 9}l6 9l-6 9l-6-9Z`);
  const motley = `${robe(dress)}${shape(dress.trim, 'M0 110L14 103C36 107 52 120 56 178H0Z')}
    ${times(7, (column) => lozenge(column * 12 - 36, 162))}`;
  const collar = `${mirrored(shape('$cardPaper', 'M6 97Q28 100 33 122Q20 119 8 110Z') + bell(32, 125))}
    ${mirrored(shape('$gold', 'M0 102L9 99Q21 114 18 134Q5 124 0 110Z') + bell(18, 137))}
    ${shape('$cardPaper', 'M-7 100Q0 104 7 100Q11 122 0 139Q-11 122-7 100Z')}${bell(0, 142)}`;
  const horn = 'M0 52C2 30 26 18 32 48Q23 38 19 58Z';
  const cap = `${shape('$cardGreen', 'M-11 46C-12 26-2 11 16 14Q4 22 11 46Z')}${bell(18, 15)}
    ${shape(dress.robe, horn)}<g transform="scale(-1 1)">${shape(dress.trim, horn)}</g>${mirrored(bell(30.5, 51))}
    ${shape(GILT, 'M-19 53Q0 45 19 53L18 60Q0 53-18 60Z')}`;
  const grin =
    shape('$cardRedDark', 'M-9 81Q0 85 9 81Q6 90.5 0 90.500Q-6 90.5-9 81Z') +
    wash('$white', 'M-7.5 82.200Q0 85.4 7.5 82.200L6.2 85Q0 87.6-6.2 85Z');
  return `${NECK}${motley}${collar}${mirrored(shape(dress.hair, 'M14 56H19Q25 62 21 67Q26 73 20 77Q21 83 14 82Z'))}
    ${head(6, line('M3.5 64.500Q8 59.5 13 64', '$cardBlack', 1.1))}${grin}${dot('$cardRedLight', -0.4, 77.5, 3)}${cap}`;
}

/** Places a figure beside the card's corner index and inks its outlines. */
const standing = (figure) => (dress) =>
  `<g clip-path="url(#printed)"><g transform="translate(80 1)" stroke="$cardBlack" stroke-width="0.8"
    stroke-linejoin="round" stroke-linecap="round">${figure(dress)}</g></g>`;

module.exports = { jack: standing(jack), jester: standing(jester), king: standing(king), queen: standing(queen) };
