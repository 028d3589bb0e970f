"""What the page's benchmark scripts share: their command line, the built site
served while they run, a fresh browser with the page open, and a screenshot
saved. Importing it also puts the page tests' folder (browser.py) on the path.
"""

import argparse
import contextlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'ui', 'web', 'tests'))

from browser import ENGINES, Browser, PageServer  # noqa: E402


def argument_parser(runs=None):
    """--engine, the built site folder, --runs (where the script repeats its
    measures, this many times by default) and --screenshots <folder>."""
    parser = argparse.ArgumentParser()
    parser.add_argument('--engine', choices=ENGINES, default='chromium')
    parser.add_argument('site')
    if runs is not None:
        parser.add_argument('--runs', type=int, default=runs)
    parser.add_argument('--screenshots')
    return parser


@contextlib.contextmanager
def served(site):
    """The folder served on 127.0.0.1 until the block ends; gives its URL."""
    with PageServer(site) as server:
        yield server.url


@contextlib.contextmanager
def page_browser(engine, url, window=(1280, 800), phone=None):
    """A fresh browser with its page area window = (width, height), on a
    phone's screen phone = (width, height) at two pixels a CSS pixel where
    given, with the page open; closed when the block ends."""
    browser = Browser(engine, width=window[0], height=window[1])
    try:
        if phone:
            browser.emulate_screen(phone[0], phone[1], 2)
        browser.open(url)
        yield browser
    finally:
        browser.quit()


def save_screenshot(browser, folder, name):
    path = os.path.join(folder, name)
    with open(path, 'wb') as file:
        file.write(browser.screenshot_png())
    print(f'Screenshot: {path}')
