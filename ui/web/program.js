// The program on the page: the window the page holds, written from the same
// description the module exports, wired to the module's handlers run on the
// controls' texts, their dialogs, and the program's end. It computes nothing and
// holds no text of the window of its own.

import { showDialog } from './dialog.js';
import { fitLabelFont } from './layout.js';
import { notify } from './notify.js';
import { keepForOffline } from './offline.js';
import { startScheduleTools } from './tools.js';
import { attachWindow, windowInPage } from './window.js';

// The decimal and thousands separators of the browser's language, read again
// at every click.
function formatSeparators() {
  /** @type {Intl.NumberFormatPart[]} */
  let parts = [];
  try {
    parts = new Intl.NumberFormat(navigator.languages).formatToParts(1234567.5);
  } catch (error) {
    // An unusable language list: the fallbacks below.
  }
  /**
   * @param {string} type
   * @param {string} fallback
   */
  const part = (type, fallback) => {
    const found = parts.find((candidate) => candidate.type === type);
    return found ? found.value : fallback;
  };
  return { decimal: part('decimal', '.'), group: part('group', ',') };
}

// The buttons clicked before the program started, in order (waiting.js).
function waitingClicks() {
  const root = document.documentElement;
  const names = (root.dataset.waiting || '').split(' ').filter((name) => name !== '');
  delete root.dataset.waiting;
  return names;
}

/**
 * The outcome of a handler run in the module on the fields' present texts.
 * What the module cannot catch, the engine's own limits (a text longer than
 * its strings may be), ends the click as running out of memory does.
 * @param {(readText: import('./types.js').ReadText, decimal: string, group: string)
 *          => import('./types.js').ClickOutcome} runHandler
 * @param {Map<string, HTMLInputElement | HTMLTextAreaElement>} fields
 * @param {import('./types.js').DialogDescriptions} dialogs
 * @returns {import('./types.js').ClickOutcome}
 */
function outcomeOf(runHandler, fields, dialogs) {
  const separators = formatSeparators();
  /** @param {string} name */
  const readText = (name) => (fields.has(name) ? fields.get(name).value : '');
  try {
    return runHandler(readText, separators.decimal, separators.group);
  } catch (error) {
    return { texts: {}, error: dialogs.outOfMemoryText };
  }
}

/**
 * First focus: the first control in tab order, its whole text selected, unless
 * the visitor has put the focus somewhere while the module was on its way.
 * @param {{first: HTMLInputElement}} form
 */
function focusFirst(form) {
  if (document.activeElement === null || document.activeElement === document.body) {
    form.first.focus();
    form.first.select();
  }
}

/**
 * The clicks that waited for the module, each as the button's own would have
 * run, in turn; once one ends in a dialog (or the program), the rest are
 * dropped, as its modal dialog would have kept them from the window.
 * @param {Map<string, HTMLButtonElement>} buttons
 * @param {() => boolean} stopped
 */
function runWaitingClicks(buttons, stopped) {
  const waiting = waitingClicks();
  document.documentElement.dataset.ready = 'true';
  for (const name of waiting) {
    if (stopped()) break;
    buttons.get(name)?.click();
  }
}

/**
 * Runs the window the page holds: its handlers attached, the window's creation
 * run, then the clicks that waited for the module.
 * @param {import('./types.js').SporenieModule} module
 */
export function startProgram(module) {
  const description = module.windowDescription();
  const clip = windowInPage(module.windowDigest());
  if (!clip) {
    // The page's window and this module come from two builds.
    notify('reload');
    return;
  }
  const dialogs = module.dialogDescriptions();
  const form = attachWindow(clip, description);
  const { fields } = form;
  let ended = false;
  let dialogOpen = false;
  /** @type {ReturnType<typeof startScheduleTools> | null} */
  let tools = null;

  function endProgram() {
    ended = true;
    if (tools) tools.end();
    notify('ended');
  }

  /** @param {HTMLButtonElement | null} clicked */
  const answered = (clicked) => (/** @type {boolean} */ endsProgram) => {
    dialogOpen = false;
    if (endsProgram) endProgram();
    else if (clicked) clicked.focus();
  };

  /**
   * Runs a handler in the module, puts in what it wrote (each box in one
   * assignment), then opens its dialog, if any.
   * @param {Parameters<typeof outcomeOf>[0]} runHandler
   * @param {HTMLButtonElement | null} clicked
   */
  function run(runHandler, clicked) {
    if (ended || dialogOpen) return;
    const outcome = outcomeOf(runHandler, fields, dialogs);
    for (const [name, text] of Object.entries(outcome.texts)) fields.get(name).value = text;
    if (tools && outcome.scheduleChanged) tools.scheduleChanged();
    const [kind, text] = outcome.message !== undefined ? [dialogs.information, outcome.message]
      : outcome.error !== undefined ? [dialogs.error, outcome.error] : [null, ''];
    if (kind) {
      dialogOpen = true;
      showDialog(kind, description.dialogCaption, text, answered(clicked));
    }
  }

  for (const [name, button] of form.buttons)
    button.addEventListener('click', () => run((...texts) => module.click(name, ...texts), button));
  run((...texts) => module.createWindow(...texts), null);

  const labelControls = description.controls.filter((control) => control.kind === 'Label');
  fitLabelFont(form.client, labelControls.map((control, i) => ({ control, label: form.labels[i] })));
  tools = startScheduleTools(module, description, formatSeparators);
  tools.openLink();
  focusFirst(form);
  runWaitingClicks(form.buttons, () => dialogOpen || ended);
  keepForOffline();
}
