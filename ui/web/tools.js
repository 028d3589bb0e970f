// What the page offers beside the window, in a block of its own after it: the
// chart of the last schedule, the schedule copied, saved and printed, and a
// link that opens the same inputs. It reads the window's fields by their names
// and changes nothing of the window but their texts when a link is opened.

import { createChartPanel } from './chart.js';
import { showDialog } from './dialog.js';
import { element } from './dom.js';
import { copyTable, printedDocument, saveCsv } from './export.js';
import { INPUT_KEYS, readFragment, shareAddress, withSeparator } from './share.js';

const TEXTS = {
  chart: 'Graf',
  copy: 'Kopírovať ako tabuľku',
  csv: 'Uložiť ako CSV…',
  print: 'Tlačiť…',
  share: 'Zdieľať odkaz',
  tools: 'Graf a tabuľka sporenia',
  copied: 'Tabuľka je skopírovaná do schránky.',
  notCopied: 'Tabuľku sa nepodarilo skopírovať do schránky.',
  linkCopied: 'Odkaz je skopírovaný do schránky.',
  linkHere: 'Odkaz na tieto vstupy (skopírujte ho):',
};

/** @param {string} name */
const field = (name) => /** @type {HTMLInputElement | HTMLTextAreaElement | null} */ (document.getElementById(name));

/**
 * Puts the block after the window and runs it.
 * @param {import('./types.js').SporenieModule} module
 * @param {import('./types.js').WindowDescription} description
 * @param {() => {decimal: string, group: string}} separators the browser's, as at a click
 */
