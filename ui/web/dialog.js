// The two dialogs: a modal <dialog> with the description's buttons, its text
// read-only and selectable. Keys as in the toolkits' own dialogs: a focused
// button takes Enter and Space (the browser does it), Enter elsewhere in the
// dialog presses the default button, the access key presses its button (the
// browser's chord), and Escape or closing gives the dismissing answer.

import { element } from './dom.js';
import { wideWindow } from './layout.js';

// The access key of a caption such as "&OK", and the caption with it underlined.
/**
 * @param {HTMLButtonElement} button
 * @param {string} caption
 */
function buttonCaption(button, caption) {
  const marker = caption.search(/&[^&]/);
  if (marker < 0) {
    button.textContent = caption.replace(/&&/g, '&');
    return;
  }
  const key = caption[marker + 1];
  const underlined = element('u');
  underlined.textContent = key;
  button.append(caption.slice(0, marker).replace(/&&/g, '&'), underlined,
                caption.slice(marker + 2).replace(/&&/g, '&'));
  button.accessKey = key.toLowerCase();
}

/** @param {string} name the symbol's accessible name */
function errorSymbol(name) {
  const ns = 'http://www.w3.org/2000/svg';
  const svg = document.createElementNS(ns, 'svg');
  svg.setAttribute('class', 'dialog-symbol');
  svg.setAttribute('viewBox', '0 0 32 32');
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', name);
  const circle = document.createElementNS(ns, 'circle');
  circle.setAttribute('cx', '16');
  circle.setAttribute('cy', '16');
  circle.setAttribute('r', '15');
  circle.setAttribute('fill', '#d32f2f');
  const cross = document.createElementNS(ns, 'path');
  cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
  cross.setAttribute('stroke', '#fff');
  cross.setAttribute('stroke-width', '3.5');
  cross.setAttribute('stroke-linecap', 'round');
  svg.append(circle, cross);
  return svg;
}

// Rows enough for a short text; a long one scrolls. Only the first lines are
// looked at, so that a text of megabytes costs nothing here.
/** @param {string} text */
function dialogTextRows(text) {
  const charactersPerRow = 64;
  const maxRows = 14;
  let rows = 0;
  let start = 0;
  while (rows < maxRows) {
    const end = text.indexOf('\n', start);
    const length = (end < 0 ? text.length : end) - start;
    rows += Math.max(1, Math.ceil(length / charactersPerRow));
    if (end < 0) break;
    start = end + 1;
  }
  return Math.min(rows, maxRows);
}

// A text far longer than the dialog shows at once gets a wider dialog: laying
// out and painting a text of megabytes costs about in proportion to its lines.
/** @param {string} text */
function dialogTextIsLong(text) {
  return text.length > 10000;
}

/**
 * The dialog's caption and its body: the error symbol, if any, and the text
 * in a read-only box that is never focused.
 * @param {import('./types.js').DialogDescription} kind
 * @param {string} caption
 * @param {string} text
 */
function dialogContent(kind, caption, text) {
  const heading = element('h2', 'dialog-caption');
  heading.id = 'dialog-caption';
  heading.textContent = caption;
  const body = element('div', 'dialog-body');
  if (kind.errorSymbol) body.append(errorSymbol(kind.symbolName));
  const message = element('textarea', 'dialog-text');
  message.id = 'dialog-text';
  message.readOnly = true;
  message.tabIndex = -1;
  message.setAttribute('aria-label', kind.textName);
  message.value = text;
  message.rows = dialogTextRows(text);
  body.append(message);
  return { heading, body, message };
}

/**
 * Enter anywhere but on a button presses the default button; Tab goes round
 * the buttons, as in a desktop dialog, and never leaves it.
 * @param {HTMLDialogElement} dialog
 * @param {HTMLButtonElement[]} buttons
 * @param {HTMLButtonElement} defaultButton
 */
function handleDialogKeys(dialog, buttons, defaultButton) {
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.isComposing || event.target instanceof HTMLButtonElement) return;
    event.preventDefault();
    defaultButton.click();
  });
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const [first, last] = [buttons[0], buttons[buttons.length - 1]];
    const next = event.shiftKey ? (event.target === first ? last : null) : (event.target === last ? first : null);
    if (next) {
      event.preventDefault();
      next.focus();
    }
  });
}

/**
 * On a narrow screen a short text breaks into more lines than its rows allow
 * for: the box grows to show them all, as far as the screen lets the dialog
 * grow (beyond that it scrolls).
 * @param {HTMLTextAreaElement} message
 * @param {string} text
 */
function growShortText(message, text) {
  if (dialogTextIsLong(text) || window.matchMedia(wideWindow).matches) return;
  const lineHeight = parseFloat(getComputedStyle(message).lineHeight);
  if (lineHeight > 0 && message.scrollHeight > message.clientHeight)
    message.rows = Math.ceil(message.scrollHeight / lineHeight);
}

/**
 * Shows a modal dialog; answer(endsProgram) runs once it has closed.
 * @param {import('./types.js').DialogDescription} kind
 * @param {string} caption
 * @param {string} text
 * @param {(endsProgram: boolean) => void} answer
 */
export function showDialog(kind, caption, text, answer) {
  const dialog = /** @type {HTMLDialogElement} */ (
    element('dialog', dialogTextIsLong(text) ? 'message long-text' : 'message'));
  dialog.setAttribute('role', kind.errorSymbol ? 'alertdialog' : 'dialog');
  dialog.setAttribute('aria-labelledby', 'dialog-caption');
  dialog.setAttribute('aria-describedby', 'dialog-text');
  const { heading, body, message } = dialogContent(kind, caption, text);
  const row = element('div', 'dialog-buttons');
  // The answer is handled at once for a button, and on the dialog's "close" for
  // Escape (which fires "cancel" and then closes it) and for any other way of
  // closing it.
  let answered = false;
  /** @param {boolean} endsProgram */
  const finish = (endsProgram) => {
    if (answered) return;
    answered = true;
    if (dialog.open) dialog.close();
    dialog.remove();
    answer(endsProgram);
  };
  const buttons = kind.buttons.map((described) => {
    const button = element('button');
    button.type = 'button';
    buttonCaption(button, described.caption);
    button.addEventListener('click', () => finish(described.endsProgram));
    row.append(button);
    return button;
  });
  const defaultButton = buttons[kind.defaultButton];
  dialog.append(heading, body, row);
  handleDialogKeys(dialog, buttons, defaultButton);
  dialog.addEventListener('close', () => finish(kind.dismissEndsProgram));
  // The default button takes the focus as the dialog opens; the text is never
  // focused, so it is neither scrolled to its caret nor back.
  defaultButton.autofocus = true;
  document.body.append(dialog);
  // A caret left in the field behind, once the dialog makes it inert, would be
  // looked for across the field's whole text at every frame.
  document.getSelection()?.removeAllRanges();
  dialog.showModal();
  growShortText(message, text);
}
