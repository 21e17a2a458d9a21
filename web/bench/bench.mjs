// Measures the page in Debian's Chromium, in one run: the bytes a first visit transfers (the service worker's
// copies included) and the size of the WebAssembly; the first paint of the page beside a blank page that shows
// the same Japanese title; the games per second of the core in the browser beside the native simulator; and the
// CPU the page uses while it waits for the player.
// Usage: node bench/bench.mjs PAGE_DIR TEST_PAGE_DIR KAZURA_SIM [RUNS] [GAMES]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { serve } from '../tools/serve.mjs';

const [pageDir, testDir, sim, runsText = '9', gamesText = '20000'] = process.argv.slice(2);
const runs = Number(runsText);
const games = Number(gamesText);
const seed = 20261212;
const flags = ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The page's folder behind a counter of the bytes it sends.
async function counted(folder) {
    const inner = await serve(folder, 0);
    let bytes = 0;
    const proxy = createServer((request, response) => {
        const forward = fetch(`http://127.0.0.1:${inner.address().port}${request.url}`);
        forward.then(async (answer) => {
            const body = Buffer.from(await answer.arrayBuffer());
            bytes += body.length;
            response.writeHead(answer.status, Object.fromEntries(answer.headers)).end(body);
        });
    });
    await new Promise((done) => proxy.listen(0, '127.0.0.1', done));
    return {
        origin: `http://127.0.0.1:${proxy.address().port}`,
        take: () => bytes,
        reset: () => (bytes = 0),
        close: () => (proxy.close(), inner.close()),
    };
}

const blank = mkdtempSync(join(tmpdir(), 'kazura-blank-'));
writeFileSync(join(blank, 'index.html'),
    '<!doctype html><html lang="ja"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>KAZURA</title></head><body><h1>KAZURA　カズラ</h1></body></html>');

const browser = await chromium.launch({ executablePath: process.env.KAZURA_CHROMIUM ?? '/usr/bin/chromium', args: flags });
const page = await counted(pageDir);
const empty = await counted(blank);
try {
    // The first visit: the page, then everything its service worker keeps for the next one.
    {
        const context = await browser.newContext({ locale: 'ja-JP' });
        const tab = await context.newPage();
        page.reset();
        await tab.goto(`${page.origin}/`);
        await tab.waitForSelector('body.ready');
        for (let i = 0; i < 200 && !(await tab.evaluate(() => navigator.serviceWorker.controller?.state === 'activated')); ++i)
            await tab.waitForTimeout(25);
        await tab.waitForTimeout(500);
        const transferred = page.take();
        const wasm = statSync(join(pageDir, 'kazura-core.wasm')).size;
        console.log(`first visit: ${(transferred / 1024).toFixed(1)} KiB transferred (limit 1024 KiB); WebAssembly ${(wasm / 1024).toFixed(1)} KiB (limit 150 KiB)`);

        // Waiting for the player: the CPU the page's tasks take over three seconds on his turn.
        const cdp = await context.newCDPSession(tab);
        await cdp.send('Performance.enable');
        await tab.keyboard.press('n');
        // His turn is told last, once the computer players have declared at the normal pace.
        for (let i = 0; i < 600 && !(await tab.evaluate(() => document.getElementById('speech').lastElementChild?.textContent?.endsWith('あなたの番'))); ++i)
            await tab.waitForTimeout(100);
        await tab.waitForTimeout(500);
        const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
        const before = await task();
        await tab.waitForTimeout(3000);
        console.log(`idle on the player's turn: ${(((await task()) - before) / 3 * 100).toFixed(2)} % of one core`);
        await context.close();
    }

    // First paint, each visit in a fresh profile: the page against the blank page.
    const paint = async (origin) => {
        const context = await browser.newContext({ locale: 'ja-JP', serviceWorkers: 'block' });
        const tab = await context.newPage();
        await tab.goto(`${origin}/`);
        await tab.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0).catch(() => undefined);
        const time = await tab.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN);
        await context.close();
        return time;
    };
    const pageTimes = [];
    const blankTimes = [];
    for (let i = 0; i < runs; ++i) {
        blankTimes.push(await paint(empty.origin));
        pageTimes.push(await paint(page.origin));
    }
    const pageMedian = median(pageTimes);
    const blankMedian = median(blankTimes);
    console.log(`first paint (median of ${runs}): page ${pageMedian.toFixed(0)} ms, blank page ${blankMedian.toFixed(0)} ms, ratio ${(pageMedian / blankMedian).toFixed(2)}`);

    // Games per second: the core in the browser against the native simulator, the same games from the same seed.
    const test = await serve(testDir, 0);
    const context = await browser.newContext();
    const tab = await context.newPage();
    await tab.goto(`http://127.0.0.1:${test.address().port}/seeded.html`);
    for (let i = 0; i < 400 && !(await tab.evaluate(() => globalThis.kazuraTest !== undefined)); ++i) await tab.waitForTimeout(25);
    const browserRates = [];
    for (let i = 0; i < 3; ++i) {
        const seconds = await tab.evaluate(([g, s]) => {
            const start = performance.now();
            globalThis.kazuraTest.core.simulate(5, BigInt(s), g, false);
            return (performance.now() - start) / 1000;
        }, [games, seed]);
        browserRates.push(games / seconds);
    }
    const nativeRates = [];
    for (let i = 0; i < 3; ++i) {
        const out = execFileSync(sim, ['--players', '5', '--games', String(games), '--seed', String(seed)], { encoding: 'utf8' });
        nativeRates.push(Number(out.match(/^games per second (\d+)/m)[1]));
    }
    const inBrowser = median(browserRates);
    const native = median(nativeRates);
    console.log(`games per second, 5 players (median of 3): browser ${inBrowser.toFixed(0)}, native ${native.toFixed(0)}, ratio ${(inBrowser / native).toFixed(2)}`);
    await context.close();
    test.close();
} finally {
    await browser.close();
    page.close();
    empty.close();
    rmSync(blank, { recursive: true, force: true });
}
