// The window's drop-down lists: an editable text with a list of its items, as
// the page holds them (the text, the arrow and the list of options). The arrow
// is no button of its own: with the text it makes one target, which the
// keyboard and assistive technology reach as the text (Alt+Down opens it).

import { attachTextField } from './textfield.js';

/**
 * The open or closed list of an input's items, its highlighted item and the
 * item last picked or stepped to.
 * @param {HTMLInputElement} input
 * @param {HTMLElement} list
 * @param {import('./types.js').ControlDescription} control
 */
function createItemList(input, list, control) {
  const options = /** @type {HTMLElement[]} */ ([...list.querySelectorAll('[role=option]')]);
  let chosenIndex = control.itemIndex;  // the item last picked or stepped to
  let activeIndex = -1;                 // the highlighted item of the open list

  const items = {
    isOpen: () => !list.hidden,
    activeIndex: () => activeIndex,
    currentIndex() {
      const shown = control.items.indexOf(input.value);
      return shown >= 0 ? shown : chosenIndex;
    },
    /** @param {number} index */
    clamp: (index) => Math.max(0, Math.min(control.items.length - 1, index)),
    /** @param {number} index -1 for none */
    highlight(index) {
      activeIndex = index;
      options.forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
      if (index >= 0) {
        input.setAttribute('aria-activedescendant', options[index].id);
        options[index].scrollIntoView({ block: 'nearest' });
      } else {
        input.removeAttribute('aria-activedescendant');
      }
    },
    /** @param {boolean} expanded */
    setExpanded(expanded) {
      list.hidden = !expanded;
      input.setAttribute('aria-expanded', String(expanded));
    },
    open() {
      items.setExpanded(true);
      items.highlight(items.currentIndex());
    },
    close() {
      items.setExpanded(false);
      items.highlight(-1);
    },
    toggle() {
      if (items.isOpen()) items.close();
      else items.open();
    },
    /** @param {number} index */
    choose(index) {
      chosenIndex = index;
      input.value = control.items[index];
      input.select();
    },
    /** @param {number} index */
    pick(index) {
      items.choose(index);
      items.close();
    },
  };
  options.forEach((option, index) => {
    option.addEventListener('pointerdown', (event) => event.preventDefault());
    option.addEventListener('click', () => items.pick(index));
  });
  return items;
}

/**
 * A key in the text: Alt+Up, Alt+Down or F4 open and close the list; Up and
 * Down move its highlight, or step the text through the items while it is
 * closed; Enter picks the highlighted item, Escape and Tab close it.
 * @param {KeyboardEvent} event
 * @param {ReturnType<typeof createItemList>} items
 */
function onKey(event, items) {
  if (event.ctrlKey || event.metaKey) return;
  const vertical = event.key === 'ArrowDown' || event.key === 'ArrowUp';
  if ((vertical && event.altKey) || event.key === 'F4') {
    event.preventDefault();
    items.toggle();
  } else if (vertical) {
    event.preventDefault();
    const delta = event.key === 'ArrowDown' ? 1 : -1;
    const active = items.activeIndex();
    if (items.isOpen()) items.highlight(active < 0 ? 0 : items.clamp(active + delta));
    else {
      const index = items.currentIndex();
      items.choose(index < 0 ? 0 : items.clamp(index + delta));
    }
  } else if (event.key === 'Enter' && items.isOpen()) {
    event.preventDefault();
    if (items.activeIndex() >= 0) items.pick(items.activeIndex());
    else items.close();
  } else if (event.key === 'Escape' && items.isOpen()) {
    event.preventDefault();
    items.close();
  } else if (event.key === 'Tab' && items.isOpen()) {
    items.close();
  }
}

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
  const items = createItemList(input, /** @type {HTMLElement} */ (box.querySelector('.combobox-list')), control);

  input.addEventListener('keydown', (event) => onKey(event, items));
  input.addEventListener('input', () => {
    if (items.isOpen()) items.highlight(control.items.indexOf(input.value));
  });
  input.addEventListener('blur', () => items.close());

  // A first click on the arrow focuses the text with its whole text selected.
  arrow.addEventListener('pointerdown', (event) => event.preventDefault());
  arrow.addEventListener('click', () => {
    if (document.activeElement !== input) input.focus();
    items.toggle();
  });

  return { positioned: box, focusable: input };
}
