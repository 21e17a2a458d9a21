// The page as the browser tests play it: the same page from the same core, dealt from the seed in the address
// (?seed=S) and with every pause shortened by the factor ?pauses=F, as a test clock would; the core is left
// where the tests can ask it what the player would work out (whose turn it is).
import { startPage } from '../src/main';

const query = new URLSearchParams(location.search);
const factor = Number(query.get('pauses') ?? '1');
void startPage({ seed: BigInt(query.get('seed') ?? '20261212'), pauseLength: (ms) => Math.round(ms * factor) }).then(
    (page) => {
        (globalThis as unknown as { kazuraTest: unknown }).kazuraTest = page;
    },
);
