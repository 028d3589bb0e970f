// The window's drop-down lists: an editable text with a list of its items.

import { element, place } from './dom.js';
import { makeTextField } from './textfield.js';

// The accessible name of the button that opens the list.
const arrowName = 'Otvoriť zoznam';

// An editable text with a list: the list shows every item in stored order and
// is never filtered; the text is kept exactly as typed; nothing is ever added.
// With the list closed, Up and Down step the text through the items.
/**
 * @param {import('./types.js').ControlDescription} control
 * @returns {{positioned: HTMLElement, focusable: HTMLInputElement}}
 */
export function buildComboBox(control) {
  const box = element('div', 'control combobox');
  const input = element('input');
  makeTextField(input, control);
  const listId = `${control.name}-list`;
  input.setAttribute('role', 'combobox');
  input.setAttribute('aria-autocomplete', 'none');
  input.setAttribute('aria-expanded', 'false');
  input.setAttribute('aria-controls', listId);

  const arrow = element('button', 'combobox-arrow');
  arrow.type = 'button';
  arrow.tabIndex = -1;
  arrow.setAttribute('aria-label', arrowName);
  arrow.setAttribute('aria-controls', listId);
  arrow.setAttribute('aria-expanded', 'false');

  const list = element('ul', 'combobox-list');
  list.id = listId;
  list.hidden = true;
  list.setAttribute('role', 'listbox');
  list.style.maxHeight = `calc(${control.dropDownRows} * var(--list-row-height) + 2px)`;
  if (control.accessibleName) list.setAttribute('aria-label', control.accessibleName);
  const options = control.items.map((item, index) => {
    const option = element('li');
    option.id = `${listId}-${index}`;
    option.setAttribute('role', 'option');
    option.setAttribute('aria-selected', 'false');
    option.textContent = item;
    option.addEventListener('pointerdown', (event) => event.preventDefault());
    option.addEventListener('click', () => pick(index));
    list.append(option);
    return option;
  });

  let chosenIndex = control.itemIndex;  // the item last picked or stepped to
  let activeIndex = -1;                 // the highlighted item of the open list

  const isOpen = () => !list.hidden;
  const currentIndex = () => {
    const shown = control.items.indexOf(input.value);
    return shown >= 0 ? shown : chosenIndex;
  };
  const clamp = (index) => Math.max(0, Math.min(control.items.length - 1, index));

  function highlight(index) {
    activeIndex = index;
    options.forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
    if (index >= 0) {
      input.setAttribute('aria-activedescendant', options[index].id);
      options[index].scrollIntoView({ block: 'nearest' });
    } else {
      input.removeAttribute('aria-activedescendant');
    }
  }
  function setExpanded(expanded) {
    list.hidden = !expanded;
    input.setAttribute('aria-expanded', String(expanded));
    arrow.setAttribute('aria-expanded', String(expanded));
  }
  function open() {
    setExpanded(true);
    highlight(currentIndex());
  }
  function close() {
    setExpanded(false);
    highlight(-1);
  }
  function choose(index) {
    chosenIndex = index;
    input.value = control.items[index];
    input.select();
  }
  function pick(index) {
    choose(index);
    close();
  }

  input.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.metaKey) return;
    const vertical = event.key === 'ArrowDown' || event.key === 'ArrowUp';
    if ((vertical && event.altKey) || event.key === 'F4') {
      event.preventDefault();
      if (isOpen()) close();
      else open();
    } else if (vertical) {
      event.preventDefault();
      const delta = event.key === 'ArrowDown' ? 1 : -1;
      if (isOpen()) highlight(activeIndex < 0 ? 0 : clamp(activeIndex + delta));
      else {
        const index = currentIndex();
        choose(index < 0 ? 0 : clamp(index + delta));
      }
    } else if (event.key === 'Enter' && isOpen()) {
      event.preventDefault();
      if (activeIndex >= 0) pick(activeIndex);
      else close();
    } else if (event.key === 'Escape' && isOpen()) {
      event.preventDefault();
      close();
    } else if (event.key === 'Tab' && isOpen()) {
      close();
    }
  });
  input.addEventListener('input', () => {
    if (isOpen()) highlight(control.items.indexOf(input.value));
  });
  input.addEventListener('blur', close);

  // A first click on the arrow focuses the text with its whole text selected.
  arrow.addEventListener('pointerdown', (event) => event.preventDefault());
  arrow.addEventListener('click', () => {
    if (document.activeElement !== input) input.focus();
    if (isOpen()) close();
    else open();
  });

  box.append(input, arrow, list);
  place(box, control);
  return { positioned: box, focusable: input };
}