export function startScheduleTools(module, description, separators) {
  const block = element('section', 'schedule-tools');
  block.setAttribute('aria-label', TEXTS.tools);
  const buttons = element('div', 'tools-buttons');
  /** @param {string} text */
  const button = (text) => {
    const made = element('button');
    made.type = 'button';
    made.textContent = text;
    buttons.append(made);
    return made;
  };
  const chartButton = button(TEXTS.chart);
  chartButton.id = 'chart-button';
  const copyButton = button(TEXTS.copy);
  copyButton.id = 'copy-button';
  const csvButton = button(TEXTS.csv);
  csvButton.id = 'csv-button';
  const printButton = button(TEXTS.print);
  printButton.id = 'print-button';
  const shareButton = button(TEXTS.share);
  shareButton.id = 'share-button';
  // Without the clipboard (plain HTTP) there is nowhere to copy the table to.
  copyButton.hidden = !(navigator.clipboard && navigator.clipboard.writeText);
  const message = element('p', 'tools-message');
  message.id = 'tools-message';
  message.setAttribute('role', 'status');
  const addressBox = element('p', 'share-address');
  addressBox.hidden = true;
  const addressLabel = element('label');
  addressLabel.htmlFor = 'share-address';
  addressLabel.textContent = TEXTS.linkHere;
  const address = element('input');
  address.id = 'share-address';
  address.type = 'text';
  address.readOnly = true;
  address.spellcheck = false;
  addressBox.append(addressLabel, address);
  const chart = createChartPanel(module);
  chartButton.setAttribute('aria-controls', chart.panel.id);
  chartButton.setAttribute('aria-expanded', 'false');
  block.append(buttons, message, addressBox, chart.panel);
  document.getElementById('program').after(block);

  let version = -1;
  /** @type {HTMLElement | null} */
  let printed = null;
  let printedVersion = -1;

  /** @param {string} text */
  function say(text) {
    message.textContent = text;
  }

  function scheduleChanged() {
    const summary = module.scheduleSummary();
    if (summary.version === version) return;
    version = summary.version;
    const none = summary.periods === 0;
    copyButton.disabled = none;
    csvButton.disabled = none;
    printButton.disabled = none;
    chart.update();
    if (printed) printed.remove();
    printed = null;
  }
  scheduleChanged();

  chartButton.addEventListener('click', () => {
    const shown = chart.panel.hidden;
    chart.show(shown);
    chartButton.setAttribute('aria-expanded', String(shown));
    if (shown) chart.chart.focus();
  });
  copyButton.addEventListener('click', () => {
    say('');
    copyTable(module).then(() => say(TEXTS.copied), () => say(TEXTS.notCopied));
  });
  csvButton.addEventListener('click', () => {
    say('');
    saveCsv(module);
  });

  // The printed document, built for the present schedule when printing starts
  // (from the button or from the browser's own menu): beyond the module's print
  // limit, the summary, which the browser's own print takes unasked, as it
  // cannot wait for an answer.
  function preparePrint() {
    if (printed && printedVersion === version) return;
    if (printed) printed.remove();
    const plan = module.printPlan();
    printed = printedDocument(module, description.caption, plan.summary ? plan : null);
    printedVersion = version;
    block.after(printed);
  }
  window.addEventListener('beforeprint', preparePrint);
  function print() {
    preparePrint();
    window.print();
  }
  printButton.addEventListener('click', () => {
    say('');
    const plan = module.printPlan();
    if (!plan.summary) {
      print();
      return;
    }
    // The page's own question: the pages the whole would take, the summary or
    // nothing; the first button (the summary) answers true, as an ending one would.
    const question = { errorSymbol: false, defaultButton: 0, dismissEndsProgram: false, buttons: [
      { caption: plan.printButton, endsProgram: true }, { caption: plan.cancelButton, endsProgram: false }] };
    showDialog(question, plan.caption, plan.question, (summary) => {
      printButton.focus();
      if (summary) print();
    });
  });

  shareButton.addEventListener('click', () => {
    say('');
    addressBox.hidden = true;
    /** @type {Object<string, string>} */
    const texts = {};
    for (const [, name] of INPUT_KEYS) texts[name] = field(name) ? field(name).value : '';
    const link = shareAddress(location.href, texts, separators().decimal);
    const showAddress = () => {
      address.value = link;
      addressBox.hidden = false;
      address.focus();
      address.select();
    };
    const copyAddress = () => {
      if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(link).then(() => say(TEXTS.linkCopied), showAddress);
      } else {
        showAddress();
      }
    };
    if (typeof navigator.share === 'function') {
      navigator.share({ title: description.caption, url: link }).catch((error) => {
        if (!(error && error.name === 'AbortError')) copyAddress();
      });
    } else {
      copyAddress();
    }
  });

  // Opening a link: the four fields get its texts (or the defaults, where the
  // fragment holds none), and the schedule is computed once, as a click on
  // "Prepočítaj" would, where that opens no dialog; else the texts alone stay.
  /** @param {boolean} atStart */
  function openFragment(atStart) {
    if (document.querySelector('dialog[open]')) return;
    const shared = readFragment(location.hash);
    if (!shared && atStart) return;
    const { decimal, group } = separators();
    for (const [, name] of INPUT_KEYS) {
      const target = field(name);
      if (!target) continue;
      const defaultText = description.controls.find((control) => control.name === name).text;
      target.value = shared ? withSeparator(shared.texts[name], shared.decimal, decimal) : defaultText;
      target.dispatchEvent(new Event('input', { bubbles: true }));
    }
    if (!shared) return;
    /** @param {string} name */
    const readText = (name) => (field(name) ? field(name).value : '');
    let outcome = null;
    try {
      outcome = module.quietClick('Button1', readText, decimal, group);
    } catch (error) {
      outcome = null;  // beyond the engine's limits: the texts alone stay
    }
    if (outcome) {
      for (const [name, text] of Object.entries(outcome.texts)) if (field(name)) field(name).value = text;
      scheduleChanged();
    }
  }
  const onHashChange = () => openFragment(false);
  window.addEventListener('hashchange', onHashChange);

  return {
    /** After any click: the chart and the table follow a new schedule. */
    scheduleChanged,
    /** At start, before the first focus: the inputs of the address's link, if any. */
    openLink: () => openFragment(true),
    /** The program has ended: nothing of it is offered any more. */
    end() {
      window.removeEventListener('hashchange', onHashChange);
      window.removeEventListener('beforeprint', preparePrint);
      block.remove();
      if (printed) printed.remove();
    },
  };
}
