// The window Form1 as the page holds it from the start (index.html, written from
// its description at build time): its controls found and wired to their
// behaviour, in the tab order the description gives.

import { attachControl } from './controls.js';

/**
 * @typedef {object} AttachedWindow
 * @property {HTMLElement} clip what the page shows: the window
 * @property {HTMLElement} frame the window's caption and client area
 * @property {HTMLElement} client the client area
 * @property {Map<string, HTMLInputElement | HTMLTextAreaElement>} fields every control holding a text, by name
 * @property {Map<string, HTMLButtonElement>} buttons every button that runs a handler, by name
 * @property {HTMLElement[]} labels the labels, as the description gives them
 * @property {HTMLInputElement} first the first control in tab order
 */

/**
 * The window in the page, if it is the one the description gives: the markup
 * carries the description's fingerprint, which the module hands over too.
 * @param {string} digest
 * @returns {HTMLElement | null}
 */
export function windowInPage(digest) {
  const clip = document.querySelector('#program > .window-clip');
  return clip instanceof HTMLElement && clip.dataset.window === digest ? clip : null;
}

/**
 * @param {HTMLElement} clip the window in the page, as windowInPage finds it
 * @param {import('./types.js').WindowDescription} description
 * @returns {AttachedWindow}
 */
export function attachWindow(clip, description) {
  const frame = /** @type {HTMLElement} */ (clip.querySelector('.window-frame'));
  const client = /** @type {HTMLElement} */ (clip.querySelector('.client-area'));
  /** @param {string} name */
  const placed = (name) => /** @type {HTMLElement} */ (client.querySelector(`[data-control="${name}"]`));
  const attached = new Map(description.controls.map((control) => [control.name, attachControl(placed(control.name), control)]));
  const focusOrder = description.controls.filter((control) => control.tabOrder >= 0)
    .sort((a, b) => a.tabOrder - b.tabOrder);
  const fields = new Map();
  const buttons = new Map();
  for (const control of description.controls) {
    const { focusable } = attached.get(control.name);
    if (control.kind === 'Button') {
      if (control.onClick) buttons.set(control.name, focusable);
    } else if (control.kind !== 'Label') {
      fields.set(control.name, focusable);
    }
  }

  // The tab order is the window's, as the document holds its controls; on a
  // page it goes on from the last control to the tools after the window and on
  // to the browser's own controls, unlike the desktops' cycle: a cycle kept
  // inside one part of a page would trap the keyboard there.
  const first = attached.get(focusOrder[0].name).focusable;

  const labels = description.controls.filter((control) => control.kind === 'Label')
    .map((control) => attached.get(control.name).positioned);
  return { clip, frame, client, fields, buttons, labels, first };
}
