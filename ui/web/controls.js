// One control of the window, as the page holds it, wired to its behaviour.

import { attachComboBox } from './combobox.js';
import { attachTextField } from './textfield.js';

/**
 * A control's elements: the one placed in the window, and the one taking the
 * focus and holding the text, if any.
 * @param {HTMLElement} placed the element the window places, [data-control=name]
 * @param {import('./types.js').ControlDescription} control
 * @returns {{positioned: HTMLElement, focusable?: HTMLInputElement | HTMLTextAreaElement | HTMLButtonElement}}
 */
export function attachControl(placed, control) {
  switch (control.kind) {
    case 'Label':
      return { positioned: placed };
    case 'Edit': {
      const input = /** @type {HTMLInputElement} */ (placed);
      attachTextField(input);
      return { positioned: input, focusable: input };
    }
    case 'ComboBox':
      return attachComboBox(placed, control);
    case 'Memo':
      return { positioned: placed, focusable: /** @type {HTMLTextAreaElement} */ (placed) };
    case 'Button':
      return { positioned: placed, focusable: /** @type {HTMLButtonElement} */ (placed) };
    default:
      throw new Error(`unknown kind of control: ${control.kind}`);
  }
}
