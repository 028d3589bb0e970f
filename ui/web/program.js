// The page: builds the window from the description the module exports, moves
// texts between the controls and the module's handlers, and shows the dialogs.
// It computes nothing and holds no text of the window of its own.
'use strict';

(() => {
  const program = document.getElementById('program');

  // Texts of the page itself, not of the window.
  const notices = {
    fromFile: 'Kalkulačka sa nedá spustiť zo súboru: otvorte ju cez webový server (adresa začína na https:// alebo http://).',
    noWebAssembly: 'Kalkulačka sa v tomto prehliadači nedá spustiť: potrebuje WebAssembly, ktorý je tu vypnutý alebo chýba. Skúste iný prehliadač alebo požiadajte správcu o jeho povolenie.',
    loadFailed: 'Kalkulačku sa nepodarilo načítať. Skontrolujte pripojenie a načítajte stránku znova.',
    tooOld: 'Tento prehliadač je na kalkulačku príliš starý: aktualizujte ho alebo skúste iný.',
    ended: 'Program sa skončil.',
    restart: 'Spustiť znova',
    listArrow: 'Otvoriť zoznam',
    errorSymbol: 'Chyba',
  };

  function element(tag, className) {
    const created = document.createElement(tag);
    if (className) created.className = className;
    return created;
  }

  function px(value) {
    return `${value}px`;
  }

  function showNotice(text, link) {
    const paragraph = element('p', 'notice');
    paragraph.setAttribute('role', 'status');
    paragraph.textContent = text;
    if (link) paragraph.append(' ', link);
    program.replaceChildren(paragraph);
  }

  // The decimal and thousands separators of the browser's language, read again
  // at every click.
  function formatSeparators() {
    let parts = [];
    try {
      parts = new Intl.NumberFormat(navigator.languages).formatToParts(1234567.5);
    } catch (error) {
      // An unusable language list: the fallbacks below.
    }
    const part = (type, fallback) => {
      const found = parts.find((candidate) => candidate.type === type);
      return found ? found.value : fallback;
    };
    return { decimal: part('decimal', '.'), group: part('group', ',') };
  }

  // A field's whole text is selected when it gains the focus from the keyboard,
  // and on the first click into it (after the click has placed the caret).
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
  function makeTextField(input, control) {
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

  function place(target, control) {
    target.dataset.control = control.name;
    target.style.left = px(control.left);
    target.style.top = px(control.top);
    target.style.width = px(control.width);
    target.style.height = px(control.height);
  }

  // An editable text with a list: the list shows every item in stored order and
  // is never filtered; the text is kept exactly as typed; nothing is ever added.
  // With the list closed, Up and Down step the text through the items.
  function buildComboBox(control) {
    const box = element('div', 'control combobox');
    const input = element('input');
    makeTextField(input, control);
    const listId = `${control.name}-list`;
    input.setAttribute('role', 'combobox');
    input.setAttribute('aria-autocomplete', 'none');
    input.setAttribute('aria-expanded', 'false');
    input.setAttribute('aria-controls', listId);

    const arrow = element('button', 'combobox-arrow');
    arrow.type = 'button';
    arrow.tabIndex = -1;
    arrow.setAttribute('aria-label', notices.listArrow);
    arrow.setAttribute('aria-controls', listId);
    arrow.setAttribute('aria-expanded', 'false');

    const list = element('ul', 'combobox-list');
    list.id = listId;
    list.hidden = true;
    list.setAttribute('role', 'listbox');
    list.style.maxHeight = `calc(${control.dropDownRows} * var(--list-row-height) + 2px)`;
    if (control.accessibleName) list.setAttribute('aria-label', control.accessibleName);
    const options = control.items.map((item, index) => {
      const option = element('li');
      option.id = `${listId}-${index}`;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.textContent = item;
      option.addEventListener('pointerdown', (event) => event.preventDefault());
      option.addEventListener('click', () => pick(index));
      list.append(option);
      return option;
    });

    let chosenIndex = control.itemIndex;  // the item last picked or stepped to
    let activeIndex = -1;                 // the highlighted item of the open list

    const isOpen = () => !list.hidden;
    const currentIndex = () => {
      const shown = control.items.indexOf(input.value);
      return shown >= 0 ? shown : chosenIndex;
    };
    const clamp = (index) => Math.max(0, Math.min(control.items.length - 1, index));

    function highlight(index) {
      activeIndex = index;
      options.forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
      if (index >= 0) {
        input.setAttribute('aria-activedescendant', options[index].id);
        options[index].scrollIntoView({ block: 'nearest' });
      } else {
        input.removeAttribute('aria-activedescendant');
      }
    }
    function setExpanded(expanded) {
      list.hidden = !expanded;
      input.setAttribute('aria-expanded', String(expanded));
      arrow.setAttribute('aria-expanded', String(expanded));
    }
    function open() {
      setExpanded(true);
      highlight(currentIndex());
    }
    function close() {
      setExpanded(false);
      highlight(-1);
    }
    function choose(index) {
      chosenIndex = index;
      input.value = control.items[index];
      input.select();
    }
    function pick(index) {
      choose(index);
      close();
    }

    input.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey) return;
      const vertical = event.key === 'ArrowDown' || event.key === 'ArrowUp';
      if ((vertical && event.altKey) || event.key === 'F4') {
        event.preventDefault();
        if (isOpen()) close();
        else open();
      } else if (vertical) {
        event.preventDefault();
        const delta = event.key === 'ArrowDown' ? 1 : -1;
        if (isOpen()) highlight(activeIndex < 0 ? 0 : clamp(activeIndex + delta));
        else {
          const index = currentIndex();
          choose(index < 0 ? 0 : clamp(index + delta));
        }
      } else if (event.key === 'Enter' && isOpen()) {
        event.preventDefault();
        if (activeIndex >= 0) pick(activeIndex);
        else close();
      } else if (event.key === 'Escape' && isOpen()) {
        event.preventDefault();
        close();
      } else if (event.key === 'Tab' && isOpen()) {
        close();
      }
    });
    input.addEventListener('input', () => {
      if (isOpen()) highlight(control.items.indexOf(input.value));
    });
    input.addEventListener('blur', close);

    // A first click on the arrow focuses the text with its whole text selected.
    arrow.addEventListener('pointerdown', (event) => event.preventDefault());
    arrow.addEventListener('click', () => {
      if (document.activeElement !== input) input.focus();
      if (isOpen()) close();
      else open();
    });

    box.append(input, arrow, list);
    place(box, control);
    return { positioned: box, focusable: input };
  }

  function buildControl(control, labelled) {
    switch (control.kind) {
      case 'Label': {
        const label = element(labelled.has(control.name) ? 'label' : 'div', 'control label');
        if (labelled.has(control.name)) label.htmlFor = labelled.get(control.name);
        label.textContent = control.text.replace(/\r\n?/g, '\n');
        place(label, control);
        return { positioned: label };
      }
      case 'Edit': {
        const input = element('input', 'control');
        makeTextField(input, control);
        place(input, control);
        return { positioned: input, focusable: input };
      }
      case 'ComboBox':
        return buildComboBox(control);
      case 'Memo': {
        const memo = element('textarea', `control ${control.verticalScrollBar ? 'memo-scrolled' : 'memo-plain'}`);
        memo.id = control.name;
        memo.readOnly = true;
        memo.spellcheck = false;
        if (control.accessibleName) memo.setAttribute('aria-label', control.accessibleName);
        memo.value = control.text;
        place(memo, control);
        return { positioned: memo, focusable: memo };
      }
      case 'Button': {
        const button = element('button', 'control');
        button.type = 'button';
        button.id = control.name;
        button.textContent = control.text;
        if (control.accessibleName) button.setAttribute('aria-label', control.accessibleName);
        place(button, control);
        return { positioned: button, focusable: button };
      }
      default:
        throw new Error(`unknown kind of control: ${control.kind}`);
    }
  }

  // The access key of a caption such as "&OK", and the caption with it underlined.
  function buttonCaption(button, caption) {
    const marker = caption.search(/&[^&]/);
    if (marker < 0) {
      button.textContent = caption.replace(/&&/g, '&');
      return;
    }
    const key = caption[marker + 1];
    const underlined = element('u');
    underlined.textContent = key;
    button.append(caption.slice(0, marker).replace(/&&/g, '&'), underlined,
                  caption.slice(marker + 2).replace(/&&/g, '&'));
    button.accessKey = key.toLowerCase();
  }

  function errorSymbol() {
    const ns = 'http://www.w3.org/2000/svg';
    const svg = document.createElementNS(ns, 'svg');
    svg.setAttribute('class', 'dialog-symbol');
    svg.setAttribute('viewBox', '0 0 32 32');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', notices.errorSymbol);
    const circle = document.createElementNS(ns, 'circle');
    circle.setAttribute('cx', '16');
    circle.setAttribute('cy', '16');
    circle.setAttribute('r', '15');
    circle.setAttribute('fill', '#d32f2f');
    const cross = document.createElementNS(ns, 'path');
    cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
    cross.setAttribute('stroke', '#fff');
    cross.setAttribute('stroke-width', '3.5');
    cross.setAttribute('stroke-linecap', 'round');
    svg.append(circle, cross);
    return svg;
  }

  // Rows enough for a short text; a long one scrolls. Only the first lines are
  // looked at, so that a text of megabytes costs nothing here.
  function dialogTextRows(text) {
    const charactersPerRow = 64;
    const maxRows = 14;
    let rows = 0;
    let start = 0;
    while (rows < maxRows) {
      const end = text.indexOf('\n', start);
      const length = (end < 0 ? text.length : end) - start;
      rows += Math.max(1, Math.ceil(length / charactersPerRow));
      if (end < 0) break;
      start = end + 1;
    }
    return Math.min(rows, maxRows);
  }

  // A text far longer than the dialog shows at once gets a wider dialog: laying
  // out and painting a text of megabytes costs about in proportion to its lines.
  function dialogTextIsLong(text) {
    return text.length > 10000;
  }

  function start(module) {
    const description = module.windowDescription();
    const dialogs = module.dialogDescriptions();
    const controls = new Map();  // name -> the element holding its text
    let ended = false;
    let dialogOpen = false;

    document.title = description.caption;
    const clip = element('div', 'window-clip');
    const frame = element('div', 'window-frame');
    const caption = element('h1', 'window-caption');
    caption.textContent = description.caption;
    const client = element('div', 'client-area');
    client.style.width = px(description.clientWidth);
    client.style.height = px(description.clientHeight);
    frame.style.width = px(description.clientWidth);
    frame.append(caption, client);
    clip.append(frame);

    // In the document: the labels that name no input first, then every control
    // that takes the focus in tab order, each after the label naming it.
    const labelled = new Map();
    for (const control of description.controls) if (control.label) labelled.set(control.label, control.name);
    const built = new Map();
    for (const control of description.controls) built.set(control.name, buildControl(control, labelled));
    const focusOrder = description.controls.filter((control) => control.tabOrder >= 0)
      .sort((a, b) => a.tabOrder - b.tabOrder);
    for (const control of description.controls)
      if (control.kind === 'Label' && !labelled.has(control.name)) client.append(built.get(control.name).positioned);
    for (const control of focusOrder) {
      if (control.label) client.append(built.get(control.label).positioned);
      client.append(built.get(control.name).positioned);
    }
    for (const control of description.controls)
      if (control.kind !== 'Label' && control.kind !== 'Button') controls.set(control.name, built.get(control.name).focusable);

    // The tab order is a cycle that never leaves the window.
    const first = built.get(focusOrder[0].name).focusable;
    const last = built.get(focusOrder[focusOrder.length - 1].name).focusable;
    const plainTab = (event) => event.key === 'Tab' && !event.altKey && !event.ctrlKey && !event.metaKey;
    last.addEventListener('keydown', (event) => {
      if (plainTab(event) && !event.shiftKey) {
        event.preventDefault();
        first.focus();
      }
    });
    first.addEventListener('keydown', (event) => {
      if (plainTab(event) && event.shiftKey) {
        event.preventDefault();
        last.focus();
      }
    });

    function endProgram() {
      ended = true;
      window.removeEventListener('resize', fitToWidth);
      const again = element('a');
      again.href = location.href.split('#')[0];
      again.textContent = notices.restart;
      showNotice(notices.ended, again);
    }

    // A modal dialog; answer(result) runs once it has closed. Enter anywhere in
    // it gives the default answer; Escape and closing give the escape answer.
    function showDialog(kind, text, answer) {
      dialogOpen = true;
      const dialog = element('dialog', dialogTextIsLong(text) ? 'message long-text' : 'message');
      const captionId = 'dialog-caption';
      const textId = 'dialog-text';
      dialog.setAttribute('role', kind.errorSymbol ? 'alertdialog' : 'dialog');
      dialog.setAttribute('aria-labelledby', captionId);
      dialog.setAttribute('aria-describedby', textId);
      const heading = element('h2', 'dialog-caption');
      heading.id = captionId;
      heading.textContent = description.dialogCaption;
      const body = element('div', 'dialog-body');
      if (kind.errorSymbol) body.append(errorSymbol());
      const message = element('textarea', 'dialog-text');
      message.id = textId;
      message.readOnly = true;
      message.tabIndex = -1;
      message.value = text;
      message.rows = dialogTextRows(text);
      body.append(message);
      const row = element('div', 'dialog-buttons');
      // The answer is handled at once for a button or Enter, and on the dialog's
      // "close" for Escape (which fires "cancel" and then closes it) and for any
      // other way of closing it.
      let answered = false;
      const finish = (result) => {
        if (answered) return;
        answered = true;
        if (dialog.open) dialog.close();
        dialog.remove();
        dialogOpen = false;
        answer(result);
      };
      let defaultButton = null;
      for (const described of kind.buttons) {
        const button = element('button');
        button.type = 'button';
        buttonCaption(button, described.caption);
        button.addEventListener('click', () => finish(described.result));
        if (described.result === kind.defaultResult) defaultButton = button;
        row.append(button);
      }
      dialog.append(heading, body, row);
      dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !event.isComposing) {
          event.preventDefault();
          finish(kind.defaultResult);
        }
      });
      dialog.addEventListener('close', () => finish(kind.escapeResult));
      // The default button takes the focus as the dialog opens; the text is never
      // focused, so it is neither scrolled to its caret nor back.
      if (defaultButton) defaultButton.autofocus = true;
      document.body.append(dialog);
      // A caret left in the field behind, once the dialog makes it inert, would be
      // looked for across the field's whole text at every frame.
      document.getSelection().removeAllRanges();
      dialog.showModal();
      if (!defaultButton) dialog.focus();
    }

    // Runs a handler in the module on the controls' present texts, puts in what
    // it wrote (each box in one assignment), then opens its dialog, if any.
    function run(runHandler, clicked) {
      if (ended || dialogOpen) return;
      const separators = formatSeparators();
      const readText = (name) => (controls.has(name) ? controls.get(name).value : '');
      const outcome = runHandler(readText, separators.decimal, separators.group);
      for (const [name, text] of Object.entries(outcome.texts)) controls.get(name).value = text;
      const answered = (result) => {
        if (result === dialogs.endResult) endProgram();
        else if (clicked) clicked.focus();
      };
      if (outcome.message !== undefined) showDialog(dialogs.information, outcome.message, answered);
      else if (outcome.error !== undefined) showDialog(dialogs.error, outcome.error, answered);
    }

    for (const control of description.controls) {
      if (control.onClick) {
        const button = built.get(control.name).focusable;
        button.addEventListener('click', () => run((...texts) => module.click(control.name, ...texts), button));
      }
    }
    run((...texts) => module.createWindow(...texts), null);

    // The window's font: the largest size, up to the page's own, at which every
    // label's text fits the box the description gives it, so that no label
    // reaches its neighbour whatever font the browser ends up with.
    function fitLabelFont(labels) {
      const fits = () => labels.every(({ control, label }) => {
        const range = document.createRange();
        range.selectNodeContents(label);
        const box = range.getBoundingClientRect();
        return box.width <= control.width && box.height <= control.height;
      });
      const smallest = 6;
      const step = 0.25;
      let size = parseFloat(getComputedStyle(client).fontSize);
      while (!fits() && size - step >= smallest) {
        size -= step;
        client.style.fontSize = px(size);
      }
    }

    // Narrower than the window: the whole window scales down as one.
    function fitToWidth() {
      frame.style.transform = '';
      const width = frame.offsetWidth;
      const height = frame.offsetHeight;
      const scale = Math.min(1, document.documentElement.clientWidth / width);
      frame.style.transform = scale < 1 ? `scale(${scale})` : '';
      clip.style.width = px(width * scale);
      clip.style.height = px(height * scale);
    }
    program.replaceChildren(clip);
    fitLabelFont(description.controls.filter((control) => control.kind === 'Label')
      .map((control) => ({ control, label: built.get(control.name).positioned })));
    fitToWidth();
    window.addEventListener('resize', fitToWidth);

    // First focus: the first control in tab order, its whole text selected.
    first.focus();
    first.select();
    document.documentElement.dataset.ready = 'true';
    keepForOffline();
  }

  // Offline use once opened: where the page is a secure context (HTTPS or this
  // computer), a service worker keeps every file of it. Registered once the
  // window has been painted, so that neither its start nor its downloads delay
  // the window.
  function keepForOffline() {
    if ('serviceWorker' in navigator && window.isSecureContext) {
      requestAnimationFrame(() => setTimeout(() => navigator.serviceWorker.register('sw.js').catch(() => {})));
    }
  }

  if (location.protocol === 'file:') {
    showNotice(notices.fromFile);
    return;
  }
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    showNotice(notices.noWebAssembly);
    return;
  }
  if (typeof createSporenie !== 'function') {
    showNotice(notices.loadFailed);
    return;
  }

  const fontReady = document.fonts ? document.fonts.load('11px "Sporenie Sans"').catch(() => {}) : null;
  // A module the browser cannot compile (one without WebAssembly exceptions)
  // is told apart from one that did not arrive.
  Promise.all([createSporenie(), fontReady]).then(([module]) => start(module), (error) => {
    const uncompilable = /CompileError|LinkError/.test(String(error && error.message ? error.message : error));
    showNotice(uncompilable ? notices.tooOld : notices.loadFailed);
  });
})();
