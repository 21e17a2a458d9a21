// Where every part of the board sits, in the desktop window's pixels (its twips divided by 15), so the page draws
// the board as the desktop does.
export const boardWidth = 1016;
export const boardHeight = 714;

const px = (twips: number) => Math.floor(twips / 15);
export interface Rect {
    left: number;
    top: number;
    width: number;
    height: number;
}
const rect = (left: number, top: number, width: number, height: number): Rect => ({
    left: px(left),
    top: px(top),
    width: px(width),
    height: px(height),
});

const slotLeftsLeft = [960, 2160, 3360, 4560, 5760, 6960, 8160];
const slotLeftsRight = [8880, 10080, 11280, 12480, 13680, 13800, 13920];
const handTops = [8760, 840, 2640, 840, 2640];
const names = [[0, 9360], [120, 1440], [120, 3240], [8040, 1440], [8040, 3240]];
const bubbles = [[360, 8040], [360, 120], [360, 1920], [8280, 120], [8280, 1920]];
const badges = [[1680, 8880], [1680, 960], [1680, 2760], [9600, 960], [9600, 2760]];
const points = [[3600, 9240], [3600, 1320], [3600, 3120], [11520, 1320], [11520, 3120]];

export function handPlace(player: number, slot: number): Rect {
    const lefts = player >= 4 ? slotLeftsRight : slotLeftsLeft;
    return rect(lefts[slot - 1], handTops[player - 1], 1095, 1575);
}
export function tablePlace(number: number, k: number): Rect {
    return rect(960 + 1200 * (number - 1), 4560 + 360 * (k - 1), 1095, 1575);
}
export function nameLabel(player: number): Rect {
    const [x, y] = names[player - 1];
    return rect(x, y, player === 1 ? 855 : 735, 495);
}
export function bubble(player: number): Rect {
    const [x, y] = bubbles[player - 1];
    return rect(x, y, 1335, 1215);
}
export function badge(player: number): Rect {
    const [x, y] = badges[player - 1];
    return rect(x, y, 1335, 1215);
}
export function pointsLabel(player: number): Rect {
    const [x, y] = points[player - 1];
    return rect(x, y, 1695, 615);
}
export function numberButton(index: number): Rect {
    return rect(9840 + 720 * index, 7920, 615, 735);
}
export const hitOrMiss: Rect = rect(9720, 5640, 1335, 1215);
export const tableArea: Rect = rect(720, 4440, 8775, 3975);
export const tableCaption: Rect = rect(3840, 7680, 2295, 615);
export const title: Rect = rect(9840, 9000, 4935, 1095);
