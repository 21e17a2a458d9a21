// The window's language and its texts: every text of the page comes from the catalogue made from kazura_en.ts.
import { makeLookup } from '../core/lookup.mjs';

export type Language = 'ja' | 'en';
export interface Text {
    context: string;
    source: string;
    disambiguation?: string;
}
export type Lookup = (language: Language, context: string, source: string, disambiguation: string | null, n: number) => string;

let lookup: Lookup = (_language, _context, source) => source;
let language: Language = 'ja';

export function useCatalogue(catalogue: Record<string, string | string[]>): void {
    lookup = makeLookup(catalogue) as Lookup;
}

// A text in a given language, through whichever catalogue is in use when it is asked for.
export const lookupText: Lookup = (language, context, source, disambiguation, n) =>
    lookup(language, context, source, disambiguation, n);

export function currentLanguage(): Language {
    return language;
}

export function setLanguage(next: Language): void {
    language = next;
}

// Japanese when the browser's languages list Japanese before English or list none; English otherwise, also when
// they list neither.
export function chooseLanguage(wanted: readonly string[]): Language {
    for (const tag of wanted) {
        const primary = tag.toLowerCase().split('-')[0];
        if (primary === 'ja' || primary === 'en') return primary;
    }
    return wanted.length === 0 ? 'ja' : 'en';
}

// A text in the window's language; n picks the plural form and replaces %n.
export function tr(text: Text, n = -1): string {
    return lookup(language, text.context, text.source, text.disambiguation ?? null, n);
}

// Replaces %1, %2, ... by the texts given, in one pass.
export function arg(pattern: string, ...texts: (string | number)[]): string {
    return pattern.replace(/%(\d+)/g, (whole, digits: string) => {
        const index = Number(digits) - 1;
        return index < texts.length ? String(texts[index]) : whole;
    });
}

// A menu caption without its mnemonic marker: "開始(&S)" shows "開始(S)", "&Start" shows "Start".
export function caption(text: Text): string {
    return tr(text).replace(/&(&?)/g, '$1');
}

// The mnemonic letter of a menu caption, if it has one.
export function mnemonic(text: Text): string | null {
    const match = tr(text).match(/&([^&])/);
    return match ? match[1].toLowerCase() : null;
}
