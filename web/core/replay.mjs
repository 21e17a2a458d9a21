// Runs the WebAssembly replay under Node and writes its bytes to standard output.
// Usage: node replay.mjs BUILD PLAYERS SEED GAMES ja|en   (BUILD: the emscripten build of web/core)
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { createRequire } from 'node:module';
import { makeLookup } from './lookup.mjs';

const [build, ...args] = process.argv.slice(2);
const catalogue = JSON.parse(readFileSync(join(build, 'catalogue.json'), 'utf8'));
const loadReplay = createRequire(import.meta.url)(resolve(build, 'kazura-replay.cjs'));
const written = [];
const module = await loadReplay({
    kazuraLookup: makeLookup(catalogue),
    kazuraWrite: (bytes) => written.push(bytes),
});
const status = module.callMain(args);
for (const bytes of written) process.stdout.write(bytes);
process.exitCode = status;
