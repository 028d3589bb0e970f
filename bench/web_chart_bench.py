"""The page's chart after a long schedule: the time from a click on "Graf" to
the chart drawn and painted, and to a repaint after the panel changes width,
for 60 and for 100,000 periods. With --screenshots, the page wide and on a
phone with the chart open, and the first printed page as an image.
Figures are printed, never checked.

    /usr/bin/python3 bench/web_chart_bench.py [--engine chromium] <built site folder> [--screenshots docs]
"""

import base64
import os
import statistics
import subprocess
import tempfile

from page_bench import argument_parser, page_browser, save_screenshot, served

SET_TEXT = """
    const [name, text, done] = arguments;
    document.getElementById(name).value = text;
    done();"""

# Runs the action, then gives the milliseconds until the chart is drawn for the
# panel's width and until the frame that shows it has been painted. A new width
# is laid out by the chart's observer in the frame that paints it; this one,
# made after it, is told right after it (a frame's polling would miss that).
TIMED = """
    const [action, done] = arguments;
    const chart = document.getElementById('chart');
    const svg = chart.querySelector('svg');
    const fits = () => Number(svg.getAttribute('width')) === Math.max(480, Math.floor(chart.clientWidth));
    let finished = false;
    const watch = new ResizeObserver(() => settled());
    const start = performance.now();
    const settled = () => {
      if (finished || !fits()) return;
      finished = true;
      watch.disconnect();
      const drawn = performance.now() - start;
      requestAnimationFrame(() => setTimeout(() => done([drawn, performance.now() - start])));
    };
    const poll = () => {
      settled();
      if (!finished) requestAnimationFrame(poll);
    };
    if (action === 'open') chart.ownerDocument.getElementById('chart-button').click();
    else chart.style.width = action;
    watch.observe(svg);
    poll();"""


def chart_times(engine, url, periods, runs):
    with page_browser(engine, url) as browser:
        browser.driver.execute_async_script(SET_TEXT, 'Edit3', str(periods))
        browser.driver.find_element('id', 'Button1').click()
        opened = []
        resized = []
        for run in range(runs):
            opened.append(browser.driver.execute_async_script(TIMED, 'open'))
            # ResizeObserver lays the chart out again before the next paint.
            resized.append(browser.driver.execute_async_script(TIMED, f'{900 + 100 * (run % 2)}px'))
            browser.driver.find_element('id', 'chart-button').click()  # closed again
            browser.script('document.getElementById("chart").style.width = ""')
        points = browser.script('document.getElementById("chart-button").click();'
                                'return [...document.querySelectorAll("#chart polyline")]'
                                '.map((line) => line.getAttribute("points").split(" ").length)')
        print(f'{periods} periods, polylines of {points} points (ms, median of {runs}): opening drawn '
              f'{statistics.median(t[0] for t in opened):.1f}, painted {statistics.median(t[1] for t in opened):.1f}; '
              f'a new width drawn {statistics.median(t[0] for t in resized):.1f}, '
              f'painted {statistics.median(t[1] for t in resized):.1f}')


def screenshots(engine, url, folder):
    for width, height, mobile, name in ((1280, 1000, False, 'web-chart-1280x1000.png'),
                                        (360, 740, True, 'web-chart-360x740.png')):
        with page_browser(engine, url, (width, height), (width, height) if mobile else None) as browser:
            browser.driver.find_element('id', 'Button1').click()
            browser.driver.find_element('id', 'chart-button').click()
            browser.keys('\ue011', *['\ue014'] * 23)  # Home, then Right to period 24
            browser.script('document.getElementById("chart-panel").scrollIntoView({block: "end"})')
            save_screenshot(browser, folder, name)
    if engine != 'chromium':
        return
    with page_browser(engine, url) as browser:
        browser.driver.find_element('id', 'Button1').click()
        browser.script('window.print = () => {}; document.getElementById("print-button").click()')
        pdf = browser.driver.execute_cdp_cmd('Page.printToPDF', {
            'paperWidth': 210 / 25.4, 'paperHeight': 297 / 25.4, 'printBackground': True})
        with tempfile.TemporaryDirectory(prefix='sporenie-print-') as scratch:
            path = os.path.join(scratch, 'printed.pdf')
            with open(path, 'wb') as file:
                file.write(base64.b64decode(pdf['data']))
            for page in (1, 2):
                image = os.path.join(folder, f'web-printed-page{page}')
                subprocess.run(['pdftoppm', '-png', '-r', '80', '-f', str(page), '-l', str(page), '-singlefile',
                                path, image], check=True)
                print(f'Printed page: {image}.png')


def main():
    arguments = argument_parser(runs=5).parse_args()
    with served(os.path.abspath(arguments.site)) as url:
        print(f'Engine: {arguments.engine}')
        for periods in (60, 100000):
            chart_times(arguments.engine, url, periods, arguments.runs)
        if arguments.screenshots:
            screenshots(arguments.engine, url, arguments.screenshots)


if __name__ == '__main__':
    main()
