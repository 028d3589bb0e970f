"""The built web page in one of the three browser engines: the window against
the description the module exports, keys and focus, the handlers' results, both
dialogs, hostile texts, the browser's language, small screens and offline use.
Every test runs alike in every engine; where an engine's driver cannot do what a
test needs, the test says so and checks the same behaviour another way.

    /usr/bin/python3 page_test.py [--engine chromium|firefox|webkit] <built site folder>
"""

import argparse
import base64
import contextlib
import csv
import hashlib
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import urllib.request

from selenium.webdriver.common.keys import Keys

from browser import (ENGINES, Browser, PageServer, Unsupported, run_first, site_copy, target_gap,
                     touch_layout_measures, wait_until)

SITE = None
ENGINE = 'chromium'
HERE = os.path.dirname(os.path.abspath(__file__))

with open(os.path.join(HERE, 'default_schedule.txt'), encoding='utf-8') as schedule:
    # The desktop program's Memo1 after "Prepočítaj" with the defaults and a decimal comma.
    DESKTOP_DEFAULT_SCHEDULE = schedule.read().splitlines()

DIALOG_CAPTION = 'sporenie'
TAB_ORDER = ['Edit1', 'Edit2', 'ComboBox1', 'Edit3', 'Button1', 'Memo1',
             'Edit4', 'ComboBox2', 'Edit5', 'Button2', 'Memo2']


def error_dialog_text(message):
    return f'{message}\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.'


def focused_control(browser):
    """The id of the element that has the focus; None where the focus has left
    the page's controls (for the browser's own, or the document itself)."""
    return browser.script('const e = document.activeElement;'
                          'return document.hasFocus() && e && e !== document.body && e !== document.documentElement'
                          ' ? e.id : null')


def tab_walk(browser, presses, backwards=False):
    """Where the focus goes at each of that many presses of Tab (Shift+Tab)."""
    visited = []
    for _ in range(presses):
        browser.keys(Keys.TAB, modifiers=(Keys.SHIFT,) if backwards else ())
        visited.append(focused_control(browser))
    return visited


def count_held_tabs(browser):
    """Counts in window.heldTabs the presses of Tab the page keeps from the browser."""
    browser.script('window.heldTabs = 0; window.addEventListener("keydown", (event) => {'
                   ' if ((event.key === "Tab" || event.code === "Tab") && event.defaultPrevented) window.heldTabs += 1;'
                   ' });')


def shown_tools(browser):
    """The tools' buttons that are shown and on, in the page's order."""
    return browser.script('return [...document.querySelectorAll(".tools-buttons button")]'
                          '.filter((button) => !button.hidden && !button.disabled).map((button) => button.id)')


class PageCase(unittest.TestCase):
    """One browser and one server for the class; every test opens the page afresh."""

    languages = 'sk'

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(SITE)
        cls.browser = Browser(ENGINE, cls.languages)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()

    def setUp(self):
        self.browser.open(self.server.url)

    def tearDown(self):
        # Nothing the page does may be refused by its security policy or fail.
        self.assertEqual(self.browser.severe_log_entries(), [])

    # Driving the page as a user does.

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def keys(self, *keys, modifier=()):
        """Presses the keys while the modifier key (or keys, a tuple) is held down."""
        self.browser.keys(*keys, modifiers=modifier if isinstance(modifier, tuple) else (modifier,))

    def focus(self, name):
        self.script('document.getElementById(arguments[0]).focus()', name)

    def label_text_end(self, label, side):
        """Where the label's text ends on that side ('right' or 'bottom'),
        from the client area's left or top edge."""
        return self.script('const range = document.createRange();'
                           'range.selectNodeContents(document.querySelector(`[data-control=${arguments[0]}]`));'
                           'return range.getBoundingClientRect()[arguments[1]]'
                           ' - document.querySelector(".client-area").getBoundingClientRect()[arguments[2]]',
                           label, side, {'right': 'left', 'bottom': 'top'}[side])

    def type_into(self, name, text):
        """Replaces a field's text by typing."""
        self.focus(name)
        self.keys('a', modifier=Keys.CONTROL)
        self.keys(text if text else Keys.BACKSPACE)

    def paste_into(self, name, text):
        """Puts a text in a field as pasting does, whatever it holds: it crosses
        as UTF-16 code units, so that a lone surrogate gets through."""
        encoded = text.encode('utf-16-le', 'surrogatepass')
        units = list(struct.unpack(f'<{len(encoded) // 2}H', encoded))
        self.script('const field = document.getElementById(arguments[0]);'
                    'field.value = arguments[1].map((unit) => String.fromCharCode(unit)).join("");'
                    'field.dispatchEvent(new Event("input", {bubbles: true}));', name, units)

    def click(self, name):
        self.browser.driver.find_element('id', name).click()

    def press_access_key(self, key):
        """The browser's chord for an element's access key: Alt+Shift in Firefox, Alt elsewhere."""
        self.keys(key, modifier=self.browser.access_key_modifiers)

    def text(self, name):
        return self.script('return document.getElementById(arguments[0]).value', name)

    def focused(self):
        return self.script('const e = document.activeElement; return e.id || e.textContent')

    def dialog(self):
        return self.script('''
            const dialog = document.querySelector('dialog[open]');
            if (!dialog) return null;
            const text = dialog.querySelector('.dialog-text');
            return {
              role: dialog.getAttribute('role'),
              modal: dialog.matches(':modal'),
              caption: dialog.querySelector('.dialog-caption').textContent,
              text: text.value,
              textReadOnly: text.readOnly,
              textWhiteSpace: getComputedStyle(text).whiteSpace,
              buttons: [...dialog.querySelectorAll('.dialog-buttons button')]
                .map((button) => [button.textContent, button.accessKey]),
              errorSymbol: dialog.querySelector('.dialog-symbol') !== null,
              focused: document.activeElement.textContent,
            };''')

    def wait_for_dialog(self):
        self.browser.wait_for('return document.querySelector("dialog[open]") !== null')
        return self.dialog()

    def wait_for_dialog_gone(self):
        self.browser.wait_for('return document.querySelector("dialog") === null')

    def program_ended(self):
        return self.script('return document.querySelector(".client-area") === null')


class WindowTest(PageCase):
    def test_every_control_stands_where_the_description_puts_it(self):
        description = self.browser.description()
        self.assertEqual(self.script('return document.title'), description['caption'])
        self.assertEqual(self.script('return document.querySelector(".window-caption").textContent'),
                         description['caption'])
        client = self.script('const r = document.querySelector(".client-area").getBoundingClientRect();'
                             'return [r.width, r.height]')
        self.assertEqual(client, [description['clientWidth'], description['clientHeight']])
        for control in description['controls']:
            with self.subTest(control['name']):
                box = self.script('''
                    const client = document.querySelector(".client-area").getBoundingClientRect();
                    const r = document.querySelector(`[data-control="${arguments[0]}"]`).getBoundingClientRect();
                    return [r.left - client.left, r.top - client.top, r.width, r.height];''', control['name'])
                self.assertEqual(box, [control['left'], control['top'], control['width'], control['height']])

    def test_controls_hold_the_described_texts_items_and_names(self):
        description = self.browser.description()
        for control in description['controls']:
            with self.subTest(control['name']):
                shown = self.script('''
                    const e = document.querySelector(`[data-control="${arguments[0]}"]`);
                    const field = e.matches('input, textarea, button') ? e : e.querySelector('input');
                    return {
                      text: field ? (field.matches('button') ? field.textContent : field.value) : e.textContent,
                      name: field ? field.getAttribute('aria-label') : null,
                      items: [...e.querySelectorAll('[role=option]')].map((option) => option.textContent),
                      labelFor: e.matches('label') ? e.htmlFor : null,
                    };''', control['name'])
                kind = control['kind']
                if kind == 'Memo':
                    self.assertEqual(shown['text'], '')  # emptied at creation
                elif kind == 'Label':
                    self.assertEqual(shown['text'], control['text'].replace('\r\n', '\n'))
                else:
                    self.assertEqual(shown['text'], control['text'])
                if kind != 'Label':
                    self.assertEqual(shown['name'], control['accessibleName'] or None)
                self.assertEqual(shown['items'], control['items'])
        for control in description['controls']:
            if 'label' in control:
                for_name = self.script('return document.querySelector(`[data-control="${arguments[0]}"]`).htmlFor',
                                       control['label'])
                self.assertEqual(for_name, control['name'])

    def test_labels_end_before_their_neighbours(self):
        # A label's text may not reach the control to its right or below it.
        description = self.browser.description()
        for label in (c for c in description['controls'] if c['kind'] == 'Label'):
            text = self.script('''
                const client = document.querySelector(".client-area").getBoundingClientRect();
                const range = document.createRange();
                range.selectNodeContents(document.querySelector(`[data-control="${arguments[0]}"]`));
                const r = range.getBoundingClientRect();
                return {right: r.right - client.left, bottom: r.bottom - client.top};''', label['name'])
            for other in description['controls']:
                if other is label:
                    continue
                overlaps_rows = other['top'] < label['top'] + label['height'] and label['top'] < other['top'] + other['height']
                overlaps_columns = other['left'] < text['right'] and label['left'] < other['left'] + other['width']
                with self.subTest(label=label['name'], neighbour=other['name']):
                    if overlaps_rows and other['left'] > label['left']:
                        self.assertLessEqual(text['right'], other['left'])
                    if overlaps_columns and other['top'] > label['top']:
                        self.assertLessEqual(text['bottom'], other['top'])
            self.assertLessEqual(text['right'], description['clientWidth'], label['name'])
        self.assertLess(self.label_text_end('Label9', 'bottom'), 240)

    def test_page_markup_rules(self):
        self.assertEqual(self.script('return document.documentElement.lang'), 'sk')
        self.assertEqual(self.script('return getComputedStyle(document.querySelector("[data-control=Edit1]")).boxSizing'),
                         'border-box')
        self.assertEqual(self.script('return [...document.querySelectorAll("[tabindex]")].filter((e) => e.tabIndex > 0).length'), 0)
        # The import map of the modules' digests is the one script without a file (SecurityTest).
        self.assertEqual(self.script('return document.querySelectorAll("form, datalist,'
                                     ' script:not([src]):not([type=importmap])").length'), 0)
        # The window's lists take typing and are its own; only the solver's, which take none, are native.
        self.assertEqual(self.script('return [...document.querySelectorAll("select")]'
                                     '.filter((e) => !e.closest("#solver-panel")).length'), 0)
        viewport = self.script('return document.querySelector("meta[name=viewport]").content')
        self.assertNotIn('user-scalable', viewport)
        self.assertNotIn('maximum-scale', viewport)
        self.assertIn('viewport-fit=cover', viewport)
        fields = self.script('''return [...document.querySelectorAll(".client-area input")].map((f) => [
            f.id, f.type, f.getAttribute("inputmode"), f.getAttribute("autocapitalize"), f.getAttribute("autocorrect"),
            f.spellcheck, f.getAttribute("autocomplete")])''')
        self.assertEqual(len(fields), 7)
        for field in fields:
            self.assertEqual(field[1:], ['text', None, 'off', 'off', False, 'off'], field[0])
        for label in ('Label8', 'Label9'):
            self.assertEqual(self.script('return getComputedStyle(document.querySelector(`[data-control=${arguments[0]}]`)).whiteSpace', label), 'pre')

    def test_the_boxes(self):
        memo1 = self.script('const m = document.getElementById("Memo1"); const s = getComputedStyle(m);'
                            'return [m.localName, m.readOnly, s.overflowY]')
        self.assertEqual(memo1, ['textarea', True, 'scroll'])
        memo2 = self.script('const m = document.getElementById("Memo2"); const s = getComputedStyle(m);'
                            'return [m.localName, m.readOnly, s.overflowX, s.overflowY, m.tabIndex]')
        self.assertEqual(memo2, ['textarea', True, 'hidden', 'hidden', 0])
        # A result wider than the box wraps; its first line is in view.
        self.type_into('Edit4', '1e300')
        self.type_into('Edit5', '1')
        self.click('Button2')
        self.assertGreater(len(self.text('Memo2')), 20)
        layout = self.script('const m = document.getElementById("Memo2");'
                             'return [m.scrollTop, m.scrollWidth <= m.clientWidth, m.scrollHeight > m.clientHeight]')
        self.assertEqual(layout, [0, True, True])

    def test_every_start_shows_the_defaults(self):
        self.type_into('Edit1', '5')
        self.click('Button1')
        self.browser.open(self.server.url)
        self.assertEqual([self.text(name) for name in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3', 'Memo1', 'Edit4', 'ComboBox2', 'Edit5', 'Memo2')],
                         ['113,4', '1', 'polrok', '60', '', '', '+', '', ''])


class KeysAndFocusTest(PageCase):
    def test_first_focus_selects_the_whole_text(self):
        self.assertEqual(self.focused(), 'Edit1')
        self.assertEqual(self.script('const e = document.activeElement; return [e.selectionStart, e.selectionEnd]'), [0, 5])

    def test_tab_goes_from_the_window_to_the_tools_shown_and_out_of_the_page(self):
        # Real key presses. Before a schedule the tools that take it out are off, and skipped.
        self.assertEqual(shown_tools(self.browser), ['chart-button', 'share-button', 'solver-button'])
        visited = self.tab_walk_from('Edit1', len(TAB_ORDER) + 3, schedule=False)
        self.assertEqual(visited[-5:-1], ['Memo2', 'chart-button', 'share-button', 'solver-button'])
        self.assertLeavesThePage(visited[-1], 'Edit1')
        # With one, from the first control: the window's order, the tools shown
        # after it, then out of the page; Shift+Tab the same way back.
        self.tab_walk_from('Edit1', 0)
        tools = shown_tools(self.browser)
        self.assertEqual(tools[:1] + tools[-4:],
                         ['chart-button', 'csv-button', 'print-button', 'share-button', 'solver-button'])
        visited = self.tab_walk_from('Edit1', len(TAB_ORDER) + len(tools))
        self.assertEqual(visited[:-1], TAB_ORDER[1:] + tools)
        self.assertLeavesThePage(visited[-1], 'Edit1')
        visited = self.tab_walk_from('solver-button', len(TAB_ORDER) + len(tools), backwards=True)
        self.assertEqual(visited[:-1], list(reversed(TAB_ORDER + tools[:-1])))
        self.assertLeavesThePage(visited[-1], 'solver-button')
        # The chart's box, once shown, comes after the buttons, and goes with them.
        self.tab_walk_from('Memo2', 0)
        self.click('chart-button')
        self.focus('solver-button')
        self.assertEqual(tab_walk(self.browser, 1), ['chart'])
        self.assertEqual(tab_walk(self.browser, 2, backwards=True), ['solver-button', 'share-button'])
        self.click('chart-button')
        self.focus('solver-button')
        self.assertLeavesThePage(tab_walk(self.browser, 1)[0], 'Edit1')
        self.assertEqual(self.script('return window.heldTabs'), 0)

    def tab_walk_from(self, start, presses, backwards=False, schedule=True):
        """The page opened afresh (the focus in it again), with the default
        schedule computed or not, and where presses of Tab from start lead."""
        self.browser.focus_page()
        self.browser.open(self.server.url)
        if schedule:
            self.click('Button1')
        count_held_tabs(self.browser)
        self.focus(start)
        visited = tab_walk(self.browser, presses, backwards)
        self.assertEqual(self.script('return window.heldTabs'), 0)
        return visited

    def assertLeavesThePage(self, focused, other_end):
        """The focus past the page's last (first) control: the browser's own
        controls, or in a browser that shows none (headless, a driver's bare
        window) the page's other end, where the browser itself takes it."""
        self.assertIn(focused, (None, other_end))

    def test_keyboard_focus_and_the_first_click_select_the_whole_text(self):
        self.type_into('Edit4', '12,5')
        self.focus('Button1')
        for field in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3', 'Edit4'):
            with self.subTest(field):
                self.focus('Button1')
                self.script('document.getElementById(arguments[0]).setSelectionRange(0, 0)', field)
                self.click(field)
                self.assertEqual(self.focused(), field)
                selection = self.script('const e = document.activeElement; return [e.selectionStart, e.selectionEnd, e.value.length]')
                self.assertEqual(selection[:2], [0, selection[2]])
                self.click(field)  # a second click places the caret
                selection = self.script('const e = document.activeElement; return e.selectionEnd - e.selectionStart')
                self.assertEqual(selection, 0)
        self.focus('Edit3')
        self.keys(Keys.TAB, modifier=Keys.SHIFT)
        self.assertEqual(self.script('const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd]'),
                         ['ComboBox1', 0, 6])

    def test_read_only_boxes_select_nothing_on_focus_and_take_no_typing(self):
        self.type_into('Edit4', '1')
        self.type_into('Edit5', '2')
        self.click('Button2')
        self.focus('Button2')
        self.keys(Keys.TAB)
        self.assertEqual(self.focused(), 'Memo2')
        self.assertEqual(self.script('const e = document.activeElement; return e.selectionEnd - e.selectionStart'), 0)
        self.keys('9', Keys.BACKSPACE)
        self.assertEqual(self.text('Memo2'), '3,000')

    def test_enter_clicks_only_a_focused_button_and_space_types_in_a_field(self):
        for field in ('Edit1', 'ComboBox1', 'Edit4', 'ComboBox2'):
            self.focus(field)
            self.keys(Keys.ENTER)
        self.assertEqual(self.text('Memo1'), '')
        self.assertIsNone(self.dialog())
        self.focus('Button1')
        self.keys(Keys.ENTER)
        self.assertEqual(len(self.text('Memo1').split('\n')), 63)
        self.type_into('Edit4', '1')
        self.type_into('Edit5', '1')
        self.focus('Button2')
        self.keys(Keys.SPACE)
        self.assertEqual(self.text('Memo2'), '2,000')
        self.focus('Edit4')
        self.keys(Keys.END, Keys.SPACE)
        self.assertEqual(self.text('Edit4'), '1 ')
        self.focus('Edit1')
        self.keys(Keys.ESCAPE)
        self.assertIsNone(self.dialog())


class ComboBoxTest(PageCase):
    def list_state(self, name):
        return self.script('''
            const input = document.getElementById(arguments[0]);
            const list = document.getElementById(input.getAttribute('aria-controls'));
            return {open: !list.hidden, expanded: input.getAttribute('aria-expanded'),
                    items: [...list.querySelectorAll('[role=option]')].map((o) => o.textContent),
                    role: input.getAttribute('role'), autocomplete: input.getAttribute('aria-autocomplete')};''', name)

    def test_up_and_down_step_through_the_items_with_the_list_closed(self):
        self.focus('ComboBox1')
        self.keys(Keys.DOWN)
        self.assertEqual(self.text('ComboBox1'), 'rok')
        self.keys(Keys.DOWN)
        self.assertEqual(self.text('ComboBox1'), 'rok')
        self.keys(Keys.UP, Keys.UP)
        self.assertEqual(self.text('ComboBox1'), 'štvrťrok')
        self.assertFalse(self.list_state('ComboBox1')['open'])
        self.focus('ComboBox2')
        self.keys(Keys.DOWN, Keys.DOWN)
        self.assertEqual(self.text('ComboBox2'), '*')
        self.keys(Keys.UP, Keys.UP, Keys.UP)
        self.assertEqual(self.text('ComboBox2'), '+')

    def test_the_list_shows_every_item_and_typed_text_stays_as_typed(self):
        self.assertEqual(self.list_state('ComboBox1')['role'], 'combobox')
        self.assertEqual(self.list_state('ComboBox1')['autocomplete'], 'none')
        self.type_into('ComboBox1', 'po')
        self.keys(Keys.DOWN, modifier=Keys.ALT)
        state = self.list_state('ComboBox1')
        self.assertEqual([state['open'], state['expanded']], [True, 'true'])
        self.assertEqual(state['items'], ['mesiac', 'štvrťrok', 'polrok', 'rok'])
        self.assertEqual(self.text('ComboBox1'), 'po')
        self.keys(Keys.ESCAPE)
        self.assertFalse(self.list_state('ComboBox1')['open'])
        self.assertEqual(self.text('ComboBox1'), 'po')
        self.assertIsNone(self.dialog())
        # A text that is none of the items reaches the handler as typed.
        self.type_into('ComboBox1', 'Rok')
        self.click('Button1')
        self.assertEqual(self.text('ComboBox1'), 'Rok')
        self.assertEqual(self.list_state('ComboBox1')['items'], ['mesiac', 'štvrťrok', 'polrok', 'rok'])

    def test_picking_an_item(self):
        self.focus('Button1')
        self.script('document.querySelector("[data-control=ComboBox1] .combobox-arrow").click()')
        self.assertTrue(self.list_state('ComboBox1')['open'])
        self.assertEqual(self.focused(), 'ComboBox1')
        self.assertEqual(self.script('const e = document.activeElement; return [e.selectionStart, e.selectionEnd]'), [0, 6])
        self.browser.driver.find_element('id', 'ComboBox1-list-0').click()
        self.assertEqual(self.text('ComboBox1'), 'mesiac')
        self.assertFalse(self.list_state('ComboBox1')['open'])
        self.focus('ComboBox2')
        self.keys(Keys.DOWN, modifier=Keys.ALT)
        self.keys(Keys.DOWN, Keys.DOWN, Keys.DOWN, Keys.ENTER)
        self.assertEqual(self.text('ComboBox2'), '/')
        self.assertIsNone(self.dialog())


class HandlersTest(PageCase):
    def test_the_default_schedule_equals_the_desktops(self):
        self.click('Button1')
        self.assertEqual(self.text('Memo1').split('\n'), DESKTOP_DEFAULT_SCHEDULE)
        self.assertIsNone(self.dialog())

    def test_the_lines_of_one_click_are_put_in_with_one_assignment(self):
        self.script('''
            const memo = document.getElementById('Memo1');
            const value = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value');
            window.memo1Assignments = 0;
            Object.defineProperty(memo, 'value', {
              get() { return value.get.call(this); },
              set(text) { window.memo1Assignments += 1; value.set.call(this, text); },
            });''')
        self.click('Button1')
        self.assertEqual(self.script('return window.memo1Assignments'), 1)

    def test_the_helper_calculator_reuses_its_result_through_x(self):
        self.type_into('Edit4', '2')
        self.type_into('ComboBox2', '*')
        self.type_into('Edit5', '3,5')
        self.click('Button2')
        self.assertEqual(self.text('Memo2'), '7,000')
        self.type_into('Edit4', 'x')
        self.type_into('ComboBox2', '^')
        self.type_into('Edit5', '2')
        self.click('Button2')
        self.assertEqual(self.text('Memo2'), '49,000')
        self.type_into('Edit5', 'x')
        self.type_into('ComboBox2', 'nič')
        self.click('Button2')
        self.assertEqual(self.text('Memo2'), '49,000')

    def test_lines_written_before_an_error_are_shown_before_its_dialog(self):
        self.type_into('Edit1', '1e307')
        self.type_into('Edit2', '1000')
        self.click('Button1')
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog['text'], error_dialog_text('Floating point overflow.'))
        self.assertEqual(len(self.text('Memo1').split('\n')), 1)


