"""The built web page in one of the three browser engines: the window against
the description the module exports, keys and focus, the handlers' results, both
dialogs, hostile texts, the browser's language, small screens and offline use.
Every test runs alike in every engine; where an engine's driver cannot do what a
test needs, the test says so and checks the same behaviour another way.

    /usr/bin/python3 page_test.py [--engine chromium|firefox|webkit] <built site folder>
"""

import argparse
import base64
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

from selenium.webdriver.common.keys import Keys

from browser import ENGINES, Browser, PageServer, Unsupported, run_first, site_copy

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
        label9 = self.script('const range = document.createRange();'
                             'range.selectNodeContents(document.querySelector("[data-control=Label9]"));'
                             'return range.getBoundingClientRect().bottom'
                             ' - document.querySelector(".client-area").getBoundingClientRect().top')
        self.assertLess(label9, 240)

    def test_page_markup_rules(self):
        self.assertEqual(self.script('return document.documentElement.lang'), 'sk')
        self.assertEqual(self.script('return getComputedStyle(document.querySelector("[data-control=Edit1]")).boxSizing'),
                         'border-box')
        self.assertEqual(self.script('return [...document.querySelectorAll("[tabindex]")].filter((e) => e.tabIndex > 0).length'), 0)
        self.assertEqual(self.script('return document.querySelectorAll("form, select, datalist, script:not([src])").length'), 0)
        viewport = self.script('return document.querySelector("meta[name=viewport]").content')
        self.assertNotIn('user-scalable', viewport)
        self.assertNotIn('maximum-scale', viewport)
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

    def test_tab_cycles_through_the_window_both_ways(self):
        visited = []
        for _ in TAB_ORDER:
            self.keys(Keys.TAB)
            visited.append(self.focused())
        self.assertEqual(visited, TAB_ORDER[1:] + TAB_ORDER[:1])
        visited = []
        for _ in TAB_ORDER:
            self.keys(Keys.TAB, modifier=Keys.SHIFT)
            visited.append(self.focused())
        self.assertEqual(visited, list(reversed(TAB_ORDER)))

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


class SmallScreenTest(PageCase):
    def setUp(self):
        # A phone's screen; in WebKit a window of that size, at one pixel per CSS pixel.
        self.browser.emulate_screen(360, 740, 2)
        super().setUp()

    def test_below_the_wide_layout_nothing_places_the_controls(self):
        # The page's stylesheets place a control only where the framed window
        # fits; narrower, the controls stand in the document's order, free for
        # a layout of their own, and the window works as anywhere else.
        shown = self.script("""
            return [innerWidth, document.documentElement.scrollWidth,
                    [...document.querySelectorAll('[data-control]')].map((e) => getComputedStyle(e).position)];""")
        self.assertEqual(shown[0], 360)
        self.assertLessEqual(shown[1], shown[0])
        self.assertNotIn('absolute', shown[2])
        self.click('Button1')
        self.assertEqual(len(self.text('Memo1').split('\n')), 63)


AXE = os.path.join(HERE, 'node_modules', 'axe-core', 'axe.min.js')


