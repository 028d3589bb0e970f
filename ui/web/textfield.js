// A single-line text field as the window's edit fields and lists have it.

// A field's whole text is selected when it gains the focus from the keyboard,
// and on the first click into it (after the click has placed the caret).
/** @param {HTMLInputElement} input */
function selectWholeTextOnFocus(input) {
  let focusByPointer = false;
  let selectOnClick = false;
  input.addEventListener('pointerdown', () => {
    focusByPointer = document.activeElement !== input;
  });
  input.addEventListener('focus', () => {
    if (focusByPointer) selectOnClick = true;
    else input.select();
    focusByPointer = false;
  });
  input.addEventListener('click', () => {
    if (selectOnClick) input.select();
    selectOnClick = false;
  });
  input.addEventListener('keydown', () => {
    selectOnClick = false;
  });
  input.addEventListener('blur', () => {
    selectOnClick = false;
  });
}

// A phone keyboard must change nothing typed ("x" stays "x", "polrok" stays
// "polrok"), and nothing is remembered from a previous visit.
/**
 * @param {HTMLInputElement} input
 * @param {import('./types.js').ControlDescription} control
 */
export function makeTextField(input, control) {
  input.type = 'text';
  input.id = control.name;
  input.setAttribute('autocapitalize', 'off');
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('autocomplete', 'off');
  input.spellcheck = false;
  if (control.accessibleName) input.setAttribute('aria-label', control.accessibleName);
  input.value = control.text;
  selectWholeTextOnFocus(input);
}
