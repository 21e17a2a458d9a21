// The record in the browser: the desktop's file imported, damaged and foreign files refused with the record kept,
// two tabs that both count their games, and a browser that keeps nothing.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { declareByKeys, nativeReplay, openSeeded, start, until } from './support.mjs';

// A record as the desktop writes it (its RecordStatistics and formatter): 2 players 1st and 2nd with 15 and 8
// points, 3 players 3rd with 0, 5 players 1st, 4th and 2nd with 41, 2 and 12.
const here = dirname(fileURLToPath(import.meta.url));
const desktopRecord = readFileSync(join(here, 'data/KIROKU.txt'));

let session;
before(async () => {
    session = await start();
});
after(async () => {
    await session?.stop();
});

async function importFile(page, name, bytes) {
    const chooser = page.waitForEvent('filechooser');
    // Playwright catches the file chooser once the browser has been told to; a round trip makes sure it has.
    await page.evaluate(() => 0);
    await page.keyboard.press('i');
    await (await chooser).setFiles({ name, mimeType: 'text/plain', buffer: bytes });
    const message = page.locator('#message');
    await message.waitFor({ state: 'visible' });
    const text = await page.locator('#message-text').innerText();
    await page.keyboard.press('Escape');
    await message.waitFor({ state: 'hidden' });
    return text;
}

async function exported(page) {
    const download = page.waitForEvent('download');
    await page.keyboard.press('e');
    return readFileSync(await (await download).path());
}

async function recordRows(page) {
    await page.keyboard.press('m');
    const rows = [];
    for (const row of await page.locator('#record-table tbody tr').all()) rows.push(await row.locator('th, td').allInnerTexts());
    await page.keyboard.press('Escape');
    return rows;
}

test('import: the desktop\'s record is taken whole; a damaged file, a foreign one and one over the cap are refused and the record kept', async () => {
    const context = await session.browser.newContext({ locale: 'en-US', acceptDownloads: true });
    const page = await openSeeded(context, session.origin);
    assert.match(await importFile(page, 'KIROKU.txt', desktopRecord), /^The record file has been imported/);
    assert.deepEqual(await exported(page), desktopRecord);
    const before = await recordRows(page);
    assert.deepEqual(before[0], ['2', '2', '1', '1', '', '', '', '23', '12 pts']);
    assert.deepEqual(before[3], ['5', '3', '1', '1', '', '1', '', '55', '18 pts']);

    const cases = [
        ['a count that is not one', Buffer.from(desktopRecord.toString('latin1').replace('23\r\n', '2x\r\n'), 'latin1'), /value 25 is not a whole number/],
        ['UTF-8 text', Buffer.from(desktopRecord.toString('latin1').replaceAll('\x93\x5f', '\xe7\x82\xb9'), 'latin1'), /not Shift_JIS/],
        ['a picture', readFileSync(join(here, '../../assets/icons/kazura16.png')), /not Shift_JIS/],
        ['a file over the cap', Buffer.alloc(64 * 1024 + 1, 0x30), /too large/],
        ['too few values', Buffer.from('1\r\n2\r\n'), /fewer than 32 values/],
    ];
    for (const [what, bytes, told] of cases) {
        const text = await importFile(page, 'KIROKU.txt', bytes);
        assert.match(text, /^The record file could not be imported/, what);
        assert.match(text, told, what);
        assert.deepEqual(await recordRows(page), before, what);
        assert.deepEqual(await exported(page), desktopRecord, what);
    }
    // What is kept survives a reload.
    await page.reload();
    await until(page, () => globalThis.kazuraTest !== undefined);
    assert.deepEqual(await exported(page), desktopRecord);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('two tabs playing at once: both games count, once each', async () => {
    const expected = nativeReplay(5, 1, 'ja');
    const context = await session.browser.newContext({ locale: 'ja-JP', acceptDownloads: true });
    const first = await openSeeded(context, session.origin);
    const second = await openSeeded(context, session.origin);
    for (const page of [first, second]) await page.keyboard.press('n');
    await Promise.all([first, second].map((page) => declareByKeys(page, expected.games[0].declarations)));
    const [, place] = expected.games[0].finishes.find(([player]) => player === 1);
    const third = await openSeeded(context, session.origin);
    const rows = await recordRows(third);
    assert.equal(rows[3][1], '2', rows[3].join(' '));
    assert.equal(rows[3][1 + place], '2', rows[3].join(' '));
    await context.close();
});

test('a browser that keeps nothing: the game plays, the player is told once, and Export still works', async () => {
    const expected = nativeReplay(5, 2, 'en');
    const context = await session.browser.newContext({ locale: 'en-US', acceptDownloads: true });
    await context.addInitScript(() => {
        Object.defineProperty(globalThis, 'indexedDB', {
            get() {
                throw new DOMException('The user denied permission to access the database.', 'SecurityError');
            },
        });
    });
    const page = await openSeeded(context, session.origin);
    await page.locator('#message').waitFor({ state: 'visible' });
    assert.match(await page.locator('#message-text').innerText(), /cannot keep your record/);
    await page.keyboard.press('Escape');
    for (const game of expected.games) {
        await page.keyboard.press('n');
        await declareByKeys(page, game.declarations);
        await until(page, () => document.querySelector('dialog[open]') === null && globalThis.kazuraTest.core.board().over);
    }
    assert.equal(await page.locator('#message').isVisible(), false);
    const bytes = await exported(page);
    assert.match(bytes.toString('latin1'), /^2\r\n/m);
    assert.deepEqual(page.errors, []);
    await context.close();
});