class DialogsTest(PageCase):
    def test_the_information_message(self):
        self.type_into('Edit3', '0')
        for dismiss in ('enter', 'space', 'escape', 'access-key', 'ok', 'close'):
            with self.subTest(dismiss):
                self.click('Button1')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['caption'], DIALOG_CAPTION)
                self.assertEqual(dialog['text'], 'Zadali ste zlý počet úrokovacích období!')
                self.assertEqual(dialog['buttons'], [['OK', 'o']])
                self.assertFalse(dialog['errorSymbol'])
                self.assertTrue(dialog['modal'])
                self.assertTrue(dialog['textReadOnly'])
                self.assertEqual(dialog['focused'], 'OK')
                if dismiss == 'enter':
                    self.keys(Keys.ENTER)
                elif dismiss == 'space':
                    self.keys(Keys.SPACE)
                elif dismiss == 'access-key':
                    self.press_access_key('o')
                elif dismiss == 'escape':
                    self.keys(Keys.ESCAPE)
                elif dismiss == 'ok':
                    self.browser.driver.find_element('css selector', 'dialog[open] button').click()
                else:
                    self.script('document.querySelector("dialog[open]").close()')
                self.wait_for_dialog_gone()
                self.assertEqual(self.focused(), 'Button1')
                self.assertFalse(self.program_ended())
        self.assertEqual(self.text('Memo1'), '')

    def test_the_error_dialog_and_ok(self):
        self.type_into('Edit4', '1')
        self.type_into('ComboBox2', '/')
        self.type_into('Edit5', '0')
        # Enter presses the focused button: OK at open, and OK again after Tab
        # has gone round the buttons (Enter on Cancel ends the program, below).
        for answer in ('enter', 'tab-round-enter', 'space', 'access-key', 'access-key-on-cancel', 'ok'):
            with self.subTest(answer):
                self.click('Button2')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['role'], 'alertdialog')
                self.assertEqual(dialog['caption'], DIALOG_CAPTION)
                self.assertEqual(dialog['text'], error_dialog_text('Division by zero.'))
                self.assertEqual(dialog['textWhiteSpace'], 'pre-wrap')
                self.assertEqual(dialog['buttons'], [['OK', 'o'], ['Cancel', '']])
                self.assertTrue(dialog['errorSymbol'])
                self.assertEqual(dialog['focused'], 'OK')
                if answer == 'enter':
                    self.keys(Keys.ENTER)
                elif answer == 'tab-round-enter':
                    self.keys(Keys.TAB)
                    self.assertEqual(self.focused(), 'Cancel')
                    self.keys(Keys.TAB)
                    self.assertEqual(self.focused(), 'OK')
                    self.keys(Keys.ENTER)
                elif answer == 'space':
                    self.keys(Keys.SPACE)
                elif answer == 'access-key':
                    self.press_access_key('o')
                elif answer == 'access-key-on-cancel':
                    self.keys(Keys.TAB)
                    self.press_access_key('o')
                else:
                    self.browser.driver.find_element('css selector', 'dialog[open] button').click()
                self.wait_for_dialog_gone()
                self.assertFalse(self.program_ended())
                self.assertEqual(self.focused(), 'Button2')
                self.assertEqual(self.text('Memo2'), '')

    def test_cancel_escape_and_closing_end_the_program(self):
        for answer in ('cancel', 'escape', 'close', 'tab-enter', 'tab-space'):
            with self.subTest(answer):
                self.browser.open(self.server.url)
                self.type_into('Edit1', 'abc')
                self.click('Button1')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['text'], error_dialog_text('"abc" is an invalid float.'))
                if answer == 'cancel':
                    self.browser.driver.find_elements('css selector', 'dialog[open] button')[1].click()
                elif answer == 'escape':
                    self.keys(Keys.ESCAPE)
                elif answer in ('tab-enter', 'tab-space'):
                    self.keys(Keys.TAB)
                    self.assertEqual(self.focused(), 'Cancel')
                    self.keys(Keys.ENTER if answer == 'tab-enter' else Keys.SPACE)
                else:
                    self.script('document.querySelector("dialog[open]").close()')
                self.wait_for_dialog_gone()
                self.assertTrue(self.program_ended())
                notice = self.script('return document.getElementById("program").textContent')
                self.assertIn('Program sa skončil.', notice)
                self.assertEqual(self.script('return document.querySelectorAll("button, input, textarea, dialog").length'), 0)
        self.browser.driver.find_element('css selector', '#program a').click()
        self.browser.wait_ready()
        self.assertEqual(self.text('Edit1'), '113,4')

    def test_hostile_texts_are_shown_literally(self):
        for typed, quoted in (('<b>tučné</b>', '<b>tučné</b>'), ('%s%d%n', '%s%d%n'), ('&amp;&', '&amp;&'),
                              ('a\ud800b', 'a\ufffdb'), ('<img src=x onerror=alert(1)>', '<img src=x onerror=alert(1)>')):
            with self.subTest(typed=typed):
                self.paste_into('Edit1', typed)
                self.click('Button1')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['text'], error_dialog_text(f'"{quoted}" is an invalid float.'))
                self.assertEqual(self.script('return document.querySelectorAll("b, img").length'), 0)
                self.keys(Keys.ENTER)
                self.wait_for_dialog_gone()
        self.paste_into('Edit4', '<i>x</i>')
        self.click('Button2')
        self.assertEqual(self.wait_for_dialog()['text'], error_dialog_text('"<i>x</i>" is an invalid float.'))
        self.keys(Keys.ENTER)

    def test_a_long_message_is_shown_whole(self):
        typed = 'ä' * 100_000
        self.paste_into('Edit1', typed)
        self.click('Button1')
        dialog = self.wait_for_dialog()
        self.assertEqual(dialog['text'], error_dialog_text(f'"{typed}" is an invalid float.'))
        box = self.script('const t = document.querySelector("dialog[open] .dialog-text");'
                          'const d = document.querySelector("dialog[open]").getBoundingClientRect();'
                          'return [t.scrollHeight > t.clientHeight, t.scrollWidth <= t.clientWidth,'
                          ' d.bottom <= innerHeight, d.right <= innerWidth]')
        self.assertEqual(box, [True, True, True, True])
        self.keys(Keys.ENTER)


class EnglishTest(PageCase):
    languages = 'en-US,en'

    def test_a_point_is_the_decimal_separator(self):
        self.click('Button1')
        self.assertEqual(self.wait_for_dialog()['text'], error_dialog_text('"113,4" is an invalid float.'))
        self.keys(Keys.ENTER)
        self.assertEqual(self.text('Memo1'), '')
        self.type_into('Edit1', '113.4')
        self.click('Button1')
        lines = self.text('Memo1').split('\n')
        self.assertEqual(lines, [line.replace(',', '.') for line in DESKTOP_DEFAULT_SCHEDULE])


# The touch layout's measures: a finger's target, the space between two
# targets, the text of a field or list (no phone zooms in on it) and any other text.
TARGET = 44
TARGET_GAP = 8
FIELD_TEXT = 16
OTHER_TEXT = 15

# Every text the page shows (or the element of the selector given shows)
# against what lies behind it: the lowest contrast ratio found, and where. A
# gradient counts with each of its colours.
TEXT_CONTRAST = '''
const rgba = (text) => [...text.matchAll(/rgba?\\(([^)]+)\\)/g)].map((m) => {
  const parts = m[1].split(/[\\s,\\/]+/).filter(Boolean).map(Number);
  return [parts[0], parts[1], parts[2], parts.length > 3 ? parts[3] : 1];
});
const luminance = ([r, g, b]) => {
  const linear = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
};
const ratio = (a, b) => {
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
};
const backgrounds = (element) => {
  for (let e = element; e; e = e.parentElement) {
    const style = getComputedStyle(e);
    const image = rgba(style.backgroundImage);
    if (image.length) return image;
    const [colour] = rgba(style.backgroundColor);
    if (colour && colour[3] > 0) return [colour];
  }
  return [[255, 255, 255, 1]];
};
const root = arguments[0] ? document.querySelector(arguments[0]) : document.body;
const shown = [...root.querySelectorAll('*')].filter((e) => e.getClientRects().length > 0
  && getComputedStyle(e).visibility === 'visible'
  && (e.matches('input, textarea') ? e.value !== ''
      : [...e.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '')));
let worst = {ratio: Infinity, where: ''};
for (const e of shown) {
  const [colour] = rgba(getComputedStyle(e).color);
  for (const behind of backgrounds(e)) {
    const r = ratio(colour, behind);
    if (r < worst.ratio) worst = {ratio: r, where: `${e.localName}#${e.id}.${e.className} ${colour} on ${behind}`};
  }
}
return worst;'''


