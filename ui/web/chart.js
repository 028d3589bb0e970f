// The chart of the last schedule, in a panel of the page: drawn as SVG from the
// shapes and texts the module lays out for the panel's size (the same the
// desktops paint). The module's chart holds the chosen period: the panel hands
// it the keys and the pointer, draws the cursor it gives back and shows its
// readout, which screen readers are told of as it changes.

import { element } from './dom.js';

const SVG = 'http://www.w3.org/2000/svg';

/**
 * @param {string} tag
 * @param {Object<string, string | number>} [attributes]
 * @returns {SVGElement}
 */
export function svgElement(tag, attributes = {}) {
  const created = document.createElementNS(SVG, tag);
  for (const [name, value] of Object.entries(attributes)) created.setAttribute(name, String(value));
  return created;
}

/** @param {number} value */
const round = (value) => Math.round(value * 100) / 100;

/** @param {Float64Array} coordinates x0, y0, x1, y1, ... */
function pointsOf(coordinates) {
  const pairs = new Array(coordinates.length / 2);
  for (let i = 0; i < pairs.length; i += 1) pairs[i] = `${round(coordinates[2 * i])},${round(coordinates[2 * i + 1])}`;
  return pairs.join(' ');
}

/**
 * A stroke's presentation attributes, dashed as the module says.
 * @param {{ink: string, dashes: number[], width: number}} line
 * @param {Object<string, number[]>} colours
 */
function strokeOf(line, colours) {
  const [r, g, b, a] = colours[line.ink];
  /** @type {Object<string, string | number>} */
  const attributes = { stroke: `rgb(${r},${g},${b})`, 'stroke-width': round(line.width), fill: 'none' };
  if (a < 1) attributes['stroke-opacity'] = round(a);
  if (line.dashes.length > 0) attributes['stroke-dasharray'] = line.dashes.map(round).join(' ');
  return attributes;
}

/**
 * Appends what the picture holds to the group: areas, segments, polylines and
 * texts, in that order, each in its ink.
 * @param {SVGElement} group
 * @param {import('./types.js').ChartPicture} picture
 * @param {Object<string, number[]>} colours
 */
export function drawPicture(group, picture, colours) {
  const drawn = [];
  for (const area of picture.areas) {
    const [r, g, b, a] = colours[area.ink];
    drawn.push(svgElement('polygon', { points: pointsOf(area.points), fill: `rgb(${r},${g},${b})`,
                                       'fill-opacity': round(a), 'fill-rule': 'evenodd' }));
  }
  for (const segment of picture.segments) {
    drawn.push(svgElement('line', { x1: round(segment.x1), y1: round(segment.y1), x2: round(segment.x2),
                                    y2: round(segment.y2), ...strokeOf(segment, colours) }));
  }
  for (const line of picture.polylines) {
    drawn.push(svgElement('polyline', { points: pointsOf(line.points), 'stroke-linejoin': 'round',
                                        ...strokeOf(line, colours) }));
  }
  const [r, g, b] = colours.text;
  for (const text of picture.texts) {
    const { box } = text;
    const x = text.align === 'start' ? box.left : text.align === 'middle' ? box.left + box.width / 2
      : box.left + box.width;
    const shown = svgElement('text', { x: round(x), y: round(box.top + box.height / 2), 'text-anchor': text.align,
                                       'dominant-baseline': 'central', 'font-size': round(text.size),
                                       fill: `rgb(${r},${g},${b})` });
    if (text.bold) shown.setAttribute('font-weight', 'bold');
    shown.textContent = text.text;
    drawn.push(shown);
  }
  group.append(...drawn);
}

let measuring = /** @type {CanvasRenderingContext2D | null} */ (null);

/**
 * A text's width at a pixel size in the font the chart's texts are drawn in.
 * @param {string} text
 * @param {number} size
 */
export function measureText(text, size) {
  if (!measuring) measuring = document.createElement('canvas').getContext('2d');
  measuring.font = `${size}px "Sporenie Sans", sans-serif`;
  return measuring.measureText(text).width;
}

/**
 * An SVG of the chart of the last schedule at a fixed size, for the printed page.
 * @param {import('./types.js').SporenieModule} module
 * @param {number} width
 * @param {number} height
 */
export function chartImage(module, width, height) {
  const svg = svgElement('svg', { viewBox: `0 0 ${width} ${height}`, class: 'chart-image', role: 'img',
                                  'aria-label': module.scheduleSummary().chartName });
  drawPicture(svg, module.chartPicture(width, height, measureText), module.chartColours());
  return svg;
}

/**
 * The panel's elements: the focusable chart (a ruler that measures its width,
 * the picture below a layer for the cursor), its description and the readout
 * of the chosen period.
 * @param {string} chartName
 */
