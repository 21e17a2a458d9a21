// Builds the page into one folder that any static host can serve: the page, its script bundle, the core built by
// emscripten, the catalogue from kazura_en.ts, the pictures of assets/ and the service worker with the list of
// what it keeps offline.
// Usage: node tools/build.mjs CORE_BUILD OUT [--test]   (--test: also the seeded page the browser tests drive)
import { createHash } from 'node:crypto';
import { cpSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';
import { parseTranslations } from './catalogue.mjs';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const root = join(web, '..');
const [core, out, ...flags] = process.argv.slice(2);
const test = flags.includes('--test');

rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
writeFileSync(join(out, 'catalogue.json'), JSON.stringify(parseTranslations(readFileSync(join(root, 'assets/translations/kazura_en.ts'), 'utf8'))));
for (const file of ['kazura-core.mjs', 'kazura-core.wasm']) cpSync(join(core, file), join(out, file));
for (const file of ['index.html', 'style.css', 'manifest.webmanifest']) cpSync(join(web, file), join(out, file));

// The pictures of the board and the windows, with their English twins; the page asks for the denser ones on
// dense screens only.
const pictures = ['tiles', 'bubbles', 'badges', 'buttons', 'help', 'icons', 'en'];
for (const folder of pictures) cpSync(join(root, 'assets', folder), join(out, 'pictures', folder), { recursive: true });

const entries = { app: join(web, 'src/index.ts') };
if (test) entries.seeded = join(web, 'test/seeded.ts');
await build({
    entryPoints: entries,
    outdir: out,
    bundle: true,
    format: 'esm',
    minify: true,
    target: 'es2022',
    external: ['./kazura-core.mjs'],
    logLevel: 'warning',
});
if (test) {
    const page = readFileSync(join(out, 'index.html'), 'utf8').replace('src="app.js"', 'src="seeded.js"');
    writeFileSync(join(out, 'seeded.html'), page);
}

// The first visit's files, kept when the service worker installs: all but the denser pictures and the icons beyond
// the page's own, which are kept as they are first loaded; the help windows' pictures and the English twins are
// kept too, so that every window opens in either language with the network off.
function files(folder) {
    return readdirSync(folder).flatMap((name) => {
        const path = join(folder, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
}
const all = files(out).map((path) => relative(out, path).split('\\').join('/'));
const first = all.filter(
    (path) =>
        !path.includes('@2x') &&
        !(path.startsWith('pictures/icons/') && path !== 'pictures/icons/kazura32.png') &&
        !path.startsWith('seeded') &&
        path !== 'sw.js',
);
const hash = createHash('sha256');
for (const path of all.sort()) hash.update(path).update(readFileSync(join(out, path)));
const worker = readFileSync(join(web, 'sw.js'), 'utf8')
    .replace('__VERSION__', `kazura-${hash.digest('hex').slice(0, 16)}`)
    .replace('__PRECACHE__', JSON.stringify(['./', ...first.filter((path) => path !== 'index.html')]));
writeFileSync(join(out, 'sw.js'), worker);
