// Makes the page's catalogue from the translation file: for each text of the sources (by context, Japanese source
// and disambiguation) its finished English translation, or the numerus forms of one with a count.
// Usage: node catalogue.mjs kazura_en.ts catalogue.json
import { readFileSync, writeFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const entities = { lt: '<', gt: '>', amp: '&', apos: "'", quot: '"' };

// The text of an XML element's content, its character references resolved.
function unescape(text) {
    // lupdate writes a control character (the CR of a CR LF) as a byte element.
    text = text.replace(/<byte value="x([0-9a-fA-F]+)"\/>/g, (whole, code) => String.fromCharCode(parseInt(code, 16)));
    return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (whole, name) => {
        if (name.startsWith('#x')) return String.fromCodePoint(parseInt(name.slice(2), 16));
        if (name.startsWith('#')) return String.fromCodePoint(parseInt(name.slice(1), 10));
        if (name in entities) return entities[name];
        throw new Error(`unknown entity ${whole}`);
    });
}

function element(body, name) {
    const match = body.match(new RegExp(`<${name}(?:\\s[^>]*)?>([\\s\\S]*?)</${name}>`));
    return match ? unescape(match[1]) : null;
}

// The catalogue's key of a text: context, source and disambiguation, as the core asks for them.
export function catalogueKey(context, source, disambiguation) {
    return `${context}\u0004${source}\u0004${disambiguation ?? ''}`;
}

export function parseTranslations(ts) {
    const catalogue = {};
    for (const [, contextBody] of ts.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const context = element(contextBody, 'name');
        for (const [, attributes, body] of contextBody.matchAll(/<message([^>]*)>([\s\S]*?)<\/message>/g)) {
            const source = element(body, 'source');
            const translation = body.match(/<translation([^>]*)>([\s\S]*?)<\/translation>|<translation[^>]*\/>/);
            // A translation still unfinished, or kept only for a text gone from the sources, is left to the source.
            if (!translation || /type="[^"]*"/.test(translation[1] ?? 'type=""')) continue;
            let text;
            if (/numerus="yes"/.test(attributes)) {
                text = [...translation[2].matchAll(/<numerusform[^>]*>([\s\S]*?)<\/numerusform>/g)].map((m) => unescape(m[1]));
                if (text.length === 0 || text.some((form) => form === '')) continue;
            } else {
                text = unescape(translation[2]);
                if (text === '') continue;
            }
            catalogue[catalogueKey(context, source, element(body, 'comment'))] = text;
        }
    }
    return catalogue;
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
    const [input, output] = process.argv.slice(2);
    writeFileSync(output, JSON.stringify(parseTranslations(readFileSync(input, 'utf8'))));
}
