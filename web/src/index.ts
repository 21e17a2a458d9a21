// The page as it is published: the game from a random deal, and the service worker that keeps it offline.
import { startPage } from './main';

void startPage();
if ('serviceWorker' in navigator) void navigator.serviceWorker.register('sw.js').catch(() => undefined);
