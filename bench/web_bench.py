"""Figures of the web page in Debian's headless chromium on this machine: what a
first visit transfers, how long until the window takes input, and how long the
handlers and dialogs take to show their results. Prints the figures; with
--screenshots <folder> also saves the window at 1280 x 800 and 360 x 740.

    /usr/bin/python3 bench/web_bench.py <built site folder> [--screenshots docs]
"""

import argparse
import gzip
import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ui', 'web', 'tests'))
from browser import Browser, PageServer  # noqa: E402

# What the browser fetches to show a usable window.
PAGE_FILES = ['index.html', 'style.css', 'notice.js', 'sporenie.js', 'main.js', 'program.js', 'window.js',
              'controls.js', 'combobox.js', 'textfield.js', 'dom.js', 'dialog.js', 'layout.js', 'offline.js',
              'notify.js', 'sporenie.wasm', 'fonts/sporenie-sans.woff2']

# Records when the window first takes input, measured from the navigation's start.
READY_PROBE = '''
new MutationObserver((changes, observer) => {
  if (document.documentElement.dataset.ready === 'true') {
    window.sporenieReadyAt = performance.now();
    observer.disconnect();
  }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
'''

# Clicks a button and reports the milliseconds until the result has been laid
# out and the next frame painted.
TIMED_CLICK = '''
const [button, done] = [arguments[0], arguments[arguments.length - 1]];
const start = performance.now();
document.getElementById(button).click();
const dialog = document.querySelector('dialog[open] .dialog-text');
void (dialog || document.getElementById('Memo1')).scrollHeight;
const handled = performance.now() - start;
requestAnimationFrame(() => setTimeout(() => done([handled, performance.now() - start])));
'''

# Puts a text in a field as typing would have: the field has been laid out and
# painted with it before anything is clicked.
SET_TEXT = '''
const [field, text, done] = [document.getElementById(arguments[0]), arguments[1], arguments[arguments.length - 1]];
field.value = text;
requestAnimationFrame(() => setTimeout(done));
'''


def transfer_sizes(site):
    print('Transfer of a first visit (bytes):')
    print(f'  {"file":28} {"plain":>9} {"gzip -9":>9}')
    plain_total = gzip_total = 0
    for name in PAGE_FILES:
        with open(os.path.join(site, name), 'rb') as file:
            data = file.read()
        packed = len(gzip.compress(data, 9))
        plain_total += len(data)
        gzip_total += packed
        print(f'  {name:28} {len(data):9} {packed:9}')
    print(f'  {"total":28} {plain_total:9} {gzip_total:9}  ({plain_total / 1024:.0f} KiB plain, {gzip_total / 1024:.0f} KiB gzip)')


def ready_times(url, runs):
    first, repeat = [], []
    for _ in range(runs):
        browser = Browser()
        try:
            browser.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': READY_PROBE})
            browser.open(url)
            first.append(browser.script('return window.sporenieReadyAt'))
            browser.wait_for('return navigator.serviceWorker.controller !== null', 20)
            browser.open(url)
            repeat.append(browser.script('return window.sporenieReadyAt'))
        finally:
            browser.quit()
    print(f'Navigation to a usable window (ms, median of {runs} fresh browsers): '
          f'first visit {statistics.median(first):.0f} (min {min(first):.0f}, max {max(first):.0f}), '
          f'repeat visit from the offline cache {statistics.median(repeat):.0f}')


def timed_click(browser, button):
    return browser.driver.execute_async_script(TIMED_CLICK, button)


def handler_times(url, runs):
    browser = Browser()
    try:
        browser.open(url)
        default = [timed_click(browser, 'Button1') for _ in range(runs)]
        print(f'Default schedule, 63 lines (ms, median of {runs}): in the handler and laid out '
              f'{statistics.median(d[0] for d in default):.1f}, painted {statistics.median(d[1] for d in default):.1f}')
        browser.driver.execute_async_script(SET_TEXT, 'Edit3', '100000')
        long = [timed_click(browser, 'Button1') for _ in range(3)]
        lines = browser.script('return document.getElementById("Memo1").value.split("\\n").length')
        print(f'100,000 periods, {lines} lines (ms, median of 3): in the handler and laid out '
              f'{statistics.median(d[0] for d in long):.0f}, painted {statistics.median(d[1] for d in long):.0f}')
    finally:
        browser.quit()


def dialog_times(url):
    browser = Browser()
    try:
        for megabytes, runs in ((1, 5), (10, 1)):
            times = []
            for _ in range(runs):
                browser.open(url)
                browser.driver.execute_async_script(SET_TEXT, 'Edit1', 'a' * (megabytes * 1_000_000))
                times.append(timed_click(browser, 'Button1'))
            length = browser.script('return document.querySelector("dialog[open] .dialog-text").value.length')
            painted = [t[1] for t in times]
            print(f'Error dialog quoting a {megabytes} MB text ({length} characters, median of {runs}): in the handler '
                  f'and laid out {statistics.median(t[0] for t in times):.0f} ms, painted {statistics.median(painted):.0f} ms'
                  f' (min {min(painted):.0f}, max {max(painted):.0f})')
    finally:
        browser.quit()


def screenshots(url, folder):
    for width, height, mobile, name in ((1280, 800, False, 'web-1280x800.png'), (360, 740, True, 'web-360x740.png')):
        browser = Browser(width=width, height=height)
        try:
            if mobile:
                browser.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
                    'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': True})
            browser.open(url)
            browser.driver.find_element('id', 'Button1').click()
            path = os.path.join(folder, name)
            with open(path, 'wb') as file:
                file.write(browser.driver.get_screenshot_as_png())
            print(f'Screenshot: {path}')
        finally:
            browser.quit()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('--runs', type=int, default=5)
    parser.add_argument('--screenshots')
    arguments = parser.parse_args()
    site = os.path.abspath(arguments.site)
    transfer_sizes(site)
    server = PageServer(site)
    try:
        ready_times(server.url, arguments.runs)
        handler_times(server.url, 20)
        dialog_times(server.url)
        if arguments.screenshots:
            screenshots(server.url, arguments.screenshots)
    finally:
        server.stop()


if __name__ == '__main__':
    main()
