// The game in Debian's Chromium: the core's games, the page played by keyboard and by mouse in both languages,
// told in the desktop's words, and its record exported as the desktop writes it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { declareByKeys, golden, nativeReplay, openSeeded, seed, start, until } from './support.mjs';

let session;
before(async () => {
    session = await start();
});
after(async () => {
    await session?.stop();
});

test('the core in the browser plays the golden seeds as the native simulator does', async () => {
    const context = await session.browser.newContext();
    const page = await openSeeded(context, session.origin);
    for (const players of [2, 3, 4, 5]) {
        const trace = await page.evaluate(([p, s]) => globalThis.kazuraTest.core.simulate(p, BigInt(s), 3, true), [players, seed]);
        const expected = readFileSync(join(golden, `trace-players${players}-seed${seed}-games3.txt`), 'utf8');
        assert.equal(trace, expected, `${players} players`);
    }
    await context.close();
});

// The record file the desktop writes after these games of the human: counts per number of players, the points and
// the average rounded half up, in Shift_JIS with CR LF.
function desktopRecord(results) {
    const games = [0, 0, 0, 0];
    const places = [0, 0, 0, 0].map(() => [0, 0, 0, 0, 0]);
    const points = [0, 0, 0, 0];
    for (const { players, place, score } of results) {
        games[players - 2] += 1;
        places[players - 2][place - 1] += 1;
        points[players - 2] += score;
    }
    const lines = [...games.map(String), ...places.flat().map(String), ...points.map(String)];
    const bytes = [];
    for (const line of lines) bytes.push(...Buffer.from(`${line}\r\n`, 'latin1'));
    games.forEach((count, slot) => {
        bytes.push(0x22);
        if (count > 0) bytes.push(...Buffer.from(` ${Math.floor(points[slot] / count + 0.5)}`, 'latin1'), 0x93, 0x5f);
        bytes.push(0x22, 0x0d, 0x0a);
    });
    return Buffer.from(bytes);
}

test('a whole game by keyboard alone in Japanese: the desktop\'s words in the live region, and its record file', async () => {
    const expected = nativeReplay(5, 1, 'ja');
    const context = await session.browser.newContext({ locale: 'ja-JP', acceptDownloads: true });
    const page = await openSeeded(context, session.origin);
    assert.equal(await page.getAttribute('html', 'lang'), 'ja');
    await page.keyboard.press('n');
    await declareByKeys(page, expected.games[0].declarations);
    // The end of the game is told once its words have had their pause.
    await until(page, (count) => globalThis.spoken.length >= count, expected.spoken.length);
    assert.deepEqual(await page.evaluate(() => globalThis.spoken), expected.spoken);

    const [, place, score] = expected.games[0].finishes.find(([player]) => player === 1);
    const download = page.waitForEvent('download');
    await page.keyboard.press('e');
    const file = await download;
    assert.equal(file.suggestedFilename(), 'KIROKU.txt');
    const bytes = readFileSync(await file.path());
    assert.deepEqual(bytes, desktopRecord([{ players: 5, place, score }]));
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('a two-game series by keyboard alone in English, with the results window after each game', async () => {
    const expected = nativeReplay(5, 2, 'en');
    const context = await session.browser.newContext({ locale: 'en-GB' });
    const page = await openSeeded(context, session.origin);
    assert.equal(await page.getAttribute('html', 'lang'), 'en');
    // Settings by keys: the players stay 5, the games in a series become 2.
    await page.keyboard.press('s');
    await page.keyboard.press('Tab');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => globalThis.kazuraTest.core.games()), 2);
    for (const [index, game] of expected.games.entries()) {
        await page.keyboard.press('n');
        await declareByKeys(page, game.declarations);
        const results = page.locator('#series');
        await results.waitFor({ state: 'visible' });
        const rows = await results.locator('tbody tr').allInnerTexts();
        assert.equal(rows.length, 5);
        // Each player's total so far, in the order of the board.
        const totals = expected.games.slice(0, index + 1).reduce((sum, each) => sum.map((t, p) => t + each.end[p]), [0, 0, 0, 0, 0]);
        for (const [p, row] of rows.entries()) assert.match(row, new RegExp(`\\b${totals[p]} pts?\\b`), row);
        assert.equal(await results.locator('thead th').count(), index + 3);
        await page.keyboard.press('Escape');
        await results.waitFor({ state: 'hidden' });
    }
    await until(page, (count) => globalThis.spoken.length >= count, expected.spoken.length);
    assert.deepEqual(await page.evaluate(() => globalThis.spoken), expected.spoken);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('a whole game by mouse: the number buttons and the menus', async () => {
    const expected = nativeReplay(3, 1, 'en');
    const context = await session.browser.newContext({ locale: 'en-US' });
    const page = await openSeeded(context, session.origin);
    await page.getByRole('button', { name: 'Options' }).click();
    await page.getByRole('button', { name: 'Settings' }).click();
    await page.getByRole('radio', { name: '3' }).first().click();
    await page.getByRole('button', { name: 'OK' }).click();
    await page.getByRole('button', { name: 'Game', exact: true }).click();
    await page.getByRole('button', { name: 'Start' }).click();
    for (const number of expected.games[0].declarations) {
        await until(page, () => globalThis.kazuraTest.core.mayDeclare());
        await page.getByRole('button', { name: number, exact: true }).click();
    }
    await until(page, () => globalThis.kazuraTest.core.board().over);
    const points = await page.locator('.points').allInnerTexts();
    assert.deepEqual(points.slice(0, 3).map((text) => Number.parseInt(text)), expected.games[0].end);
    assert.deepEqual(page.errors, []);
    await context.close();
});
