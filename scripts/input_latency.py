"""Input latency: from a key event reaching the X server to the changed frame.

    python3 scripts/input_latency.py WINDOW [PRESSES]

WINDOW is an X window id (decimal or 0x hex) on $DISPLAY. The script gives it
the keyboard focus, then, PRESSES times (default 200), sends Left or Right in
turn through XTest and waits for the window's XDamage notice: the window's
program has put new pixels into it. It prints the median and the 99th
percentile of those times in ms. Nothing but the key may repaint the window
meanwhile (scripts/input-latency.sh holds the game's ticks for this).

Only the X libraries' run-time parts are needed (libX11, libXtst, libXdamage),
through ctypes: no headers, no Python X module.
"""
import ctypes
import select
import statistics
import sys
import time

X11 = ctypes.CDLL("libX11.so.6")
XTST = ctypes.CDLL("libXtst.so.6")
XDAMAGE = ctypes.CDLL("libXdamage.so.1")

Display = ctypes.c_void_p
XID = ctypes.c_ulong

X11.XOpenDisplay.restype = Display
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [Display, XID]
X11.XSetInputFocus.argtypes = [Display, XID, ctypes.c_int, ctypes.c_ulong]
X11.XFlush.argtypes = [Display]
X11.XSync.argtypes = [Display, ctypes.c_int]
X11.XPending.argtypes = [Display]
X11.XNextEvent.argtypes = [Display, ctypes.c_void_p]
X11.XConnectionNumber.argtypes = [Display]
X11.XCloseDisplay.argtypes = [Display]
XTST.XTestFakeKeyEvent.argtypes = [Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
XDAMAGE.XDamageQueryExtension.argtypes = [Display, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
XDAMAGE.XDamageCreate.restype = XID
XDAMAGE.XDamageCreate.argtypes = [Display, XID, ctypes.c_int]
XDAMAGE.XDamageSubtract.argtypes = [Display, XID, XID, XID]

XK_LEFT, XK_RIGHT = 0xFF51, 0xFF53
REVERT_TO_PARENT = 2
DAMAGE_REPORT_NON_EMPTY = 3  # one notice each time the damage stops being empty
TIMEOUT_S = 1.0


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def main():
    window = int(sys.argv[1], 0)
    presses = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    dpy = X11.XOpenDisplay(None)
    if not dpy:
        sys.exit("input_latency: cannot open the display")
    event_base, error_base = ctypes.c_int(), ctypes.c_int()
    if not XDAMAGE.XDamageQueryExtension(dpy, ctypes.byref(event_base), ctypes.byref(error_base)):
        sys.exit("input_latency: the X server has no DAMAGE extension")
    damage_notify = event_base.value  # XDamageNotify is the extension's first event
    damage = XDAMAGE.XDamageCreate(dpy, window, DAMAGE_REPORT_NON_EMPTY)
    X11.XSetInputFocus(dpy, window, REVERT_TO_PARENT, 0)
    X11.XSync(dpy, 0)
    fd = X11.XConnectionNumber(dpy)
    keys = [X11.XKeysymToKeycode(dpy, XK_LEFT), X11.XKeysymToKeycode(dpy, XK_RIGHT)]
    event = XEvent()

    def drain():
        """Takes every event queued; true when a damage notice was among them."""
        seen = False
        while X11.XPending(dpy):
            X11.XNextEvent(dpy, ctypes.byref(event))
            seen = seen or event.type == damage_notify
        return seen

    def settle():
        time.sleep(0.05)
        X11.XSync(dpy, 0)
        drain()
        XDAMAGE.XDamageSubtract(dpy, damage, 0, 0)
        X11.XSync(dpy, 0)
        drain()

    times, missed = [], 0
    settle()
    for i in range(presses):
        key = keys[i % 2]
        start = time.perf_counter()
        XTST.XTestFakeKeyEvent(dpy, key, 1, 0)
        X11.XFlush(dpy)
        end = start + TIMEOUT_S
        while True:
            if drain():
                times.append((time.perf_counter() - start) * 1000)
                break
            left = end - time.perf_counter()
            if left <= 0:
                missed += 1
                break
            select.select([fd], [], [], left)
        XTST.XTestFakeKeyEvent(dpy, key, 0, 0)
        X11.XFlush(dpy)
        settle()
    X11.XCloseDisplay(dpy)
    if not times:
        sys.exit(f"input_latency: no repaint after any of {presses} keys")
    times.sort()
    p99 = times[min(len(times) - 1, int(round(0.99 * (len(times) - 1))))]
    print(f"key to frame: median {statistics.median(times):.2f} ms, 99th percentile {p99:.2f} ms, "
          f"worst {times[-1]:.2f} ms over {len(times)} keys" + (f" ({missed} without a repaint)" if missed else ""))


main()