class TouchLayoutTest(PageCase):
    """Narrower than the framed window: the same controls in the same order, in
    one column for a finger. Chromium and Firefox are driven by touch (a tap is
    a touch's start and end); WebKitWebDriver knows no touch and clicks."""

    def setUp(self):
        pass  # each test opens the page on the screens it needs

    def open_on(self, width, height=740):
        self.browser.emulate_screen(width, height, 2)
        self.browser.open(self.server.url)

    def tap(self, selector, index=0):
        self.browser.tap(selector, index)

    def tap_arrow(self, name):
        self.tap(f'[data-control={name}] .combobox-arrow')

    def box(self, selector):
        return self.script('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                           'return {left: r.left, top: r.top, right: r.right, bottom: r.bottom,'
                           ' width: r.width, height: r.height}', selector)

    def check_targets(self, targets):
        for target in targets:
            self.assertGreaterEqual(min(target['width'], target['height']), TARGET - 0.01, target)
        for i, a in enumerate(targets):
            for b in targets[i + 1:]:
                self.assertGreaterEqual(target_gap(a, b), TARGET_GAP - 0.01, (a['name'], b['name']))

    def test_targets_texts_and_width(self):
        # Upright at three widths, and held sideways.
        for width, height in ((320, 740), (360, 740), (412, 740), (740, 360)):
            with self.subTest(width=width, height=height):
                self.open_on(width, height)
                measures = touch_layout_measures(self.browser)
                # Firefox's page has a scroll bar of its own beside the layout.
                self.assertEqual(measures['screenWidth'], width)
                self.assertLessEqual(measures['scrollWidth'], measures['viewportWidth'])
                self.assertLessEqual(measures['rightmost'], measures['viewportWidth'])
                self.check_targets(measures['targets'])
                self.assertGreaterEqual(measures['fieldText'], FIELD_TEXT)
                self.assertGreaterEqual(measures['otherText'], OTHER_TEXT)
                # The tab order runs as the eye does: down the column, and left
                # to right along a row.
                by_place = sorted((t for t in measures['targets'] if not t['name'].endswith('arrow')),
                                  key=lambda t: (round(t['top']), t['left']))
                self.assertEqual([t['name'] for t in by_place], TAB_ORDER)
                # Memo1 across the column with ten lines in view; Memo2 with room
                # for a result of 20 characters on its one line.
                memo1 = self.script('''
                    const memo = document.getElementById('Memo1'), style = getComputedStyle(memo);
                    const client = document.querySelector('.client-area'), room = getComputedStyle(client);
                    return [memo.getBoundingClientRect().width,
                            client.clientWidth - parseFloat(room.paddingLeft) - parseFloat(room.paddingRight),
                            (memo.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom))
                              / parseFloat(style.lineHeight)]''')
                self.assertAlmostEqual(memo1[0], memo1[1], delta=0.5)
                self.assertGreaterEqual(memo1[2], 10)
                self.script('document.getElementById("Memo2").value = arguments[0]', '-125000000000000,000')
                self.assertTrue(self.script('const m = document.getElementById("Memo2");'
                                            'return m.scrollHeight <= m.clientHeight && m.scrollWidth <= m.clientWidth'))
                self.script('document.getElementById("Memo2").value = ""')
                # The lists' items are rows a finger hits, inside the screen.
                for name in ('ComboBox1', 'ComboBox2'):
                    self.tap_arrow(name)
                    rows = self.script('return [...document.querySelectorAll(`#${arguments[0]}-list li`)]'
                                       '.map((li) => { const r = li.getBoundingClientRect();'
                                       ' return [r.height, r.left, r.right]; })', name)
                    self.assertEqual(len(rows), 4 if name == 'ComboBox1' else 5)
                    for height, left, right in rows:
                        self.assertGreaterEqual(height, TARGET)
                        self.assertGreaterEqual(left, 0)
                        self.assertLessEqual(right, width)
                    self.tap_arrow(name)
                    self.assertFalse(self.script('return !document.getElementById(`${arguments[0]}-list`).hidden', name))
                self.assertEqual(self.browser.severe_log_entries(), [])

    def test_everything_works_by_touch(self):
        for width in (320, 360, 412):
            with self.subTest(width=width):
                self.open_on(width)
                # Tap, type, pick from a list, compute, read the totals. Edit1
                # has the focus at the start, where a tap places the caret: it
                # comes second.
                for name, typed in (('Edit2', '2'), ('Edit1', '100')):
                    self.tap(f'#{name}')
                    self.assertEqual(self.focused(), name)
                    self.keys(typed)
                    self.assertEqual(self.text(name), typed)
                self.tap('#Edit3')
                self.assertEqual(self.focused(), 'Edit3')
                self.keys('12')
                self.assertEqual(self.text('Edit3'), '12')
                self.tap_arrow('ComboBox1')
                self.tap('#ComboBox1-list-3')
                self.assertEqual(self.text('ComboBox1'), 'rok')
                self.tap('#Button1')
                lines = self.text('Memo1').split('\n')
                self.assertEqual(len(lines), 15)
                for line, start in zip(lines[-3:], ('Našetrená suma: ', 'Vložená suma: ', 'Úroky: ')):
                    self.assertTrue(line.startswith(start) and line.endswith(' €'), line)
                self.tap('#Memo1')
                self.assertEqual(self.focused(), 'Memo1')
                totals = self.script('''
                    const memo = document.getElementById('Memo1');
                    memo.scrollTop = memo.scrollHeight;
                    return [memo.scrollWidth <= memo.clientWidth, memo.scrollTop > 0 || memo.scrollHeight <= memo.clientHeight,
                            memo.getBoundingClientRect().right <= document.documentElement.clientWidth]''')
                self.assertEqual(totals, [True, True, True])
                # The helper calculator, its result of 20 characters on one line.
                self.tap('#Edit4')
                self.keys('-1e15')
                self.tap_arrow('ComboBox2')
                self.tap('#ComboBox2-list-3')
                self.tap('#Edit5')
                self.keys('8')
                self.tap('#Button2')
                self.assertEqual(self.text('Memo2'), '-125000000000000,000')
                self.assertTrue(self.script('const m = document.getElementById("Memo2");'
                                            'return m.scrollHeight <= m.clientHeight'))
                self.tap('#Memo2')
                self.assertEqual(self.focused(), 'Memo2')
                # Answer a dialog.
                self.tap('#Edit5')
                self.keys('0')
                self.tap('#Button2')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['text'], error_dialog_text('Division by zero.'))
                self.check_dialog(width, 740)
                # Its four lines, broken further on a phone, all in view.
                self.assertTrue(self.script('const t = document.querySelector("dialog[open] .dialog-text");'
                                            'return t.scrollHeight <= t.clientHeight'))
                self.tap('dialog[open] .dialog-buttons button', 0)
                self.wait_for_dialog_gone()
                self.assertFalse(self.program_ended())
                self.assertEqual(self.focused(), 'Button2')
                self.assertEqual(self.text('Memo2'), '-125000000000000,000')
                self.assertEqual(self.browser.severe_log_entries(), [])

    def check_dialog(self, width, height):
        """The open dialog inside the screen, its buttons targets, its text named and scrolling inside it."""
        shown = self.script('''
            const dialog = document.querySelector('dialog[open]');
            const r = dialog.getBoundingClientRect(), text = dialog.querySelector('.dialog-text');
            const t = text.getBoundingClientRect();
            return {inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
                    textInside: t.top >= r.top && t.bottom <= r.bottom,
                    name: text.getAttribute('aria-label') || '',
                    scrolls: getComputedStyle(text).overflowY,
                    sideways: text.scrollWidth > text.clientWidth,
                    buttons: [...dialog.querySelectorAll('.dialog-buttons button')].map((b) => {
                      const box = b.getBoundingClientRect();
                      return {name: b.textContent, left: box.left, top: box.top, right: box.right, bottom: box.bottom,
                              width: box.width, height: box.height}; }),
                    textSize: parseFloat(getComputedStyle(text).fontSize)};''')
        self.assertTrue(shown['inside'], (width, height))
        self.assertTrue(shown['textInside'], (width, height))
        self.assertTrue(shown['name'])
        self.assertEqual(shown['scrolls'], 'auto')
        self.assertFalse(shown['sideways'])
        self.assertGreaterEqual(shown['textSize'], OTHER_TEXT)
        self.check_targets(shown['buttons'])

    def test_a_long_dialog_text_scrolls_inside_the_screen(self):
        for width, height in ((320, 740), (740, 360)):
            with self.subTest(width=width, height=height):
                self.open_on(width, height)
                self.paste_into('Edit1', 'ä' * 3000)
                self.tap('#Button1')
                dialog = self.wait_for_dialog()
                self.assertEqual(dialog['text'], error_dialog_text(f'"{"ä" * 3000}" is an invalid float.'))
                self.check_dialog(width, height)
                self.assertTrue(self.script('const t = document.querySelector("dialog[open] .dialog-text");'
                                            'return t.scrollHeight > t.clientHeight'))
                self.tap('dialog[open] .dialog-buttons button', 0)
                self.wait_for_dialog_gone()
                self.assertFalse(self.program_ended())

    def test_turning_the_phone_keeps_texts_schedule_and_focus(self):
        self.open_on(360, 740)
        self.type_into('Edit1', '200')
        self.type_into('Edit3', '24')
        self.click('Button1')
        self.type_into('Edit4', 'x')
        self.type_into('Edit5', '2,5')
        self.keys(Keys.LEFT)
        state = '''
            const names = ['Edit1', 'Edit2', 'ComboBox1', 'Edit3', 'Memo1', 'Edit4', 'ComboBox2', 'Edit5', 'Memo2'];
            const focused = document.activeElement;
            return {texts: names.map((name) => document.getElementById(name).value), focused: focused.id,
                    selection: [focused.selectionStart, focused.selectionEnd],
                    sideways: document.documentElement.scrollWidth > document.documentElement.clientWidth,
                    touch: getComputedStyle(document.querySelector('.client-area')).display === 'grid'};'''
        before = self.script(state)
        self.assertEqual(len(before['texts'][4].split('\n')), 27)
        self.assertEqual([before['focused'], before['selection'], before['sideways'], before['touch']],
                         ['Edit5', [2, 2], False, True])
        for width, height in ((740, 360), (360, 740)):
            with self.subTest(width=width, height=height):
                self.browser.turn_screen(width, height, 2)
                self.browser.wait_for('return innerWidth === arguments[0]', 10, width)
                self.assertEqual(self.script(state), before)
                # Held sideways, the helper calculator is one row.
                tops = self.script('return ["Edit4", "ComboBox2", "Edit5", "Button2", "Memo2"].map((name) =>'
                                   ' document.querySelector(`[data-control=${name}]`).getBoundingClientRect().top)')
                self.assertEqual(len(set(round(top) for top in tops)), 1 if width > height else 2)
        self.type_into('Edit4', '3')
        self.click('Button2')
        self.assertEqual(self.text('Memo2'), '5,500')

    def test_the_framed_window_from_802_px_on(self):
        # Narrow first, then wide: the window's places and its fitted label font
        # come with the width, and go with it.
        self.open_on(360, 740)
        description = self.browser.description()
        boxes = '''
            const client = document.querySelector(".client-area").getBoundingClientRect();
            return arguments[0].map((name) => {
              const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
              return [r.left - client.left, r.top - client.top, r.width, r.height]; });'''
        names = [control['name'] for control in description['controls']]
        described = [[c['left'], c['top'], c['width'], c['height']] for c in description['controls']]
        for width, wide in ((801, False), (802, True), (801, False), (1280, True)):
            with self.subTest(width=width):
                self.browser.turn_screen(width, 740, 1)
                self.browser.wait_for('return innerWidth === arguments[0]', 10, width)
                self.assertEqual(self.script(boxes, names) == described, wide)
                self.assertEqual(self.script('return getComputedStyle(document.getElementById("Edit1")).position'),
                                 'absolute' if wide else 'relative')
                # No control carries a place of its own.
                self.assertEqual(self.script(
                    'return [...document.querySelectorAll(".window-clip, .window-clip [style]")]'
                    '.map((e) => e.getAttribute("style") || "").filter((s) => /(^|;)\\s*(left|top|width|height|'
                    'transform|font-size)\\s*:/.test(s))'), [])
                if wide:
                    # The labels' font fitted: Label4's text ends before Edit3.
                    self.assertLessEqual(self.label_text_end('Label4', 'right'), 174)

    def test_text_contrast_dark_and_reduced_motion(self):
        wishes = {'prefers-color-scheme': 'dark', 'prefers-reduced-motion': 'reduce'}
        try:
            dark = Browser(ENGINE, media=wishes)
        except Unsupported as refused:
            dark = None
            reason = str(refused)
        try:
            for browser, name in ((self.browser, 'light'), (dark, 'dark')):
                if browser is None:
                    continue
                for width, height in ((360, 740), (1280, 800)):
                    with self.subTest(name, width=width):
                        browser.emulate_screen(width, height, 1)
                        browser.open(self.server.url)
                        browser.script('document.getElementById("Button1").click()')
                        worst = browser.script(TEXT_CONTRAST)
                        self.assertGreaterEqual(worst['ratio'], 4.5, worst['where'])
                        colours = browser.script('''
                            return [document.documentElement, document.querySelector('.window-frame'),
                                    document.getElementById('Edit1'), document.getElementById('Memo1')]
                              .map((e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]);''')
                        if width == 1280:
                            # The framed window keeps its own colours.
                            self.assertEqual(colours[1:], [['rgb(0, 0, 0)', 'rgb(240, 240, 240)'],
                                                           ['rgb(0, 0, 0)', 'rgb(255, 255, 255)'],
                                                           ['rgb(0, 0, 0)', 'rgb(255, 255, 255)']])
                        else:
                            self.assertEqual(colours[2][1] == 'rgb(255, 255, 255)', name == 'light')
                        # The dialog appears with a short fade, and without where motion is unwelcome.
                        browser.script('document.getElementById("Edit3").value = "0";'
                                       'document.getElementById("Button1").click()')
                        browser.wait_for('return document.querySelector("dialog[open]") !== null')
                        worst = browser.script(TEXT_CONTRAST, 'dialog[open]')
                        self.assertGreaterEqual(worst['ratio'], 4.5, worst['where'])
                        animation = browser.script('return getComputedStyle(document.querySelector("dialog[open]"))'
                                                   '.animationName')
                        self.assertEqual(animation, 'sporenie-appear' if width < 802 and name == 'light' else 'none')
                        browser.script('document.querySelector("dialog[open] button").click()')
                        self.assertEqual(browser.severe_log_entries(), [])
        finally:
            if dark:
                dark.quit()
        if dark is None:
            self.skipTest(f'the light colours checked; dark and reduced motion not tried: {reason}')


def amount_of(line):
    """The amount a line of the schedule writes, without " €"."""
    return line.rsplit(': ', 1)[1].removesuffix(' €')


DEFAULT_BALANCES = [amount_of(line) for line in DESKTOP_DEFAULT_SCHEDULE[:60]]
DEFAULT_TOTALS = [amount_of(line) for line in DESKTOP_DEFAULT_SCHEDULE[60:]]
TOTAL_LABELS = ['Našetrená suma', 'Vložená suma', 'Úroky']

# What the chart's panel shows, read from its SVG: the texts, the value axis'
# labels with their heights, and each polyline's stroke, dashes and last point.
CHART_DRAWING = """
    const svg = document.querySelector('#chart svg');
    const texts = [...svg.querySelectorAll('text')];
    return {
      texts: texts.map((t) => t.textContent),
      valueLabels: texts.filter((t) => t.getAttribute('text-anchor') === 'end' && /^-?[0-9]+$/.test(t.textContent))
        .map((t) => [Number(t.textContent), Number(t.getAttribute('y')), Number(t.getAttribute('font-size'))]),
      lines: [...svg.querySelectorAll('polyline')].map((line) => {
        const points = line.getAttribute('points').split(' ').map((p) => p.split(',').map(Number));
        return {stroke: line.getAttribute('stroke'), dashes: line.getAttribute('stroke-dasharray'),
                last: points[points.length - 1]};
      }),
    };"""


class ProjectorCase(PageCase):
    """A screen of the page area WIDTH x HEIGHT, too low for the framed window
    and the buttons below it: where the window and the buttons stand."""
    WIDTH = HEIGHT = None

    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(SITE)
        cls.browser = Browser(ENGINE, cls.languages, width=cls.WIDTH, height=cls.HEIGHT)

    def shown(self):
        """Scrolled to the top: the page area, the window's frame, the buttons and
        the chart's panel (null while hidden) as [left, top, right, bottom], and
        three controls' places in the window's client area."""
        self.script('scrollTo(0, 0)')
        return self.script("""
            const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
            const client = document.querySelector('.client-area').getBoundingClientRect();
            const place = (name) => {
              const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
              return [r.left - client.left, r.top - client.top, r.width, r.height];
            };
            const chart = document.getElementById('chart-panel');
            return {
              viewport: [innerWidth, innerHeight],
              window: box(document.querySelector('.window-frame')),
              buttons: [...document.querySelectorAll('.tools-buttons button')].map(box),
              chart: chart.hidden ? null : box(chart),
              places: [place('Edit1'), place('Button1'), place('Memo2')],
              scrollWidth: document.documentElement.scrollWidth,
              clientWidth: document.documentElement.clientWidth,
            };""")

    def check_window_whole_and_buttons_in_view(self, shown):
        window = shown['window']
        self.assertLess(shown['viewport'][1], window[3] - window[1] + 8 + 12 + 28)  # too low for both, one below the other
        self.assertEqual(len(shown['buttons']), 6)
        for button in shown['buttons']:
            self.assertLessEqual(button[3], shown['viewport'][1])  # in view
        self.assertLessEqual(shown['scrollWidth'], shown['clientWidth'])  # nothing to scroll sideways
        self.assertEqual(shown['places'], [[150, 240, 104, 21], [179, 347, 75, 25], [288, 496, 80, 21]])


class NarrowProjectorTest(ProjectorCase):
    """Too narrow for the block beside the window as well: the buttons stay in
    view at the screen's foot, and scrolled down nothing of the window is under
    them."""
    WIDTH, HEIGHT = 900, 600

    def test_the_buttons_stay_at_the_foot_and_leave_the_window_free(self):
        self.click('Button1')
        shown = self.shown()
        self.assertTrue(802 <= shown['viewport'][0] < 1000, shown['viewport'])
        self.check_window_whole_and_buttons_in_view(shown)
        # Scrolled down, every control of the window takes a click at its centre.
        self.script('scrollTo(0, document.documentElement.scrollHeight)')
        missed = self.script("""
            return [...document.querySelectorAll('.client-area [data-control]')]
              .filter((e) => !e.classList.contains('label'))
              .filter((e) => {
                const r = e.getBoundingClientRect();
                const x = r.left + r.width / 2, y = r.top + r.height / 2;
                if (y < 0) return false;  // above the screen, not under the buttons
                const hit = document.elementFromPoint(x, y);
                return !(hit && (hit === e || e.contains(hit)));
              })
              .map((e) => e.dataset.control);""")
        self.assertEqual(missed, [])


class ProjectorTest(ProjectorCase):
    """A projector's 1280 x 720, where the browser's bars leave less than the
    framed window and the buttons below it need: the buttons stand beside it."""
    WIDTH, HEIGHT = 1280, 633

    def test_the_buttons_stand_beside_the_window_which_stays_as_it_is(self):
        self.click('Button1')
        self.click('chart-button')
        shown = self.shown()
        self.check_window_whole_and_buttons_in_view(shown)
        window = shown['window']
        for button in shown['buttons']:
            self.assertGreaterEqual(button[0], window[2])  # beside the window
        # The chart's panel below the window, as wide as it.
        self.assertGreaterEqual(shown['chart'][1], window[3])
        self.assertEqual([shown['chart'][0], shown['chart'][2]], [window[0], window[2]])


