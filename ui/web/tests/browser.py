"""Serving a built page on 127.0.0.1 and driving it in the three browser
engines, each through the driver Debian ships for it: Blink (Debian's chromium,
over chromedriver), WebKit (WebKitGTK's MiniBrowser over WebKitWebDriver, on a
virtual X display of its own) and Gecko (firefox-esr, over WebDriver BiDi by
puppeteer-core through firefox_bridge.mjs). Every engine is driven through the
same few calls of Browser; shared by the page's tests and its benchmark. Run
with Debian's own /usr/bin/python3, whose python3-selenium this needs.
"""

import atexit
import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.parse

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service as ChromiumService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.remote.webdriver import WebDriver as RemoteWebDriver
from selenium.webdriver.support.ui import WebDriverWait
from selenium.webdriver.webkitgtk.service import Service as WebKitService

ENGINES = ('chromium', 'firefox', 'webkit')
HERE = os.path.dirname(os.path.abspath(__file__))

CHROMIUM = '/usr/bin/chromium'
# Given explicitly: without it, Selenium looks for a driver on the network.
CHROMEDRIVER = '/usr/bin/chromedriver'
MINIBROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
WEBKITDRIVER = '/usr/bin/WebKitWebDriver'
# The bridge runs under the node on the PATH (Debian's /usr/bin/node by default),
# with puppeteer-core from this folder's node_modules (scripts/install-deps.sh).
NODE = shutil.which('node') or '/usr/bin/node'
FIREFOX_BRIDGE = os.path.join(HERE, 'firefox_bridge.mjs')


class Unsupported(Exception):
    """What a test asks of the browser cannot be done in this engine's driver."""


class _QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def translate_path(self, path):
        # Asked as a proxy, the request names the whole address: its host is this server.
        return super().translate_path(urllib.parse.urlsplit(path).path if '://' in path else path)

    def send_head(self):
        # A file the server holds back is answered once the test releases it.
        if os.path.basename(urllib.parse.urlsplit(self.path).path) in self.server.held:
            self.server.released.wait(120)
        return super().send_head()

    def end_headers(self):
        # Nothing kept by the browser's HTTP cache: what a visit has kept is the
        # service worker's doing alone.
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


class PageServer:
    """The built folder served as any static web server serves it, nothing more
    (and as a proxy that has only this folder to give, for WebKit's host alias),
    until stop() or the end of the with-block it is made in."""

    def __init__(self, site, held=()):
        """held: names of files answered only once release() has been called."""
        handler = functools.partial(_QuietHandler, directory=site)
        self._server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
        self._server.held = set(held)
        self._server.released = threading.Event()
        self.url = f'http://127.0.0.1:{self._server.server_port}/'
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def release(self):
        """Answers the requests for the held files, and every one after."""
        self._server.released.set()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.stop()

    def stop(self):
        self.release()
        if self._thread:
            self._server.shutdown()
            self._server.server_close()
            self._thread.join()
            self._thread = None


_locales = None


