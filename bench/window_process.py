"""Start-up time and memory of the real program on an X display (e.g. Xvfb):
from process start until the window is shown (mapped), resident memory 2 s
after that, and the peak after a 100 000-period schedule typed and clicked in.
Usage: window_process.py PATH_TO_SPORENIE [RUNS]"""
import os
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import xtest

CAPTION = "Kalkulačka - sporenie s pravidelným vkladom"
CLIENT_LEFT, CLIENT_TOP = 270, 116


def shown_window(d, net_wm_name, utf8):
    def search(window):
        name = window.get_full_property(net_wm_name, utf8)
        if name is not None and name.value.decode("utf-8") == CAPTION:
            if window.get_attributes().map_state == X.IsViewable:
                return window
        for child in window.query_tree().children:
            found = search(child)
            if found is not None:
                return found
        return None

    return search(d.screen().root)


def memory_kb(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def start(program, d, atoms):
    started = time.monotonic()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while shown_window(d, *atoms) is None:
        if process.poll() is not None or time.monotonic() - started > 20:
            sys.exit("the window did not appear")
        time.sleep(0.001)
    return process, time.monotonic() - started


def click(d, x, y):
    xtest.fake_input(d, X.MotionNotify, x=CLIENT_LEFT + x, y=CLIENT_TOP + y)
    xtest.fake_input(d, X.ButtonPress, 1)
    xtest.fake_input(d, X.ButtonRelease, 1)
    d.sync()


def select_all(d):
    control = d.keysym_to_keycode(XK.string_to_keysym("Control_L"))
    a = d.keysym_to_keycode(XK.string_to_keysym("a"))
    for event, code in ((X.KeyPress, control), (X.KeyPress, a), (X.KeyRelease, a), (X.KeyRelease, control)):
        xtest.fake_input(d, event, code)
    d.sync()


def type_text(d, text):
    for ch in text:
        code = d.keysym_to_keycode(XK.string_to_keysym(ch))
        xtest.fake_input(d, X.KeyPress, code)
        xtest.fake_input(d, X.KeyRelease, code)
    d.sync()


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    d = display.Display()
    atoms = (d.intern_atom("_NET_WM_NAME"), d.intern_atom("UTF8_STRING"))

    times = []
    for _ in range(runs):
        process, seconds = start(program, d, atoms)
        times.append(seconds * 1000)
        process.terminate()
        process.wait()
    print(f"start to shown: median {statistics.median(times):.0f} ms "
          f"(min {min(times):.0f}, max {max(times):.0f}) over {runs} runs")

    process, _ = start(program, d, atoms)
    time.sleep(2)
    print(f"resident memory 2 s after shown: {memory_kb(process.pid, 'VmRSS') / 1024:.1f} MB")
    click(d, 174 + 40, 312 + 10)  # Edit3
    select_all(d)
    type_text(d, "100000")
    click(d, 179 + 37, 347 + 12)  # Prepočítaj
    time.sleep(5)
    if os.environ.get("SHOT"):
        subprocess.run(["import", "-window", "root", os.environ["SHOT"]])
    print(f"peak resident memory after 100 000 periods: {memory_kb(process.pid, 'VmHWM') / 1024:.1f} MB, "
          f"now {memory_kb(process.pid, 'VmRSS') / 1024:.1f} MB")
    process.terminate()
    process.wait()


main()
