// Fitting the window to the page: a font its labels fit in, and a scale for a
// screen narrower than the window.

import { px } from './dom.js';

/**
 * The window's font: the largest size, up to the page's own, at which every
 * label's text fits the box the description gives it, so that no label
 * reaches its neighbour whatever font the browser ends up with.
 * @param {HTMLElement} client
 * @param {{control: import('./types.js').ControlDescription, label: HTMLElement}[]} labels
 */
export function fitLabelFont(client, labels) {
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

/**
 * Narrower than the window: the whole window scales down as one.
 * @param {HTMLElement} clip
 * @param {HTMLElement} frame
 */
export function fitToWidth(clip, frame) {
  frame.style.transform = '';
  const width = frame.offsetWidth;
  const height = frame.offsetHeight;
  const scale = Math.min(1, document.documentElement.clientWidth / width);
  frame.style.transform = scale < 1 ? `scale(${scale})` : '';
  clip.style.width = px(width * scale);
  clip.style.height = px(height * scale);
}
