// The page itself in Debian's Chromium: offline after one visit, installable, whole on a phone, every window
// passing axe-core, and no request beyond its own origin.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { openSeeded, start, until } from './support.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let session;
before(async () => {
    session = await start();
});
after(async () => {
    await session?.stop();
});

test('after one visit the page loads and plays with the network off, asking nothing of other origins', async () => {
    const context = await session.browser.newContext({ locale: 'ja-JP', serviceWorkers: 'allow' });
    const page = await context.newPage();
    const foreign = [];
    context.on('request', (request) => {
        if (!request.url().startsWith(session.origin)) foreign.push(request.url());
    });
    await page.goto(`${session.origin}/`);
    await page.waitForSelector('body.ready');
    await until(page, () => navigator.serviceWorker.controller?.state === 'activated');
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    assert.ok(manifest.icons.some((icon) => icon.type === 'image/png' && Number.parseInt(icon.sizes) >= 192));

    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('body.ready');
    await page.keyboard.press('n');
    await page.waitForFunction(() => document.querySelectorAll('#board img.tile:not([hidden])').length > 0).catch(() => undefined);
    assert.ok((await page.locator('#board img.tile:not([hidden])').count()) > 0, 'a game is dealt offline');
    // Every picture of the board came from the cache.
    assert.equal(await page.evaluate(() => [...document.images].filter((image) => !image.hidden && image.closest('#board') && !image.complete).length), 0);
    assert.deepEqual(foreign, []);
    await context.close();
});

test('on a phone the whole board shows with no sideways scrolling, and the number buttons take a finger', async () => {
    const context = await session.browser.newContext({
        locale: 'ja-JP',
        viewport: { width: 390, height: 844 },
        deviceScaleFactor: 3,
        isMobile: true,
        hasTouch: true,
    });
    const page = await openSeeded(context, session.origin);
    await page.keyboard.press('n');
    await page.keyboard.press('l');
    await page.keyboard.press('d');
    const sizes = await page.evaluate(() => ({
        scroll: document.documentElement.scrollWidth,
        width: document.documentElement.clientWidth,
        board: document.getElementById('board').getBoundingClientRect().toJSON(),
        buttons: [...document.querySelectorAll('.number')].map((button) => button.getBoundingClientRect().toJSON()),
        side: document.getElementById('side').getBoundingClientRect().toJSON(),
    }));
    assert.ok(sizes.scroll <= sizes.width, `scrolls sideways: ${sizes.scroll} > ${sizes.width}`);
    assert.ok(sizes.board.left >= 0 && sizes.board.right <= sizes.width && sizes.board.bottom <= 844, JSON.stringify(sizes.board));
    for (const button of sizes.buttons) {
        assert.ok(button.width >= 40 && button.height >= 40, JSON.stringify(button));
        assert.ok(button.right <= sizes.width);
    }
    // The log and the notes lie below the board, never over it.
    assert.ok(sizes.side.top >= sizes.board.bottom, JSON.stringify([sizes.side, sizes.board]));
    await until(page, () => globalThis.kazuraTest.core.mayDeclare());
    const before = await page.evaluate(() => globalThis.spoken.length);
    await page.locator('.number').first().tap();
    await until(page, (count) => globalThis.spoken.length > count, before);
    await context.close();
});

// axe-core's findings on the page as it is now.
async function violations(page) {
    await page.addScriptTag({ path: axeSource });
    const found = await page.evaluate(async () => (await globalThis.axe.run(document)).violations);
    return found.map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
}

test('axe-core finds nothing on the board, its menus and side windows, and every window, in both languages', async () => {
    for (const locale of ['ja-JP', 'en-US']) {
        // axe is added to the page as a script of the test's own, which the page's policy would refuse.
        const context = await session.browser.newContext({ locale, bypassCSP: true, acceptDownloads: true });
        const page = await openSeeded(context, session.origin);
        await page.keyboard.press('s');
        await page.keyboard.press('Tab');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Enter');
        await page.locator('#settings').waitFor({ state: 'hidden' });
        await page.keyboard.press('n');
        await page.keyboard.press('l');
        await page.keyboard.press('d');
        await page.keyboard.press('h');
        assert.deepEqual(await violations(page), [], `${locale} board`);
        for (const menu of await page.locator('.menu-button').all()) {
            await menu.click();
            assert.deepEqual(await violations(page), [], `${locale} menu`);
            await page.keyboard.press('Escape');
        }
        for (const [key, dialog] of [['s', 'settings'], ['m', 'record'], ['g', 'guide'], ['u', 'rules'], ['o', 'operation'], ['?', 'keys']]) {
            await page.keyboard.press(key);
            await page.locator(`#${dialog}`).waitFor({ state: 'visible' });
            assert.deepEqual(await violations(page), [], `${locale} ${dialog}`);
            // The help windows' texts are the core's, naming the page's keys.
            if (dialog === 'guide') {
                const guide = await page.locator('#guide').innerText();
                const keys = locale === 'en-US' ? ['(key N)', '(key D)', 'Hint (H)'] : ['（N キー）', '（D キー）', '「ヒント」（H）'];
                for (const key of keys) assert.ok(guide.includes(key), `${locale} guide without ${key}: ${guide}`);
            }
            if (dialog === 'rules' || dialog === 'operation') {
                const texts = await page.locator(`#${dialog} [data-help]`).allInnerTexts();
                assert.ok(texts.length > 0 && texts.every((text) => text.trim().length > 20), `${locale} ${dialog}: ${texts}`);
            }
            await page.keyboard.press('Escape');
            await page.locator(`#${dialog}`).waitFor({ state: 'hidden' });
        }
        await page.getByRole('button', { name: locale === 'en-US' ? 'Help' : 'ヘルプ(H)' }).click();
        await page.locator('.menu-item').last().click();
        await page.locator('#version').waitFor({ state: 'visible' });
        assert.deepEqual(await violations(page), [], `${locale} version`);
        await page.keyboard.press('Escape');
        // The series window of the first game of two, and a message.
        await until(page, () => globalThis.kazuraTest.core.mayDeclare() || document.querySelector('#series[open]') !== null);
        for (let n = 1; !(await page.locator('#series').isVisible()); n = (n % 7) + 1) {
            if (await page.evaluate(() => globalThis.kazuraTest.core.mayDeclare())) await page.keyboard.press(String(n));
            await page.waitForTimeout(5);
        }
        assert.deepEqual(await violations(page), [], `${locale} series`);
        await page.keyboard.press('Escape');
        const chooser = page.waitForEvent('filechooser');
        await page.evaluate(() => 0);
        await page.keyboard.press('i');
        await (await chooser).setFiles({ name: 'note.txt', mimeType: 'text/plain', buffer: Buffer.from('hello') });
        await page.locator('#message').waitFor({ state: 'visible' });
        assert.deepEqual(await violations(page), [], `${locale} message`);
        await context.close();
    }
});
