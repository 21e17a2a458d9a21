// Draws the committed screenshots of the page (docs/screenshots/web-*.png) from the seeded test build: a
// five-player game a few turns in, with the game log and the notes open, in Japanese and English, on a desktop
// window and on a phone.
// Usage: node tools/screenshots.mjs TEST_PAGE_DIR KAZURA_REPLAY OUT_DIR
import { join } from 'node:path';
process.env.KAZURA_WEB_PAGE = process.argv[2];
process.env.KAZURA_REPLAY = process.argv[3];
const out = process.argv[4];
const { declareByKeys, nativeReplay, openSeeded, start, until } = await import('../test/support.mjs');

const session = await start();
const shots = [
    ['web-ja.png', 'ja', { width: 1360, height: 760 }, 1],
    ['web-en.png', 'en', { width: 1360, height: 760 }, 1],
    ['web-phone-ja.png', 'ja', { width: 390, height: 844 }, 2],
    ['web-phone-en.png', 'en', { width: 390, height: 844 }, 2],
];
for (const [name, language, viewport, scale] of shots) {
    const context = await session.browser.newContext({
        locale: language === 'ja' ? 'ja-JP' : 'en-US',
        viewport,
        deviceScaleFactor: scale,
        isMobile: scale > 1,
        hasTouch: scale > 1,
    });
    const page = await openSeeded(context, session.origin);
    const declarations = nativeReplay(5, 1, language).games[0].declarations;
    await page.keyboard.press('n');
    // Three turns in: the human has declared twice and it is his turn again.
    await declareByKeys(page, declarations.slice(0, 2), false);
    await until(page, () => globalThis.kazuraTest.core.mayDeclare());
    await page.keyboard.press('l');
    await page.keyboard.press('d');
    await page.keyboard.press('h');
    await page.evaluate(() => document.activeElement?.blur());
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(out, name), fullPage: scale > 1 });
    await context.close();
}
await session.stop();
