// A single-line text field as the window's edit fields and lists have it. Its
// attributes are in the page (a phone keyboard changes nothing typed, so that
// "x" stays "x" and "polrok" stays "polrok", and nothing is remembered from a
// previous visit); here it is given its behaviour.

// A field's whole text is selected when it gains the focus from the keyboard,
// and on the first click into it (after the click has placed the caret).
/** @param {HTMLInputElement} input */
export function attachTextField(input) {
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
