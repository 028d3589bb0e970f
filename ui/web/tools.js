// What the page offers beside the window, in a block of its own after it: the
// chart of the last schedule, the schedule copied, saved and printed, a link
// that opens the same inputs, and the solver. It reads the window's fields by their names
// and changes nothing of the window but their texts when a link is opened.
// Its texts are the module's.

import { createChartPanel } from './chart.js';
import { showDialog } from './dialog.js';
import { element } from './dom.js';
import { copyTable, printedDocument, saveCsv } from './export.js';
import { createAddressBox, shareLink, startOpeningLinks } from './share.js';
import { createSolverPanel } from './solver.js';

/**
 * The block's buttons, from the commands table in its order: each by the
 * command's name, its id the name and "-button".
 * @param {import('./types.js').SporenieModule} module
 */
function createButtons(module) {
  const row = element('div', 'tools-buttons');
  /** @type {Object<string, HTMLButtonElement>} */
  const buttons = {};
  for (const { name, caption } of module.pageCommands()) {
    const button = element('button');
    button.type = 'button';
    button.textContent = caption;
    button.id = `${name}-button`;
    row.append(button);
    buttons[name] = button;
  }
  // Without the clipboard (plain HTTP) there is nowhere to copy the table to.
  buttons.copy.hidden = !(navigator.clipboard && navigator.clipboard.writeText);
  return { row, buttons };
}

function createMessage() {
  const message = element('p', 'tools-message');
  message.id = 'tools-message';
  message.setAttribute('role', 'status');
  return message;
}

/**
 * The printed document, built for the present schedule when printing starts
 * (from the button or from the browser's own menu), after the block.
 * @param {import('./types.js').SporenieModule} module
 * @param {string} caption
 * @param {HTMLElement} block
 */
function startPrinting(module, caption, block) {
  /** @type {HTMLElement | null} */
  let printed = null;
  // Beyond the module's print limit the document is the summary, which the
  // browser's own print takes unasked, as it cannot wait for an answer.
  function prepare() {
    if (printed) return;
    const plan = module.printPlan();
    printed = printedDocument(module, caption, plan.summary ? plan : null);
    block.after(printed);
  }
  function drop() {
    if (printed) printed.remove();
    printed = null;
  }
  window.addEventListener('beforeprint', prepare);
  function print() {
    prepare();
    window.print();
  }
  return {
    /**
     * Prints the schedule; beyond the limit, first asks in the page's own dialog
     * (the pages the whole would take: the summary, or nothing).
     * @param {HTMLElement} button where the focus returns after the question
     */
    print(button) {
      const plan = module.printPlan();
      if (!plan.summary) {
        print();
        return;
      }
      // The first button (the summary) answers true, as an ending one would.
      const question = { errorSymbol: false, defaultButton: 0, dismissEndsProgram: false, buttons: [
        { caption: plan.printButton, endsProgram: true }, { caption: plan.cancelButton, endsProgram: false }] };
      showDialog(question, plan.caption, plan.question, (summary) => {
        button.focus();
        if (summary) print();
      });
    },
    /** The schedule has changed: a document of the last one is of no use. */
    drop,
    end() {
      window.removeEventListener('beforeprint', prepare);
      drop();
    },
  };
}

/**
 * Each button's action, run with the block's message cleared first.
 * @param {Object<string, HTMLButtonElement>} buttons
 * @param {(text: string) => void} say
 * @param {Object<string, () => void>} actions by the buttons' names
 */
function onClicks(buttons, say, actions) {
  for (const [name, action] of Object.entries(actions)) {
    buttons[name].addEventListener('click', () => {
      say('');
      action();
    });
  }
}

/** A field of the main window by its name. @param {string} name */
function readMainText(name) {
  const field = /** @type {HTMLInputElement | null} */ (document.getElementById(name));
  return field ? field.value : '';
}

/**
 * The chart's and the solver's buttons open and close their panels, the solver
 * filled with the main window's inputs. Gives the solver's showing, for links.
 * @param {import('./types.js').SporenieModule} module
 * @param {Object<string, HTMLButtonElement>} buttons
 * @param {ReturnType<typeof createChartPanel>} chart
 * @param {ReturnType<typeof createSolverPanel>} solver
 */
function startPanelButtons(module, buttons, chart, solver) {
  for (const [name, panel] of [['chart', chart.panel], ['solver', solver.panel]]) {
    buttons[name].setAttribute('aria-controls', panel.id);
    buttons[name].setAttribute('aria-expanded', 'false');
  }
  buttons.chart.addEventListener('click', () => {
    const shown = chart.panel.hidden;
    chart.show(shown);
    buttons.chart.setAttribute('aria-expanded', String(shown));
    if (shown) chart.chart.focus();
  });
  /** Opens or closes the solver as it is. @param {boolean} shown */
  function showSolver(shown) {
    solver.show(shown);
    buttons.solver.setAttribute('aria-expanded', String(shown));
  }
  buttons.solver.addEventListener('click', () => {
    const shown = !solver.isOpen();
    if (shown) solver.fill(module.solverOpened(readMainText));
    showSolver(shown);
    if (shown) solver.first.focus();
  });
  return showSolver;
}

/**
 * Puts the block after the window and runs it.
 * @param {import('./types.js').SporenieModule} module
 * @param {import('./types.js').WindowDescription} description
 * @param {() => {decimal: string, group: string}} separators the browser's, as at a click
 */
export function startScheduleTools(module, description, separators) {
  const texts = module.pageTexts();
  const block = element('section', 'schedule-tools');
  block.setAttribute('aria-label', texts.tools);
  const { row, buttons } = createButtons(module);
  const message = createMessage();
  const addressBox = createAddressBox(texts);
  const chart = createChartPanel(module);
  const solver = createSolverPanel(module, separators);
  // The panels one below the other (on a low screen, below the window together).
  const panels = element('div', 'tools-panels');
  panels.append(chart.panel, solver.panel);
  block.append(row, message, addressBox.box, panels);
  document.getElementById('program').after(block);
  const printing = startPrinting(module, description.caption, block);

  /** @param {string} text */
  const say = (text) => {
    message.textContent = text;
  };

  function scheduleChanged() {
    for (const [name, enabled] of Object.entries(module.pageCommandsEnabled())) buttons[name].disabled = !enabled;
    chart.update();
    printing.drop();
  }
  scheduleChanged();

  const showSolver = startPanelButtons(module, buttons, chart, solver);
  onClicks(buttons, say, {
    copy: () => copyTable(module).then(() => say(texts.copied), () => say(texts.notCopied)),
    csv: () => saveCsv(module, texts.csvFileName),
    print: () => printing.print(buttons.print),
    share: () => shareLink(module, {
      texts, caption: description.caption, decimal: separators().decimal, say, addressBox, solver: solver.reader(),
    }),
  });
  // A link with the solver's inputs opens it filled in and solved.
  const links = startOpeningLinks(module, separators, scheduleChanged, (refused) => say(refused ? texts.linkNotUsed : ''),
    (values) => {
      solver.fill(values);
      showSolver(true);
      solver.solve();
    });

  return {
    /** After a click that made a schedule: the chart and the table follow it. */
    scheduleChanged,
    /** At start, before the first focus: the inputs of the address's link, if any. */
    openLink: links.openLink,
    /** The program has ended: nothing of it is offered any more. */
    end() {
      links.end();
      printing.end();
      block.remove();
    },
  };
}
