// Creating elements and placing a control where the window description puts it.

/**
 * @template {keyof HTMLElementTagNameMap} Tag
 * @param {Tag} tag
 * @param {string} [className]
 * @returns {HTMLElementTagNameMap[Tag]}
 */
export function element(tag, className) {
  const created = document.createElement(tag);
  if (className) created.className = className;
  return created;
}

/** @param {number} value */
export function px(value) {
  return `${value}px`;
}

/**
 * @param {HTMLElement} target
 * @param {import('./types.js').ControlDescription} control
 */
export function place(target, control) {
  target.dataset.control = control.name;
  target.style.left = px(control.left);
  target.style.top = px(control.top);
  target.style.width = px(control.width);
  target.style.height = px(control.height);
}
