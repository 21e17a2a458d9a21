// What the browser tests share: Debian's Chromium driven by Playwright, the built test page served on a port of
// its own, and the native replay that says what the desktop shows and tells for a seed.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

export const seed = 20261212;
export const pageFolder = process.env.KAZURA_WEB_PAGE;
export const replay = process.env.KAZURA_REPLAY;
export const golden = process.env.KAZURA_GOLDEN;

// Flags for a headless Chromium on a machine without a network beyond the loopback address.
const flags = [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
];

export async function start() {
    if (!pageFolder || !replay) throw new Error('KAZURA_WEB_PAGE and KAZURA_REPLAY name the built page and kazura-replay');
    const server = await serve(pageFolder, 0);
    const profile = mkdtempSync(join(tmpdir(), 'kazura-chromium-'));
    const browser = await chromium.launch({ executablePath: process.env.KAZURA_CHROMIUM ?? '/usr/bin/chromium', args: flags });
    const origin = `http://127.0.0.1:${server.address().port}`;
    return {
        browser,
        origin,
        async stop() {
            await browser.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}

// What the desktop shows and tells for `games` games of `players` players from the seed, in `language`: for each
// game the human's declarations, the finishes and the end, and every notification told as the steps are shown
// (without the pause that holds it).
export function nativeReplay(players, games, language) {
    const text = execFileSync(replay, [String(players), String(seed), String(games), language], { encoding: 'utf8' });
    const result = { games: [], spoken: [] };
    for (const line of text.split('\n')) {
        const words = line.split(' ');
        if (/^game \d+ players /.test(line)) result.games.push({ declarations: [], finishes: [], end: null });
        const game = result.games.at(-1);
        if (line.startsWith('declare 1 ') && words[3] === 'human') game.declarations.push(words[2]);
        else if (words[0] === 'finish') game.finishes.push(words.slice(1).map(Number));
        else if (words[0] === 'end') game.end = words.slice(1).map(Number);
        else if (words[0] === 'say') result.spoken.push(line.slice(4).replace(/ \[\d+ ms\]$/, ''));
    }
    return result;
}

// A page of the seeded test program in a language, with each pause a hundredth of its length, and every
// notification of its live region collected as it appears.
export async function openSeeded(context, origin, { players = 5, pauses = 0.01 } = {}) {
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.goto(`${origin}/seeded.html?seed=${seed}&pauses=${pauses}`);
    await until(page, () => globalThis.kazuraTest !== undefined);
    await page.evaluate(() => {
        globalThis.spoken = [];
        new MutationObserver((changes) => {
            for (const change of changes) for (const node of change.addedNodes) globalThis.spoken.push(node.textContent);
        }).observe(document.getElementById('speech'), { childList: true });
    });
    page.errors = errors;
    page.players = players;
    return page;
}

// Waits until `predicate` (run in the page) holds: asked again and again, since the page's Content-Security-Policy
// lets no script text be evaluated there.
export async function until(page, predicate, argument, timeout = 20000) {
    const end = Date.now() + timeout;
    for (;;) {
        if (await page.evaluate(predicate, argument)) return;
        if (Date.now() > end) throw new Error(`not reached in ${timeout} ms: ${predicate}`);
        await new Promise((resolve) => setTimeout(resolve, 10));
    }
}

// Plays the human's declarations by pressing their keys, each once it is his turn, then waits until the game is
// over (unless told not to).
export async function declareByKeys(page, declarations, toEnd = true) {
    for (const number of declarations) {
        await until(page, () => globalThis.kazuraTest.core.mayDeclare());
        await page.keyboard.press(number);
    }
    if (toEnd) await until(page, () => globalThis.kazuraTest.core.board().over);
}
