// The window's two layouts. Where the framed window fits, it stands at its own
// size with every control where the description puts it; narrower, touch.css
// lays the same controls out in one column for a finger.

import { px } from './dom.js';

// Where the window fits with its frame.
export const wideWindow = '(min-width: 802px)';

/**
 * The wide layout: the client area's size and every control's place and size,
 * as one rule of the page's style sheet that holds only where the window fits,
 * so that no position stays behind on a narrower screen.
 * @param {import('./types.js').WindowDescription} description
 * @returns {CSSStyleDeclaration | null} the client area's declarations in that rule, for its font
 */
export function placeControls(description) {
  const link = /** @type {HTMLLinkElement | null} */ (document.querySelector('link[rel=stylesheet][href="style.css"]'));
  const sheet = link && link.sheet;
  if (!sheet) return null;
  const width = px(description.clientWidth);
  const rules = [
    `.client-area { width: ${width}; height: ${px(description.clientHeight)}; }`,
    `.window-clip, .window-frame { width: ${width}; }`,
    ...description.controls.map((control) => `[data-control="${control.name}"] { left: ${px(control.left)}; `
      + `top: ${px(control.top)}; width: ${px(control.width)}; height: ${px(control.height)}; }`),
  ];
  const media = /** @type {CSSMediaRule} */ (
    sheet.cssRules[sheet.insertRule(`@media ${wideWindow} {\n${rules.join('\n')}\n}`, sheet.cssRules.length)]);
  return /** @type {CSSStyleRule} */ (media.cssRules[0]).style;
}

/**
 * The window's font: the largest size, up to the page's own, at which every
 * label's text fits the box the description gives it, so that no label
 * reaches its neighbour whatever font the browser ends up with. Measured in
 * the wide layout, and set in its rule.
 * @param {HTMLElement} client
 * @param {{control: import('./types.js').ControlDescription, label: HTMLElement}[]} labels
 * @param {CSSStyleDeclaration} clientStyle
 */
export function fitLabelFont(client, labels, clientStyle) {
  const fits = () => labels.every(({ control, label }) => {
    const range = document.createRange();
    range.selectNodeContents(label);
    const box = range.getBoundingClientRect();
    return box.width <= control.width && box.height <= control.height;
  });
  const smallest = 6;
  const step = 0.25;
  let size = parseFloat(getComputedStyle(client).fontSize);
  while (!fits() && size - step >= smallest) {
    size -= step;
    clientStyle.fontSize = px(size);
  }
}
