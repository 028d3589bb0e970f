// The window's two layouts. Where the framed window fits, it stands at its own
// size with every control where the description puts it (window.css); narrower,
// touch.css lays the same controls out in one column for a finger. And a font
// the labels fit in where the page's font did not arrive.

import { px } from './dom.js';

// The layout that places every control where the description puts it (window.css).
export const wideWindow = '(min-width: 802px)';
// The page's font (style.css).
const pageFont = '"Sporenie Sans"';

/**
 * The window's font where the page's own did not arrive: the largest size, up
 * to the one the build fitted in the page's font (window.css), at which every
 * label's text fits the box the description gives it, so that no label reaches
 * its neighbour whatever font the browser ends up with. In the page's font
 * the build has fitted it already, before anything is painted; only the wide
 * layout places the labels in their boxes.
 * @param {HTMLElement} client
 * @param {{control: import('./types.js').ControlDescription, label: HTMLElement}[]} labels
 */
export function fitLabelFont(client, labels) {
  if (!matchMedia(wideWindow).matches || document.fonts?.check(`11px ${pageFont}`)) return;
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
    client.style.fontSize = px(size);
  }
}
