// The page as the browser tests play it: the same page from the same core, dealt from the seed in the address
// (?seed=S) and with every pause shortened by the factor ?pauses=F, as a test clock would.
import { startPage } from '../src/main';

const query = new URLSearchParams(location.search);
const factor = Number(query.get('pauses') ?? '1');
void startPage({ seed: BigInt(query.get('seed') ?? '20261212'), pauseLength: (ms) => Math.round(ms * factor) });
