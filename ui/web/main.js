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

// Where notice.js has found the page cannot run here (no WebAssembly, a
// browser too old), it has said so already.
if (document.querySelector('.notice') === null) {
  /** @type {(() => Promise<import('./types.js').SporenieModule>) | undefined} */
  const createSporenie = /** @type {any} */ (globalThis).createSporenie;
  if (typeof createSporenie !== 'function') {
    notify('loadFailed');
  } else {
    const fontReady = document.fonts ? document.fonts.load('11px "Sporenie Sans"').catch(() => {}) : null;
    // The window is in the page: it is painted first, and the module (already
    // on its way, index.html preloads it) is compiled and started after that
    // frame. A hidden page paints no frame and starts at once.
    const painted = new Promise((resolve) => {
      if (document.visibilityState === 'hidden') resolve();
      else requestAnimationFrame(() => setTimeout(resolve));
    });
    painted.then(() => Promise.all([createSporenie(), fontReady]))
      .then(([module]) => startProgram(module), (error) => notify(failureKind(error)));
  }
}