function createChartElements(chartName) {
  const panel = element('section', 'chart-panel');
  panel.id = 'chart-panel';
  panel.hidden = true;
  const chart = element('div', 'chart');
  chart.id = 'chart';
  chart.tabIndex = 0;
  chart.setAttribute('role', 'img');
  chart.setAttribute('aria-label', chartName);
  chart.setAttribute('aria-describedby', 'chart-description');
  const svg = svgElement('svg', { 'aria-hidden': 'true', focusable: 'false' });
  const base = svgElement('g');
  const overlay = svgElement('g');
  svg.append(base, overlay);
  // The chart's width without its height, which a new layout changes: observed
  // instead of the chart, it lets the layout happen before the frame is painted.
  const ruler = element('div', 'chart-ruler');
  chart.append(ruler, svg);
  const description = element('p', 'visually-hidden');
  description.id = 'chart-description';
  const readout = element('p', 'visually-hidden');
  readout.id = 'chart-readout';
  readout.setAttribute('aria-live', 'polite');
  panel.append(chart, description, readout);
  return { panel, chart, svg, base, overlay, ruler, description, readout };
}

// Narrower than this (a phone), the chart is laid out at this width and shown
// scaled down as a whole: its smallest text would not fit across otherwise.
const NARROWEST = 480;

/**
 * The picture's size for the chart's width: the window's height at most.
 * @param {HTMLElement} chart
 */
function pictureSize(chart) {
  const width = Math.max(NARROWEST, Math.floor(chart.clientWidth));
  const height = Math.round(Math.max(260, Math.min(width * 0.56, window.innerHeight - 24)));
  return { width, height };
}

/**
 * Hands the module a moving pointer's place over the picture, in the picture's
 * pixels. Only a pointer that moves counts: some engines send a move when the
 * page scrolls under a pointer at rest (focusing the chart scrolls it).
 * @param {import('./types.js').SporenieModule} module
 * @param {SVGSVGElement} svg
 * @param {() => void} cursorChanged
 */
function followPointer(module, svg, cursorChanged) {
  let pointerAt = '';
  let pointerMoved = false;
  /** @param {PointerEvent} event */
  const notePointer = (event) => {
    const at = `${event.screenX},${event.screenY}`;
    pointerMoved = at !== pointerAt;
    pointerAt = at;
  };
  document.addEventListener('pointermove', notePointer, true);
  document.addEventListener('pointerdown', notePointer, true);
  svg.addEventListener('pointermove', (event) => {
    if (!pointerMoved) return;
    const box = svg.getBoundingClientRect();
    if (box.width <= 0) return;
    const x = (event.clientX - box.left) * (Number(svg.getAttribute('width')) / box.width);
    if (module.chartPointerAt(x)) cursorChanged();
  });
}

/**
 * Lays the chart out again as its width (the ruler's) or the window's size changes.
 * @param {HTMLElement} ruler
 * @param {() => void} widthChanged
 * @param {() => void} windowResized
 */
function followSize(ruler, widthChanged, windowResized) {
  if (typeof ResizeObserver === 'function') new ResizeObserver(widthChanged).observe(ruler);
  window.addEventListener('resize', windowResized);
}

/**
 * The chart's panel, hidden until shown. update() follows a new schedule.
 * @param {import('./types.js').SporenieModule} module
 */
export function createChartPanel(module) {
  const colours = module.chartColours();
  const { panel, chart, svg, base, overlay, ruler, description, readout } =
    createChartElements(module.scheduleSummary().chartName);
  let laidOutWidth = 0;
  let stale = true;

  function layOut() {
    const { width, height } = pictureSize(chart);
    laidOutWidth = chart.clientWidth;
    stale = false;
    svg.setAttribute('width', String(width));
    svg.setAttribute('height', String(height));
    svg.setAttribute('viewBox', `0 0 ${width} ${height}`);
    const picture = module.chartResize(width, height, measureText);
    base.replaceChildren();
    drawPicture(base, picture, colours);
    drawCursor();
  }

  function drawCursor() {
    overlay.replaceChildren();
    drawPicture(overlay, module.chartOverlay(), colours);
  }

  function cursorChanged() {
    drawCursor();
    readout.textContent = module.chartReadout();
  }

  chart.addEventListener('keydown', (event) => {
    const pressed = module.chartKey(event.key, event.altKey || event.ctrlKey || event.metaKey || event.shiftKey);
    if (!pressed.taken) return;
    event.preventDefault();
    if (pressed.cursorChanged) cursorChanged();
  });
  followPointer(module, svg, cursorChanged);
  followSize(ruler, () => {
    if (!panel.hidden && chart.clientWidth !== laidOutWidth) layOut();
  }, () => {
    if (!panel.hidden) layOut();
  });

  function update() {
    readout.textContent = module.chartReadout();
    description.textContent = module.scheduleSummary().description;
    stale = true;
    if (!panel.hidden) layOut();
  }
  update();

  return {
    panel,
    chart,
    update,
    /** @param {boolean} shown */
    show(shown) {
      panel.hidden = !shown;
      if (shown && (stale || chart.clientWidth !== laidOutWidth)) layOut();
    },
  };
}
