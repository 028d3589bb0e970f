// Creating elements, and lengths for their styles.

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

