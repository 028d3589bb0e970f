// A link to the page that opens the same four inputs, and the solver's while it
// is open. The module writes and reads the link's fragment (the texts as typed,
// with the sharer's decimal separator); this only offers the link and reads
// location.hash.

import { element } from './dom.js';

/** @param {string} name */
const field = (name) => /** @type {HTMLInputElement | HTMLTextAreaElement | null} */ (document.getElementById(name));

/** @param {string} name */
const readText = (name) => (field(name) ? field(name).value : '');

/**
 * The read-only field that shows the link where it can be neither shared nor
 * copied, hidden until then.
 * @param {import('./types.js').PageTexts} texts
 */
export function createAddressBox(texts) {
  const box = element('p', 'share-address');
  box.hidden = true;
  const label = element('label');
  label.htmlFor = 'share-address';
  label.textContent = texts.linkHere;
  const address = element('input');
  address.id = 'share-address';
  address.type = 'text';
  address.readOnly = true;
  address.spellcheck = false;
  box.append(label, address);
  return {
    box,
    /** @param {string} link */
    show(link) {
      address.value = link;
      box.hidden = false;
      address.focus();
      address.select();
    },
  };
}

/**
 * Offers the link to the present inputs: to the share sheet where there is one,
 * else to the clipboard, else in the address box.
 * @param {import('./types.js').SporenieModule} module
 * @param {{texts: import('./types.js').PageTexts, caption: string, decimal: string,
 *          say: (text: string) => void, addressBox: ReturnType<typeof createAddressBox>,
 *          solver: import('./types.js').ReadSolverField | null}} where solver reads the open solver's fields
 */
export function shareLink(module, { texts, caption, decimal, say, addressBox, solver }) {
  addressBox.box.hidden = true;
  const link = module.shareAddress(location.href, readText, decimal, solver);
  const showAddress = () => addressBox.show(link);
  const copyAddress = () => {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(link).then(() => say(texts.linkCopied), showAddress);
    } else {
      showAddress();
    }
  };
  if (typeof navigator.share === 'function') {
    navigator.share({ title: caption, url: link }).catch((error) => {
      if (!(error && error.name === 'AbortError')) copyAddress();
    });
  } else {
    copyAddress();
  }
}

/**
 * Opens links: the four fields get a link's texts (or the defaults, where the
 * fragment holds none), and the schedule is computed once, as a click on
 * "Prepočítaj" would, where that opens no dialog; else the texts alone stay.
 * A link the module refuses opens the defaults, and the page says it was not used.
 * @param {import('./types.js').SporenieModule} module
 * @param {() => {decimal: string, group: string}} separators the browser's, as at a click
 * @param {() => void} computed after the schedule has been computed from a link
 * @param {(refused: boolean) => void} told whether the link opened was refused
 * @param {(values: Object<string, string | number>) => void} openSolver with the solver's
 *   fields of a link that carries them
 */
export function startOpeningLinks(module, separators, computed, told, openSolver) {
  /** @param {boolean} atStart */
  function open(atStart) {
    if (document.querySelector('dialog[open]')) return;
    const { decimal, group } = separators();
    const inputs = module.linkInputs(location.hash, decimal, group);
    if (!inputs.shared && !inputs.refused && atStart) return;
    told(inputs.refused);
    for (const [name, text] of Object.entries(inputs.texts)) {
      const target = field(name);
      if (!target) continue;
      target.value = text;
      target.dispatchEvent(new Event('input', { bubbles: true }));
    }
    if (inputs.shared) computeQuietly(module, decimal, group, computed);
    if (inputs.solver) openSolver(inputs.solver);
  }
  const onHashChange = () => open(false);
  window.addEventListener('hashchange', onHashChange);
  return {
    /** At start, before the first focus: the inputs of the address's link, if any. */
    openLink: () => open(true),
    end: () => window.removeEventListener('hashchange', onHashChange),
  };
}

/**
 * A click on "Prepočítaj" that opens no dialog: its texts put in where it
 * would open none.
 * @param {import('./types.js').SporenieModule} module
 * @param {string} decimal
 * @param {string} group
 * @param {() => void} computed
 */
function computeQuietly(module, decimal, group, computed) {
  let outcome = null;
  try {
    outcome = module.quietClick('Button1', readText, decimal, group);
  } catch (error) {
    outcome = null;  // beyond the engine's limits: the texts alone stay
  }
  if (!outcome) return;
  for (const [name, text] of Object.entries(outcome.texts)) if (field(name)) field(name).value = text;
  if (outcome.scheduleChanged) computed();
}
