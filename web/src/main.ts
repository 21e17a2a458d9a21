// The page: the board, the menus, the windows, the keys and the live region over the core; it draws, takes input,
// stores and calls the core, and every text comes from the catalogue.
import { arg, caption, chooseLanguage, currentLanguage, lookupText, setLanguage, tr, useCatalogue, type Language, type Text } from './catalogue';
import { BoardView, picture } from './board';
import { Core, type BoardState } from './core';
import { RecordStore } from './record';
import { boardHeight, boardWidth } from './layout';
import { Help, MainWindow, RecordProblems, Results, Settings, Side, WebPage } from './texts';

export interface PageOptions {
    // The game's source of chance; by default from the browser's random numbers.
    seed?: bigint;
    // How long a pause of the core lasts, for a pause of `milliseconds`; by default as long as asked.
    pauseLength?: (milliseconds: number) => number;
}

const paces: [number, Text][] = [
    [2000, MainWindow.slow],
    [1000, MainWindow.normal],
    [500, MainWindow.fast],
    [250, MainWindow.veryFast],
];

// The player's choices kept between visits; none is needed to play.
interface Choices {
    pace: number;
    turnCue: boolean;
    waitForSpeech: boolean;
    logOpen: boolean;
    notesOpen: boolean;
    language?: Language;
}

function loadChoices(): Choices {
    const defaults: Choices = { pace: 1000, turnCue: false, waitForSpeech: false, logOpen: false, notesOpen: false };
    try {
        const saved = JSON.parse(localStorage.getItem('kazura-choices') ?? '{}') as Partial<Choices>;
        return {
            pace: paces.some(([ms]) => ms === saved.pace) ? saved.pace! : defaults.pace,
            turnCue: saved.turnCue === true,
            waitForSpeech: saved.waitForSpeech === true,
            logOpen: saved.logOpen === true,
            notesOpen: saved.notesOpen === true,
            language: saved.language === 'ja' || saved.language === 'en' ? saved.language : undefined,
        };
    } catch {
        return defaults;
    }
}

function saveChoices(choices: Choices): void {
    try {
        localStorage.setItem('kazura-choices', JSON.stringify(choices));
    } catch {
        // A browser that keeps nothing plays all the same.
    }
}

function element<T extends HTMLElement>(id: string): T {
    return document.getElementById(id) as T;
}

function randomSeed(): bigint {
    const words = crypto.getRandomValues(new Uint32Array(2));
    return (BigInt(words[0]) << 32n) | BigInt(words[1]);
}