class ChartTest(PageCase):
    def open_chart(self):
        self.click('chart-button')
        self.browser.wait_for('return !document.getElementById("chart-panel").hidden')

    def drawing(self):
        return self.script(CHART_DRAWING)

    def last_balance(self, drawing):
        """The value at the balance's last point, by the value axis' labels."""
        labels = sorted(drawing['valueLabels'], key=lambda label: label[1])
        (top, top_y, _), (bottom, bottom_y, _) = labels[0], labels[-1]
        balance = next(line for line in drawing['lines'] if line['dashes'] is None)
        return bottom + (balance['last'][1] - bottom_y) / (top_y - bottom_y) * (top - bottom), \
            (top - bottom) / (bottom_y - top_y)

    def readout(self):
        return self.script('return document.getElementById("chart-readout").textContent')

    def test_the_chart_opens_from_its_button_and_follows_every_click(self):
        self.assertTrue(self.script('return document.getElementById("chart-panel").hidden'))
        # Below the window (or beside it, on a screen too low for both), outside its frame.
        outside = self.script('const button = document.getElementById("chart-button").getBoundingClientRect();'
                              'const frame = document.querySelector(".window-frame").getBoundingClientRect();'
                              'return button.top >= frame.bottom || button.left >= frame.right')
        self.assertTrue(outside)
        self.open_chart()
        self.assertEqual(self.script('return document.activeElement.id'), 'chart')
        self.assertEqual(self.drawing()['texts'], ['Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj.'])
        self.click('Button1')
        drawing = self.drawing()
        self.assertIn('Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období', drawing['texts'])
        for text in ('Našetrená suma', 'Vložená suma', 'Úroky', '€', 'obdobie'):
            self.assertIn(text, drawing['texts'])
        value, per_pixel = self.last_balance(drawing)
        self.assertAlmostEqual(value, 7828.93, delta=per_pixel)
        # The two series differ by their dashes as well as by their colours.
        strokes = {(line['stroke'], line['dashes']) for line in drawing['lines']}
        self.assertEqual(len(strokes), 2)
        self.assertEqual(len({stroke for stroke, _ in strokes}), 2)
        self.assertEqual(sorted(dashes is None for _, dashes in strokes), [False, True])
        # The next click redraws it.
        self.type_into('Edit3', '30')
        self.click('Button1')
        drawing = self.drawing()
        self.assertIn('Sporenie: vklad 113,4 €, 1 % ročne, polrok, 30 období', drawing['texts'])
        value, per_pixel = self.last_balance(drawing)
        self.assertAlmostEqual(value, float(DEFAULT_BALANCES[29].replace(',', '.')), delta=per_pixel)
        # A click that writes no period leaves nothing to show.
        self.type_into('Edit3', '0')
        self.click('Button1')
        self.wait_for_dialog()
        self.keys(Keys.ENTER)
        self.wait_for_dialog_gone()
        self.assertEqual(self.drawing()['texts'], ['Zatiaľ nie je čo zobraziť: najprv stlačte Prepočítaj.'])
        # The window stays as it was: its controls in place, the chart outside it.
        self.assertEqual(self.script('return document.querySelector(".client-area").contains(document.getElementById("chart"))'),
                         False)
        self.click('chart-button')
        self.assertTrue(self.script('return document.getElementById("chart-panel").hidden'))

    def test_the_keyboard_and_the_pointer_choose_a_period_and_its_readout_is_announced(self):
        self.click('Button1')
        self.open_chart()
        self.assertEqual(self.script('return document.getElementById("chart-readout").getAttribute("aria-live")'),
                         'polite')
        cases = (
            ([Keys.HOME], 1),
            ([Keys.RIGHT] * 23, 24),
            ([Keys.PAGE_DOWN], 30),
            ([Keys.PAGE_UP, Keys.PAGE_UP], 18),
            ([Keys.LEFT], 17),
            ([Keys.END], 60),
            ([Keys.RIGHT], 60),
        )
        for keys, period in cases:
            with self.subTest(keys=keys[0], period=period):
                self.keys(*keys)
                self.assertTrue(self.readout().startswith(f'Po {period}. období: našetrená suma '
                                                          f'{DEFAULT_BALANCES[period - 1]} €'), self.readout())
        self.keys(Keys.HOME, *[Keys.RIGHT] * 23)
        self.assertEqual(self.readout(), 'Po 24. období: našetrená suma 2977,16 €, vložená suma 2835,00 €, úroky 142,16 €')
        # A key held with a modifier is the page's, not the chart's.
        for key, modifier in ((Keys.LEFT, Keys.SHIFT), (Keys.END, Keys.CONTROL)):
            with self.subTest(key=key, modifier=modifier):
                self.focus('chart')
                self.keys(key, modifier=modifier)
                self.assertTrue(self.readout().startswith('Po 24. období:'), self.readout())
        # The readout is drawn in the chart too, and a pointer over the plot chooses its period.
        self.assertIn(self.readout(), self.drawing()['texts'])
        self.script("""
            const svg = document.querySelector('#chart svg');
            const axis = [...svg.querySelectorAll('text')].find((t) => t.textContent === '30');
            const box = svg.getBoundingClientRect();
            const x = box.left + Number(axis.getAttribute('x')) * box.width / Number(svg.getAttribute('width'));
            svg.dispatchEvent(new PointerEvent('pointermove', {clientX: x, clientY: box.top + box.height / 2,
                                                               bubbles: true}));""")
        self.assertTrue(self.readout().startswith(f'Po 30. období: našetrená suma {DEFAULT_BALANCES[29]} €'))

    def test_printing_leaves_the_panels_chart_as_it_was(self):
        # The printed chart is laid out at its own size; the panel's cursor and
        # pointer keep to the panel's picture.
        self.click('Button1')
        self.open_chart()
        self.keys(Keys.HOME, *[Keys.RIGHT] * 23)
        self.script('window.print = () => {}; document.getElementById("print-button").click();')
        self.browser.wait_for('return document.querySelector(".print-document .chart-image") !== null')
        self.script('document.getElementById("chart").focus()')
        self.keys(Keys.RIGHT)
        cursor = self.script("""
            const svg = document.querySelector('#chart svg');
            const label = [...svg.querySelectorAll('g:first-of-type text')].find((t) => t.textContent === '25');
            const line = svg.querySelector('g:last-of-type line');
            return [Number(label.getAttribute('x')), Number(line.getAttribute('x1'))];""")
        self.assertAlmostEqual(cursor[0], cursor[1], delta=0.01)
        self.assertTrue(self.readout().startswith(f'Po 25. období: našetrená suma {DEFAULT_BALANCES[24]} €'))
        self.assertIn(self.readout(), self.drawing()['texts'])

    def test_a_long_schedules_value_axis_counts_in_a_unit_and_the_readout_stays_exact(self):
        # Where the labels read "20000000000000": now "20" and the like under "10^12 €".
        self.type_into('Edit3', '5000')
        self.click('Button1')
        self.open_chart()
        drawing = self.drawing()
        self.assertIn('10^12 €', drawing['texts'])
        self.assertNotIn('€', drawing['texts'])
        labels = [label for label, _, _ in drawing['valueLabels']]
        self.assertGreaterEqual(len(labels), 3)
        self.assertEqual(min(labels), 0)
        self.assertTrue(10 <= max(labels) < 10000, labels)
        self.keys(Keys.END)
        self.assertEqual(self.readout(), 'Po 5000. období: našetrená suma 16811860577068,50 €, '
                                         'vložená suma 567113,40 €, úroky 16811860009955,10 €')

    def test_the_chart_has_its_accessible_name_and_description(self):
        self.click('Button1')
        self.open_chart()
        description = ('Našetrená a vložená suma po každom z 60 období. Po 60. období: našetrená suma 7828,93 €, '
                       'vložená suma 6917,40 €, úroky 911,53 €.')
        if ENGINE == 'chromium':
            nodes = self.browser.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
            chart = [node for node in nodes if node.get('name', {}).get('value') == 'Graf sporenia']
            self.assertEqual(len(chart), 1)
            self.assertEqual(chart[0]['role']['value'], 'image')
            self.assertEqual(chart[0]['description']['value'], description)
        elif ENGINE == 'webkit':
            # WebKit's driver gives an element's computed name and role, not its description.
            element = self.browser.driver.find_element('id', 'chart')
            self.assertEqual(element.accessible_name, 'Graf sporenia')
            self.assertIn(element.aria_role, ('img', 'image'))
        # In every engine: what the name and the description are computed from.
        self.assertEqual(self.script("""
            const chart = document.getElementById('chart');
            return [chart.getAttribute('role'), chart.getAttribute('aria-label'),
                    document.getElementById(chart.getAttribute('aria-describedby')).textContent];"""),
            ['img', 'Graf sporenia', description])

    def test_the_text_grows_with_the_panel(self):
        self.click('Button1')
        self.open_chart()
        sizes = []
        for width in ('300px', '1200px'):
            self.script('document.getElementById("chart").style.width = arguments[0]', width)
            # A panel narrower than 480 pixels shows the chart laid out for 480, scaled down to fit.
            self.browser.wait_for('const chart = document.getElementById("chart");'
                                  'return Number(chart.querySelector("svg").getAttribute("width"))'
                                  ' === Math.max(480, Math.floor(chart.clientWidth))')
            self.assertLessEqual(self.script('const chart = document.getElementById("chart");'
                                             'return chart.querySelector("svg").getBoundingClientRect().width'
                                             ' - chart.clientWidth'), 0)
            sizes.append(self.drawing()['valueLabels'][0][2])
        self.assertEqual(sizes[0], 12)
        self.assertGreater(sizes[1], 16)


def captured_file_script(action_id):
    """Clicks the button after making every file the page hands to a download
    readable by the test: its bytes (base64) and the name it is saved under."""
    return """
        const done = arguments[arguments.length - 1];
        const create = URL.createObjectURL;
        let file = null;
        URL.createObjectURL = (blob) => { file = blob; return create.call(URL, blob); };
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
          const name = this.download;
          click.call(this);
          file.arrayBuffer().then((bytes) => {
            let text = '';
            for (const byte of new Uint8Array(bytes)) text += String.fromCharCode(byte);
            done({name, type: file.type, base64: btoa(text)});
          });
        };
        document.getElementById('%s').click();""" % action_id


class ExportTest(PageCase):
    def expected_rows(self):
        rows = [['Obdobie', 'Našetrená suma', 'Vložená suma', 'Úroky']]
        for period, balance in enumerate(DEFAULT_BALANCES, 1):
            deposited = f'{113.4 * (period + 1):.2f}'.replace('.', ',')
            rows.append([str(period), balance, deposited, None])
        rows += [[label, amount] for label, amount in zip(TOTAL_LABELS, DEFAULT_TOTALS)]
        return rows

    def check_rows(self, rows):
        expected = self.expected_rows()
        self.assertEqual(len(rows), len(expected))
        self.assertEqual(rows[0], expected[0])
        for got, want in zip(rows[1:], expected[1:]):
            if len(want) == 4:
                self.assertEqual(got[:3], want[:3])
                interest = float(got[1].replace(',', '.')) - float(got[2].replace(',', '.'))
                self.assertAlmostEqual(float(got[3].replace(',', '.')), interest, delta=0.011)
            else:
                self.assertEqual(got, want)
        self.assertEqual(rows[24][1:], ['2977,16', '2835,00', '142,16'])

    def test_nothing_to_take_out_before_a_schedule(self):
        disabled = 'return ["copy-button", "csv-button", "print-button"].map((id) => document.getElementById(id).disabled)'
        self.assertEqual(self.script(disabled), [True, True, True])
        self.click('Button1')
        self.assertEqual(self.script(disabled), [False, False, False])

    def test_the_csv_download_holds_every_row_and_total(self):
        download = self.browser.downloads if ENGINE == 'chromium' else None
        self.click('Button1')
        file = self.browser.async_script(captured_file_script('csv-button'))
        self.assertEqual(file['name'], 'sporenie.csv')
        self.assertTrue(file['type'].startswith('text/csv'))
        data = base64.b64decode(file['base64'])
        if download:
            # Chromium saves it under that name, byte for byte: it holds the name
            # with an empty file, writes another and puts it in its place once whole.
            saved = os.path.join(download, 'sporenie.csv')
            wait_until(lambda: os.path.exists(saved) and os.path.getsize(saved) == len(data), 10,
                       lambda: f'Chromium saved the download\'s {len(data)} bytes as {saved} (the folder holds '
                       + (', '.join(f'{entry.name}: {entry.stat().st_size} bytes' for entry in os.scandir(download))
                          or 'nothing') + ')')
            with open(saved, 'rb') as saved_file:
                self.assertEqual(saved_file.read(), data)
        self.assertTrue(data.startswith(b'\xef\xbb\xbf'))
        self.assertIn(b'\r\n', data)
        self.assertNotIn(b'sep=', data)
        # Every amount quoted, so that a spreadsheet splitting at commas too keeps it whole.
        self.assertIn('\r\n1;"227,26";"226,80";"0,46"\r\n'.encode(), data)
        self.assertTrue(data.endswith('\r\nÚroky;"911,53"\r\n'.encode()))
        rows = list(csv.reader(io.StringIO(data.decode('utf-8-sig'), newline=''), delimiter=';'))
        self.check_rows(rows)

    def test_copy_as_a_table(self):
        self.click('Button1')
        copied = self.browser.async_script("""
            const done = arguments[arguments.length - 1];
            navigator.clipboard.writeText = (text) => { setTimeout(() => done(text)); return Promise.resolve(); };
            document.getElementById('copy-button').click();""")
        self.assertTrue(copied.endswith('\r\n'))
        rows = [line.split('\t') for line in copied.split('\r\n')[:-1]]
        self.check_rows(rows)
        self.browser.wait_for('return document.getElementById("tools-message").textContent !== ""')
        self.assertEqual(self.script('return document.getElementById("tools-message").textContent'),
                         'Tabuľka je skopírovaná do schránky.')


class PrintTest(PageCase):
    def test_the_printed_document(self):
        if ENGINE != 'chromium':
            self.skipTest('only Chromium prints a page to PDF through its driver')
        self.type_into('Edit3', '60')
        self.click('Button1')
        printed = self.browser.async_script("""
            const done = arguments[arguments.length - 1];
            window.print = () => done(true);
            document.getElementById('print-button').click();""")
        self.assertTrue(printed)
        pdf = self.browser.driver.execute_cdp_cmd('Page.printToPDF', {
            'paperWidth': 210 / 25.4, 'paperHeight': 297 / 25.4, 'printBackground': True})
        with tempfile.TemporaryDirectory(prefix='sporenie-print-') as folder:
            path = os.path.join(folder, 'sporenie.pdf')
            with open(path, 'wb') as file:
                file.write(base64.b64decode(pdf['data']))
            text = subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, text=True,
                                  check=True).stdout
            if os.environ.get('SPORENIE_PRINTED_PDF'):
                shutil.copy(path, os.environ['SPORENIE_PRINTED_PDF'])
        pages = text.rstrip('\f').split('\f')
        self.assertEqual(len(pages), PRINTED_PAGES)
        self.assertIn('Kalkulačka - sporenie s pravidelným vkladom', pages[0])
        self.assertIn('Sporenie: vklad 113,4 €, 1 % ročne, polrok, 60 období', pages[0])
        for number, page in enumerate(pages, 1):
            with self.subTest(page=number):
                self.assertRegex(page, r'Obdobie\s+Našetrená suma\s+Vložená suma\s+Úroky')
                self.assertIn(f'Strana {number} z {len(pages)}', page)
        # Every amount of the schedule, in order: each period's row, then the totals.
        rest = text.split('Sporenie: vklad', 1)[1]
        for period, balance in enumerate(DEFAULT_BALANCES, 1):
            match = re.search(rf'(?m)^\s*{period}\s+{re.escape(balance)}\s', rest)
            self.assertIsNotNone(match, f'period {period}')
            rest = rest[match.end():]
        for label, amount in zip(TOTAL_LABELS, DEFAULT_TOTALS):
            match = re.search(rf'{label}\s+{re.escape(amount)}', rest)
            self.assertIsNotNone(match, label)
            rest = rest[match.end():]
        # Nothing of the window is printed.
        self.assertNotIn('Prepočítaj', text)
        self.assertNotIn('Pomocná kalkulačka', text)


# The default schedule printed on A4: the heading, the chart and the first rows, then the rest.
PRINTED_PAGES = 2


# The longest schedule the page prints in full; beyond, it prints a summary of
# every k-th period, in at most as many table rows.
PRINT_LIMIT = 2000
SUMMARY_QUESTION = ('Celý rozpis 5000 období by mal asi 120 strán. Vytlačiť súhrn: nadpis, graf, súčty '
                    'a každé 3. obdobie?')
SUMMARY_HEADING = 'Súhrn: celý rozpis 5000 období by mal asi 120 strán. Všetky riadky obsahuje súbor CSV.'
SUMMARY_NOTE = 'Tabuľka ukazuje každé 3. obdobie a posledné: 1667 z 5000 období.'


