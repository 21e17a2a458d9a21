// The page's texts as a module: texts.js is a plain script, so that lupdate can read it.
import './texts.js';
import type { Text } from './catalogue';

// eslint-disable-next-line @typescript-eslint/no-explicit-any
type Group = Record<string, any>;
const texts = (globalThis as unknown as { kazuraTexts: Record<string, Group> }).kazuraTexts;
export const { MainWindow, Board, Side, Settings, Results, Help, RecordProblems, WebPage } = texts;
export type { Text };