export async function startPage(options: PageOptions = {}): Promise<{ core: Core }> {
    const choices = loadChoices();
    // The catalogue and the core load side by side; the core asks for no text before the catalogue is in use.
    const catalogue = fetch('catalogue.json').then((response) => response.json() as Promise<Record<string, string | string[]>>);
    setLanguage(choices.language ?? chooseLanguage(navigator.languages));

    const pauseLength = options.pauseLength ?? ((ms: number) => ms);
    let timer = 0;
    let pauseEnds = 0;
    const speech = element<HTMLElement>('speech');
    let core!: Core;
    let board!: BoardView;
    let seriesGameToShow = 0;

    const loading = Core.load(lookupText, {
        clockStart(milliseconds) {
            clearTimeout(timer);
            pauseEnds = performance.now() + milliseconds;
            timer = window.setTimeout(() => core.pauseOver(), pauseLength(milliseconds));
        },
        clockStop() {
            clearTimeout(timer);
            timer = 0;
        },
        clockRemaining() {
            return Math.max(0, Math.round(pauseEnds - performance.now()));
        },
        shown(json) {
            const shown = JSON.parse(json) as { step: string; log: string; board: BoardState };
            board.show(shown.board);
            if (shown.log !== 'none') renderLog();
            renderNotes();
        },
        told(words) {
            // Each notification is a new element of the live region, read as it appears.
            const line = document.createElement('p');
            line.textContent = words;
            speech.append(line);
            while (speech.childElementCount > 20) speech.firstElementChild!.remove();
        },
        event(what, value) {
            if (what === 'gameEnded') {
                void keepGame();
                seriesGameToShow = value;
            } else if (what === 'gameEndTold') {
                if (value > 0 && seriesGameToShow > 0) showSeries(seriesGameToShow);
                seriesGameToShow = 0;
            } else if (what === 'caughtUp') {
                board.show(core.board());
            }
        },
    });
    useCatalogue(await catalogue);
    core = await loading;
    core.init(options.seed ?? randomSeed(), currentLanguage() === 'en');
    core.setPace(choices.pace);
    core.setPacedForSpeech(choices.waitForSpeech);

    board = new BoardView(element('board'), element('numbers'));
    board.setTurnCue(choices.turnCue);
    for (const button of board.numberButtons)
        button.addEventListener('click', () => core.declare(Number(button.dataset.number)));

    // The record: loaded once, then changed under the store's lock.
    const store = await RecordStore.open();
    let toldNotKept = false;
    const stored = await store.load().catch(() => null);
    if (stored) core.readRecord(stored, true);
    const tellNotKept = () => {
        if (!toldNotKept) {
            toldNotKept = true;
            showMessage(tr(WebPage.notStored));
        }
    };
    const changeRecord = async (change: () => void) => {
        const kept = await store.update((bytes) => {
            if (bytes) core.readRecord(bytes, true);
            else if (store.keeps) core.clearRecord();
            change();
            return core.recordBytes();
        });
        if (!kept) tellNotKept();
    };
    const keepGame = () => changeRecord(() => core.addGameToRecord());

    // Side windows: the game log and the deduction notes, beside or below the board, never over it.
    const logPanel = element<HTMLElement>('log-panel');
    const notesPanel = element<HTMLElement>('notes-panel');
    const logList = element<HTMLOListElement>('log-lines');
    const renderLog = () => {
        if (logPanel.hidden) return;
        const lines = core.log();
        const atEnd = logList.scrollTop + logList.clientHeight >= logList.scrollHeight - 4;
        logList.replaceChildren(
            ...lines.map((line) => {
                const item = document.createElement('li');
                item.textContent = line.text;
                if (line.heading) item.className = 'heading';
                return item;
            }),
        );
        if (atEnd) logList.scrollTop = logList.scrollHeight;
    };
    let hint = '';
    const renderNotes = () => {
        if (notesPanel.hidden) return;
        const notes = core.notes();
        const head = element<HTMLTableSectionElement>('notes-head');
        const body = element<HTMLTableSectionElement>('notes-body');
        const headRow = document.createElement('tr');
        for (const header of notes.headers) {
            const cell = document.createElement('th');
            cell.scope = 'col';
            cell.textContent = header;
            headRow.append(cell);
        }
        head.replaceChildren(headRow);
        body.replaceChildren(
            ...notes.rows.map((row) => {
                const line = document.createElement('tr');
                row.forEach((text, column) => {
                    const cell = document.createElement(column === 0 ? 'th' : 'td');
                    if (column === 0) (cell as HTMLTableCellElement).scope = 'row';
                    cell.textContent = text;
                    line.append(cell);
                });
                return line;
            }),
        );
        element('notes-summary').textContent = notes.summary;
        element('notes-hint').textContent = hint;
    };
    const showPanel = (panel: HTMLElement, shown: boolean) => {
        panel.hidden = !shown;
        choices.logOpen = !logPanel.hidden;
        choices.notesOpen = !notesPanel.hidden;
        saveChoices(choices);
        element('side').hidden = logPanel.hidden && notesPanel.hidden;
        renderLog();
        renderNotes();
        if (shown) panel.querySelector<HTMLElement>('h2')?.focus();
    };
    for (const button of document.querySelectorAll<HTMLButtonElement>('.panel-close'))
        button.addEventListener('click', () => showPanel(button.closest('section')!, false));

    // Modal windows hold the playback while they are open, as the desktop's do.
    const openDialog = (dialog: HTMLDialogElement) => {
        closeMenus();
        core.hold();
        dialog.showModal();
        dialog.querySelector<HTMLElement>('[autofocus], th, td, p, button')?.focus();
    };
    for (const dialog of document.querySelectorAll('dialog')) {
        dialog.addEventListener('close', () => core.resume());
        for (const close of dialog.querySelectorAll<HTMLButtonElement>('.dialog-close'))
            close.addEventListener('click', () => dialog.close());
    }
    const showMessage = (text: string) => {
        const dialog = element<HTMLDialogElement>('message');
        element('message-text').textContent = text;
        if (!dialog.open) openDialog(dialog);
    };

    const placeText = (place: number) => (place > 0 ? `${place}${tr(Results.placeSuffix[place - 1])}` : '');
    const pointsText = (points: number) => `${points}${tr(Results.points, points)}`;
    const cell = (tag: 'th' | 'td', text: string, scope?: string) => {
        const item = document.createElement(tag);
        item.textContent = text;
        if (scope) item.setAttribute('scope', scope);
        if (!text) item.setAttribute('aria-label', tr(Results.empty));
        return item;
    };
    const showSeries = (gameNumber: number) => {
        const series = core.series(gameNumber);
        const table = element<HTMLTableElement>('series-table');
        const head = document.createElement('tr');
        head.append(cell('td', ''));
        for (let g = 1; g <= series.games; ++g) head.append(cell('th', tr(Results.gameHeaders[g - 1]), 'col'));
        head.append(cell('th', tr(Results.total), 'col'), cell('th', tr(Results.rank), 'col'));
        const rows = series.rows.map((row) => {
            const line = document.createElement('tr');
            line.append(cell('th', row.name, 'row'));
            row.points.forEach((points, g) => line.append(cell('td', `${pointsText(points)}\n${placeText(row.places[g])}`)));
            line.append(cell('td', pointsText(row.total)), cell('td', placeText(row.rank)));
            return line;
        });
        table.replaceChildren(document.createElement('thead'), document.createElement('tbody'));
        table.tHead!.append(head);
        table.tBodies[0].append(...rows);
        openDialog(element('series'));
    };
    const showRecord = () => {
        const table = element<HTMLTableElement>('record-table');
        const head = document.createElement('tr');
        head.append(cell('th', tr(Results.playersHeader), 'col'), cell('th', tr(Results.gamesHeader), 'col'));
        Results.places.forEach((text: Text, i: number) => {
            const header = cell('th', tr(text), 'col');
            header.className = `place${i + 1}`;
            head.append(header);
        });
        head.append(cell('th', tr(Results.pointsHeader), 'col'), cell('th', tr(Results.averageHeader), 'col'));
        const rows = core.record().map((row) => {
            const line = document.createElement('tr');
            line.append(cell('th', String(row.players), 'row'), cell('td', String(row.games)));
            for (const count of row.places) line.append(cell('td', count > 0 ? String(count) : ''));
            line.append(cell('td', row.games > 0 ? String(row.points) : ''), cell('td', row.average >= 0 ? pointsText(row.average) : ''));
            return line;
        });
        table.replaceChildren(document.createElement('thead'), document.createElement('tbody'));
        table.tHead!.append(head);
        table.tBodies[0].append(...rows);
        openDialog(element('record'));
    };

    const showSettings = () => {
        const players = element<HTMLFieldSetElement>('settings-players');
        const games = element<HTMLFieldSetElement>('settings-games');
        const choose = (set: HTMLFieldSetElement, name: string, texts: Text[], first: number, chosen: number) => {
            set.querySelector('.choices')!.replaceChildren(
                ...texts.map((text, i) => {
                    const label = document.createElement('label');
                    const input = document.createElement('input');
                    input.type = 'radio';
                    input.name = name;
                    input.value = String(first + i);
                    input.checked = first + i === chosen;
                    label.append(input, tr(text));
                    return label;
                }),
            );
        };
        choose(players, 'players', Settings.playerCounts, 2, core.players());
        choose(games, 'games', Settings.gameCounts, 1, core.games());
        const dialog = element<HTMLDialogElement>('settings');
        openDialog(dialog);
        dialog.querySelector<HTMLInputElement>('input:checked')?.focus();
    };
    element<HTMLFormElement>('settings-form').addEventListener('submit', (event) => {
        const form = new FormData(event.target as HTMLFormElement);
        if ((event as SubmitEvent).submitter?.getAttribute('value') === 'ok')
            core.setSettings(Number(form.get('players')), Number(form.get('games')));
    });

    const showRules = () => {
        const setup = core.setupTable();
        element('rules-setup').setAttribute(
            'alt',
            setup.map(([hand, up, down], i) => arg(tr(Help.setupRow, i + 2), hand, up, down)).join('\n'),
        );
        openDialog(element('rules'));
    };

    const importFile = element<HTMLInputElement>('import-file');
    const importRecord = async (file: File) => {
        const problems = [
            RecordProblems.tooLong,
            RecordProblems.notShiftJis,
            RecordProblems.quoteNotClosed,
            RecordProblems.textAfterQuote,
            RecordProblems.tooFewValues,
            RecordProblems.tooManyValues,
            RecordProblems.notACount,
            RecordProblems.notAPlainText,
            RecordProblems.notTheAverage,
        ];
        // A file over the cap is refused before it is read at all.
        const read =
            file.size > core.recordCap()
                ? { damage: 1, value: 0 }
                : core.readRecord(new Uint8Array(await file.arrayBuffer()), false);
        if (read.damage > 0) {
            showMessage(arg(tr(WebPage.importRefused), arg(tr(problems[read.damage - 1]), read.value), file.name));
            return;
        }
        await changeRecord(() => core.readRecord(new Uint8Array(imported!), true));
        showMessage(tr(WebPage.imported));
    };
    let imported: ArrayBuffer | null = null;
    importFile.addEventListener('change', async () => {
        const file = importFile.files?.[0];
        importFile.value = '';
        if (!file) return;
        imported = file.size > core.recordCap() ? null : await file.arrayBuffer();
        await importRecord(file);
    });
    const exportRecord = () => {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([core.recordBytes()], { type: 'application/octet-stream' }));
        link.download = 'KIROKU.txt';
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), 1000);
    };

    // The menus and their keys: none is one a browser keeps for itself.
    const ask = (question: 'T' | 'W' | 'R') => core.ask(question);
    const giveHint = () => {
        hint = core.hintText();
        if (notesPanel.hidden) showPanel(notesPanel, true);
        renderNotes();
        core.ask('H');
    };
    const startGame = () => {
        closeMenus();
        core.start();
        board.show(core.board());
        board.numberButtons[0].focus();
    };
    const setPace = (milliseconds: number) => {
        choices.pace = milliseconds;
        core.setPace(milliseconds);
        saveChoices(choices);
        renderMenus();
    };
    interface Item {
        text: Text;
        key?: string;
        run: () => void;
        checked?: () => boolean;
        group?: string;
    }
    const menus: { text: Text; items: Item[] }[] = [
        {
            text: MainWindow.gameMenu,
            items: [
                { text: MainWindow.start, key: 'N', run: startGame },
                { text: MainWindow.log, key: 'L', run: () => showPanel(logPanel, logPanel.hidden) },
                { text: MainWindow.notes, key: 'D', run: () => showPanel(notesPanel, notesPanel.hidden) },
                { text: MainWindow.hint, key: 'H', run: giveHint },
                { text: MainWindow.tellTable, key: 'T', run: () => ask('T') },
                { text: MainWindow.tellTurn, key: 'W', run: () => ask('W') },
                { text: MainWindow.repeat, key: 'R', run: () => ask('R') },
            ],
        },
        {
            text: MainWindow.optionsMenu,
            items: [
                { text: MainWindow.settings, key: 'S', run: showSettings },
                ...paces.map(([ms, text]): Item => ({ text, run: () => setPace(ms), checked: () => choices.pace === ms, group: 'pace' })),
                {
                    text: MainWindow.waitForSpeech,
                    run: () => {
                        choices.waitForSpeech = !choices.waitForSpeech;
                        core.setPacedForSpeech(choices.waitForSpeech);
                        saveChoices(choices);
                        renderMenus();
                    },
                    checked: () => choices.waitForSpeech,
                },
                {
                    text: MainWindow.turnCue,
                    run: () => {
                        choices.turnCue = !choices.turnCue;
                        board.setTurnCue(choices.turnCue);
                        saveChoices(choices);
                        renderMenus();
                    },
                    checked: () => choices.turnCue,
                },
                { text: MainWindow.showRecord, key: 'M', run: showRecord },
                { text: WebPage.exportRecord, key: 'E', run: exportRecord },
                { text: WebPage.importRecord, key: 'I', run: () => importFile.click() },
                { text: MainWindow.clearRecord, run: () => void changeRecord(() => core.clearRecord()) },
            ],
        },
        {
            text: MainWindow.helpMenu,
            items: [
                { text: MainWindow.guide, key: 'G', run: () => openDialog(element('guide')) },
                { text: MainWindow.rules, key: 'U', run: showRules },
                { text: MainWindow.operation, key: 'O', run: () => openDialog(element('operation')) },
                { text: WebPage.keys, key: '?', run: () => openDialog(element('keys')) },
                { text: MainWindow.version, run: () => openDialog(element('version')) },
            ],
        },
    ];
    const menuBar = element<HTMLElement>('menubar');
    const closeMenus = () => {
        for (const button of menuBar.querySelectorAll<HTMLButtonElement>('.menu-button')) {
            button.setAttribute('aria-expanded', 'false');
            (button.nextElementSibling as HTMLElement).hidden = true;
        }
    };
    const renderMenus = () => {
        const open = menuBar.querySelector('[aria-expanded="true"]')?.getAttribute('data-menu');
        menuBar.replaceChildren(
            ...menus.map((menu, m) => {
                const wrapper = document.createElement('div');
                wrapper.className = 'menu';
                const button = document.createElement('button');
                button.type = 'button';
                button.className = 'menu-button';
                button.dataset.menu = String(m);
                button.textContent = caption(menu.text);
                button.setAttribute('aria-expanded', String(open === String(m)));
                const list = document.createElement('ul');
                list.hidden = open !== String(m);
                list.id = `menu-${m}`;
                button.setAttribute('aria-controls', list.id);
                for (const item of menu.items) {
                    const entry = document.createElement('li');
                    const action = document.createElement('button');
                    action.type = 'button';
                    action.className = 'menu-item';
                    const label = document.createElement('span');
                    label.textContent = caption(item.text);
                    action.append(label);
                    if (item.checked) action.setAttribute('aria-pressed', String(item.checked()));
                    if (item.key) {
                        const key = document.createElement('kbd');
                        key.textContent = item.key;
                        action.append(key);
                        action.setAttribute('aria-keyshortcuts', item.key === '?' ? 'Shift+?' : item.key);
                    }
                    action.addEventListener('click', () => {
                        closeMenus();
                        item.run();
                    });
                    entry.append(action);
                    list.append(entry);
                }
                button.addEventListener('click', () => {
                    const opening = list.hidden;
                    closeMenus();
                    list.hidden = !opening;
                    button.setAttribute('aria-expanded', String(opening));
                    if (opening) list.querySelector('button')?.focus();
                });
                wrapper.append(button, list);
                return wrapper;
            }),
        );
        const language = document.createElement('button');
        language.type = 'button';
        language.className = 'language';
        language.lang = currentLanguage() === 'ja' ? 'en' : 'ja';
        language.textContent = tr(currentLanguage() === 'ja' ? WebPage.english : WebPage.japanese);
        language.addEventListener('click', () => switchLanguage(currentLanguage() === 'ja' ? 'en' : 'ja'));
        menuBar.append(language);
    };

    // The texts of the page in the window's language.
    const retranslate = () => {
        document.documentElement.lang = currentLanguage();
        for (const item of document.querySelectorAll<HTMLElement>('[data-text]')) {
            const [group, name, index] = item.dataset.text!.split('.');
            const texts = { MainWindow, Help, Results, Settings, Side, WebPage } as Record<string, Record<string, Text | Text[]>>;
            const entry = texts[group][name];
            const text = Array.isArray(entry) ? entry[Number(index)] : entry;
            const target = item.dataset.attribute;
            const value = item.dataset.caption !== undefined ? caption(text) : tr(text);
            if (target) item.setAttribute(target, value);
            else if (item.dataset.html !== undefined) item.innerHTML = value;
            else item.textContent = value;
        }
        // The help windows' texts are the core's, with the page's keys.
        const help = core.help(arg(tr(Help.letterKey), 'N'), arg(tr(Help.letterKey), 'D'), 'H');
        for (const item of document.querySelectorAll<HTMLElement>('[data-help]')) {
            const [group, index] = item.dataset.help!.split('.');
            const value = group === 'operation' ? help.operation : help[group as 'guide' | 'rules'][Number(index)];
            if (item.dataset.html !== undefined) item.innerHTML = value;
            else item.textContent = value;
        }
        for (const image of document.querySelectorAll<HTMLImageElement>('img[data-picture]'))
            picture(image, image.dataset.picture!, image.dataset.written !== undefined);
        renderMenus();
        board.retranslate();
        renderLog();
        renderNotes();
    };
    const switchLanguage = (language: Language) => {
        setLanguage(language);
        core.setLanguage(language === 'en');
        choices.language = language;
        saveChoices(choices);
        retranslate();
        // The board's names and labels as the core words them now.
        board.show(core.board());
        menuBar.querySelector<HTMLElement>('.language')?.focus();
    };

    // Keys: 1-7 declare, the letters of the menus' items, Escape closes a menu (a window closes by itself).
    document.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.metaKey || event.altKey) return;
        if (document.querySelector('dialog[open]')) return;
        const key = event.key;
        if (key === 'Escape') {
            closeMenus();
            return;
        }
        if (/^[1-7]$/.test(key)) {
            core.declare(Number(key));
            event.preventDefault();
            return;
        }
        if ((event.target as HTMLElement).closest('input, select, textarea')) return;
        for (const menu of menus) {
            const item = menu.items.find((entry) => entry.key && entry.key.toLowerCase() === key.toLowerCase());
            if (item) {
                event.preventDefault();
                closeMenus();
                item.run();
                return;
            }
        }
    });
    document.addEventListener('click', (event) => {
        if (!(event.target as HTMLElement).closest('.menu')) closeMenus();
    });

    // The board at its desktop size when there is room, scaled to fit otherwise; the number buttons keep a size
    // a finger can press.
    const stage = element<HTMLElement>('stage');
    const fit = () => {
        const room = document.documentElement.clientWidth - 16;
        const scale = Math.min(1, room / boardWidth);
        stage.style.setProperty('--scale', String(scale));
        stage.style.width = `${boardWidth * scale}px`;
        stage.style.height = `${boardHeight * scale}px`;
        document.body.classList.toggle('narrow', scale < 0.95);
    };
    window.addEventListener('resize', fit);
    fit();

    retranslate();
    board.show(core.board());
    if (choices.logOpen) showPanel(logPanel, true);
    if (choices.notesOpen) showPanel(notesPanel, true);
    document.body.classList.add('ready');
    if (!store.keeps) tellNotKept();
    return { core };
}
