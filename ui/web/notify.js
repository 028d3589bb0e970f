// Asks the page's notice script (notice.js) to show a notice in place of the window.

/**
 * @param {'tooOld' | 'noWebAssembly' | 'loadFailed' | 'reload' | 'ended'} kind
 */
export function notify(kind) {
  document.dispatchEvent(new CustomEvent('sporenie-notice', { detail: kind }));
}