def _locale_folder(tag):
    """A folder holding the C library's locale for the language tag (sk, en-US),
    compiled once per process: a GTK program takes its languages from its locale,
    and the machine may have none but C."""
    global _locales
    if _locales is None:
        _locales = tempfile.mkdtemp(prefix='sporenie-locales-')
        atexit.register(shutil.rmtree, _locales, True)
    language, _, region = tag.partition('-')
    name = f'{language}_{region or {"en": "US"}.get(language, language.upper())}'
    if not os.path.isdir(os.path.join(_locales, f'{name}.UTF-8')):
        subprocess.run(['localedef', '-i', name, '-f', 'UTF-8', os.path.join(_locales, f'{name}.UTF-8')],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return _locales, f'{name}.UTF-8'


def site_copy(site, folder, first_script=None, without=()):
    """Copies the built page into the folder, with a script of its own that runs
    before the page's scripts, or without some of its files: what a driver that
    cannot run a script first or make a fetch fail is given instead."""
    shutil.copytree(site, folder, dirs_exist_ok=True)
    for name in without:
        os.remove(os.path.join(folder, name))
    if first_script:
        run_first(folder, first_script)


def run_first(folder, source):
    """Gives the page in folder a classic script of its own, run before any of its scripts."""
    with open(os.path.join(folder, 'first.js'), 'w', encoding='utf-8') as file:
        file.write(source)
    index = os.path.join(folder, 'index.html')
    with open(index, encoding='utf-8') as file:
        page = file.read()
    with open(index, 'w', encoding='utf-8') as file:
        file.write(page.replace('<script', '<script src="first.js"></script>\n<script', 1))


def wait_until(condition, timeout, what):
    """Waits until condition() gives a true value, asking every tenth of a
    second; fails, as a test's assertion does, saying what did not happen (what,
    or what() as things stand then)."""
    try:
        WebDriverWait(None, timeout, poll_frequency=0.1).until(lambda _: condition())
    except TimeoutException:
        raise AssertionError(f'not within {timeout} s: {what() if callable(what) else what}') from None


class VirtualDisplay:
    """An Xvfb display of its own; Xvfb picks a free display number itself.
    Should it end without naming one, it is started again (up to TRIES times in
    all), each time with a line on standard error giving Xvfb's last words."""

    TRIES = 3

    def __init__(self, width=1920, height=1200):
        for attempt in range(1, self.TRIES + 1):
            read_end, write_end = os.pipe()
            with tempfile.TemporaryFile() as errors:
                self._process = subprocess.Popen(
                    ['Xvfb', '-displayfd', str(write_end), '-screen', '0', f'{width}x{height}x24', '-nolisten',
                     'tcp'], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=errors)
                os.close(write_end)
                with os.fdopen(read_end) as reported:
                    number = reported.readline().strip()
                if number:
                    self.name = f':{number}'
                    return
                status = self._process.wait()
                errors.seek(0)
                said = [line for line in errors.read().decode(errors='replace').splitlines() if line.strip()]
            print(f'Xvfb started no display (try {attempt} of {self.TRIES}, exit status {status}'
                  + (f': {said[-1].strip()}' if said else '') + ')', file=sys.stderr, flush=True)
        raise RuntimeError(f'Xvfb started no display in {self.TRIES} tries')

    def stop(self):
        self._process.terminate()
        self._process.wait()


# Selenium's key codes as key names for puppeteer-core.
_KEY_NAMES = {
    Keys.TAB: 'Tab', Keys.ENTER: 'Enter', Keys.RETURN: 'Enter', Keys.ESCAPE: 'Escape', Keys.SPACE: ' ',
    Keys.BACKSPACE: 'Backspace', Keys.DELETE: 'Delete', Keys.END: 'End', Keys.HOME: 'Home',
    Keys.UP: 'ArrowUp', Keys.DOWN: 'ArrowDown', Keys.LEFT: 'ArrowLeft', Keys.RIGHT: 'ArrowRight',
    Keys.SHIFT: 'Shift', Keys.CONTROL: 'Control', Keys.ALT: 'Alt',
}


class _FirefoxElement:
    def __init__(self, driver, selector, index):
        self._driver, self._selector, self._index = driver, selector, index

    def click(self):
        self._driver.call('click', selector=self._selector, index=self._index)


def _selector(by, value):
    return f'#{value}' if by == 'id' else value


class FirefoxDriver:
    """The few calls of a Selenium driver the tests make, over the bridge."""

    def __init__(self, languages, width, height, profile, prefs, page_load):
        self._process = subprocess.Popen([NODE, FIREFOX_BRIDGE], cwd=HERE, text=True, encoding='utf-8',
                                         stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._next = 0
        try:
            self.call('launch', languages=languages, width=width, height=height, profile=profile, prefs=prefs,
                      pageLoad=page_load)
        except Exception:
            self.quit()
            raise

    def call(self, op, **request):
        self._next += 1
        self._process.stdin.write(json.dumps({'id': self._next, 'op': op, **request}) + '\n')
        self._process.stdin.flush()
        line = self._process.stdout.readline()
        if not line:
            raise RuntimeError(f'the firefox bridge ended during {op}')
        answer = json.loads(line)
        if 'error' in answer:
            raise RuntimeError(f'{op}: {answer["error"]}')
        return answer['value']

    def quit(self):
        if self._process.poll() is None:
            try:
                self.call('quit')
            finally:
                self._process.stdin.close()
                self._process.stdout.close()
                try:
                    self._process.wait(timeout=30)
                except subprocess.TimeoutExpired:
                    self._process.kill()
                    self._process.wait()

    def get(self, url):
        self.call('get', url=url)

    def execute_script(self, source, *arguments):
        return self.call('script', source=source, args=list(arguments), asynchronous=False)

    def execute_async_script(self, source, *arguments):
        return self.call('script', source=source, args=list(arguments), asynchronous=True)

    def find_element(self, by, value):
        return _FirefoxElement(self, _selector(by, value), 0)

    def find_elements(self, by, value):
        selector = _selector(by, value)
        return [_FirefoxElement(self, selector, index) for index in range(self.call('count', selector=selector))]

    def get_screenshot_as_png(self):
        return base64.b64decode(self.call('screenshot'))


# Collects what the page reports as failing, for an engine whose driver has no
# browser log: errors, rejections and refusals by the security policy from the
# moment it is installed.
_ERROR_COLLECTOR = '''
if (!window.sporenieSevere) {
  window.sporenieSevere = [];
  const note = (message) => window.sporenieSevere.push({level: 'SEVERE', message: String(message)});
  window.addEventListener('error', (event) => note(event.message));
  window.addEventListener('unhandledrejection', (event) => note(event.reason && event.reason.stack || event.reason));
  document.addEventListener('securitypolicyviolation', (event) => note(`refused ${event.blockedURI} (${event.violatedDirective})`));
}'''


class Browser:
    """A browser of the given engine with a fresh profile, its languages set and
    its page area width x height. host_alias, a host name, reaches 127.0.0.1; in
    WebKit, whose driver has no host mapping, it reaches the given PageServer,
    the browser's proxy. media: the user's wishes the pages see, such as
    {'prefers-color-scheme': 'dark'} (Chromium and Firefox only). page_load
    'eager' makes loading a page return once its document has been parsed and
    its scripts run, without waiting for the files it fetches besides."""

    def __init__(self, engine='chromium', languages='sk', width=1280, height=800, host_alias=None, server=None,
                 media=None, page_load='normal'):
        if engine not in ENGINES:
            raise ValueError(f'unknown engine {engine}')
        self.engine = engine
        self._profile = tempfile.mkdtemp(prefix=f'sporenie-{engine}-')
        # What the page hands to a download lands here, removed with the profile,
        # never in the user's own Downloads.
        self.downloads = os.path.join(self._profile, 'downloads')
        os.mkdir(self.downloads)
        self._display = None
        self._service = None
        self._frame = None
        self._wait_parsed = False
        media = media or {}
        if media and engine == 'webkit':
            raise Unsupported("WebKitWebDriver cannot change what the page sees of the user's wishes")
        if engine == 'chromium':
            self.driver = self._chromium(languages, width, height, host_alias, page_load)
            self.driver.execute_cdp_cmd('Browser.setDownloadBehavior',
                                        {'behavior': 'allow', 'downloadPath': self.downloads})
            if media:
                self.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {
                    'features': [{'name': name, 'value': value} for name, value in media.items()]})
        elif engine == 'webkit':
            # Its driver at times never returns from a script while a page's load is
            # pending after an eager load: it loads with no strategy, and get() waits
            # for the parsed document itself.
            self._wait_parsed = page_load == 'eager'
            self.driver = self._webkit(languages, width, height, server.url if host_alias else None,
                                       'none' if self._wait_parsed else page_load)
        else:
            prefs = {'browser.download.folderList': 2, 'browser.download.dir': self.downloads,
                     'browser.download.useDownloadDir': True}
            if host_alias:
                prefs['network.dns.localDomains'] = host_alias
            # Firefox takes the user's wishes from its settings.
            if media.get('prefers-color-scheme') == 'dark':
                prefs['ui.systemUsesDarkTheme'] = 1
            if media.get('prefers-reduced-motion') == 'reduce':
                prefs['ui.prefersReducedMotion'] = 1
            self.driver = FirefoxDriver(languages, width, height, self._profile, prefs, page_load)

    def _chromium(self, languages, width, height, host_alias, page_load):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        options.page_load_strategy = page_load
        arguments = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                     '--disable-background-networking', '--disable-component-update', '--disable-sync',
                     '--disable-dev-shm-usage', f'--user-data-dir={self._profile}',
                     f'--window-size={width},{height}', f'--lang={languages.split(",")[0]}']
        if host_alias:
            arguments.append(f'--host-resolver-rules=MAP {host_alias} 127.0.0.1')
        for argument in arguments:
            options.add_argument(argument)
        options.add_experimental_option('prefs', {'intl.accept_languages': languages})
        options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
        return webdriver.Chrome(service=ChromiumService(CHROMEDRIVER), options=options)

    def _webkit(self, languages, width, height, proxy, page_load):
        # MiniBrowser takes its languages from its locale, as any GTK program does.
        locales, locale = _locale_folder(languages.split(',')[0])
        self._display = VirtualDisplay()
        environment = dict(os.environ, DISPLAY=self._display.name, LOCPATH=locales, LANG=locale, LC_ALL=locale,
                           LANGUAGE=languages.replace('-', '_').replace(',', ':'), HOME=self._profile,
                           XDG_CACHE_HOME=os.path.join(self._profile, 'cache'),
                           XDG_DATA_HOME=os.path.join(self._profile, 'data'),
                           XDG_DOWNLOAD_DIR=self.downloads, MESA_SHADER_CACHE_DISABLE='true')
        environment.pop('WAYLAND_DISPLAY', None)
        if proxy:
            environment.update(http_proxy=proxy, no_proxy='127.0.0.1,localhost')
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.page_load_strategy = page_load
        options.add_argument('--automation')
        self._service = WebKitService(WEBKITDRIVER, env=environment, log_path=os.devnull)
        try:
            self._service.start()
            driver = RemoteWebDriver(command_executor=self._service.service_url, options=options)
        except Exception:
            self._service.stop()
            self._display.stop()
            raise
        self._resize_webkit(driver, width, height)
        return driver

    @staticmethod
    def _resize_webkit(driver, width, height):
        """Gives the page area that size: the window's own parts take the rest."""
        driver.set_window_size(width, height)
        inner = driver.execute_script('return [innerWidth, innerHeight]')
        driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def quit(self):
        try:
            self.driver.quit()
        finally:
            if self._service:
                self._service.stop()
            if self._display:
                self._display.stop()
            shutil.rmtree(self._profile, ignore_errors=True)

    # What every engine does alike.

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def async_script(self, source, *arguments):
        return self.driver.execute_async_script(source, *arguments)

    def get(self, url):
        """Loads the address and returns when the document has loaded."""
        if self._frame:
            self._get_in_frame(url, *self._frame)
        else:
            self.driver.get(url)
        if self._wait_parsed:
            self.wait_for('const [navigation] = performance.getEntriesByType("navigation");'
                          'return document.URL === arguments[0] && navigation !== undefined'
                          ' && navigation.domContentLoadedEventEnd > 0', 20, url, what=f'{url} parsed')
        if self.engine == 'webkit':
            self.driver.execute_script(_ERROR_COLLECTOR)

    def _get_in_frame(self, url, width, height):
        self.driver.switch_to.default_content()
        self.driver.get('about:blank')
        self.driver.execute_async_script('''
            const [url, width, height, done] = arguments;
            document.body.style.margin = '0';
            const frame = document.createElement('iframe');
            Object.assign(frame.style, {border: '0', display: 'block', width: `${width}px`, height: `${height}px`});
            frame.onload = () => done();
            frame.src = url;
            document.body.append(frame);''', url, width, height)
        self.driver.switch_to.frame(self.driver.find_element('css selector', 'iframe'))

    def open(self, url, timeout=20):
        """Opens the page and waits until its window takes input."""
        self.get(url)
        self.wait_ready(timeout)

    def wait_ready(self, timeout=20):
        # Between two pages (after a link) there is no document element yet.
        self.wait_for('return document.documentElement !== null && document.documentElement.dataset.ready === "true"',
                      timeout, what='the page ready for input')

    def wait_for(self, condition_script, timeout=10, *arguments, asynchronous=False, what=None):
        """Waits until the script gives a true value; an asynchronous one hands it
        to its last argument. Fails, as a test's assertion does, naming what did
        not happen: what, or else the script."""
        run = self.driver.execute_async_script if asynchronous else self.driver.execute_script
        wait_until(lambda: run(condition_script, *arguments), timeout, what or ' '.join(condition_script.split()))

    def description(self):
        """The window description as the module exports it, from a module of its own."""
        return self.driver.execute_async_script(
            'const done = arguments[arguments.length - 1];'
            'createSporenie().then((module) => done(module.windowDescription()));')

    def print_pdf(self):
        """The page printed to PDF on A4 with its backgrounds, as the print
        dialog would with its margins left to the page (Chromium and Firefox)."""
        if self.engine == 'chromium':
            printed = self.driver.execute_cdp_cmd('Page.printToPDF', {
                'paperWidth': 210 / 25.4, 'paperHeight': 297 / 25.4, 'printBackground': True})
            return base64.b64decode(printed['data'])
        if self.engine == 'firefox':
            return base64.b64decode(self.driver.call('pdf'))
        raise Unsupported('WebKitWebDriver cannot print a page to PDF')

    def process_ids(self):
        """The driver's process, whose descendants are the browser's."""
        if self.engine == 'chromium':
            return [self.driver.service.process.pid]
        if self.engine == 'firefox':
            return [self.driver._process.pid]
        return [self._service.process.pid]

    def click(self, selector, index=0):
        """A pointer's click on the index-th element the CSS selector finds."""
        self.driver.find_elements('css selector', selector)[index].click()

    def tap(self, selector, index=0):
        """A finger's tap on the index-th element the CSS selector finds, where
        the engine's driver can touch (Chromium, Firefox); a pointer's click
        elsewhere (WebKitWebDriver knows no touch)."""
        if self.engine == 'chromium':
            x, y = self.driver.execute_script("""
                const e = document.querySelectorAll(arguments[0])[arguments[1]];
                e.scrollIntoView({block: 'nearest'});
                const r = e.getBoundingClientRect();
                return [r.left + r.width / 2, r.top + r.height / 2];""", selector, index)
            for kind, points in (('touchStart', [{'x': x, 'y': y}]), ('touchEnd', [])):
                self.driver.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': kind, 'touchPoints': points})
        elif self.engine == 'firefox':
            self.driver.call('tap', selector=selector, index=index)
        else:
            self.click(selector, index)

    def keys(self, *keys, modifiers=()):
        """Presses the keys (Selenium's key codes or characters) one after
        another while the modifier keys are held down."""
        if self.engine == 'firefox':
            steps = [['down', _KEY_NAMES[key]] for key in modifiers]
            for key in keys:
                for part in ([key] if key in _KEY_NAMES else list(key)):
                    steps.append(['press', _KEY_NAMES.get(part, part)])
            steps += [['up', _KEY_NAMES[key]] for key in reversed(modifiers)]
            self.driver.call('keys', steps=steps)
            return
        actions = ActionChains(self.driver)
        for key in modifiers:
            actions.key_down(key)
        actions.send_keys(*keys)
        for key in reversed(modifiers):
            actions.key_up(key)
        actions.perform()

    def focus_page(self):
        """Gives the page the focus back once it has gone to the browser's own
        controls, before the next page opens; Firefox's never gets it back in
        the same tab, and opens the next in a new one (without the scripts
        run_first_on_every_page gave the old)."""
        if self.engine == 'firefox':
            self.driver.call('newTab')

    @property
    def access_key_modifiers(self):
        """The chord that, with a letter, presses the button of that access key."""
        return (Keys.ALT, Keys.SHIFT) if self.engine == 'firefox' else (Keys.ALT,)

    def severe_log_entries(self):
        """What the page reported as failing since the last call. WebKitWebDriver
        has no browser log: there, what the page reports once it has loaded."""
        if self.engine == 'chromium':
            return [entry for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']
        if self.engine == 'firefox':
            return self.driver.call('logs')
        return self.driver.execute_script(
            'const entries = window.sporenieSevere || []; window.sporenieSevere = []; return entries')

    def emulate_screen(self, width, height, scale):
        """A phone's screen: its width and height in CSS pixels, its pixel ratio.
        WebKitWebDriver cannot emulate one, and MiniBrowser's window is wider than
        a phone: there every page opens in a frame of that size, at one pixel per
        CSS pixel. The page to open next gets that screen."""
        if self.engine == 'firefox':
            # Turning touch on makes Firefox reload the page that is open, whose
            # files the next page would then cut off midway (an error in the log):
            # the screen changes over a blank page.
            self.driver.get('about:blank')
        self._set_screen(width, height, scale)

    def _set_screen(self, width, height, scale):
        if self.engine == 'chromium':
            self.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                        {'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': True})
            self.driver.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
        elif self.engine == 'firefox':
            self.driver.call('viewport', width=width, height=height, deviceScaleFactor=scale, isMobile=True)
        else:
            self._frame = (width, height)

    def turn_screen(self, width, height, scale):
        """The phone turned: the page that is open gets a screen of the new size."""
        if self.engine != 'webkit':
            self._set_screen(width, height, scale)
            return
        self._frame = (width, height)
        self.driver.switch_to.default_content()
        self.driver.execute_script('Object.assign(document.querySelector("iframe").style,'
                                   ' {width: `${arguments[0]}px`, height: `${arguments[1]}px`})', width, height)
        self.driver.switch_to.frame(self.driver.find_element('css selector', 'iframe'))

    def run_first_on_every_page(self, source):
        """Runs the script in every document before the page's own scripts."""
        if self.engine == 'chromium':
            self.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': source})
        elif self.engine == 'firefox':
            self.driver.call('preload', source=source)
        else:
            raise Unsupported('WebKitWebDriver cannot run a script before the page')

    def screenshot_png(self):
        return self.driver.get_screenshot_as_png()


