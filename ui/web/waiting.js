// Clicks on the window's buttons before the program has started. The window is
// painted with the page, before its WebAssembly module has arrived: a click on a
// button then waits, and runs once the program has started (program.js reads
// the names kept here). Clicks wait in the order they came; a click on a button
// that is waiting already is the same click again (the texts are read when it
// runs) and is not kept twice. A classic script, run before the page's modules,
// so that it keeps clicks from as early as it can.
(function () {
  'use strict';

  var root = document.documentElement;
  // No click waits yet. main.js, run after this script, finds by the list that
  // it ran: its error event may come before any script listens.
  if (!root.hasAttribute('data-waiting')) root.setAttribute('data-waiting', '');

  // The buttons that run a handler; a list's arrow is no such button.
  function buttonName(target) {
    for (var node = target; node && node !== document; node = node.parentNode) {
      if (node.nodeName === 'BUTTON') {
        return node.className === 'control' && node.getAttribute('data-control') ? node.id : null;
      }
    }
    return null;
  }

  function keep(event) {
    if (root.getAttribute('data-ready') === 'true') {
      document.removeEventListener('click', keep, true);
      return;
    }
    var name = buttonName(event.target);
    if (!name) return;
    var waiting = (root.getAttribute('data-waiting') || '').split(' ');
    if (waiting[0] === '') waiting = [];
    for (var i = 0; i < waiting.length; i += 1) {
      if (waiting[i] === name) return;
    }
    waiting.push(name);
    root.setAttribute('data-waiting', waiting.join(' '));
  }

  document.addEventListener('click', keep, true);
}());
