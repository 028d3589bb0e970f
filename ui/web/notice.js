// The page's notices in place of the window: opened from a file, a browser too
// old for the page, files that did not arrive or come from two builds, and the
// program's end. The page's modules ask for one with a "sporenie-notice" event
// on the document, its kind as the detail. This is a classic script in the
// oldest syntax on purpose: it runs where the modules cannot, and says why.
(function () {
  'use strict';

  // The newest of what the page needs ('wasm-unsafe-eval' in its policy; below
  // it: WebAssembly exceptions, <dialog>, modules).
  var floor = 'Chrome 97, Edge 97, Firefox 102, Safari 16 (na iPhone a iPad iOS 16)';
  var texts = {
    fromFile: 'Kalkulačka sa nedá spustiť zo súboru: otvorte ju cez webový server (adresa začína na https:// alebo http://).',
    tooOld: 'Tento prehliadač je na kalkulačku príliš starý: potrebuje aspoň ' + floor +
      '. Aktualizujte ho alebo skúste iný.',
    noWebAssembly: 'Kalkulačka sa v tomto prehliadači nedá spustiť: potrebuje WebAssembly, ktorý je tu vypnutý ' +
      'alebo ho prehliadač nepozná (je starší ako ' + floor + '). Skúste iný prehliadač alebo požiadajte správcu ' +
      'o povolenie WebAssembly.',
    loadFailed: 'Kalkulačku sa nepodarilo načítať. Skontrolujte pripojenie a načítajte stránku znova.',
    reload: 'Súbory kalkulačky sú z dvoch rôznych verzií (práve sa mohla meniť na serveri). Načítajte stránku znova.',
    ended: 'Program sa skončil.'
  };
  var restartText = 'Spustiť znova';
  var shown = false;

  // The first notice stays: a later failure is only a consequence of it.
  function show(kind) {
    var program = document.getElementById('program');
    if (shown || !program || !texts.hasOwnProperty(kind)) return;
    shown = true;
    while (program.firstChild) program.removeChild(program.firstChild);
    var paragraph = document.createElement('p');
    paragraph.className = 'notice';
    paragraph.setAttribute('role', 'status');
    paragraph.setAttribute('data-notice', kind);
    paragraph.appendChild(document.createTextNode(texts[kind]));
    if (kind === 'ended') {
      var again = document.createElement('a');
      again.href = location.href.split('#')[0];
      again.appendChild(document.createTextNode(restartText));
      paragraph.appendChild(document.createTextNode(' '));
      paragraph.appendChild(again);
    }
    program.appendChild(paragraph);
  }

  document.addEventListener('sporenie-notice', function (event) {
    show(event.detail);
  }, false);

  // A module script that did not arrive (or could not be loaded at all).
  var scripts = document.getElementsByTagName('script');
  for (var i = 0; i < scripts.length; i += 1) {
    if (scripts[i].getAttribute('type') === 'module') {
      scripts[i].addEventListener('error', function () { show('loadFailed'); }, false);
    }
  }

  // A script that cannot be parsed or run (half copied, or a module importing
  // what another build's module does not export) leaves the page unable to
  // start: until it has started, any such error means files of two builds.
  window.addEventListener('error', function (event) {
    if (event.target === window && document.documentElement.getAttribute('data-ready') !== 'true') show('reload');
  }, false);

  if (location.protocol === 'file:') {
    show('fromFile');
  } else if (!('noModule' in document.createElement('script')) || typeof HTMLDialogElement !== 'function') {
    show('tooOld');
  } else if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    show('noWebAssembly');
  }
}());
