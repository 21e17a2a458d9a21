// The record kept in the browser as the bytes of a KIROKU.txt, in IndexedDB; each change is read, made and written
// under one lock, so that two tabs lose no game and count none twice.
const databaseName = 'kazura';
const storeName = 'record';
const key = 'KIROKU.txt';
const lockName = 'kazura-record';

function request<T>(operation: IDBRequest<T>): Promise<T> {
    return new Promise((resolve, reject) => {
        operation.onsuccess = () => resolve(operation.result);
        operation.onerror = () => reject(operation.error);
    });
}

export class RecordStore {
    private constructor(private readonly database: IDBDatabase | null) {}

    // The store, or one that keeps nothing when the browser refuses storage (a private window, storage off).
    static async open(): Promise<RecordStore> {
        try {
            const opening = indexedDB.open(databaseName, 1);
            opening.onupgradeneeded = () => opening.result.createObjectStore(storeName);
            return new RecordStore(await request(opening));
        } catch {
            return new RecordStore(null);
        }
    }

    get keeps(): boolean {
        return this.database !== null;
    }

    private async read(): Promise<Uint8Array | null> {
        const store = this.database!.transaction(storeName, 'readonly').objectStore(storeName);
        const bytes = await request(store.get(key));
        return bytes instanceof Uint8Array ? bytes : null;
    }

    private async write(bytes: Uint8Array): Promise<void> {
        const transaction = this.database!.transaction(storeName, 'readwrite');
        transaction.objectStore(storeName).put(bytes, key);
        await new Promise<void>((resolve, reject) => {
            transaction.oncomplete = () => resolve();
            transaction.onerror = transaction.onabort = () => reject(transaction.error);
        });
    }

    // The bytes stored, or null for none.
    async load(): Promise<Uint8Array | null> {
        return this.database ? this.read() : null;
    }

    // Under the lock: the bytes as stored now go to `change`, and what it returns is stored. False when nothing
    // could be stored.
    async update(change: (stored: Uint8Array | null) => Uint8Array): Promise<boolean> {
        if (!this.database) {
            change(null);
            return false;
        }
        const run = async () => {
            await this.write(change(await this.read()));
            return true;
        };
        try {
            return navigator.locks ? await navigator.locks.request(lockName, run) : await run();
        } catch {
            return false;
        }
    }
}
