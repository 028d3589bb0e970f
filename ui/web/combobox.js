// The window's drop-down lists: an editable text with a list of its items, as
// the page holds them (the text, the arrow and the list of options). The arrow
// is no button of its own: with the text it makes one target, which the
// keyboard and assistive technology reach as the text (Alt+Down opens it).

import { attachTextField } from './textfield.js';

// An editable text with a list: the list shows every item in stored order and
// is never filtered; the text is kept exactly as typed; nothing is ever added.
// With the list closed, Up and Down step the text through the items.
/**
 * @param {HTMLElement} box the list's element in the window
 * @param {import('./types.js').ControlDescription} control
 * @returns {{positioned: HTMLElement, focusable: HTMLInputElement}}
 */
export function attachComboBox(box, control) {
  const input = /** @type {HTMLInputElement} */ (box.querySelector('input'));
  attachTextField(input);
  const arrow = /** @type {HTMLElement} */ (box.querySelector('.combobox-arrow'));
  const list = /** @type {HTMLElement} */ (box.querySelector('.combobox-list'));
  const options = /** @type {HTMLElement[]} */ ([...list.querySelectorAll('[role=option]')]);
  options.forEach((option, index) => {
    option.addEventListener('pointerdown', (event) => event.preventDefault());
    option.addEventListener('click', () => pick(index));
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

  return { positioned: box, focusable: input };
}
