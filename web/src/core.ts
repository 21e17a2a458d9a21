// The core built to WebAssembly: the session, the board and every sentence, called through its C functions.
import type { Lookup } from './catalogue';

export interface FaceCallbacks {
    clockStart(milliseconds: number): void;
    clockStop(): void;
    clockRemaining(): number;
    shown(json: string): void;
    told(words: string, answer: boolean): void;
    event(what: string, value: number): void;
}

interface CoreModule {
    HEAPU8: Uint8Array;
    UTF8ToString(pointer: number): string;
    _malloc(size: number): number;
    _free(pointer: number): void;
    [name: `_kz_${string}`]: (...args: number[]) => number;
}

export interface Tile {
    tile: number;
    name?: string;
}
export interface BoardState {
    players: number;
    dealt: boolean;
    over: boolean;
    handSize: number;
    mayDeclare: boolean;
    declaring: number;
    names: string[];
    hands: Tile[][];
    table: { count: number; name: string }[];
    tableName: string;
    bubbles: { number: number; name?: string }[];
    hit: boolean | null;
    hitName?: string;
    badges: { place: number; name?: string }[];
    points: ({ text: string; name: string } | null)[];
}
export interface NotesState {
    headers: string[];
    rows: string[][];
    summary: string;
}
export interface LogLine {
    text: string;
    heading: boolean;
}
export interface SeriesState {
    players: number;
    games: number;
    rows: { name: string; points: number[]; places: number[]; total: number; rank: number }[];
}
export interface HelpTexts {
    guide: string[];
    rules: string[];
    operation: string;
}
export interface RecordRow {
    players: number;
    games: number;
    places: number[];
    points: number;
    // The average's points; -1 for none.
    average: number;
}

export class Core {
    private constructor(private readonly m: CoreModule) {}

    static async load(lookup: Lookup, face: FaceCallbacks, url = './kazura-core.mjs'): Promise<Core> {
        const { default: create } = await import(/* @vite-ignore */ url);
        const m = (await create({ kazuraLookup: lookup, kazuraFace: face })) as CoreModule;
        return new Core(m);
    }

    // A copy of a text in the core's memory, ended by a NUL; the caller frees it.
    private cString(text: string): number {
        const bytes = new TextEncoder().encode(text);
        const pointer = this.m._malloc(bytes.length + 1);
        this.m.HEAPU8.set(bytes, pointer);
        this.m.HEAPU8[pointer + bytes.length] = 0;
        return pointer;
    }
    private json<T>(pointer: number): T {
        return JSON.parse(this.m.UTF8ToString(pointer)) as T;
    }

    init(seed: bigint, english: boolean): void {
        this.m._kz_init(Number((seed >> 32n) & 0xffffffffn), Number(seed & 0xffffffffn), english ? 1 : 0);
    }
    setLanguage(english: boolean): void {
        this.m._kz_set_language(english ? 1 : 0);
    }
    setSettings(players: number, games: number): void {
        this.m._kz_set_settings(players, games);
    }
    players(): number {
        return this.m._kz_players();
    }
    games(): number {
        return this.m._kz_games();
    }
    start(): void {
        this.m._kz_start();
    }
    declare(number: number): boolean {
        return this.m._kz_declare(number) !== 0;
    }
    mayDeclare(): boolean {
        return this.m._kz_may_declare() !== 0;
    }
    setPace(milliseconds: number): void {
        this.m._kz_set_pace(milliseconds);
    }
    pace(): number {
        return this.m._kz_pace();
    }
    setPacedForSpeech(paced: boolean): void {
        this.m._kz_set_paced_for_speech(paced ? 1 : 0);
    }
    hold(): void {
        this.m._kz_hold();
    }
    resume(): void {
        this.m._kz_resume();
    }
    pauseOver(): void {
        this.m._kz_pause_over();
    }
    ask(question: 'T' | 'W' | 'R' | 'H'): void {
        this.m._kz_ask(question.charCodeAt(0));
    }
    hintText(): string {
        return this.m.UTF8ToString(this.m._kz_hint_text());
    }
    board(): BoardState {
        return this.json(this.m._kz_board());
    }
    notes(): NotesState {
        return this.json(this.m._kz_notes());
    }
    log(): LogLine[] {
        return this.json(this.m._kz_log());
    }
    series(gameNumber: number): SeriesState {
        return this.json(this.m._kz_series(gameNumber));
    }
    record(): RecordRow[] {
        return this.json(this.m._kz_record());
    }
    setupTable(): number[][] {
        return this.json(this.m._kz_setup_table());
    }
    // The help windows' texts in the window's language, naming the page's keys for starting a game, the notes
    // and the hint.
    help(startKey: string, notesKey: string, hintKey: string): HelpTexts {
        const keys = [startKey, notesKey, hintKey].map((key) => this.cString(key));
        const texts = this.json<HelpTexts>(this.m._kz_help(...keys));
        keys.forEach((pointer) => this.m._free(pointer));
        return texts;
    }
    // Reads a record file's bytes: the damage found (0 for none) and the value it is in. A damaged file replaces
    // the record held only when `evenDamaged`.
    readRecord(bytes: Uint8Array, evenDamaged: boolean): { damage: number; value: number } {
        const pointer = this.m._malloc(Math.max(1, bytes.length));
        this.m.HEAPU8.set(bytes, pointer);
        const code = this.m._kz_record_read(pointer, bytes.length, evenDamaged ? 1 : 0);
        this.m._free(pointer);
        return { damage: Math.floor(code / 100), value: code % 100 };
    }
    addGameToRecord(): void {
        this.m._kz_record_add_game();
    }
    clearRecord(): void {
        this.m._kz_record_clear();
    }
    recordBytes(): Uint8Array {
        const pointer = this.m._kz_record_bytes();
        return this.m.HEAPU8.slice(pointer, pointer + this.m._kz_record_size());
    }
    recordCap(): number {
        return this.m._kz_record_cap();
    }
    // Whole games headless: the trace, or the number of declarations made.
    simulate(players: number, seed: bigint, games: number, trace: boolean): string {
        return this.m.UTF8ToString(
            this.m._kz_simulate(players, Number((seed >> 32n) & 0xffffffffn), Number(seed & 0xffffffffn), games, trace ? 1 : 0),
        );
    }
}
