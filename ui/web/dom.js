// Creating elements, and marking each control with its name (the layouts place it by that).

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
}