def axe_violations(case):
    """What axe-core finds in the page as it stands, one line per rule broken."""
    with open(AXE, encoding='utf-8') as file:
        case.script(file.read())
    return case.browser.async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document).then((results) => done(results.violations.map((violation) =>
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


class AccessibilityTest(PageCase):
    """axe-core, as the web checks pages, finds nothing in the window nor in
    its dialogs, on a desktop's screen and on a phone's."""

    def test_on_a_desktop(self):
        self.assertEqual(self.script('return innerWidth'), 1280)
        self.assertEqual(axe_violations(self), [], 'the window at start')
        check_window_and_dialogs(self)


class PhoneAccessibilityTest(PageCase):
    def setUp(self):
        self.browser.emulate_screen(360, 740, 2)
        super().setUp()

    def test_on_a_phone(self):
        self.assertEqual(self.script('return innerWidth'), 360)
        self.assertEqual(axe_violations(self), [], 'the window at start')
        check_window_and_dialogs(self)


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
        self.assertIn('<meta http-equiv="Content-Security-Policy" content="default-src \'self\'; '
                      'script-src \'self\' \'wasm-unsafe-eval\'">', page)
        self.assertNotIn('<style', page)
        self.assertNotIn(' style=', page)
        self.assertEqual(page.count('<script'), page.count('<script src=') + page.count('<script type="module" src='))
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


class OfflineTest(unittest.TestCase):
    def test_the_page_opens_and_computes_with_the_server_gone(self):
        server = PageServer(SITE)
        browser = Browser(ENGINE)
        try:
            browser.open(server.url)
            browser.wait_for('return navigator.serviceWorker.controller !== null', 20)
            server.stop()
            browser.open(server.url)
            self.assertEqual(schedule_after_a_click(browser), DESKTOP_DEFAULT_SCHEDULE)
        finally:
            browser.quit()
            server.stop()

    def test_a_new_build_replaces_the_kept_one_at_the_next_visits(self):
        # Build A is kept at the first visit; the server then holds build B.
        with tempfile.TemporaryDirectory(prefix='sporenie-site-') as folder:
            site = copy_site(folder)
            server = PageServer(site)
            browser = Browser(ENGINE)
            try:
                browser.open(server.url)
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
            finally:
                browser.quit()
                server.stop()


class PlainHttpTest(unittest.TestCase):
    def test_the_page_works_online_where_it_cannot_be_kept(self):
        # Plain HTTP to a host other than this computer is no secure context:
        # no service worker, but the window works as anywhere else.
        server = PageServer(SITE)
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
            server.stop()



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


def copy_site(folder, build=None):
    """A copy of the built page in folder; with a build name, a build of its own:
    its page marked with the name and its module another one (a section no
    engine reads added), its worker written for them."""
    site_copy(SITE, folder)
    if build:
        edit_file(os.path.join(folder, 'index.html'),
                  lambda page: page.replace('<html lang="sk">', f'<html lang="sk" data-build="{build}">'))
        name = build.encode()
        section = bytes([len(name)]) + name + b'\0'
        with open(os.path.join(folder, 'sporenie.wasm'), 'ab') as module:
            module.write(bytes([0, len(section)]) + section)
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
        site = copy_site(os.path.join(self.folder, 'site'))
        self.server = PageServer(site)
        self.browser.open(self.server.url)
        wait_for_worker(self.browser)
        kept = cache_names(self.browser)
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
        server = PageServer(site)
        try:
            self.browser.driver.get(server.url)
            self.browser.wait_for('return document.querySelector(".notice") !== null', 20)
            return self.browser.script("""
                const notice = document.querySelector('.notice');
                return [notice.dataset.notice, notice.textContent,
                        document.querySelectorAll('button, input, textarea, dialog').length];""")
        finally:
            server.stop()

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

        cases = (
            ('policy without wasm-unsafe-eval', no_wasm_unsafe_eval, 'tooOld'),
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
            os.remove(os.path.join(site, 'sw.js'))
            server = PageServer(site)
            browser = Browser(ENGINE)
            try:
                browser.open(server.url)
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
            finally:
                browser.quit()
                server.stop()

    def test_a_text_longer_than_the_engine_takes_ends_in_the_error_dialog(self):
        # An engine's strings have a longest length (about 2^29 characters in
        # Chromium), lowered here to 256 KiB: the message quoting a paste of more
        # (WebKit keeps 524,288 characters of it, the others all two megabytes)
        # cannot become a text of the page once the handler has ended.
        server = PageServer(SITE)
        browser = Browser(ENGINE)
        try:
            browser.open(server.url)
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
        finally:
            browser.quit()
            server.stop()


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
    # One line per engine for CI to read.
    print(f'page tests in {ENGINE}: {result.testsRun} run, {len(result.failures)} failed, '
          f'{len(result.errors)} errors, {len(result.skipped)} skipped'
          + ''.join(f'\n  skipped in {ENGINE}: {test.id()}: {reason}' for test, reason in result.skipped))
    sys.exit(0 if result.wasSuccessful() else 1)


if __name__ == '__main__':
    main()