class LongPrintTest(PageCase):
    """Beyond the print limit "Tlačiť…" asks first and prints a summary, and the
    browser's own print takes the summary unasked; up to it, every row prints."""

    def compute(self, periods):
        self.type_into('Edit3', str(periods))
        self.click('Button1')
        # The browser's print dialog is left out: the test sees that printing began.
        self.script('window.sporeniePrinted = 0; window.print = () => { window.sporeniePrinted += 1; };')

    def printed(self):
        """The printed document as it stands, or None."""
        return self.script("""
            const printed = document.querySelector('.print-document');
            if (!printed) return null;
            const rows = [...printed.querySelectorAll('.print-table > tbody:not(.print-totals) > tr')];
            const caption = printed.querySelector('.print-table > caption');
            return {
              heading: [...printed.querySelectorAll('h1, p')].map((line) => line.textContent),
              tableCaption: caption ? caption.textContent : null,
              rows: rows.length,
              periods: [rows[0], rows[1], rows[rows.length - 1]].map((row) => row.cells[0].textContent),
              totals: printed.querySelectorAll('.print-totals tr').length,
              prints: window.sporeniePrinted,
            };""")

    def pdf_text(self):
        data = self.browser.print_pdf()
        with tempfile.TemporaryDirectory(prefix='sporenie-print-') as folder:
            path = os.path.join(folder, 'sporenie.pdf')
            with open(path, 'wb') as file:
                file.write(data)
            return subprocess.run(['pdftotext', '-layout', path, '-'], capture_output=True, text=True,
                                  check=True).stdout

    def check_summary(self, printed):
        self.assertEqual(printed['heading'], ['Kalkulačka - sporenie s pravidelným vkladom',
                                              'Sporenie: vklad 113,4 €, 1 % ročne, polrok, 5000 období',
                                              SUMMARY_HEADING])
        self.assertEqual(printed['tableCaption'], SUMMARY_NOTE)
        self.assertEqual(printed['rows'], 1667)
        self.assertEqual(printed['periods'], ['3', '6', '5000'])
        self.assertEqual(printed['totals'], 3)

    def check_summary_on_paper(self):
        """The summary as the browser prints it: bounded, and saying what it is."""
        if ENGINE == 'webkit':
            return  # its driver cannot print; the document above is what it would print
        text = self.pdf_text()
        pages = text.rstrip('\f').split('\f')
        self.assertLessEqual(len(pages), 49)  # what PRINT_LIMIT periods take
        flat = ' '.join(text.split())
        self.assertIn(SUMMARY_HEADING, flat)
        self.assertIn(SUMMARY_NOTE, flat)
        self.assertRegex(text, r'(?m)^\s*4998\s+\S+\s+\S+\s+\S+\s*$')
        self.assertRegex(text, r'(?m)^\s*5000\s+\S+\s+\S+\s+\S+\s*$')
        self.assertNotRegex(text, r'(?m)^\s*4999\s')

    def test_above_the_limit_the_button_asks_and_prints_the_summary(self):
        self.compute(5000)
        self.click('print-button')
        self.assertEqual(self.wait_for_dialog(), {
            'role': 'dialog', 'modal': True, 'caption': 'Tlač', 'text': SUMMARY_QUESTION, 'textReadOnly': True,
            'textWhiteSpace': self.dialog()['textWhiteSpace'],
            'buttons': [['Tlačiť súhrn', 't'], ['Zrušiť', '']], 'errorSymbol': False, 'focused': 'Tlačiť súhrn'})
        self.assertIsNone(self.printed())
        self.keys(Keys.ENTER)
        self.wait_for_dialog_gone()
        printed = self.printed()
        self.assertEqual(printed['prints'], 1)
        self.check_summary(printed)
        self.assertEqual(self.focused(), 'print-button')
        self.check_summary_on_paper()
        # The CSV holds every row all the same.
        file = self.browser.async_script(captured_file_script('csv-button'))
        rows = base64.b64decode(file['base64']).decode('utf-8-sig').split('\r\n')
        self.assertEqual(len(rows), 1 + 5000 + 3 + 1)
        self.assertTrue(rows[5000].startswith('5000;'))

    def test_cancelling_prints_nothing(self):
        self.compute(5000)
        for cancel in ('button', 'escape'):
            with self.subTest(cancel=cancel):
                self.click('print-button')
                self.wait_for_dialog()
                if cancel == 'button':
                    self.browser.driver.find_elements('css selector', 'dialog[open] button')[1].click()
                else:
                    self.keys(Keys.ESCAPE)
                self.wait_for_dialog_gone()
                self.assertIsNone(self.printed())
                self.assertEqual(self.script('return window.sporeniePrinted'), 0)
                self.assertEqual(self.focused(), 'print-button')

    def test_the_browsers_own_print_above_the_limit_prints_the_summary(self):
        self.compute(5000)
        if ENGINE == 'webkit':
            # Its driver cannot print; Ctrl+P starts with the same event.
            self.script('window.dispatchEvent(new Event("beforeprint"))')
            self.check_summary(self.printed())
        else:
            # The print itself (as Ctrl+P's) builds the document, unasked.
            self.check_summary_on_paper()
            self.check_summary(self.printed())
        self.assertIsNone(self.dialog())

    def test_up_to_the_limit_every_row_prints_unasked(self):
        self.compute(PRINT_LIMIT)
        self.click('print-button')
        self.assertIsNone(self.dialog())
        printed = self.printed()
        self.assertEqual(printed['prints'], 1)
        self.assertEqual(printed['heading'], ['Kalkulačka - sporenie s pravidelným vkladom',
                                              'Sporenie: vklad 113,4 €, 1 % ročne, polrok, 2000 období'])
        self.assertIsNone(printed['tableCaption'])
        self.assertEqual(printed['rows'], PRINT_LIMIT)
        self.assertEqual(printed['periods'], ['1', '2', '2000'])
        self.assertEqual(printed['totals'], 3)

SHARED_DEFAULTS = '#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60'


# No share sheet, and a clipboard that keeps what it is given in window.shared.
TO_THE_CLIPBOARD = """
    delete Navigator.prototype.share;
    navigator.clipboard.writeText = (text) => { window.shared = text; return Promise.resolve(); };"""
TOOLS_MESSAGE_SAID = 'return document.getElementById("tools-message").textContent !== ""'


