"""The page's solver "Úloha o sporení": the time of a click on "Vypočítaj",
from the click to the answer, the message and the working put in (the
module's solve, the working's text included, and the crossing of the texts),
to all that laid out, and to the next frame painted, for each sought value at
1 200 and at 100 000 periods. With
--screenshots, the page with the solver open at 1280 x 800 and 390 x 844.
Figures are printed, never checked.

    /usr/bin/python3 bench/web_solver_bench.py [--engine chromium] <built site folder> [--runs 20] [--screenshots docs]
"""

import statistics

from page_bench import argument_parser, page_browser, save_screenshot, served

# Fills the solver's fields (by the page's ids), lists by their items' texts.
FILL = """
    const values = arguments[0];
    for (const [name, value] of Object.entries(values)) {
      const field = document.getElementById(`solver-${name}`);
      if (field.matches('select')) field.selectedIndex = [...field.options].findIndex((o) => o.text === value);
      else field.value = value;
      field.dispatchEvent(new Event('change', {bubbles: true}));
    }"""

# Clicks "Vypočítaj"; the milliseconds until its handler has put its texts in,
# until they are laid out, until the next frame; and what it wrote.
TIMED = """
    const done = arguments[arguments.length - 1];
    const start = performance.now();
    document.getElementById('solver-compute').click();
    const solved = performance.now() - start;
    void document.getElementById('solver-working').scrollHeight;
    const laid = performance.now() - start;
    const shown = ['goal', 'deposit', 'count', 'rate'].map((name) => document.getElementById(`solver-${name}`).value);
    const message = document.getElementById('solver-message').textContent;
    requestAnimationFrame(() => setTimeout(() => done([solved, laid, performance.now() - start, shown, message])));"""

# 50 € at the end of each month with 1000 € at the start, tax 19 %, at a rate
# that keeps the balance after the periods of a size a goal is typed in; each
# question asks back for a value of that balance.
BASE = {'deposit': '50', 'opening': '1000', 'timing': 'na konci obdobia', 'tax': '19', 'period': 'mesiac'}
RATE = {1200: '2,5', 100000: '0,05'}


def less_a_euro(amount):
    return f'{float(amount.replace(",", ".")) - 1:.2f}'.replace('.', ',') if amount else amount


def cases(periods, goal):
    """(name, the fields) for each sought value at that many periods."""
    base = {**BASE, 'rate': RATE[periods]}
    return [
        ('našetrenú sumu', {**base, 'sought': 'našetrenú sumu', 'count': str(periods)}),
        ('pravidelný vklad', {**base, 'sought': 'pravidelný vklad', 'count': str(periods), 'goal': goal}),
        # A euro less: the goal as the field rounds it may lie beyond the balance.
        ('počet období', {**base, 'sought': 'počet období', 'goal': less_a_euro(goal)}),
        ('úrokovú mieru', {**base, 'sought': 'úrokovú mieru', 'count': str(periods), 'goal': goal}),
    ]


def open_solver(browser):
    browser.script('document.getElementById("solver-button").click()')


def main():
    parser = argument_parser(runs=20)
    arguments = parser.parse_args()
    with served(arguments.site) as url, page_browser(arguments.engine, url) as browser:
        open_solver(browser)
        print(f'A click on "Vypočítaj" in {arguments.engine}, {arguments.runs} runs each after 3 unmeasured:'
              ' medians (max) in ms')
        print(f'  {"periods":>8}  {"sought":18} {"put in":>14} {"laid out":>14} {"painted":>8}  '
              'answers (sum / deposit / count / rate)')
        for periods in (1200, 100000):
            browser.script(FILL, cases(periods, '')[0][1])
            goal = browser.async_script(TIMED)[3][0]
            for name, fields in cases(periods, goal):
                browser.script(FILL, fields)
                put, laid, framed = [], [], []
                for run in range(3 + arguments.runs):
                    took, shown_at, painted, shown, message = browser.async_script(TIMED)
                    if run >= 3:
                        put.append(took)
                        laid.append(shown_at)
                        framed.append(painted)
                answer = message or ' / '.join(shown)
                print(f'  {periods:8}  {name:18} {statistics.median(put):6.2f} ({max(put):5.2f})'
                      f' {statistics.median(laid):6.2f} ({max(laid):5.2f}) {statistics.median(framed):8.2f}  {answer}')
    if arguments.screenshots:
        for window, phone, name in (((1280, 800), None, 'uloha-web-1280x800.png'),
                                    ((1280, 800), (390, 844), 'uloha-web-390x844.png')):
            with served(arguments.site) as url, page_browser(arguments.engine, url, window, phone) as browser:
                open_solver(browser)
                browser.script('document.getElementById("solver-compute").click()')
                # The solver whole below the window; on a phone, from its answer down.
                anchor = '#solver-panel' if phone is None else '#solver-count'
                browser.script('document.querySelector(arguments[0]).scrollIntoView({block: "start"})', anchor)
                browser.script('document.activeElement.blur()')
                save_screenshot(browser, arguments.screenshots, name)


if __name__ == '__main__':
    main()
