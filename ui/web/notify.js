// Asks the page's notice script (notice.js) to show a notice in place of the window.

/**
 * "notLoaded" is for a file that did not load: notice.js finds out whether it
 * arrived (of another build) or not.
 * @param {'tooOld' | 'noWebAssembly' | 'loadFailed' | 'reload' | 'notLoaded' | 'ended'} kind
 */
export function notify(kind) {
  document.dispatchEvent(new CustomEvent('sporenie-notice', { detail: kind }));
}