class ShareTest(PageCase):
    def inputs(self):
        return [self.text(name) for name in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3')]

    def share(self, setup, ends, what):
        """Clicks "Zdieľať odkaz" with the browser's ways to share changed by the
        setup script, waits until the script ends gives a true value (what the
        click's promises end in) and gives what the page handed to the way it
        took (window.shared, as the setup keeps it)."""
        self.script('delete window.shared;' + setup + ";document.getElementById('share-button').click();")
        self.browser.wait_for(ends, what=what)
        return self.script('return window.shared === undefined ? null : window.shared')

    def test_a_link_opens_the_same_inputs_and_computes_them(self):
        for name, text in (('Edit1', '250,5'), ('Edit2', '2'), ('ComboBox1', 'rok'), ('Edit3', '10')):
            self.type_into(name, text)
        self.click('Button1')
        schedule = self.text('Memo1')
        self.assertEqual(len(schedule.split('\n')), 13)
        # No share sheet: the address goes to the clipboard and the page says so.
        link = self.share(TO_THE_CLIPBOARD, TOOLS_MESSAGE_SAID, 'a message after the copy')
        self.assertEqual(link, self.server.url + '#v=1&d=,&vklad=250%2C5&urok=2&obdobie=rok&pocet=10')
        self.assertEqual(self.script('return document.getElementById("tools-message").textContent'),
                         'Odkaz je skopírovaný do schránky.')
        # A share sheet takes it where there is one.
        shared = self.share("""
            navigator.share = (data) => { window.shared = data.url; return Promise.resolve(); };""",
            'return window.shared !== undefined', 'the share sheet called')
        self.assertEqual(shared, link)
        # Neither: the address stands in a read-only field, selected.
        self.share("""
            delete navigator.share;
            Object.defineProperty(navigator, 'clipboard', {value: undefined, configurable: true});""",
            'return document.getElementById("share-address").closest("[hidden]") === null',
            'the address shown in its field')
        field = self.script("""
            const field = document.getElementById('share-address');
            return [field.value, field.readOnly, document.activeElement === field,
                    field.selectionStart, field.selectionEnd, field.closest('[hidden]') === null];""")
        self.assertEqual(field, [link, True, True, 0, len(link), True])
        # Opened afresh: the same inputs, computed once, no dialog.
        self.browser.get('about:blank')
        self.browser.open(link)
        self.assertEqual(self.inputs(), ['250,5', '2', 'rok', '10'])
        self.assertEqual(self.text('Memo1'), schedule)
        self.assertIsNone(self.dialog())
        self.assertEqual(self.script('return document.getElementById("chart-description").textContent'),
                         'Našetrená a vložená suma po každom z 10 období. '
                         + self.text('Memo1').split('\n')[9].replace('Našetrená suma po 10. úrokovacom období: ',
                                                                     'Po 10. období: našetrená suma ')[:-2]
                         + ' €, vložená suma 2755,50 €, úroky ' + amount_of(schedule.split('\n')[12]) + ' €.')

    def test_what_a_fragment_opens(self):
        defaults = ['113,4', '1', 'polrok', '60']
        megabyte = '7' * 1_000_000  # Firefox opens no address longer than 2^20 characters
        cases = (
            # fragment, the four fields, whether the schedule is computed
            ('', defaults, False),
            (SHARED_DEFAULTS, defaults, True),
            ('#v=1&d=.&vklad=113.4&urok=1.5&obdobie=polrok&pocet=60', ['113,4', '1,5', 'polrok', '60'], True),
            # Every number the sharer's separator makes, blanks around it and exponents included.
            ('#v=1&d=.&vklad=%20113.4%20&urok=.5e1&obdobie=polrok&pocet=60', [' 113,4 ', ',5e1', 'polrok', '60'], True),
            ('#v=1&d=.&vklad=5.&urok=-1.5E%2B0&obdobie=polrok&pocet=60', ['5,', '-1,5E+0', 'polrok', '60'], True),
            ('#v=2&d=,&vklad=5&urok=1&obdobie=rok&pocet=3', defaults, False),
            ('#v=1&d=,&vklad=5&urok=1&obdobie=rok', defaults, False),
            ('#v=1&d=,&vklad=5&urok=1&obdobie=rok&pocet=3&pocet=4&iné=x', ['5', '1', 'rok', '3'], True),
            # Texts that convert with an error, or whose click would end in a dialog: filled, nothing else.
            ('#v=1&d=,&vklad=abc&urok=1&obdobie=rok&pocet=3', ['abc', '1', 'rok', '3'], False),
            ('#v=1&d=,&vklad=5&urok=0&obdobie=rok&pocet=3', ['5', '0', 'rok', '3'], False),
            ('#v=1&d=,&vklad=5&urok=1&obdobie=rok&pocet=0', ['5', '1', 'rok', '0'], False),
            # Hostile fragments: markup is a text, what does not decode is ignored.
            ('#v=1&d=,&vklad=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&urok=%3Cb%3E&obdobie=rok&pocet=3',
             ['<img src=x onerror=alert(1)>', '<b>', 'rok', '3'], False),
            ('#v=1&d=,&vklad=%ED%A0%80&urok=1&obdobie=rok&pocet=3', defaults, False),
            ('#v=1&d=,&vklad=%E0%A4%A&urok=1&obdobie=rok&pocet=3', defaults, False),
            ('#v=1&d=,&vklad=%&urok=1&obdobie=rok&pocet=3', defaults, False),
            ('#v=1&d=,&vklad=%EF%BF%BD&urok=1&obdobie=rok&pocet=3', ['\ufffd', '1', 'rok', '3'], False),
            # The longest value fills the field (the reading takes no number so long); a megabyte is refused.
            ('#v=1&d=,&vklad=' + '0' * 299 + '5&urok=1&obdobie=rok&pocet=3', ['0' * 299 + '5', '1', 'rok', '3'], False),
            (f'#v=1&d=,&vklad={megabyte}&urok=1&obdobie=rok&pocet=3', defaults, False),
        )
        for fragment, fields, computed in cases:
            with self.subTest(fragment=fragment[:60]):
                # A new document each time: only the fragment differs between the addresses.
                self.browser.get('about:blank')
                self.browser.open(self.server.url + fragment)
                self.assertEqual(self.inputs(), fields)
                self.assertEqual(self.text('Memo1') != '', computed)
                self.assertIsNone(self.dialog())
                self.assertEqual(self.script('return document.querySelectorAll("img, b").length'), 0)
                self.assertEqual(self.browser.severe_log_entries(), [])
        self.assertEqual(self.text('Memo1'), '')
        # A later change of the fragment does the same.
        self.script('location.hash = arguments[0]', SHARED_DEFAULTS)
        self.browser.wait_for('return document.getElementById("Memo1").value !== ""')
        self.assertEqual(self.text('Memo1').split('\n'), DESKTOP_DEFAULT_SCHEDULE)
        self.script('location.hash = "#v=1&d=,&vklad=5&urok=1&obdobie=rok&pocet=3"')
        self.browser.wait_for('return document.getElementById("Edit1").value === "5"')
        self.assertEqual(len(self.text('Memo1').split('\n')), 6)
        self.script('location.hash = "#nic"')
        self.browser.wait_for('return document.getElementById("Edit1").value === "113,4"')
        self.assertEqual(self.inputs(), defaults)

    def test_a_lone_surrogate_is_shared_as_the_replacement_character(self):
        self.paste_into('Edit1', '12\ud800')
        link = self.share(TO_THE_CLIPBOARD, TOOLS_MESSAGE_SAID, 'a message after the copy')
        self.assertTrue(link.endswith('#v=1&d=,&vklad=12%EF%BF%BD&urok=1&obdobie=polrok&pocet=60'), link)


class EnglishShareTest(PageCase):
    languages = 'en-US,en'

    def test_a_link_made_with_a_comma_opens_with_a_point(self):
        self.browser.get('about:blank')
        self.browser.open(self.server.url + SHARED_DEFAULTS)
        self.assertEqual([self.text(name) for name in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3')],
                         ['113.4', '1', 'polrok', '60'])
        self.assertEqual(self.text('Memo1').split('\n'), [line.replace(',', '.') for line in DESKTOP_DEFAULT_SCHEDULE])


LINK_NOT_USED = 'Odkaz sa nepoužil: niektorý vstup v ňom obsahuje neplatné znaky alebo je dlhší ako 300 znakov.'


def link_with_deposit(deposit):
    return f'#v=1&d=,&vklad={deposit}&urok=1&obdobie=polrok&pocet=60'


class LinkRulesTest(PageCase):
    """A link opens nothing a field would show otherwise than the schedule reads
    it, nor a text the sharer's page refused as another number; and a long input
    is shown shortened wherever it is quoted."""

    def inputs(self):
        return [self.text(name) for name in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3')]

    def message(self):
        return self.script('return document.getElementById("tools-message").textContent')

    def open_fresh(self, fragment):
        self.browser.get('about:blank')
        self.browser.open(self.server.url + fragment)

    def test_a_link_with_a_control_or_a_long_value_opens_the_defaults_and_says_so(self):
        defaults = ['113,4', '1', 'polrok', '60']
        cases = (
            # The NUL that drew as digit grouping while 1 € was computed.
            '#v=1&d=,&vklad=1%00000&urok=1&obdobie=polrok&pocet=60',
            link_with_deposit('1' + '%01' * 200_000),
            link_with_deposit('1%00%E2%80%AE000'),
            link_with_deposit('%E2%81%A6113%2C4'),
            '#v=1&d=,&vklad=113%2C4&urok=1%7F&obdobie=polrok&pocet=60',
            link_with_deposit('7' * 301),
        )
        for fragment in cases:
            with self.subTest(fragment=fragment[:60]):
                self.open_fresh(fragment)
                self.assertEqual(self.inputs(), defaults)
                self.assertEqual(self.text('Memo1'), '')
                self.assertEqual(self.message(), LINK_NOT_USED)
                self.assertIsNone(self.dialog())
        # The longest value is used, and says nothing.
        self.open_fresh(link_with_deposit('1' * 300))
        self.assertEqual(self.text('Edit1'), '1' * 300)
        self.assertEqual(self.message(), '')
        # A later change of the fragment: the defaults and the notice, then a link that is used clears it.
        self.script('location.hash = arguments[0]', link_with_deposit('5%00'))
        self.browser.wait_for('return document.getElementById("tools-message").textContent !== ""')
        self.assertEqual(self.inputs(), defaults)
        self.assertEqual(self.message(), LINK_NOT_USED)
        self.script('location.hash = arguments[0]', SHARED_DEFAULTS)
        self.browser.wait_for('return document.getElementById("Memo1").value !== ""')
        self.assertEqual(self.message(), '')

    def test_a_text_the_sharers_page_refused_stays_refused(self):
        # A decimal point shared beside a comma reads as no number here either.
        self.open_fresh('#v=1&d=.&vklad=1%2C000&urok=1&obdobie=polrok&pocet=60')
        self.assertEqual(self.inputs(), ['1.000', '1', 'polrok', '60'])
        self.assertEqual(self.text('Memo1'), '')
        self.assertIsNone(self.dialog())
        self.click('Button1')
        self.assertEqual(self.wait_for_dialog()['text'], error_dialog_text('"1.000" is an invalid float.'))

    def test_long_inputs_are_shortened_in_the_printed_heading(self):
        # Computed all the same: the reading ends at the NUL, blanks and leading zeros are trimmed.
        self.paste_into('Edit1', '1\x00' + 'a' * 100_000)
        self.paste_into('Edit2', '1' + '\x01' * 1000)
        self.paste_into('Edit3', '0' * 100 + '60')
        self.click('Button1')
        self.assertEqual(len(self.text('Memo1').split('\n')), 63)
        self.script('window.print = () => {};')
        self.click('print-button')
        self.assertEqual(self.script('return document.querySelector(".print-inputs").textContent'),
                         'Sporenie: vklad 1 €, 1 % ročne, polrok, ' + '0' * 39 + '… období')


class EnglishLinkRulesTest(PageCase):
    languages = 'en-US,en'

    def test_a_text_the_sharers_page_refused_stays_refused(self):
        # A decimal comma's page refused "1.000": a decimal point's does not read it as 1.
        self.browser.get('about:blank')
        self.browser.open(self.server.url + '#v=1&d=,&vklad=1.000&urok=1&obdobie=polrok&pocet=60')
        self.assertEqual([self.text(name) for name in ('Edit1', 'Edit2', 'ComboBox1', 'Edit3')],
                         ['1,000', '1', 'polrok', '60'])
        self.assertEqual(self.text('Memo1'), '')
        self.assertIsNone(self.dialog())


# The solver's fields by their accessible names, in tab order.
SOLVER_FIELDS = ['Hľadám', 'Pravidelný vklad', 'Počiatočný vklad', 'Vklady', 'Ročná úroková miera', 'Daň z úrokov',
                 'Úrokovacie obdobie', 'Počet období', 'Našetrená suma', 'Vypočítaj', 'Postup výpočtu']
SOLVER_LISTS = {'Hľadám', 'Vklady', 'Úrokovacie obdobie'}
SOLVER_EDITS = [name for name in SOLVER_FIELDS[:9] if name not in SOLVER_LISTS]
SOLVER_ANSWER = {'našetrenú sumu': 'Našetrená suma', 'pravidelný vklad': 'Pravidelný vklad',
                 'počet období': 'Počet období', 'úrokovú mieru': 'Ročná úroková miera'}

# The solver's element of an accessible name: its id.
SOLVER_NAMED = """
    const named = [...document.querySelectorAll('#solver-panel [aria-label]')]
      .filter((e) => e.getAttribute('aria-label') === arguments[0]);
    if (named.length !== 1) throw new Error(`${named.length} elements named ${arguments[0]}`);
    return named[0].id;"""


class SolverTest(PageCase):
    """The solver "Úloha o sporení", a section of the page: opened from its
    button with the main window's inputs, driven by its fields' accessible
    names, its answers, messages and working put in as the module writes them."""

    def field(self, name):
        return self.script(SOLVER_NAMED, name)

    def value(self, name):
        """An edit's text or a list's chosen item."""
        return self.script('const e = document.getElementById(arguments[0]);'
                           'return e.matches("select") ? e.options[e.selectedIndex].text : e.value', self.field(name))

    def put(self, name, value):
        """Types into an edit; picks a list's item."""
        if name in SOLVER_LISTS:
            self.script('const e = document.getElementById(arguments[0]);'
                        'e.selectedIndex = [...e.options].findIndex((o) => o.text === arguments[1]);'
                        'e.dispatchEvent(new Event("change", {bubbles: true}));', self.field(name), value)
        else:
            self.type_into(self.field(name), value)

    def fill(self, values):
        for name, value in values.items():
            self.put(name, value)

    def is_open(self):
        return self.script('return !document.getElementById("solver-panel").hidden')

    def open_solver(self):
        self.click('solver-button')
        self.browser.wait_for('return !document.getElementById("solver-panel").hidden')

    def solve(self):
        self.click(self.field('Vypočítaj'))

    def message(self):
        return self.script('return document.getElementById(arguments[0]).textContent', self.field('Správa'))

    def working(self):
        return self.script('return document.getElementById(arguments[0]).textContent', self.field('Postup výpočtu'))

    def read_only(self):
        return [name for name in SOLVER_EDITS
                if self.script('return document.getElementById(arguments[0]).readOnly', self.field(name))]

    def window_places(self):
        """The window's controls in its client area (a scroll bar the page gets may move the whole)."""
        return self.script('const c = document.querySelector(".client-area").getBoundingClientRect();'
                           'return [...document.querySelectorAll("[data-control]")].map((e) => {'
                           ' const r = e.getBoundingClientRect();'
                           ' return [e.dataset.control, r.left - c.left, r.top - c.top, r.width, r.height]; })')

    def share_link(self):
        self.script('delete window.shared;' + TO_THE_CLIPBOARD + ';document.getElementById("share-button").click();')
        self.browser.wait_for(TOOLS_MESSAGE_SAID, what='a message after the copy')
        link = self.script('return window.shared')
        self.script('document.getElementById("tools-message").textContent = ""')
        return link

    def test_it_opens_with_the_main_windows_inputs_and_gives_its_balance(self):
        self.assertFalse(self.is_open())
        self.assertEqual(self.script('return document.getElementById("solver-button").textContent'), 'Úloha o sporení')
        places = self.window_places()
        self.open_solver()
        self.assertEqual(self.script('return document.getElementById("solver-button").getAttribute("aria-expanded")'),
                         'true')
        # Every field named and labelled by its caption, the lists native and not editable.
        described = self.script("""
            return [...document.querySelectorAll('#solver-panel [aria-label]')].map((e) => [
              e.getAttribute('aria-label'), e.tagName.toLowerCase(),
              e.labels && e.labels.length ? e.labels[0].textContent : null, e.getAttribute('aria-live')]);""")
        self.assertEqual([name for name, *_ in described], SOLVER_FIELDS[:10] + ['Správa', 'Postup výpočtu'])
        for name, tag, caption, live in described:
            with self.subTest(name):
                if name in SOLVER_LISTS:
                    self.assertEqual(tag, 'select')
                if name not in ('Vypočítaj', 'Správa'):
                    self.assertEqual(caption, name + ':')
                self.assertEqual(live, 'polite' if name in ('Správa', 'Postup výpočtu') else None)
        if ENGINE == 'chromium':
            nodes = self.browser.driver.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
            names = [node.get('name', {}).get('value') for node in nodes if not node.get('ignored')]
            for name in SOLVER_FIELDS + ['Správa']:
                self.assertIn(name, names)
        # The main window's inputs, the first field focused, the answer's field read-only.
        self.assertEqual(self.focused(), self.field('Hľadám'))
        self.assertEqual([self.value(name) for name in SOLVER_FIELDS[:9]],
                         ['našetrenú sumu', '113,4', '0', 'ako v hlavnom okne', '1', '19', 'polrok', '60', ''])
        self.assertEqual(self.read_only(), ['Našetrená suma'])
        self.solve()
        self.assertEqual(self.value('Našetrená suma'), '7828,93')
        self.assertEqual(self.message(), '')
        self.assertIn('n + 1 = 61', self.working())
        self.assertTrue(self.working().endswith('= 7828,93 €'), self.working())
        self.assertIsNone(self.dialog())
        # Tab goes down the fields, then "Vypočítaj", then the working.
        self.focus(self.field('Hľadám'))
        ids = [self.field(name) for name in SOLVER_FIELDS]
        self.assertEqual(tab_walk(self.browser, len(ids) - 1), ids[1:])
        # The main window stays as it was; reopened, the solver takes its inputs again.
        self.assertEqual(self.window_places(), places)
        self.click('solver-button')
        self.assertFalse(self.is_open())
        for name, text in (('Edit1', '200'), ('Edit2', '2,5'), ('ComboBox1', 'rok'), ('Edit3', '10')):
            self.type_into(name, text)
        self.open_solver()
        self.assertEqual([self.value(name) for name in ('Pravidelný vklad', 'Ročná úroková miera',
                                                         'Úrokovacie obdobie', 'Počet období', 'Postup výpočtu')],
                         ['200', '2,5', 'rok', '10', ''])
        self.click('solver-button')
        self.type_into('ComboBox1', 'týždeň')
        self.open_solver()
        self.assertEqual(self.value('Úrokovacie obdobie'), 'polrok')

    def test_each_sought_value(self):
        # "500 at the start of each year, 3 %, 4 years, no tax", and the questions back from its answer.
        exercise = {'Pravidelný vklad': '500', 'Počiatočný vklad': '0', 'Vklady': 'na začiatku obdobia',
                    'Ročná úroková miera': '3', 'Daň z úrokov': '0', 'Úrokovacie obdobie': 'rok',
                    'Počet období': '4', 'Našetrená suma': '2154,57'}
        # (2154,5679... after 4 years: a goal of 2154,57 takes a 5th.)
        cases = (
            ('našetrenú sumu', {}, '2154,57', 'r = 1 + i = 1,03'),
            ('pravidelný vklad', {}, '500,00', None),
            ('počet období', {'Našetrená suma': '2154,56'}, '4', None),
            ('počet období', {}, '5', None),
            ('úrokovú mieru', {}, '3,00', None),
        )
        self.open_solver()
        for sought, change, answer, in_working in cases:
            with self.subTest(sought, change=change):
                self.put('Hľadám', sought)
                self.fill({**exercise, **change})
                self.assertEqual(self.read_only(), [SOLVER_ANSWER[sought]])
                self.solve()
                self.assertEqual(self.value(SOLVER_ANSWER[sought]), answer)
                self.assertEqual(self.message(), '')
                self.assertNotEqual(self.working(), '')
                if in_working:
                    self.assertIn(in_working, self.working())
                self.assertIsNone(self.dialog())
                self.put('Hľadám', 'našetrenú sumu')

    def test_a_bad_input_is_said_under_the_button_and_opens_no_dialog(self):
        cases = (
            ('Pravidelný vklad', 'abc', '„abc“ nie je číslo.'),
            ('Počet období', '0', 'musí byť od 1 do 100000.'),
            ('Daň z úrokov', '101', 'musí byť od 0 do 100 %.'),
            ('Ročná úroková miera', '<b>x</b>', '„<b>x</b>“ nie je číslo.'),
        )
        for name, text, said in cases:
            with self.subTest(name):
                self.open_solver()
                self.solve()
                self.assertEqual(self.value('Našetrená suma'), '7828,93')
                self.put(name, text)
                self.solve()
                self.assertIn(said, self.message())
                # No answer, no working, no dialog; markup is a text.
                self.assertEqual(self.value('Našetrená suma'), '')
                self.assertEqual(self.working(), '')
                self.assertIsNone(self.dialog())
                self.assertEqual(self.script('return document.querySelectorAll("#solver-panel b").length'), 0)
                self.click('solver-button')

    def test_enter_in_any_field_presses_compute(self):
        self.open_solver()
        for name in SOLVER_FIELDS[:9]:
            with self.subTest(name):
                self.script('document.getElementById(arguments[0]).textContent = ""', self.field('Postup výpočtu'))
                self.focus(self.field(name))
                self.keys(Keys.ENTER)
                self.browser.wait_for('return document.getElementById(arguments[0]).textContent !== ""', 5,
                                      self.field('Postup výpočtu'))
                self.assertEqual(self.value('Našetrená suma'), '7828,93')
                self.assertEqual(self.focused(), self.field(name))
        self.assertIsNone(self.dialog())

    def test_a_link_with_the_solvers_inputs_opens_it_solved(self):
        # Closed, the link is the window's as before.
        self.assertEqual(self.share_link(), self.server.url + SHARED_DEFAULTS)
        self.open_solver()
        self.put('Hľadám', 'počet období')
        self.fill({'Pravidelný vklad': '50', 'Vklady': 'na konci obdobia', 'Ročná úroková miera': '2,5',
                   'Daň z úrokov': '0', 'Úrokovacie obdobie': 'mesiac', 'Našetrená suma': '1000'})
        self.solve()
        count = self.value('Počet období')
        self.assertEqual(self.message(), '')
        values = [self.value(name) for name in SOLVER_FIELDS[:9]]
        link = self.share_link()
        self.assertTrue(link.startswith(self.server.url + SHARED_DEFAULTS + '&u_hladam=po%C4%8Det%20obdob%C3%AD&'), link)
        fragment = link[len(self.server.url):]
        cases = (
            (fragment, True),
            # A value the link cannot carry, or a key missing, opens nothing.
            (fragment.replace('u_obdobie=mesiac', 'u_obdobie=t%C3%BD%C5%BEde%C5%88'), False),
            (fragment.split('&u_suma=')[0], False),
            # Old links open as before, the solver closed.
            (SHARED_DEFAULTS, False),
        )
        for opened, solved in cases:
            with self.subTest(fragment=opened):
                self.browser.get('about:blank')
                self.browser.open(self.server.url + opened)
                self.assertIsNone(self.dialog())
                self.assertEqual(self.is_open(), solved)
                self.assertEqual(self.text('Memo1') != '', opened in (fragment, SHARED_DEFAULTS))
                if solved:
                    self.assertEqual([self.value(name) for name in SOLVER_FIELDS[:9]], values)
                    self.assertEqual(self.read_only(), ['Počet období'])
                    self.assertEqual(self.message(), '')
                    self.assertNotEqual(self.working(), '')
                    self.assertEqual(self.text('Memo1').split('\n'), DESKTOP_DEFAULT_SCHEDULE)

    def test_the_touch_layout_on_a_phone(self):
        # (MiniBrowser's window shows no taller frame whole.)
        self.browser.emulate_screen(390, 740, 2)
        self.browser.open(self.server.url)
        for target in ('#solver-button', '#solver-compute'):
            self.script('document.querySelector(arguments[0]).scrollIntoView({block: "center"})', target)
            self.browser.tap(target)
            self.browser.wait_for('return !document.getElementById("solver-panel").hidden')
        self.browser.wait_for('return document.getElementById("solver-goal").value === "7828,93"')
        measured = self.script("""
            const panel = document.getElementById('solver-panel');
            const targets = [...panel.querySelectorAll('input, select, button, output')].map((e) => {
              const r = e.getBoundingClientRect();
              return {name: e.id, left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width,
                      height: r.height, size: parseFloat(getComputedStyle(e).fontSize)};
            });
            return {targets, width: document.documentElement.clientWidth,
                    scrollWidth: document.documentElement.scrollWidth};""")
        self.assertLessEqual(measured['scrollWidth'], measured['width'])
        targets = measured['targets']
        self.assertEqual(len(targets), 11)
        for target in targets:
            self.assertGreaterEqual(min(target['width'], target['height']), TARGET, target)
            self.assertGreaterEqual(target['size'], FIELD_TEXT, target)
            self.assertLessEqual(target['right'], measured['width'])
        for i, a in enumerate(targets):
            for b in targets[i + 1:]:
                self.assertGreaterEqual(target_gap(a, b), TARGET_GAP - 0.01, (a['name'], b['name']))
        # One column, in tab order from the top.
        self.assertEqual([t['name'] for t in sorted(targets, key=lambda t: t['top'])], [t['name'] for t in targets])


AXE = os.path.join(HERE, 'node_modules', 'axe-core', 'axe.min.js')


def axe_violations(case):
    """What axe-core finds in the page as it stands once at rest (a dialog's fade
    ended: half faded, its text has half its contrast), one line per rule broken."""
    with open(AXE, encoding='utf-8') as file:
        case.script(file.read())
    return case.browser.async_script("""
        const done = arguments[arguments.length - 1];
        Promise.all(document.getAnimations().map((animation) => animation.finished)).then(() => axe.run(document))
          .then((results) => done(results.violations.map((violation) =>
          `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`)),
          (error) => done([String(error)]));""")


def check_window_and_dialogs(case):
    """No violation in the window with a schedule, nor with either dialog open."""
    case.click('Button1')
    case.assertEqual(axe_violations(case), [], 'the window with the schedule')
    case.type_into('Edit3', '0')
    case.click('Button1')
    case.wait_for_dialog()
    case.assertEqual(axe_violations(case), [], 'the information message')
    case.keys(Keys.ENTER)
    case.wait_for_dialog_gone()
    case.type_into('Edit4', 'abc')
    case.click('Button2')
    case.wait_for_dialog()
    case.assertEqual(axe_violations(case), [], 'the error dialog')
    case.keys(Keys.ENTER)
    case.wait_for_dialog_gone()


def check_solver(case):
    """No violation with the solver open: solved, and with a message."""
    case.click('solver-button')
    case.click('solver-compute')
    case.assertEqual(axe_violations(case), [], 'the solver solved')
    case.type_into('solver-deposit', 'abc')
    case.click('solver-compute')
    case.assertNotEqual(case.script('return document.getElementById("solver-message").textContent'), '')
    case.assertEqual(axe_violations(case), [], 'the solver with a message')


class AccessibilityTest(PageCase):
    """axe-core, as the web checks pages, finds nothing in the window nor in
    its dialogs, nor in the solver, on a desktop's screen and on a phone's."""

    def test_on_a_desktop(self):
        self.assertEqual(self.script('return innerWidth'), 1280)
        self.assertEqual(axe_violations(self), [], 'the window at start')
        check_window_and_dialogs(self)
        check_solver(self)


class PhoneAccessibilityTest(PageCase):
    def setUp(self):
        self.browser.emulate_screen(360, 740, 2)
        super().setUp()

    def test_on_a_phone(self):
        self.assertEqual(self.script('return innerWidth'), 360)
        self.assertEqual(axe_violations(self), [], 'the window at start')
        check_window_and_dialogs(self)
        check_solver(self)


class InstallableTest(unittest.TestCase):
    def test_manifest_icons_and_service_worker(self):
        with open(os.path.join(SITE, 'manifest.webmanifest'), encoding='utf-8') as file:
            manifest = json.load(file)
        self.assertEqual([manifest['lang'], manifest['start_url'], manifest['scope'], manifest['display']],
                         ['sk', '.', './', 'standalone'])
        self.assertTrue(manifest['name'])
        icons = {(icon['sizes'], icon.get('purpose', 'any')): icon['src'] for icon in manifest['icons']}
        self.assertEqual(set(icons), {('192x192', 'any'), ('512x512', 'any'), ('512x512', 'maskable')})
        for (sizes, _), source in list(icons.items()) + [(('180x180', 'any'), 'apple-touch-icon.png')]:
            with open(os.path.join(SITE, source), 'rb') as file:
                header = file.read(24)
            self.assertEqual(header[:8], b'\x89PNG\r\n\x1a\n')
            self.assertEqual('%dx%d' % struct.unpack('>II', header[16:24]), sizes)
        # The service worker keeps every file of the built folder but itself.
        files = set()
        for folder, _, names in os.walk(SITE):
            files.update(os.path.relpath(os.path.join(folder, name), SITE) for name in names)
        files.discard('sw.js')
        with open(os.path.join(SITE, 'sw.js'), encoding='utf-8') as file:
            worker = file.read()
        listed = json.loads(worker.split('const FILES = ', 1)[1].split(';', 1)[0])
        self.assertEqual(set(listed), files | {'./'})


class SecurityTest(unittest.TestCase):
    def test_nothing_runs_or_styles_from_inline_text(self):
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as file:
            page = file.read()
        # No plugin, and no <base> that would turn the page's relative addresses elsewhere.
        # The one inline script is the import map of the modules' digests, allowed by its own digest.
        map_digest = integrity_of(text=import_map(page).encode())
        self.assertIn('<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; '
                      f'script-src \'self\' \'{map_digest}\' \'wasm-unsafe-eval\'; object-src \'none\'; '
                      'base-uri \'none\'">', page)
        self.assertNotIn('<style', page)
        self.assertNotIn(' style=', page)
        self.assertEqual(page.count('<script'), page.count('<script src=') + page.count('<script type="module" src=')
                         + page.count('<script type="importmap">'))
        self.assertEqual(page.count('<script type="importmap">'), 1)
        for script in sorted(name for name in os.listdir(SITE) if name.endswith('.js')):
            with open(os.path.join(SITE, script), encoding='utf-8') as file:
                code = file.read()
            self.assertNotIn('new Function', code, script)
            self.assertNotIn('eval(', code, script)
            self.assertNotIn('innerHTML', code, script)
            self.assertNotIn('localStorage', code, script)


class NoticesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = PageServer(SITE)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        self.browser = Browser(ENGINE)
        self.copies = []

    def tearDown(self):
        self.browser.quit()
        for server, folder in self.copies:
            server.stop()
            folder.cleanup()

    def program_text(self):
        return self.browser.script('return document.getElementById("program").textContent')

    def url_running_first(self, source):
        """The page's address where the script runs before the page's own. WebKit's
        driver cannot run one there: the page is served from a copy whose first
        script is this one."""
        try:
            self.browser.run_first_on_every_page(source)
            return self.server.url
        except Unsupported:
            return self.url_of_copy(first_script=source)

    def url_of_copy(self, **change):
        folder = tempfile.TemporaryDirectory(prefix='sporenie-site-')
        site_copy(SITE, folder.name, **change)
        server = PageServer(folder.name)
        self.copies.append((server, folder))
        return server.url

    def test_without_webassembly(self):
        self.browser.get(self.url_running_first('delete globalThis.WebAssembly;'))
        self.browser.wait_for('return document.querySelector(".notice") !== null')
        self.assertIn('WebAssembly', self.program_text())
        self.assertEqual(self.browser.script('return document.querySelectorAll("button, input").length'), 0)

    def test_opened_from_a_file(self):
        self.browser.get('file://' + os.path.join(SITE, 'index.html'))
        self.browser.wait_for('return document.querySelector(".notice") !== null')
        self.assertIn('zo súboru', self.program_text())

    def test_a_module_that_does_not_arrive(self):
        # Only Chromium's driver can make a fetch fail: elsewhere the server has no module.
        if ENGINE == 'chromium':
            self.browser.driver.execute_cdp_cmd('Network.enable', {})
            self.browser.driver.execute_cdp_cmd('Network.setBlockedURLs', {'urls': ['*sporenie.wasm']})
            self.browser.get(self.server.url)
        else:
            self.browser.get(self.url_of_copy(without=['sporenie.wasm']))
        self.browser.wait_for('return document.querySelector(".notice") !== null')
        self.assertIn('nepodarilo načítať', self.program_text())
        self.assertEqual(self.browser.script('return document.querySelectorAll("button, input").length'), 0)


class BeforeTheModuleTest(unittest.TestCase):
    """The window is in the page: it paints with the page's first response and
    takes typing at once; a click on a button waits for the module."""

    def open_with_the_module_held(self):
        """The page from a server that holds the .wasm back until released."""
        self.server = PageServer(SITE, held=['sporenie.wasm'])
        self.browser = Browser(ENGINE, page_load='eager')
        self.addCleanup(self.server.stop)
        self.addCleanup(self.browser.quit)
        self.browser.get(self.server.url)

    def script(self, source, *arguments):
        return self.browser.script(source, *arguments)

    def test_the_window_paints_before_the_module_and_an_early_click_waits_and_computes_once(self):
        self.open_with_the_module_held()
        # Two frames later the window has been painted with its defaults, at its places.
        self.browser.wait_for('const done = arguments[arguments.length - 1];'
                              'requestAnimationFrame(() => requestAnimationFrame(() => done(true)))',
                              asynchronous=True)
        shown = self.script("""
            const client = document.querySelector('.client-area').getBoundingClientRect();
            const box = (name) => {
              const r = document.querySelector(`[data-control="${name}"]`).getBoundingClientRect();
              return [r.left - client.left, r.top - client.top, r.width, r.height];
            };
            return {
              ready: document.documentElement.dataset.ready || null,
              title: document.title,
              texts: ['Edit1', 'Edit2', 'ComboBox1', 'Edit3', 'Memo1', 'Edit4', 'ComboBox2', 'Edit5', 'Memo2']
                .map((name) => document.getElementById(name).value),
              label9: document.querySelector('[data-control=Label9]').textContent.split('\\n')[0],
              places: [box('Edit1'), box('Button1'), box('Memo2')],
              visible: getComputedStyle(document.querySelector('.window-frame')).visibility,
            };""")
        self.assertIsNone(shown['ready'])  # the module has not arrived
        self.assertEqual(shown['title'], 'Kalkulačka - sporenie s pravidelným vkladom')
        self.assertEqual(shown['texts'], ['113,4', '1', 'polrok', '60', '', '', '+', '', ''])
        self.assertTrue(shown['label9'].startswith('Vitajte v aplikácii'))
        self.assertEqual(shown['places'], [[150, 240, 104, 21], [179, 347, 75, 25], [288, 496, 80, 21]])
        self.assertEqual(shown['visible'], 'visible')
        # Each text put into Memo1 from before the module arrives, by its number of lines.
        self.script("""
            const memo = document.getElementById('Memo1');
            const value = Object.getOwnPropertyDescriptor(HTMLTextAreaElement.prototype, 'value');
            window.memo1Texts = [];
            Object.defineProperty(memo, 'value', {
              get() { return value.get.call(this); },
              set(text) { window.memo1Texts.push(text === '' ? 0 : text.split('\\n').length); value.set.call(this, text); },
            });""")
        # The fields take typing; the clicks wait: "Prepočítaj" twice, then "=".
        for name, text in (('Edit4', '2'), ('Edit5', '3')):
            self.script('document.getElementById(arguments[0]).value = arguments[1]', name, text)
        for button in ('Button1', 'Button1', 'Button2'):
            self.browser.click(f'#{button}')
        self.assertEqual(self.script('return [document.getElementById("Memo1").value,'
                                     ' document.getElementById("Memo2").value,'
                                     ' document.documentElement.dataset.waiting]'),
                         ['', '', 'Button1 Button2'])
        self.server.release()
        self.browser.wait_ready()
        self.browser.wait_for('return document.getElementById("Memo2").value !== ""')
        self.assertEqual(self.script('return document.getElementById("Memo1").value').split('\n'),
                         DESKTOP_DEFAULT_SCHEDULE)
        # The window's creation emptied Memo1, then one click wrote its lines.
        self.assertEqual(self.script('return window.memo1Texts'), [0, len(DESKTOP_DEFAULT_SCHEDULE)])
        self.assertEqual(self.script('return document.getElementById("Memo2").value'), '5,000')
        self.assertIsNone(self.script('return document.documentElement.dataset.waiting || null'))
        self.assertIsNone(self.script('return document.querySelector("dialog")'))
        # From now on a click runs at once, and once.
        self.browser.click('#Button1')
        self.assertEqual(self.script('return window.memo1Texts'), [0, 63, 63])
        self.assertEqual(self.browser.severe_log_entries(), [])

    def test_an_early_click_that_ends_in_a_dialog_drops_the_clicks_after_it(self):
        self.open_with_the_module_held()
        self.script('document.getElementById("Edit3").value = "0"')
        for button in ('Button1', 'Button2'):
            self.browser.click(f'#{button}')
        self.server.release()
        self.browser.wait_ready()
        self.browser.wait_for('return document.querySelector("dialog[open]") !== null')
        self.assertEqual(self.script('return document.querySelector("dialog[open] .dialog-text").value'),
                         'Zadali ste zlý počet úrokovacích období!')
        self.browser.click('dialog[open] button')
        self.browser.wait_for('return document.querySelector("dialog") === null')
        # "=" waited behind the dialog and went with it: its empty operands
        # would have ended in the error dialog.
        self.assertIsNone(self.script('return document.querySelector("dialog")'))
        self.assertEqual(self.script('return document.getElementById("Memo2").value'), '')
        self.assertEqual(self.browser.severe_log_entries(), [])


def cache_names(browser):
    return browser.driver.execute_async_script('caches.keys().then(arguments[arguments.length - 1])')


def schedule_after_a_click(browser):
    """Clicks "Prepočítaj" and gives Memo1's lines."""
    browser.driver.find_element('id', 'Button1').click()
    return browser.script('return document.getElementById("Memo1").value').split('\n')


def edit_file(path, change):
    with open(path, encoding='utf-8') as file:
        text = file.read()
    with open(path, 'w', encoding='utf-8') as file:
        file.write(change(text))


@contextlib.contextmanager
def page_in_a_fresh_browser(site=None):
    """The folder (the built site unless given) served and open in a fresh
    browser, for a test that needs a server and a browser of its own; both
    closed when the block ends."""
    with PageServer(site or SITE) as server:
        browser = Browser(ENGINE)
        try:
            browser.open(server.url)
            yield server, browser
        finally:
            browser.quit()


class OfflineTest(unittest.TestCase):
    def test_the_page_opens_and_computes_with_the_server_gone(self):
        with page_in_a_fresh_browser() as (server, browser):
            browser.wait_for('return navigator.serviceWorker.controller !== null', 20)
            server.stop()
            browser.open(server.url)
            self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)

    def test_a_link_with_inputs_opens_offline(self):
        with page_in_a_fresh_browser() as (server, browser):
            browser.wait_for('return navigator.serviceWorker.controller !== null', 20)
            server.stop()
            browser.open(server.url + '#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60')
            self.assertEqual(browser.script('return document.getElementById("Memo1").value').split('\n'),
                             DESKTOP_DEFAULT_SCHEDULE)

    def test_a_new_build_replaces_the_kept_one_at_the_next_visits(self):
        # Build A is kept at the first visit; the server then holds build B.
        with tempfile.TemporaryDirectory(prefix='sporenie-site-') as folder:
            site = copy_site(folder)
            with page_in_a_fresh_browser(site) as (server, browser):
                wait_for_worker(browser)
                kept = cache_names(browser)
                self.assertEqual(len(kept), 1)
                copy_site(site, build='B')
                # The next visit still shows build A, kept, while build B installs and takes over.
                browser.open(server.url)
                self.assertIsNone(page_build(browser))
                browser.wait_for('const done = arguments[arguments.length - 1];'
                                 'caches.keys().then((names) => done(names.length === 1 && names[0] !== arguments[0]))',
                                 20, kept[0], asynchronous=True)
                browser.open(server.url)
                self.assertEqual(page_build(browser), 'B')
                self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)


class PlainHttpTest(unittest.TestCase):
    def test_the_page_works_online_where_it_cannot_be_kept(self):
        # Plain HTTP to a host other than this computer is no secure context:
        # no service worker, but the window works as anywhere else.
        with PageServer(SITE) as server:
            browser = Browser(ENGINE, host_alias='sporenie.test', server=server)
            try:
                url = server.url.replace('127.0.0.1', 'sporenie.test')
                browser.open(url)
                self.assertEqual(browser.script('return [location.href, window.isSecureContext, "serviceWorker" in navigator]'),
                                 [url, False, False])
                self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)
                self.assertIsNone(browser.script('return document.querySelector("dialog")'))
                self.assertEqual(browser.severe_log_entries(), [])
            finally:
                browser.quit()


    def test_tab_skips_the_hidden_copy_button_and_reaches_the_link_box(self):
        # Without the clipboard there is no copying, and the link is shown in its box.
        with PageServer(SITE) as server:
            browser = Browser(ENGINE, host_alias='sporenie.test', server=server)
            try:
                browser.open(server.url.replace('127.0.0.1', 'sporenie.test'))
                schedule_after_a_click(browser)
                buttons = ['chart-button', 'csv-button', 'print-button', 'share-button', 'solver-button']
                self.assertEqual(shown_tools(browser), buttons)
                count_held_tabs(browser)
                browser.script('document.getElementById("Memo2").focus()')
                self.assertEqual(tab_walk(browser, 5), buttons)
                browser.click('#share-button')
                self.assertEqual(focused_control(browser), 'share-address')
                self.assertEqual(tab_walk(browser, 2, backwards=True), ['solver-button', 'share-button'])
                browser.click('#chart-button')
                browser.script('document.getElementById("solver-button").focus()')
                self.assertEqual(tab_walk(browser, 2), ['share-address', 'chart'])
                self.assertEqual(browser.script('return window.heldTabs'), 0)
            finally:
                browser.quit()


