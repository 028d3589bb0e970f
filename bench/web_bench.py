"""Figures of the web page on this machine, in one of the three browser engines
(Debian's headless chromium unless --engine says firefox or webkit): what a
first visit transfers, how long until the window is painted and until it takes
input (beside an empty page's load in the same browser), and how long the
handlers and dialogs take to show their results. Prints the figures; with
--screenshots <folder> also saves the window at 1280 x 800, 1280 x 720, 1024 x 768
and 360 x 740; with --lighthouse also Lighthouse's scores and paint timings on a
phone and a desktop.

    /usr/bin/python3 bench/web_bench.py [--engine E] <built site folder> [--screenshots docs] [--lighthouse]
"""

import gzip
import os
import statistics
import tempfile

from page_bench import argument_parser, page_browser, save_screenshot, served
from browser import Browser, Unsupported, site_copy  # noqa: E402 (page_bench puts it on the path)

# What the browser fetches to show a usable window.
PAGE_FILES = ['index.html', 'style.css', 'window.css', 'touch.css', 'tools.css', 'solver.css', 'print.css', 'notice.js', 'waiting.js',
              'sporenie.js', 'main.js', 'program.js', 'window.js', 'tools.js', 'chart.js', 'export.js', 'share.js',
              'solver.js',
              'controls.js', 'combobox.js', 'textfield.js', 'dom.js', 'dialog.js', 'layout.js', 'offline.js',
              'notify.js', 'sporenie.wasm', 'fonts/sporenie-sans.woff2']

# What paints the window with its defaults, before any script has run.
FIRST_VIEW_FILES = ['index.html', 'style.css', 'window.css', 'fonts/sporenie-sans.woff2']

# A page with nothing in it, loaded in the same browser before the page itself.
EMPTY_PAGE = '<!DOCTYPE html>\n<html lang="sk"><head><meta charset="utf-8"><title>-</title></head><body></body></html>\n'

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
    first_view = sum(len(gzip.compress(open(os.path.join(site, name), 'rb').read(), 9)) for name in FIRST_VIEW_FILES)
    print(f'  first view, the window painted ({", ".join(FIRST_VIEW_FILES)}): {first_view} gzip -9 '
          f'({first_view / 1024:.1f} KiB)')


def ready_times(engine, site, url, runs):
    first, repeat, empty, painted = [], [], [], []
    with tempfile.TemporaryDirectory(prefix='sporenie-site-') as folder:
        # WebKit's driver cannot run the probe first: there a copy of the page runs it as its first script.
        site_copy(site, folder, first_script=READY_PROBE)
        with open(os.path.join(folder, 'empty.html'), 'w', encoding='utf-8') as file:
            file.write(EMPTY_PAGE)
        with served(folder) as probed_url:
            for _ in range(runs):
                measure_ready(engine, url, probed_url, first, repeat, empty, painted)
    print(f'Navigation to a usable window (ms, median of {runs} fresh browsers): '
          f'first visit {statistics.median(first):.0f} (min {min(first):.0f}, max {max(first):.0f}), '
          f'repeat visit from the offline cache {statistics.median(repeat):.0f}')
    print(f'  the same browsers, just before: an empty page loaded in {statistics.median(empty):.0f} ms '
          f'(min {min(empty):.0f}, max {max(empty):.0f}); the first visit painted its window '
          f'(first contentful paint) at {statistics.median(painted):.0f} ms; usable minus empty: '
          f'{statistics.median(f - e for f, e in zip(first, empty)):.0f} ms')


def measure_ready(engine, url, probed_url, first, repeat, empty, painted):
    browser = Browser(engine)
    try:
        browser.get(probed_url + 'empty.html')
        empty.append(browser.script('return performance.getEntriesByType("navigation")[0].loadEventEnd'))
        try:
            browser.run_first_on_every_page(READY_PROBE)
        except Unsupported:
            url = probed_url
        browser.open(url)
        first.append(browser.script('return window.sporenieReadyAt'))
        painted.append(browser.script('const paint = performance.getEntriesByName("first-contentful-paint")[0];'
                                      'return paint ? paint.startTime : NaN'))
        browser.wait_for('return navigator.serviceWorker.controller !== null', 20)
        browser.open(url)
        repeat.append(browser.script('return window.sporenieReadyAt'))
    finally:
        browser.quit()


def timed_click(browser, button):
    return browser.driver.execute_async_script(TIMED_CLICK, button)


def handler_times(engine, url, runs):
    with page_browser(engine, url) as browser:
        default = [timed_click(browser, 'Button1') for _ in range(runs)]
        print(f'Default schedule, 63 lines (ms, median of {runs}): in the handler and laid out '
              f'{statistics.median(d[0] for d in default):.1f}, painted {statistics.median(d[1] for d in default):.1f}')
        browser.driver.execute_async_script(SET_TEXT, 'Edit3', '100000')
        long = [timed_click(browser, 'Button1') for _ in range(3)]
        lines = browser.script('return document.getElementById("Memo1").value.split("\\n").length')
        print(f'100,000 periods, {lines} lines (ms, median of 3): in the handler and laid out '
              f'{statistics.median(d[0] for d in long):.0f}, painted {statistics.median(d[1] for d in long):.0f}')


def dialog_times(engine, url):
    browser = Browser(engine)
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


def screenshots(engine, url, folder):
    # A browser's window on a monitor, on two projectors' low screens (the tools beside the window) and on a phone.
    for width, height, mobile, name in ((1280, 800, False, 'web-1280x800.png'), (1280, 720, False, 'web-1280x720.png'),
                                        (1024, 768, False, 'web-1024x768.png'), (360, 740, True, 'web-360x740.png')):
        with page_browser(engine, url, (width, height), (width, height) if mobile else None) as browser:
            browser.driver.find_element('id', 'Button1').click()
            save_screenshot(browser, folder, name)


def lighthouse(url):
    """Lighthouse's figures, as its test in the page's tests takes them."""
    from lighthouse_test import FORM_FACTORS, TIMINGS, audit  # noqa: E402 (beside browser.py)
    with tempfile.TemporaryDirectory(prefix='sporenie-lighthouse-') as folder:
        for form_factor in FORM_FACTORS:
            report = audit(url, form_factor, folder)
            scores = ', '.join(f'{category} {round(result["score"] * 100)}'
                               for category, result in report['categories'].items())
            timings = ', '.join(f'{timing} {report["audits"][timing]["displayValue"]}' for timing in TIMINGS)
            print(f'Lighthouse {form_factor}: {scores}; {timings}')


def main():
    parser = argument_parser(runs=5)
    parser.add_argument('--lighthouse', action='store_true')
    arguments = parser.parse_args()
    site = os.path.abspath(arguments.site)
    print(f'Engine: {arguments.engine}')
    transfer_sizes(site)
    with served(site) as url:
        ready_times(arguments.engine, site, url, arguments.runs)
        handler_times(arguments.engine, url, 20)
        dialog_times(arguments.engine, url)
        if arguments.screenshots:
            screenshots(arguments.engine, url, arguments.screenshots)
        if arguments.lighthouse:
            lighthouse(url)


if __name__ == '__main__':
    main()
