"""How long the page takes to print a schedule to PDF on A4, and how much memory
the browser needs for it, at a number of periods: the time of the print alone
(after "Prepočítaj" and after "Tlačiť…" has built the printed document, with the
summary chosen where the page offers it), the pages printed, and the browser's
process tree's resident memory before and at its peak. A run whose browser grows
past --kill-at GB is killed and reported as such. Chromium (printToPDF) and
Firefox (WebDriver BiDi's print) only: WebKit's driver cannot print.

    /usr/bin/python3 bench/print_bench.py [--engine chromium|firefox] <built site folder> [--periods 60 1000 ...]
"""

import os
import re
import signal
import subprocess
import tempfile
import threading
import time

from page_bench import argument_parser, served
from browser import Browser  # noqa: E402 (page_bench puts it on the path)

# A page without a print limit builds every row: beyond this it may take the
# machine's memory, so it is not tried.
UNLIMITED_MOST = 20000

# Recomputes with that many periods and clicks "Tlačiť…" with the browser's
# print dialog left out; answers the page's own dialog, if it asks, with its
# first button (the summary). Gives whether it asked.
PREPARE = '''
const [periods, done] = [arguments[0], arguments[arguments.length - 1]];
document.getElementById('Edit3').value = String(periods);
document.getElementById('Button1').click();
let asked = null;
window.print = () => setTimeout(() => done(asked !== null));
document.getElementById('print-button').click();
asked = document.querySelector('dialog[open] .dialog-buttons button');
if (asked) asked.click();
'''


def descendants(roots):
    """The processes under the given ones, the given ones included."""
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as file:
                fields = file.read().rsplit(')', 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append(int(entry))
    found, queue = [], list(roots)
    while queue:
        pid = queue.pop()
        found.append(pid)
        queue.extend(children.get(pid, []))
    return found


def tree_rss(roots):
    total = 0
    for pid in descendants(roots):
        try:
            with open(f'/proc/{pid}/status') as file:
                match = re.search(r'^VmRSS:\s+(\d+) kB', file.read(), re.M)
        except OSError:
            continue
        if match:
            total += int(match.group(1)) * 1024
    return total


class MemoryWatch(threading.Thread):
    """Samples the tree's memory until stopped; kills the tree past the ceiling."""

    def __init__(self, roots, ceiling):
        super().__init__(daemon=True)
        self.roots, self.ceiling = roots, ceiling
        self.peak, self.killed = 0, False
        self._done = threading.Event()

    def run(self):
        while True:
            rss = tree_rss(self.roots)
            self.peak = max(self.peak, rss)
            if rss > self.ceiling:
                self.killed = True
                for pid in descendants(self.roots)[1:]:
                    try:
                        os.kill(pid, signal.SIGKILL)
                    except OSError:
                        pass
                return
            if self._done.wait(0.1):
                return

    def stop(self):
        self._done.set()
        self.join()


def pdf_pages(data):
    with tempfile.NamedTemporaryFile(suffix='.pdf') as file:
        file.write(data)
        file.flush()
        info = subprocess.run(['pdfinfo', file.name], capture_output=True, text=True, check=True).stdout
    return int(re.search(r'^Pages:\s+(\d+)', info, re.M).group(1))


def measure(engine, url, periods, ceiling):
    browser = Browser(engine)
    try:
        browser.open(url)
        summary = browser.async_script(PREPARE, periods)
        if not summary and periods > UNLIMITED_MOST:
            return f'not tried: this page prints every row, and {periods} periods may take all memory'
        before = tree_rss(browser.process_ids())
        watch = MemoryWatch(browser.process_ids(), ceiling)
        watch.start()
        start = time.monotonic()
        try:
            data = browser.print_pdf()
        except Exception as error:  # the browser killed or crashed
            watch.stop()
            state = f'killed past {ceiling / 2**30:.0f} GB' if watch.killed else f'failed ({str(error)[:80]})'
            return f'{state} after {time.monotonic() - start:.1f} s, peak {watch.peak / 2**20:.0f} MB'
        seconds = time.monotonic() - start
        watch.stop()
        return (f'{seconds:6.1f} s  {pdf_pages(data):5d} pages  browser {before / 2**20:5.0f} MB -> peak '
                f'{watch.peak / 2**20:5.0f} MB (+{(watch.peak - before) / 2**20:.0f} MB)' + ('  (the summary)' if summary else ''))
    finally:
        try:
            browser.quit()
        except Exception:
            pass


def main():
    parser = argument_parser()
    parser.add_argument('--periods', type=int, nargs='+', default=[60, 1000, 100000])
    parser.add_argument('--kill-at', type=float, default=4, help='GB of the browser tree that end a run')
    arguments = parser.parse_args()
    with served(arguments.site) as url:
        for periods in arguments.periods:
            print(f'{arguments.engine:8} {periods:6d} periods: '
                  f'{measure(arguments.engine, url, periods, arguments.kill_at * 2**30)}', flush=True)


if __name__ == '__main__':
    main()
