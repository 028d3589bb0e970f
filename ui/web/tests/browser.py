"""Serving a built page on 127.0.0.1 and driving Debian's chromium over its
chromedriver. Shared by the page's tests and its benchmark; run with Debian's
own /usr/bin/python3, whose python3-selenium this needs."""

import functools
import http.server
import shutil
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

CHROMIUM = '/usr/bin/chromium'
# Given explicitly: without it, Selenium looks for a driver on the network.
CHROMEDRIVER = '/usr/bin/chromedriver'


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def end_headers(self):
        # Nothing kept by the browser's HTTP cache: what a visit has kept is the
        # service worker's doing alone.
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


class PageServer:
    """The built folder served as any static web server serves it, nothing more."""

    def __init__(self, site):
        handler = functools.partial(_QuietHandler, directory=site)
        self._server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self.url = f'http://127.0.0.1:{self._server.server_port}/'
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        if self._thread:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._thread = None


class Browser:
    """A headless chromium with a fresh profile, its languages set; any further
    command-line arguments are given after the usual ones."""

    def __init__(self, languages='sk', width=1280, height=800, arguments=()):
        self._profile = tempfile.mkdtemp(prefix='sporenie-chromium-')
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ('--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                         '--disable-background-networking', '--disable-component-update', '--disable-sync',
                         '--disable-dev-shm-usage', f'--user-data-dir={self._profile}',
                         f'--window-size={width},{height}', f'--lang={languages.split(",")[0]}', *arguments):
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': languages})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self._profile, ignore_errors=True)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def open(self, url, timeout=20):
        """Opens the page and waits until its window takes input."""
        self.driver.get(url)
        self.wait_ready(timeout)

    def wait_ready(self, timeout=20):
        WebDriverWait(self.driver, timeout).until(
            lambda driver: driver.execute_script('return document.documentElement.dataset.ready === "true"'))

    def wait_for(self, condition_script, timeout=10, *arguments, asynchronous=False):
        """Waits until the script gives a true value; an asynchronous one hands it
        to its last argument."""
        run = self.driver.execute_async_script if asynchronous else self.driver.execute_script
        WebDriverWait(self.driver, timeout).until(lambda driver: run(condition_script, *arguments))

    def description(self):
        """The window description as the module exports it, from a module of its own."""
        return self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'createSporenie().then((module) => done(module.windowDescription()));')

    def severe_log_entries(self):
        return [entry for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']
