// Starts the page: loads the WebAssembly module (sporenie.js, a classic script
// before this one) beside the page's font, then runs the program. A failure is
// told by what it means to the visitor: a browser too old for the page, files
// from two builds (or a damaged one), or files that did not arrive.

import { notify } from './notify.js';
import { startProgram } from './program.js';

// The smallest module there is, and one with a try and a catch_all: the first
// compiles wherever WebAssembly may be compiled under the page's policy, the
// second validates wherever WebAssembly exceptions are known.
const emptyModule = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00]);
const exceptionsModule = new Uint8Array([
  0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
  0x01, 0x04, 0x01, 0x60, 0x00, 0x00,                   // type: () -> ()
  0x03, 0x02, 0x01, 0x00,                               // one function of it
  0x0a, 0x08, 0x01, 0x06, 0x00, 0x06, 0x40, 0x19, 0x0b, 0x0b,  // try catch_all end end
]);

/**
 * What a failed start means. An engine that may compile no WebAssembly here
 * (one that does not know 'wasm-unsafe-eval' refuses it under the page's policy,
 * with a CompileError or, in Safari 15, an EvalError) or knows no WebAssembly
 * exceptions is too old; a module whose imports do not match its JavaScript
 * (LinkError), or that such an engine cannot compile, comes from another build
 * or arrived damaged; anything else did not arrive.
 * @param {unknown} error
 * @returns {'tooOld' | 'reload' | 'loadFailed'}
 */
function failureKind(error) {
  const text = String(error instanceof Error ? `${error.name}: ${error.message}` : error);
  if (/LinkError/.test(text)) return 'reload';
  // WebKit refuses only the asynchronous compile under the policy, and says why.
  if (/unsafe-eval/.test(text)) return 'tooOld';
  try {
    new WebAssembly.Module(emptyModule);  // eslint-disable-line no-new
  } catch (refused) {
    return 'tooOld';
  }
  if (!WebAssembly.validate(exceptionsModule)) return 'tooOld';
  if (/CompileError/.test(text)) return 'reload';
  if (/EvalError/.test(text)) return 'tooOld';
  return 'loadFailed';
}

/** A fetch of a file that failed: refused for its digest, or not arrived. */
class NotLoaded extends Error {}

/**
 * The module's options that have it instantiate its WebAssembly from a fetch
 * checked against the digest index.html gives its preload: the loader's own
 * fetch checks nothing. The loader waits for ever on a failure there, so it
 * goes to failed instead.
 * @param {(error: unknown) => void} failed
 */
function checkedWebAssembly(failed) {
  return {
    /**
     * @param {WebAssembly.Imports} imports
     * @param {(instance: WebAssembly.Instance, module: WebAssembly.Module) => void} receiveInstance
     */
    instantiateWasm(imports, receiveInstance) {
      const preload = /** @type {HTMLLinkElement} */ (document.querySelector('link[rel="preload"][as="fetch"]'));
      fetch(preload.href, { integrity: preload.getAttribute('integrity') || '', credentials: 'same-origin' })
        .catch(() => { throw new NotLoaded(preload.href); })
        .then((response) => {
          if (!response.ok) throw new Error(`${response.status} ${response.url}`);
          return typeof WebAssembly.instantiateStreaming === 'function'
            && response.headers.get('Content-Type') === 'application/wasm'
            ? WebAssembly.instantiateStreaming(response, imports)
            : response.arrayBuffer().then((bytes) => WebAssembly.instantiate(bytes, imports));
        })
        .then((result) => receiveInstance(result.instance, result.module))
        .catch(failed);
      return {};
    },
  };
}

/**
 * A style sheet the browser refused (its digest, or it did not arrive): once
 * the page has loaded, it has no sheet or, in Firefox, an empty one, where
 * every style sheet of the page has rules. Its error event may come before any
 * script listens.
 * @returns {boolean}
 */
function aStyleSheetRefused() {
  return [...document.querySelectorAll('link[rel="stylesheet"]')].some((link) => {
    const sheet = /** @type {HTMLLinkElement} */ (link).sheet;
    if (!sheet) return true;
    try {
      return sheet.cssRules.length === 0;
    } catch (unreadable) {
      return false;
    }
  });
}

/** Resolves once every file the page names (its style sheets among them) has loaded or failed. */
const pageLoaded = new Promise((resolve) => {
  if (document.readyState === 'complete') resolve(undefined);
  else window.addEventListener('load', resolve, { once: true });
});

// This module has run: notice.js finds any script refused by it having not.
document.documentElement.dataset.starting = 'true';

// Where notice.js has found the page cannot run here (no WebAssembly, a
// browser too old), it has said so already.
if (document.querySelector('.notice') === null) {
  /** @type {((options: object) => Promise<import('./types.js').SporenieModule>) | undefined} */
  const createSporenie = /** @type {any} */ (globalThis).createSporenie;
  if (typeof createSporenie !== 'function' || !document.documentElement.hasAttribute('data-waiting')) {
    // sporenie.js or waiting.js (which runs before this one) did not load; notice.js finds out why.
    notify('notLoaded');
  } else {
    const fontReady = document.fonts ? document.fonts.load('11px "Sporenie Sans"').catch(() => {}) : null;
    // The window is in the page: it is painted first, and the module (already
    // on its way, index.html preloads it) is compiled and started after that
    // frame. A hidden page paints no frame and starts at once.
    const painted = new Promise((resolve) => {
      if (document.visibilityState === 'hidden') resolve();
      else requestAnimationFrame(() => setTimeout(resolve));
    });
    // The loader's promise stays unsettled where instantiateWasm fails: that
    // failure rejects this one instead. The program starts only with every
    // style sheet applied: one refused leaves the notice alone in the page,
    // with nothing the program builds.
    painted.then(() => new Promise((resolve, reject) => {
      Promise.all([createSporenie(checkedWebAssembly(reject)), fontReady, pageLoaded]).then(resolve, reject);
    })).then(([module]) => (aStyleSheetRefused() ? notify('notLoaded') : startProgram(module)),
      (error) => notify(error instanceof NotLoaded ? 'notLoaded' : failureKind(error)));
  }
}