# The touch layout's measures in the open page: the width it takes, every tap
# target's box (in the document), and the smallest text of the fields and lists
# and of everything else the window shows.
_TOUCH_MEASURES = '''
const box = (e) => {
  const r = e.getBoundingClientRect();
  return {left: r.left + scrollX, top: r.top + scrollY, right: r.right + scrollX, bottom: r.bottom + scrollY,
          width: r.width, height: r.height};
};
const client = document.querySelector('.client-area');
const targets = [...client.querySelectorAll('input, textarea, button, .combobox-arrow')].filter((e) => e.getClientRects().length > 0);
const size = (e) => parseFloat(getComputedStyle(e).fontSize);
const fields = [...client.querySelectorAll('input, textarea, [role=option]')];
const others = [...client.querySelectorAll('.label, button:not(.combobox-arrow)'), document.querySelector('.window-caption')];
return {
  screenWidth: innerWidth,
  viewportWidth: document.documentElement.clientWidth,
  scrollWidth: document.documentElement.scrollWidth,
  rightmost: Math.max(...[...document.body.querySelectorAll('*')].map((e) => e.getBoundingClientRect().right)),
  targets: targets.map((e) => ({name: e.id || `${e.closest('[data-control]').dataset.control} arrow`, ...box(e)})),
  fieldText: Math.min(...fields.map(size)),
  otherText: Math.min(...others.map(size)),
};'''


def touch_layout_measures(browser):
    return browser.script(_TOUCH_MEASURES)


def target_gap(a, b):
    """The distance between two boxes: 0 where they touch or overlap."""
    return max(0, b['left'] - a['right'], a['left'] - b['right'], b['top'] - a['bottom'], a['top'] - b['bottom'])
