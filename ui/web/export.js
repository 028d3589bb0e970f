// The last schedule out of the page: as a table on the clipboard, as a CSV
// file downloaded, and as a printed document (print.css shows it on paper
// alone: the caption and the inputs, the chart, the table).

import { chartImage } from './chart.js';
import { element } from './dom.js';

// The printed chart's size in CSS pixels: the width of an A4 page inside its margins.
const PRINTED_CHART = { width: 680, height: 380 };

/**
 * Puts the table on the clipboard as tab-separated text. Resolves when it is there.
 * @param {import('./types.js').SporenieModule} module
 */
export function copyTable(module) {
  return navigator.clipboard.writeText(module.scheduleTabSeparated());
}

/**
 * Downloads the table as sporenie.csv.
 * @param {import('./types.js').SporenieModule} module
 */
export function saveCsv(module) {
  const file = new Blob([module.scheduleCsv()], { type: 'text/csv;charset=utf-8' });
  const address = URL.createObjectURL(file);
  const link = element('a');
  link.href = address;
  link.download = 'sporenie.csv';
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  // The download has taken the file by the time the page is next idle.
  setTimeout(() => URL.revokeObjectURL(address), 60000);
}

/**
 * @param {HTMLTableRowElement} row
 * @param {'th' | 'td'} tag
 * @param {string[]} cells
 */
function addCells(row, tag, cells) {
  row.append(...cells.map((text) => {
    const cell = element(tag);
    cell.textContent = text;
    return cell;
  }));
}

/**
 * The document that paper shows: the window's caption, the inputs as typed,
 * the chart and the table, its header repeated on every page and its totals
 * at the end. Built afresh for each schedule, only when printing. A summary
 * (plan given) says so under the caption, and its table shows only the plan's
 * periods, with a caption saying which.
 * @param {import('./types.js').SporenieModule} module
 * @param {string} caption
 * @param {import('./types.js').PrintPlan | null} plan
 */
export function printedDocument(module, caption, plan = null) {
  const summary = module.scheduleSummary();
  const document = element('section', 'print-document');
  const heading = element('h1');
  heading.textContent = caption;
  const inputs = element('p', 'print-inputs');
  inputs.textContent = summary.title;
  document.append(heading, inputs);
  if (plan) {
    const note = element('p', 'print-summary');
    note.textContent = plan.heading;
    document.append(note);
  }
  document.append(chartImage(module, PRINTED_CHART.width, PRINTED_CHART.height));
  const table = plan ? module.summaryTable() : module.scheduleTable();
  const grid = element('table', 'print-table');
  if (plan) {
    const tableCaption = element('caption');
    tableCaption.textContent = plan.tableNote;
    grid.append(tableCaption);
  }
  const head = element('thead');
  const headRow = element('tr');
  addCells(headRow, 'th', table.header);
  head.append(headRow);
  const body = element('tbody');
  body.append(...table.periods.map((cells) => {
    const row = element('tr');
    addCells(row, 'td', cells);
    return row;
  }));
  grid.append(head, body);
  if (table.totals.length > 0) {
    const totals = element('tbody', 'print-totals');
    totals.append(...table.totals.map(([label, amount]) => {
      const row = element('tr');
      addCells(row, 'th', [label]);
      addCells(row, 'td', [amount]);
      row.cells[0].scope = 'row';
      return row;
    }));
    grid.append(totals);
  }
  document.append(grid);
  return document;
}
