"""The touch layout's measures on phone screens, in one of the three browser
engines (Debian's headless chromium unless --engine says firefox or webkit):
the smallest tap target, the smallest space between two targets and the
smallest text of the fields and lists and of everything else, at 320, 360, 390
and 412 CSS px, measured in the page. With --screenshots <folder> also saves
the layout at 360 x 740 and 390 x 844 (each also with the error dialog open)
and at 740 x 360.

    /usr/bin/python3 bench/touch_layout.py [--engine E] <built site folder> [--screenshots docs]
"""

import os
import time

from page_bench import argument_parser, page_browser, save_screenshot, served
from browser import Browser, target_gap, touch_layout_measures  # noqa: E402 (page_bench puts it on the path)

WIDTHS = (320, 360, 390, 412)
HEIGHT = 740


def measure(engine, url):
    print(f'The touch layout in {engine} (CSS px; a target is a field, a button or a list\'s arrow):')
    print(f'  {"screen":>9} {"targets":>7} {"smallest target":<21} {"closest targets":>16} '
          f'{"field text":>10} {"other text":>10} {"page / layout width":>20}')
    browser = Browser(engine)
    try:
        for width in WIDTHS:
            browser.emulate_screen(width, HEIGHT, 2)
            browser.open(url)
            measures = touch_layout_measures(browser)
            targets = measures['targets']
            smallest = min(targets, key=lambda target: min(target['width'], target['height']))
            closest = min(target_gap(a, b) for i, a in enumerate(targets) for b in targets[i + 1:])
            print(f'  {width:>4} x {HEIGHT} {len(targets):>7} '
                  f'{min(smallest["width"], smallest["height"]):>5.1f} {smallest["name"]:<15} {closest:>10.1f} '
                  f'{measures["fieldText"]:>10.1f} {measures["otherText"]:>10.1f} '
                  f'{measures["scrollWidth"]:>11} / {measures["viewportWidth"]}')
    finally:
        browser.quit()


# The window after "Prepočítaj", scrolled to the first caption (held sideways:
# to the helper calculator, after it has multiplied); and with the helper
# calculator's division by zero, the error dialog open over it.
SCROLL_TO_FORM = '''
document.querySelector('[data-control=Label1]').scrollIntoView({block: 'start'});
scrollBy(0, -8);'''
SCROLL_TO_HELPER = '''
for (const [name, text] of [['Edit4', '2'], ['ComboBox2', '*'], ['Edit5', '3,5']])
  document.getElementById(name).value = text;
document.getElementById('Button2').click();
document.activeElement.blur();
document.querySelector('[data-control=Label7]').scrollIntoView({block: 'end'});'''
DIVIDE_BY_ZERO = '''
for (const [name, text] of [['Edit4', '1'], ['ComboBox2', '/'], ['Edit5', '0']])
  document.getElementById(name).value = text;
document.getElementById('Button2').click();'''


def screenshots(engine, url, folder):
    for width, height, dialog in ((360, 740, False), (360, 740, True), (390, 844, False), (390, 844, True),
                                  (740, 360, False)):
        with page_browser(engine, url, phone=(width, height)) as browser:
            browser.driver.find_element('id', 'Button1').click()
            browser.script('document.activeElement.blur()')
            browser.script(SCROLL_TO_HELPER if width > height else SCROLL_TO_FORM)
            if dialog:
                browser.script(DIVIDE_BY_ZERO)
            time.sleep(0.5)  # the dialog's fade, and the scroll bars' fading out
            save_screenshot(browser, folder, f'web-touch-{width}x{height}{"-dialog" if dialog else ""}.png')


def main():
    arguments = argument_parser().parse_args()
    with served(os.path.abspath(arguments.site)) as url:
        measure(arguments.engine, url)
        if arguments.screenshots:
            screenshots(arguments.engine, url, arguments.screenshots)


if __name__ == '__main__':
    main()
