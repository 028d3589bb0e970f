// The solver "Úloha o sporení", a section of the page built from the
// description the module hands over: its fields in tab order, each labelled by
// its caption, the field of the sought value read-only. "Vypočítaj" (or Enter
// in any field) runs the module's solver on the fields; the answer, the message
// and the working are put in as the module wrote them. It holds no text of its
// own and reads the main window's fields only when it opens.

import { element } from './dom.js';

/**
 * A field's element: a native list (never editable), a text field, the
 * button, the message's line or the working's box.
 * @param {import('./types.js').SolverField} field
 */
function fieldElement(field) {
  const shown = newFieldElement(field);
  shown.id = `solver-${field.name}`;
  return shown;
}

/** @param {import('./types.js').SolverField} field */
function newFieldElement(field) {
  if (field.kind === 'list') {
    const list = element('select', 'solver-field');
    for (const item of field.items) {
      const option = element('option');
      option.textContent = item;
      list.append(option);
    }
    list.selectedIndex = field.itemIndex;
    return list;
  }
  if (field.kind === 'edit') {
    const edit = element('input', 'solver-field');
    edit.type = 'text';
    edit.value = field.text;
    edit.autocomplete = 'off';
    edit.spellcheck = false;
    edit.setAttribute('autocapitalize', 'off');
    edit.setAttribute('autocorrect', 'off');
    return edit;
  }
  if (field.kind === 'button') {
    const button = element('button', 'solver-compute');
    button.type = 'button';
    button.textContent = field.caption;
    return button;
  }
  // The message and the working are announced when they change.
  const shown = element(field.kind === 'message' ? 'p' : 'output', `solver-${field.kind}`);
  shown.setAttribute('aria-live', 'polite');
  if (field.kind === 'message') {
    shown.setAttribute('role', 'status');
  } else {
    // A box to select and copy from, and to scroll by the keyboard.
    shown.tabIndex = 0;
  }
  return shown;
}

/**
 * A field's row: its label, the field and its unit.
 * @param {import('./types.js').SolverField} field
 * @param {HTMLElement} shown
 */
function fieldRow(field, shown) {
  const row = element('div', `solver-row solver-row-${field.kind}`);
  if (field.kind !== 'button' && field.kind !== 'message') {
    const label = element('label', 'solver-label');
    label.htmlFor = shown.id;
    label.textContent = field.caption;
    row.append(label);
  }
  row.append(shown);
  if (field.unit) {
    const unit = element('span', 'solver-unit');
    unit.textContent = field.unit;
    row.append(unit);
  }
  return row;
}

/**
 * The fields' rows in the description's order, and the fields by their names.
 * @param {import('./types.js').SolverDescription} description
 */
function createFields(description) {
  const grid = element('div', 'solver-fields');
  /** @type {Map<string, HTMLElement>} */
  const fields = new Map();
  for (const field of description.fields) {
    const shown = fieldElement(field);
    // Named by its caption without the colon, which the label shows.
    shown.setAttribute('aria-label', field.accessibleName);
    grid.append(fieldRow(field, shown));
    fields.set(field.name, shown);
  }
  return { grid, fields };
}

/**
 * Enter in any field of the grid presses the button (a button takes its own Enter).
 * @param {HTMLElement} grid
 * @param {HTMLButtonElement} button
 */
function pressOnEnter(grid, button) {
  grid.addEventListener('keydown', (event) => {
    const target = event.target;
    if (event.key !== 'Enter' || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
    if (!(target instanceof HTMLInputElement || target instanceof HTMLSelectElement)) return;
    event.preventDefault();
    button.click();
  });
}

/**
 * The solver's section, hidden until it is opened.
 * @param {import('./types.js').SporenieModule} module
 * @param {() => {decimal: string, group: string}} separators the browser's, as at a click
 */
export function createSolverPanel(module, separators) {
  const description = module.solverDescription();
  const panel = element('section', 'solver-panel');
  panel.id = 'solver-panel';
  panel.hidden = true;
  const heading = element('h2', 'solver-heading');
  heading.id = 'solver-heading';
  heading.textContent = description.caption;
  panel.setAttribute('aria-labelledby', heading.id);
  const { grid, fields } = createFields(description);
  panel.append(heading, grid);

  const sought = /** @type {HTMLSelectElement} */ (fields.get('sought'));
  const compute = /** @type {HTMLButtonElement} */ (fields.get('compute'));
  const message = fields.get('message');
  const working = fields.get('working');

  /** An edit's text or a list's index, by the field's name. @param {string} name */
  const readField = (name) => {
    const field = fields.get(name);
    if (field instanceof HTMLSelectElement) return field.selectedIndex;
    return field instanceof HTMLInputElement ? field.value : '';
  };

  function markReadOnly() {
    const readOnly = description.readOnly[sought.selectedIndex] || [];
    for (const [name, field] of fields) if (field instanceof HTMLInputElement) field.readOnly = readOnly.includes(name);
  }
  sought.addEventListener('change', markReadOnly);

  function solve() {
    const { decimal, group } = separators();
    const outcome = module.solverCompute(readField, decimal, group);
    const answer = fields.get(outcome.answerField);
    if (answer instanceof HTMLInputElement) answer.value = outcome.answer;
    message.textContent = outcome.message;
    working.textContent = outcome.working;
  }
  compute.addEventListener('click', solve);
  pressOnEnter(grid, compute);

  /** @param {Object<string, string | number>} values the fields' by name, as the module gives them */
  function fill(values) {
    for (const [name, value] of Object.entries(values)) {
      const field = fields.get(name);
      if (field instanceof HTMLSelectElement) field.selectedIndex = Number(value);
      else if (field instanceof HTMLInputElement) field.value = String(value);
    }
    markReadOnly();
    message.textContent = '';
    working.textContent = '';
  }
  markReadOnly();

  return {
    panel,
    /** The first field in tab order. */
    first: sought,
    /** Whether the section is open. */
    isOpen: () => !panel.hidden,
    /** @param {boolean} shown */
    show(shown) {
      panel.hidden = !shown;
    },
    fill,
    solve,
    /** What the share link reads while the section is open; null while it is closed. */
    reader: () => (panel.hidden ? null : readField),
  };
}