# Copies of the built page, changed as a real site may change them.

def worker_files(site):
    """The files the service worker of a copy keeps, with the digest of each."""
    with open(os.path.join(site, 'sw.js'), encoding='utf-8') as file:
        return json.loads(file.read().split('const FILES = ', 1)[1].split(';', 1)[0])


def write_worker(site):
    """Writes a copy's service worker again for the files it holds now, as the
    build does: a changed file makes another build."""
    files = [name for name in worker_files(site) if name != './']
    subprocess.run([shutil.which('cmake'), f'-DSITE={site}', f'-DTEMPLATE={os.path.join(HERE, "..", "sw.js.in")}',
                    f'-DFILES={";".join(files)}', '-P', os.path.join(HERE, '..', 'service_worker.cmake')],
                   check=True, capture_output=True)


def integrity_of(path=None, text=None):
    """The digest subresource integrity gives a file (or a text)."""
    if path:
        with open(path, 'rb') as file:
            text = file.read()
    return 'sha256-' + base64.b64encode(hashlib.sha256(text).digest()).decode()


def import_map(page):
    return re.search(r'<script type="importmap">(.*?)</script>', page).group(1)


# A tag of index.html that names a file of the page, and its attributes.
PAGE_TAG = re.compile(r'<(script|link) ([^>]*)>')
ATTRIBUTE = re.compile(r'([\w-]+)(?:="([^"]*)")?')


def named_files(page):
    """The tags of the page's own files: (tag, attributes), src or href as 'file'."""
    for tag, attributes in PAGE_TAG.findall(page):
        attributes = dict(ATTRIBUTE.findall(attributes))
        attributes['file'] = attributes.get('src') or attributes.get('href')
        if attributes['file']:
            yield tag, attributes


def write_integrity(site):
    """Gives every digest in a copy's index.html again for the files the copy
    holds now, as a build of them writes it."""
    def digest(match):
        tag = match.group(0)
        if 'integrity="' not in tag:
            return tag
        path = os.path.join(site, re.search(r'(?:src|href)="([^"]+)"', tag).group(1))
        if not os.path.exists(path):  # a file the copy lacks keeps the digest it had
            return tag
        return re.sub(r'integrity="[^"]*"', f'integrity="{integrity_of(path)}"', tag)

    def rewrite(page):
        # The tags, the import map of the modules' digests, and the policy's digest of that map.
        page = PAGE_TAG.sub(digest, page)
        old_map = import_map(page)
        new_map = json.dumps({'integrity': {name: integrity_of(os.path.join(site, name))
                                            for name in json.loads(old_map)['integrity']}}, separators=(',', ':'))
        page = page.replace(old_map, new_map)
        return page.replace(integrity_of(text=old_map.encode()), integrity_of(text=new_map.encode()))
    edit_file(os.path.join(site, 'index.html'), rewrite)


def copy_site(folder, build=None):
    """A copy of the built page in folder; with a build name, a build of its own:
    its page marked with the name and its module another one (a section no
    engine reads added), its digests and worker written for them."""
    site_copy(SITE, folder)
    if build:
        edit_file(os.path.join(folder, 'index.html'),
                  lambda page: page.replace('<html lang="sk">', f'<html lang="sk" data-build="{build}">'))
        name = build.encode()
        section = bytes([len(name)]) + name + b'\0'
        with open(os.path.join(folder, 'sporenie.wasm'), 'ab') as module:
            module.write(bytes([0, len(section)]) + section)
        write_integrity(folder)
        write_worker(folder)
    return folder


def page_build(browser):
    return browser.script('return document.documentElement.dataset.build || null')


def wait_for_worker(browser):
    browser.wait_for('return navigator.serviceWorker.controller !== null', 20)


