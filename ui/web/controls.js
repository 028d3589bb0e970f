// One control of the window built from its description.

import { buildComboBox } from './combobox.js';
import { element, place } from './dom.js';
import { makeTextField } from './textfield.js';

/**
 * A control's elements: the one placed in the window, and the one taking the
 * focus and holding the text, if any.
 * @param {import('./types.js').ControlDescription} control
 * @param {Map<string, string>} labelled the name of each label that names an input, and the input's
 * @returns {{positioned: HTMLElement, focusable?: HTMLInputElement | HTMLTextAreaElement | HTMLButtonElement}}
 */
export function buildControl(control, labelled) {
  switch (control.kind) {
    case 'Label': {
      const label = element(labelled.has(control.name) ? 'label' : 'div', 'control label');
      if (labelled.has(control.name)) label.htmlFor = labelled.get(control.name);
      label.textContent = control.text.replace(/\r\n?/g, '\n');
      place(label, control);
      return { positioned: label };
    }
    case 'Edit': {
      const input = element('input', 'control');
      makeTextField(input, control);
      place(input, control);
      return { positioned: input, focusable: input };
    }
    case 'ComboBox':
      return buildComboBox(control);
    case 'Memo': {
      const memo = element('textarea', `control ${control.verticalScrollBar ? 'memo-scrolled' : 'memo-plain'}`);
      memo.id = control.name;
      memo.readOnly = true;
      memo.spellcheck = false;
      if (control.accessibleName) memo.setAttribute('aria-label', control.accessibleName);
      memo.value = control.text;
      place(memo, control);
      return { positioned: memo, focusable: memo };
    }
    case 'Button': {
      const button = element('button', 'control');
      button.type = 'button';
      button.id = control.name;
      button.textContent = control.text;
      if (control.accessibleName) button.setAttribute('aria-label', control.accessibleName);
      place(button, control);
      return { positioned: button, focusable: button };
    }
    default:
      throw new Error(`unknown kind of control: ${control.kind}`);
  }
}
