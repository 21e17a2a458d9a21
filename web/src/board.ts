// Draws the board as the core hands it over: hands, table, bubbles, badges, points, names, the number buttons and
// the title, each picture and label named as the core names it.
import type { BoardState } from './core';
import { currentLanguage, tr } from './catalogue';
import * as layout from './layout';
import { Board as BoardTexts, WebPage } from './texts';

function place(element: HTMLElement, at: layout.Rect): void {
    element.style.left = `${at.left}px`;
    element.style.top = `${at.top}px`;
    element.style.width = `${at.width}px`;
    element.style.height = `${at.height}px`;
}

// A picture and its twice as dense twin, in the window's language where it carries writing.
export function picture(image: HTMLImageElement, path: string, written = false): void {
    const folder = written && currentLanguage() === 'en' ? 'pictures/en/' : 'pictures/';
    const source = `${folder}${path}.png`;
    if (image.getAttribute('src') !== source) {
        image.src = source;
        image.srcset = `${folder}${path}@2x.png 2x`;
    }
}

function makeImage(parent: HTMLElement, className: string, at: layout.Rect): HTMLImageElement {
    const image = document.createElement('img');
    image.className = className;
    image.alt = '';
    image.hidden = true;
    image.decoding = 'async';
    place(image, at);
    parent.append(image);
    return image;
}

function makeLabel(parent: HTMLElement, className: string, at: layout.Rect): HTMLElement {
    const label = document.createElement('div');
    label.className = className;
    place(label, at);
    parent.append(label);
    return label;
}

export class BoardView {
    readonly numberButtons: HTMLButtonElement[] = [];
    private readonly hands: HTMLImageElement[][] = [];
    private readonly table: HTMLImageElement[][] = [];
    private readonly bubbles: HTMLImageElement[] = [];
    private readonly badges: HTMLImageElement[] = [];
    private readonly names: HTMLElement[] = [];
    private readonly points: HTMLElement[] = [];
    private readonly hitOrMiss: HTMLImageElement;
    private readonly tableArea: HTMLElement;
    private readonly caption: HTMLElement;
    private cueShown = false;
    private last: BoardState | null = null;

    constructor(board: HTMLElement, numbers: HTMLElement) {
        this.tableArea = makeLabel(board, 'table-area', layout.tableArea);
        this.tableArea.setAttribute('role', 'img');
        this.caption = makeLabel(board, 'table-caption', layout.tableCaption);
        this.caption.setAttribute('aria-hidden', 'true');
        for (let n = 1; n <= 7; ++n) {
            const column: HTMLImageElement[] = [];
            for (let k = 1; k <= n; ++k) column.push(makeImage(board, 'tile', layout.tablePlace(n, k)));
            this.table.push(column);
        }
        for (let p = 1; p <= 5; ++p) {
            const hand: HTMLImageElement[] = [];
            for (let s = 1; s <= 7; ++s) hand.push(makeImage(board, 'tile', layout.handPlace(p, s)));
            this.hands.push(hand);
            this.names.push(makeLabel(board, p === 1 ? 'name human' : 'name', layout.nameLabel(p)));
            this.bubbles.push(makeImage(board, 'bubble', layout.bubble(p)));
            this.badges.push(makeImage(board, 'badge', layout.badge(p)));
            this.points.push(makeLabel(board, 'points', layout.pointsLabel(p)));
        }
        this.hitOrMiss = makeImage(board, 'bubble', layout.hitOrMiss);
        this.hitOrMiss.style.width = this.hitOrMiss.style.height = '';
        // The title is in the page from the start, drawn before the core has loaded; it is placed like the rest.
        const title = board.querySelector<HTMLElement>('.title') ?? makeLabel(board, 'title', layout.title);
        place(title, layout.title);
        board.append(title);
        numbers.setAttribute('role', 'group');
        for (let n = 1; n <= 7; ++n) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'number';
            button.dataset.number = String(n);
            button.setAttribute('aria-label', String(n));
            button.setAttribute('aria-keyshortcuts', String(n));
            const image = document.createElement('img');
            image.alt = '';
            picture(image, `buttons/button${n}`);
            button.append(image);
            numbers.append(button);
            this.numberButtons.push(button);
        }
    }

    // The texts of the board in the window's language.
    retranslate(): void {
        this.caption.textContent = tr(BoardTexts.table);
        this.numberButtons[0].parentElement?.setAttribute('aria-label', tr(WebPage.numberButtons));
        if (this.last) this.show(this.last);
    }

    setTurnCue(shown: boolean): void {
        this.cueShown = shown;
        if (this.last) this.show(this.last);
    }

    show(state: BoardState): void {
        this.last = state;
        for (let p = 1; p <= 5; ++p) {
            const playing = p <= state.players;
            const name = this.names[p - 1];
            name.textContent = playing ? state.names[p - 1] : '';
            name.classList.toggle('lit', this.cueShown && playing && !state.over && this.cuePlayer(state) === p);
            for (let s = 1; s <= 7; ++s) {
                const image = this.hands[p - 1][s - 1];
                const tile = state.hands[p - 1][s - 1];
                image.hidden = tile.tile === 0;
                if (tile.tile !== 0) {
                    picture(image, tile.tile < 0 ? 'tiles/blank' : `tiles/tile${tile.tile}`);
                    image.alt = tile.name ?? '';
                }
            }
            const bubble = state.bubbles[p - 1];
            this.bubbles[p - 1].hidden = bubble.number === 0;
            if (bubble.number > 0) {
                picture(this.bubbles[p - 1], `bubbles/bubble${bubble.number}`, true);
                this.bubbles[p - 1].alt = bubble.name ?? '';
            }
            const badge = state.badges[p - 1];
            this.badges[p - 1].hidden = badge.place === 0;
            if (badge.place > 0) {
                picture(this.badges[p - 1], `badges/place${badge.place}`, true);
                this.badges[p - 1].alt = badge.name ?? '';
            }
            const points = state.points[p - 1];
            this.points[p - 1].textContent = points ? points.text : '';
            if (points) this.points[p - 1].setAttribute('aria-label', points.name);
            else this.points[p - 1].removeAttribute('aria-label');
        }
        for (let n = 1; n <= 7; ++n) {
            const column = state.table[n - 1];
            this.table[n - 1].forEach((image, k) => {
                image.hidden = k >= column.count;
                if (k < column.count) {
                    picture(image, `tiles/tile${n}`);
                    // The front tile names the column; the ones behind it are part of that one name.
                    image.alt = k === column.count - 1 ? column.name : '';
                }
            });
        }
        this.tableArea.setAttribute('aria-label', state.tableName || tr(BoardTexts.table));
        this.hitOrMiss.hidden = state.hit === null;
        if (state.hit !== null) {
            picture(this.hitOrMiss, state.hit ? 'bubbles/hit' : 'bubbles/miss', true);
            this.hitOrMiss.alt = state.hitName ?? '';
        }
        const dim = this.cueShown && !state.mayDeclare;
        for (const button of this.numberButtons) button.classList.toggle('dimmed', dim);
    }

    // The player whose declaration shows, or the human on his turn.
    private cuePlayer(state: BoardState): number {
        return state.mayDeclare ? 1 : state.declaring;
    }
}