def settled_update(browser):
    """Has the kept page's worker look for a new one and waits until that has
    taken over ("activated") or failed to install ("redundant")."""
    return browser.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        navigator.serviceWorker.getRegistration().then((registration) => registration.update().then(() => {
          const worker = registration.installing || registration.waiting;
          if (!worker) return done('unchanged');
          const settled = () => ['activated', 'redundant'].includes(worker.state);
          if (settled()) return done(worker.state);
          worker.addEventListener('statechange', () => { if (settled()) done(worker.state); });
        })).catch((error) => done(String(error)));""")


def upload_again_with_a_damaged_file(site):
    """The same build copied again by an upload that rewrote sw.js's line
    endings, one file damaged on the way."""
    edit_file(os.path.join(site, 'sw.js'), lambda code: code.replace('\n', '\r\n'))
    with open(os.path.join(site, 'tools.js'), 'ab') as damaged:
        damaged.write(b'\0')


class OfflineCopyTest(unittest.TestCase):
    """A kept copy never mixes files of two builds, and two copies on one site
    keep their own; offline means the server is gone."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='sporenie-sites-')
        self.browser = Browser(ENGINE)
        self.server = None

    def tearDown(self):
        self.browser.quit()
        if self.server:
            self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def kept_copy(self):
        """A copy of the site served and visited until its worker keeps it: the
        copy's folder and the names of the caches then."""
        site = copy_site(os.path.join(self.folder, 'site'))
        self.server = PageServer(site)
        self.browser.open(self.server.url)
        wait_for_worker(self.browser)
        return site, cache_names(self.browser)

    def test_every_kept_file_carries_its_digest(self):
        for name, integrity in worker_files(SITE).items():
            with open(os.path.join(SITE, 'index.html' if name == './' else name), 'rb') as file:
                digest = base64.b64encode(hashlib.sha256(file.read()).digest()).decode()
            self.assertEqual(integrity, f'sha256-{digest}', name)

    def test_two_copies_of_different_builds_on_one_site_both_work_offline(self):
        copy_site(os.path.join(self.folder, 'sporenie'))
        copy_site(os.path.join(self.folder, 'sporenie-test'), build='test')
        self.server = PageServer(self.folder)
        for path in ('sporenie/', 'sporenie-test/', 'sporenie/'):
            self.browser.open(self.server.url + path)
            wait_for_worker(self.browser)
            self.assertEqual(settled_update(self.browser), 'unchanged')
        self.server.stop()
        for path, build in (('sporenie/', None), ('sporenie-test/', 'test'), ('sporenie/', None)):
            with self.subTest(path):
                self.browser.open(self.server.url + path)
                self.assertEqual(page_build(self.browser), build)
                self.assertEqual(schedule_after_a_click(self.browser), DESKTOP_DEFAULT_SCHEDULE)

    def test_a_new_worker_beside_a_half_copied_module_leaves_the_kept_build_in_charge(self):
        # Build A is kept; then a teacher copies build B over it, and a visit
        # comes while B's page and worker are there but its module is not whole.
        site, kept = self.kept_copy()
        build_b = copy_site(os.path.join(self.folder, 'build-b'), build='B')
        for name in ('index.html', 'sw.js'):
            shutil.copy(os.path.join(build_b, name), os.path.join(site, name))
        with open(os.path.join(build_b, 'sporenie.wasm'), 'rb') as module:
            whole = module.read()
        with open(os.path.join(site, 'sporenie.wasm'), 'wb') as module:
            module.write(whole[:len(whole) // 2])
        self.assertEqual(settled_update(self.browser), 'redundant')
        for online in (True, False):
            with self.subTest(online=online):
                if not online:
                    self.server.stop()
                self.browser.open(self.server.url)
                self.assertIsNone(page_build(self.browser))
                self.assertEqual(cache_names(self.browser), kept)
                self.assertEqual(schedule_after_a_click(self.browser), DESKTOP_DEFAULT_SCHEDULE)
        # The copy finished, build B takes over at the next visits.
        shutil.copy(os.path.join(build_b, 'sporenie.wasm'), os.path.join(site, 'sporenie.wasm'))
        self.server = PageServer(site)
        self.browser.open(self.server.url)
        self.browser.wait_for('const done = arguments[arguments.length - 1];'
                              'caches.keys().then((names) => done(names.length === 1 && names[0] !== arguments[0]))',
                              20, kept[0], asynchronous=True)
        self.browser.open(self.server.url)
        self.assertEqual(page_build(self.browser), 'B')
        self.assertEqual(schedule_after_a_click(self.browser), DESKTOP_DEFAULT_SCHEDULE)

    def test_the_same_build_again_beside_a_damaged_file_keeps_the_kept_copy(self):
        # The kept build copied again by an upload that rewrote sw.js's line
        # endings, beside a file damaged on the way: the kept copy goes on
        # offline. Caches of the first offline copies' naming go; others stay.
        site, kept = self.kept_copy()
        self.browser.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'Promise.all(["sporenie-0123456789abcdef", "another-program"].map((name) => caches.open(name))).then(() => done())')
        upload_again_with_a_damaged_file(site)
        self.assertIn(settled_update(self.browser), ('activated', 'redundant'))
        self.assertEqual(sorted(cache_names(self.browser)), sorted(kept + ['another-program']))
        self.server.stop()
        self.browser.open(self.server.url)
        self.assertEqual(schedule_after_a_click(self.browser), DESKTOP_DEFAULT_SCHEDULE)

    def test_a_failed_install_of_the_kept_build_leaves_its_cache(self):
        # As above, but the kept copy lacks a file the page can do without, so
        # the install fetches every file and fails on the damaged one: the
        # cache it found is the page's, and stays.
        site, kept = self.kept_copy()
        self.assertTrue(self.browser.driver.execute_async_script(
            'caches.open(arguments[0]).then((cache) => cache.delete("fonts/LICENSE.txt"))'
            '.then(arguments[arguments.length - 1])', kept[0]))
        upload_again_with_a_damaged_file(site)
        self.assertEqual(settled_update(self.browser), 'redundant')
        self.assertEqual(cache_names(self.browser), kept)
        self.server.stop()
        self.browser.open(self.server.url)
        self.assertEqual(schedule_after_a_click(self.browser), DESKTOP_DEFAULT_SCHEDULE)


# The browsers the page needs at least: the one that came last with each of
# 'wasm-unsafe-eval', WebAssembly exceptions, <dialog> and modules.
BROWSER_FLOOR = ('Chrome 97', 'Firefox 102', 'Safari 16')


class BrowserFloorTest(unittest.TestCase):
    """Every way a browser refuses the page gets the notice that says why:
    each case serves a copy of the page changed to refuse as such a browser does."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix='sporenie-site-')
        self.browser = Browser(ENGINE)

    def tearDown(self):
        self.browser.quit()
        shutil.rmtree(self.folder, ignore_errors=True)

    def notice_of(self, change):
        site = copy_site(os.path.join(self.folder, str(len(os.listdir(self.folder)))))
        os.remove(os.path.join(site, 'sw.js'))  # nothing kept between the cases
        change(site)
        # The page's digests are those of the changed files: the engine, not
        # the digest, refuses them (IntegrityTest has files index.html does not name).
        write_integrity(site)
        with PageServer(site) as server:
            self.browser.driver.get(server.url)
            self.browser.wait_for('return document.querySelector(".notice") !== null', 20)
            return self.browser.script("""
                const notice = document.querySelector('.notice');
                return [notice.dataset.notice, notice.textContent,
                        document.querySelectorAll('button, input, textarea, dialog').length];""")

    def test_a_browser_that_cannot_run_the_page_says_why(self):
        def no_wasm_unsafe_eval(site):
            edit_file(os.path.join(site, 'index.html'), lambda page: page.replace(" 'wasm-unsafe-eval'", ''))

        def no_module_scripts(site):
            run_first(site, 'delete HTMLScriptElement.prototype.noModule;')
            edit_file(os.path.join(site, 'index.html'), lambda page: page.replace('type="module"', 'type="unknown"'))

        def module_of_another_build(site):
            # The module's JavaScript from a build whose module imports otherwise.
            edit_file(os.path.join(site, 'sporenie.js'),
                      lambda code: re.sub(r'asmLibraryArg=\{"(\w+)":', r'asmLibraryArg={"\1_":', code, count=1))

        def window_of_another_build(site):
            # The page's window written from another description than the module's.
            edit_file(os.path.join(site, 'index.html'),
                      lambda page: re.sub(r'data-window="[0-9a-f]+"', 'data-window="0123456789abcdef"', page))

        def modules_of_two_builds(site):
            # share.js from a build where what tools.js imports is called otherwise.
            edit_file(os.path.join(site, 'share.js'),
                      lambda code: re.sub(r'^export (function|const) (\w+)', r'export \1 \2Before', code, flags=re.M))

        def half_copied(name):
            def change(site):
                with open(os.path.join(site, name), 'r+b') as file:
                    file.truncate(os.path.getsize(os.path.join(site, name)) // 2)
            return change

        cases = (
            ('policy without wasm-unsafe-eval', no_wasm_unsafe_eval, 'tooOld'),
            ('modules of two builds', modules_of_two_builds, 'reload'),
            ('half-copied module', half_copied('tools.js'), 'reload'),
            ('half-copied first module', half_copied('main.js'), 'reload'),
            ('half-copied loader of the module', half_copied('sporenie.js'), 'reload'),
            ('no WebAssembly', lambda site: run_first(site, 'delete globalThis.WebAssembly;'),
             'noWebAssembly'),
            ('no module scripts', no_module_scripts, 'tooOld'),
            ('no <dialog>', lambda site: run_first(site, 'delete globalThis.HTMLDialogElement;'), 'tooOld'),
            ('module of another build', module_of_another_build, 'reload'),
            ('module missing', lambda site: os.remove(os.path.join(site, 'sporenie.wasm')), 'loadFailed'),
            ('window of another build', window_of_another_build, 'reload'),
        )
        for name, change, kind in cases:
            with self.subTest(name):
                shown, text, controls = self.notice_of(change)
                self.assertEqual(shown, kind, text)
                self.assertEqual(controls, 0)
                if kind in ('tooOld', 'noWebAssembly'):
                    for browser in BROWSER_FLOOR:
                        self.assertIn(browser, text)
                if kind == 'reload':
                    self.assertIn('Načítajte stránku znova', text)
                self.assertEqual('pripojenie' in text, kind == 'loadFailed', text)

    def test_the_notice_is_a_script_old_browsers_run(self):
        # ES5 syntax, and nothing newer than old engines have.
        with open(os.path.join(SITE, 'notice.js'), encoding='utf-8') as file:
            source = file.read()
        node = shutil.which('node') or shutil.which('nodejs')
        parsed = subprocess.run([node, '-e', 'require("acorn").parse(require("fs").readFileSync(0, "utf8"),'
                                             ' {ecmaVersion: 5})'],
                                input=source, text=True, capture_output=True,
                                env={**os.environ, 'NODE_PATH': '/usr/share/nodejs'})
        self.assertEqual(parsed.returncode, 0, parsed.stderr)
        for newer in ('replaceChildren', '.append(', '.prepend(', 'dataset', 'fetch(', 'Promise', 'classList'):
            self.assertNotIn(newer, source)
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as file:
            page = file.read()
        self.assertIn('<script src="notice.js" defer></script>', page)
        self.assertLess(page.index('notice.js'), page.index('type="module"'))


class ModulesTest(unittest.TestCase):
    def test_one_module_script_whose_modules_are_all_fetched_at_once(self):
        with open(os.path.join(SITE, 'index.html'), encoding='utf-8') as file:
            page = file.read()
        self.assertEqual(re.findall(r'<script type="module" src="([^"]+)"', page), ['main.js'])
        preloaded = set(re.findall(r'<link rel="modulepreload" href="([^"]+)"', page))
        modules = set()
        pending = ['main.js']
        while pending:
            with open(os.path.join(SITE, pending.pop()), encoding='utf-8') as file:
                for imported in re.findall(r"^import .* from '\./([^']+)';$", file.read(), re.MULTILINE):
                    if imported not in modules:
                        modules.add(imported)
                        pending.append(imported)
        self.assertEqual(preloaded, modules)
        # Every script in the folder is used: the notice, the early clicks', the module's, the worker and the modules.
        scripts = {name for name in os.listdir(SITE) if name.endswith('.js')}
        self.assertEqual(scripts, modules | {'main.js', 'notice.js', 'waiting.js', 'sporenie.js', 'sw.js'})


class IntegrityTest(unittest.TestCase):
    """A first visit (no offline copy yet, or plain HTTP where none is kept)
    runs and applies only the files index.html gives the digests of."""

    def test_every_script_module_and_style_sheet_carries_its_digest(self):
        with PageServer(SITE) as server, urllib.request.urlopen(server.url) as response:
            page = response.read().decode()
        checked = set()
        for tag, attributes in named_files(page):
            rel, name = attributes.get('rel'), attributes['file']
            with self.subTest(name):
                if name == 'notice.js' or attributes.get('as') == 'font' or rel in ('manifest', 'icon',
                                                                                     'apple-touch-icon'):
                    # Opened from a file, notice.js must run to say so, and a browser
                    # refuses a digest there; @font-face cannot carry one, and the
                    # font's preload must match its request.
                    self.assertNotIn('integrity', attributes)
                    continue
                self.assertTrue(tag == 'script' or rel in ('stylesheet', 'modulepreload')
                                or (rel, attributes.get('as')) == ('preload', 'fetch'), attributes)
                self.assertEqual(attributes.get('integrity'), integrity_of(os.path.join(SITE, name)))
                checked.add(name)
        self.assertTrue({'main.js', 'sporenie.js', 'waiting.js', 'sporenie.wasm', 'style.css', 'print.css',
                         'tools.js', 'share.js'} <= checked, checked)
        # An import carries no digest of its own: the import map gives each module's,
        # before any module is fetched.
        modules = {attributes['file'] for tag, attributes in named_files(page) if attributes.get('rel') == 'modulepreload'}
        self.assertEqual(json.loads(import_map(page))['integrity'],
                         {f'./{name}': integrity_of(os.path.join(SITE, name)) for name in modules})
        self.assertLess(page.index('<script type="importmap">'), page.index('<link rel="modulepreload"'))

    def test_a_changed_file_on_a_first_visit_does_not_run(self):
        def appended(name, text):
            def change(site):
                with open(os.path.join(site, name), 'ab') as file:
                    file.write(text)
            return change

        marked = b'\n;document.documentElement.setAttribute("data-changed", "yes");\n'
        # Each change runs (or applies) as it is where nothing checks it: the
        # module keeps computing with a section added that no engine reads.
        cases = (
            ('module', appended('tools.js', marked)),
            ('first module', appended('main.js', marked)),
            ('early clicks script', appended('waiting.js', marked)),
            ('module loader', appended('sporenie.js', marked)),
            ('style sheet', appended('style.css', b'\nhtml { --changed: yes; }\n')),
            ('WebAssembly', appended('sporenie.wasm', bytes([0, 8, 7]) + b'changed')),
        )
        browser = Browser(ENGINE)
        try:
            for name, change in cases:
                with self.subTest(name), tempfile.TemporaryDirectory(prefix='sporenie-site-') as folder:
                    site = copy_site(folder)
                    os.remove(os.path.join(site, 'sw.js'))  # a first visit: nothing kept
                    change(site)
                    with PageServer(site) as server:
                        browser.driver.get(server.url)
                        browser.wait_for('return document.querySelector(".notice") !== null', 20)
                        # A click on "Prepočítaj" that might still wait runs into nothing.
                        shown = browser.script("""
                            const root = document.documentElement;
                            return [document.querySelector('.notice').dataset.notice,
                                    root.getAttribute('data-changed'),
                                    getComputedStyle(root).getPropertyValue('--changed').trim(),
                                    document.querySelectorAll('button, input, textarea, dialog').length];""")
                        # The files arrived whole: they are of two builds, and a reload helps.
                        self.assertEqual(shown, ['reload', None, '', 0])
                        self.assertIsNone(browser.script('return document.documentElement.dataset.ready || null'))
        finally:
            browser.quit()


class HugePasteTest(unittest.TestCase):
    """A paste too large for the module's memory ends in the error dialog like
    any other error, and the page goes on. The module here is built with room
    for a few megabytes only."""

    def test_every_paste_ends_in_a_dialog_and_the_page_goes_on(self):
        module = os.path.join(os.path.dirname(SITE), 'test-modules', 'small-memory')
        out_of_memory = error_dialog_text('Out of memory.')
        with tempfile.TemporaryDirectory(prefix='sporenie-site-') as folder:
            site = copy_site(folder)
            for name in ('sporenie.js', 'sporenie.wasm'):
                shutil.copy(os.path.join(module, name), os.path.join(site, name))
            write_integrity(site)
            os.remove(os.path.join(site, 'sw.js'))
            with page_in_a_fresh_browser(site) as (_, browser):
                outcomes = set()
                for megabytes in (1, 3, 6, 12, 40):
                    with self.subTest(megabytes=megabytes):
                        browser.script('document.getElementById("Edit1").value = "7".repeat(arguments[0]) + "x"',
                                       megabytes << 20)
                        browser.driver.find_element('id', 'Button1').click()
                        browser.wait_for('return document.querySelector("dialog[open]") !== null', 60)
                        shown = browser.script("""
                            const text = document.querySelector('dialog[open] .dialog-text').value;
                            const typed = document.getElementById('Edit1').value;
                            const tail = '.\\n\\nPress OK to ignore and risk data corruption.\\nPress Cancel to kill the program.';
                            if (text === `"${typed}" is an invalid float` + tail) return 'conversion';
                            return text.length < 1000 ? text : text.slice(0, 100);""")
                        self.assertIn(shown, ('conversion', out_of_memory))
                        outcomes.add(shown)
                        browser.driver.find_element('css selector', 'dialog[open] button').click()
                        browser.wait_for('return document.querySelector("dialog") === null')
                        browser.script('document.getElementById("Edit1").value = "113,4"')
                        self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)
                if ENGINE == 'webkit':
                    # WebKit keeps at most 524,288 characters of a field's text,
                    # too few to exhaust even this module's memory: there every
                    # paste gives the conversion error, and the page goes on.
                    self.assertEqual(outcomes, {'conversion'})
                    self.assertEqual(browser.script('document.getElementById("Edit1").value = "7".repeat(1 << 20);'
                                                    'return document.getElementById("Edit1").value.length'), 524288)
                else:
                    self.assertEqual(outcomes, {'conversion', out_of_memory})

    def test_a_text_longer_than_the_engine_takes_ends_in_the_error_dialog(self):
        # An engine's strings have a longest length (about 2^29 characters in
        # Chromium), lowered here to 256 KiB: the message quoting a paste of more
        # (WebKit keeps 524,288 characters of it, the others all two megabytes)
        # cannot become a text of the page once the handler has ended.
        with page_in_a_fresh_browser() as (_, browser):
            browser.script("""
                const decode = TextDecoder.prototype.decode;
                TextDecoder.prototype.decode = function (bytes, ...rest) {
                  if (bytes && bytes.length > (1 << 18)) throw new RangeError('Invalid string length');
                  return decode.call(this, bytes, ...rest);
                };
                document.getElementById('Edit1').value = '7'.repeat(2 << 20) + 'x';""")
            browser.driver.find_element('id', 'Button1').click()
            browser.wait_for('return document.querySelector("dialog[open]") !== null', 60)
            self.assertEqual(browser.script('return document.querySelector("dialog[open] .dialog-text").value'),
                             error_dialog_text('Out of memory.'))
            browser.driver.find_element('css selector', 'dialog[open] button').click()
            browser.wait_for('return document.querySelector("dialog") === null')
            browser.script('document.getElementById("Edit1").value = "113,4"')
            self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)


def main():
    global SITE, ENGINE
    parser = argparse.ArgumentParser()
    parser.add_argument('--engine', choices=ENGINES, default=ENGINE)
    parser.add_argument('site')
    parser.add_argument('tests', nargs='*', help='test names, as unittest takes them')
    arguments = parser.parse_args()
    SITE, ENGINE = os.path.abspath(arguments.site), arguments.engine
    program = unittest.main(argv=[sys.argv[0], *arguments.tests], verbosity=2, exit=False)
    result = program.result
    # One line per run for CI to read, naming the engine and what ran in it.
    ran = ' '.join(arguments.tests) or 'every class'
    print(f'page tests in {ENGINE} ({ran}): {result.testsRun} run, {len(result.failures)} failed, '
          f'{len(result.errors)} errors, {len(result.skipped)} skipped'
          + ''.join(f'\n  skipped in {ENGINE}: {test.id()}: {reason}' for test, reason in result.skipped))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
