// Looks a text up in the catalogue as Qt's translator does: Japanese is the source text itself; English is the
// translation (by context, source and disambiguation, then without the disambiguation), the numerus form for
// the count, or the source when there is none; %n becomes the count.
const separator = '\u0004';

export function makeLookup(catalogue) {
    return function lookup(language, context, source, disambiguation, n) {
        let text = source;
        if (language === 'en') {
            const found = catalogue[context + separator + source + separator + (disambiguation ?? '')] ??
                (disambiguation ? catalogue[context + separator + source + separator] : undefined);
            if (typeof found === 'string') text = found;
            // English has two forms: one (also without a count), and every other count.
            else if (Array.isArray(found)) text = found[n < 0 || n === 1 || found.length === 1 ? 0 : 1];
        }
        return n >= 0 ? text.replaceAll('%n', String(n)) : text;
    };
}
