// The window Form1 built from its description: its caption, its client area
// with every control in place, and a tab order that cycles inside it.

import { buildControl } from './controls.js';
import { element } from './dom.js';

/**
 * @typedef {object} BuiltWindow
 * @property {HTMLElement} clip what the page shows: the window
 * @property {HTMLElement} frame the window's caption and client area
 * @property {HTMLElement} client the client area
 * @property {Map<string, HTMLInputElement | HTMLTextAreaElement>} fields every control holding a text, by name
 * @property {Map<string, HTMLButtonElement>} buttons every button that runs a handler, by name
 * @property {HTMLElement[]} labels the labels, as the description gives them
 * @property {HTMLInputElement} first the first control in tab order
 */

/**
 * @param {import('./types.js').WindowDescription} description
 * @returns {BuiltWindow}
 */
export function buildWindow(description) {
  const clip = element('div', 'window-clip');
  const frame = element('div', 'window-frame');
  const caption = element('h1', 'window-caption');
  caption.textContent = description.caption;
  const client = element('div', 'client-area');
  frame.append(caption, client);
  clip.append(frame);

  // In the document: the labels that name no input first, then every control
  // that takes the focus in tab order, each after the label naming it.
  /** @type {Map<string, string>} */
  const labelled = new Map();
  for (const control of description.controls) if (control.label) labelled.set(control.label, control.name);
  const built = new Map(description.controls.map((control) => [control.name, buildControl(control, labelled)]));
  const focusOrder = description.controls.filter((control) => control.tabOrder >= 0)
    .sort((a, b) => a.tabOrder - b.tabOrder);
  for (const control of description.controls)
    if (control.kind === 'Label' && !labelled.has(control.name)) client.append(built.get(control.name).positioned);
  for (const control of focusOrder) {
    if (control.label) client.append(built.get(control.label).positioned);
    client.append(built.get(control.name).positioned);
  }
  const fields = new Map();
  const buttons = new Map();
  for (const control of description.controls) {
    const { focusable } = built.get(control.name);
    if (control.kind === 'Button') {
      if (control.onClick) buttons.set(control.name, focusable);
    } else if (control.kind !== 'Label') {
      fields.set(control.name, focusable);
    }
  }

  // The tab order is a cycle that never leaves the window.
  const first = built.get(focusOrder[0].name).focusable;
  const last = built.get(focusOrder[focusOrder.length - 1].name).focusable;
  // WebKitGTK names Shift+Tab's key "Unidentified" (the ISO_Left_Tab keysym): the key's code says Tab.
  /** @param {KeyboardEvent} event */
  const plainTab = (event) => (event.key === 'Tab' || event.code === 'Tab') && !event.altKey && !event.ctrlKey
    && !event.metaKey;
  last.addEventListener('keydown', (event) => {
    if (plainTab(event) && !event.shiftKey) {
      event.preventDefault();
      first.focus();
    }
  });
  first.addEventListener('keydown', (event) => {
    if (plainTab(event) && event.shiftKey) {
      event.preventDefault();
      last.focus();
    }
  });

  const labels = description.controls.filter((control) => control.kind === 'Label')
    .map((control) => built.get(control.name).positioned);
  return { clip, frame, client, fields, buttons, labels, first };
}
