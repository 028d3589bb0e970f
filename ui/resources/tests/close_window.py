"""Waits for a top-level window with the given title, checks its client size,
then asks it to close as a window manager would (WM_DELETE_WINDOW)."""
import sys
import time

from Xlib import X, display, protocol

title = sys.argv[1]
d = display.Display()
root = d.screen().root
net_wm_name = d.intern_atom("_NET_WM_NAME")
utf8 = d.intern_atom("UTF8_STRING")


def find(window):
    name = window.get_full_property(net_wm_name, utf8)
    if name is not None and name.value.decode("utf-8") == title:
        return window
    for child in window.query_tree().children:
        found = find(child)
        if found is not None:
            return found
    return None


deadline = time.time() + 20
window = None
while window is None and time.time() < deadline:
    window = find(root)
    if window is None:
        time.sleep(0.1)
if window is None:
    sys.exit(f"no window titled {title!r}")

geometry = window.get_geometry()
if (geometry.width, geometry.height) != (800, 600):
    sys.exit(f"client area {geometry.width}x{geometry.height}, expected 800x600")
print(f"window {title!r} shown, {geometry.width}x{geometry.height}")

protocols = d.intern_atom("WM_PROTOCOLS")
delete = d.intern_atom("WM_DELETE_WINDOW")
event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
window.send_event(event, event_mask=X.NoEventMask)
d.flush()
