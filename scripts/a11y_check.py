"""Run by scripts/a11y-check inside a D-Bus session on a virtual display: starts the accessibility
bus and radioprog, reads the program through AT-SPI as a screen reader does, and drives a whole job
by keys alone. Exit status 0 when all holds (or SKIPPED: no accessibility bus), 1 otherwise."""

import os
import re
import shutil
import subprocess
import sys
import time

PROGRAM, WORK = sys.argv[1], sys.argv[2]
START = time.monotonic()
failures = []
children = []


def note(text):
    print(f"a11y-check: {text}", flush=True)


def fail(text):
    failures.append(text)
    note("FAIL: " + text)


def start(args, **kwargs):
    process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs)
    children.append(process)
    return process


def finish(status, summary=True):
    for process in reversed(children):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
    if summary:
        note(f"{'passed' if status == 0 else 'FAILED'} in {time.monotonic() - START:.0f} s")
    sys.exit(status)


def skip(why):
    print(f"a11y-check: SKIPPED the accessibility check: {why}", flush=True)
    finish(0, summary=False)


# The accessibility bus, as a desktop session starts it.
os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
os.makedirs(os.environ["HOME"], exist_ok=True)
launcher = shutil.which("at-spi-bus-launcher") or "/usr/libexec/at-spi-bus-launcher"
if not os.path.exists(launcher):
    skip("at-spi-bus-launcher is not installed")
start([launcher, "--launch-immediately"])
try:
    import gi

    gi.require_version("Atspi", "2.0")
    import pyatspi
except (ImportError, ValueError) as error:
    skip(f"pyatspi cannot be loaded ({error})")

address = ""
for _ in range(50):
    result = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                             "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, text=True)
    address = result.stdout.strip()
    if result.returncode == 0 and address:
        break
    time.sleep(0.1)
if not address:
    skip("the accessibility bus did not start (org.a11y.Bus has no address)")

start(["openbox"])  # focus and activation as on a desktop
time.sleep(0.3)

env = dict(os.environ, LANGUAGE="en", LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb", ASAN_OPTIONS="detect_leaks=0")
app_process = start([PROGRAM], env=env)
desktop = pyatspi.Registry.getDesktop(0)


def wait_for(what, test, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = test()
        except Exception:  # an object that went while it was read: look again
            found = None
        if found:
            return found
        if app_process.poll() is not None:
            fail(f"radioprog ended (status {app_process.returncode}) while waiting for {what}")
            finish(1)
        time.sleep(0.1)
    fail(f"timed out waiting for {what}")
    finish(1)


def application():
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "radioprog":
            return app
    return None


def windows():
    app = application()
    return [app.getChildAtIndex(i) for i in range(app.childCount)] if app else []


def showing(acc):
    return acc.getState().contains(pyatspi.STATE_SHOWING)


def window_named(pattern):
    regex = re.compile(pattern)
    for w in windows():
        if w is not None and showing(w) and regex.search(w.name or ""):
            return w
    return None


def find(root, test, depth=0):
    if root is None or depth > 40:
        return None
    if test(root):
        return root
    if root.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST):
        return None
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), test, depth + 1)
        if found:
            return found
    return None


def keys(*sequence):
    for k in sequence:
        subprocess.run(["xdotool", "key", "--clearmodifiers", k], check=True)
        # A menu opened by its Alt key takes a moment to show on a busy machine.
        time.sleep(0.6 if k.startswith("alt+") else 0.12)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.15)


# Roles a user acts on or reads as a whole: a reader says nothing useful of them without a name.
NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
               pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
               pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER,
               pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
               pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_TOOL_BAR, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_DIALOG,
               pyatspi.ROLE_FRAME, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU}
NO_ROLE = {pyatspi.ROLE_INVALID, pyatspi.ROLE_UNKNOWN}


def label_of(acc):
    """The name a reader says: the object's own, or (combo boxes and text boxes on Linux) its label's."""
    if (acc.name or "").strip():
        return acc.name.strip()
    for relation in acc.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and (target.name or "").strip():
                    return target.name.strip()
    return ""


def walk(root, where):
    """Fails for every showing control under root that has no role, or no name where it needs one."""
    checked = 0

    def visit(acc, path, depth):
        nonlocal checked
        if acc is None or depth > 40 or not showing(acc):
            return
        checked += 1
        role = acc.getRole()
        here = f"{path} > {acc.getRoleName()} '{acc.name}'"
        if role in NO_ROLE:
            fail(f"{where}: no role: {here}")
        elif role in NAMED_ROLES and not label_of(acc):
            fail(f"{where}: no name: {here}")
        if role in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_MENU_BAR):
            return  # items are the model's; the grid's cells are read below
        for i in range(acc.childCount):
            visit(acc.getChildAtIndex(i), here, depth + 1)

    visit(root, "", 0)
    note(f"{where}: {checked} objects read")


def channel_grid(main):
    return find(main, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Channels")


def check_cells(grid, rows):
    """Every cell of the rows reads as 'Channel N, header, value' (value 'empty' for an empty cell)."""
    table = grid.queryTable()
    for row in rows:
        for column in range(table.nColumns):
            cell = table.getAccessibleAt(row, column)
            name = cell.name if cell is not None else None
            header_cell = table.getColumnHeader(column)
            header = " ".join((header_cell.name if header_cell is not None else "").split())
            if column == 0:
                ok = name == f"Channel {row + 1}"
            else:
                prefix = f"Channel {row + 1}, {header}, "
                ok = bool(name) and name.startswith(prefix) and name[len(prefix):].strip() != ""
            if not ok:
                fail(f"grid cell ({row + 1}, {column}) reads {name!r} (header {header!r})")
    return table


def cell_name(grid, channel, column):
    cell = grid.queryTable().getAccessibleAt(channel - 1, column)
    return cell.name if cell is not None else ""


def focused_name():
    def focused(acc, depth=0):
        if acc is None or depth > 40:
            return None
        state = acc.getState()
        if state.contains(pyatspi.STATE_FOCUSED):
            return acc
        for i in range(acc.childCount):
            found = focused(acc.getChildAtIndex(i), depth + 1)
            if found:
                return found
        return None

    for w in windows():
        if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
            acc = focused(w)
            return acc.name if acc is not None else ""
    return ""


# The status bar's name changes are what a reader is sent at the end of a command.
announced = []


def on_name_change(event):
    try:
        if event.source is not None and event.source.getRole() == pyatspi.ROLE_STATUS_BAR:
            announced.append(event.source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")


def pump(seconds):
    """Lets the event listener hear what came in meanwhile."""
    deadline = time.monotonic() + seconds
    from gi.repository import GLib

    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.05)


def wait_announced(pattern, timeout):
    regex = re.compile(pattern)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pump(0.2)
        for text in announced:
            if regex.search(text or ""):
                return text
    fail(f"no status line matching {pattern!r} was announced (heard: {announced[-3:]})")
    return None


def answer_messages():
    """A message box of the program (title 'radioprog') is read and taken with Enter."""
    box = window_named(r"^radioprog$")
    if box is not None and box.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
        texts = []

        def collect(acc):
            if acc.getRole() == pyatspi.ROLE_LABEL and acc.name:
                texts.append(acc.name)
            return False

        find(box, collect)
        note(f"message: {' / '.join(texts)}")
        keys("Return")
        return True
    return False


def dialog_shown():
    for w in windows():
        if w is not None and showing(w) and w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
            return w
    return None


def open_walk_close(what, key_sequence, then=None):
    """Opens a dialog by its keys, reads its tree, and closes it with Escape."""
    keys(*key_sequence)
    window = wait_for(what, dialog_shown, timeout=10)
    time.sleep(0.3)
    walk(window, what)
    if then:
        then(window)
    keys("Escape")
    wait_for(f"{what} to close", lambda: dialog_shown() is None, timeout=10)


def band_map_by_keys(window):
    view = find(window, lambda a: (a.name or "").startswith("Band map:"))
    if view is None:
        fail("the band map's view has no name")
        return
    keys("Down")
    named = wait_for("the band map to name a channel", lambda: re.match(r"Band map: channel \d+, [\d.]+ MHz",
                                                                   view.name or "") and view.name, timeout=5)
    note(f"band map: {named}")


# 1. The login window, read and answered by keys.
login = wait_for("the login window", lambda: find(application(), lambda a: a.getRole() == pyatspi.ROLE_PASSWORD_TEXT)
                 if application() else None, timeout=30)
time.sleep(0.5)
walk(wait_for("the login window", lambda: [w for w in windows() if w is not None and showing(w)][0]), "login window")
type_text("123456")
keys("Return")

# 2. The main window: every page read, every cell of a few rows read as a reader says it.
main = wait_for("the main window", lambda: channel_grid(application()) and [
    w for w in windows() if w is not None and showing(w) and channel_grid(w)][0], timeout=20)
time.sleep(0.5)
walk(main, "main window, channels")
grid = channel_grid(main)
check_cells(grid, [0, 11, 127])
for key, page in (("ctrl+2", "function options"), ("ctrl+3", "dual audio groups"), ("ctrl+1", "channels")):
    keys(key)
    time.sleep(0.6)
    walk(main, f"main window, {page}")

# 3. Dialogs opened by their keys, read, closed with Escape.
open_walk_close("the Read dialog", ["ctrl+r"])
open_walk_close("the Write dialog", ["ctrl+w"])
open_walk_close("the several radios dialog", ["alt+e", "v"])
open_walk_close("the password form", ["alt+h", "p"])
open_walk_close("the remarks form", ["alt+h", "r"])
open_walk_close("the help window", ["alt+h", "h"])
open_walk_close("the about window", ["alt+h", "a"])
open_walk_close("the user guide", ["F1"])
open_walk_close("the find dialog", ["ctrl+f"])
open_walk_close("the licence profile", ["alt+k", "e"])
open_walk_close("the band map", ["alt+k", "b"])
keys("alt+k", "p")  # the problems panel, under the grid
time.sleep(0.5)
walk(main, "main window with the problems panel")

# 4. A whole job by keys: the Virtual radio, Read, three cells, Save, Write.
keys("alt+p")
for _ in range(12):
    box = find(main, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX and "Virtual radio" in (a.name or ""))
    if box is not None:
        break
    keys("Down")
else:
    fail("the Virtual radio could not be chosen in the port box by keys")
    finish(1)
note("port chosen: Virtual radio")

keys("ctrl+r")
wait_for("the Read dialog", lambda: window_named(r"^Read$"), timeout=10)
keys("Return")
wait_announced(r"^Read 135 blocks from .*Virtual radio", timeout=40)
wait_for("the Read dialog to close", lambda: window_named(r"^Read$") is None, timeout=10)
time.sleep(0.5)

# The grid has the keys; Ctrl+Home goes to channel 1's number, Right to its receiving frequency.
keys("ctrl+1", "ctrl+Home", "Right")
heard = focused_name()
if not heard.startswith("Channel 1, Receiving frequency"):
    fail(f"the open cell box on channel 1's receiving frequency is named {heard!r}")
type_text("145.5")
keys("Down")
type_text("146.025")
keys("Down")
heard = focused_name()
if not heard.startswith("Channel 3, Receiving frequency"):
    fail(f"the open cell box on channel 3's receiving frequency is named {heard!r}")
type_text("438.5")
keys("Up")  # leaves the cell, keeping what was typed
time.sleep(0.5)
for channel, column, expected in ((1, 1, "Channel 1, Receiving frequency, 145.50000"),
                                  (2, 1, "Channel 2, Receiving frequency, 146.02500"),
                                  (3, 1, "Channel 3, Receiving frequency, 438.50000")):
    if cell_name(grid, channel, column) != expected:
        fail(f"after editing, the cell reads {cell_name(grid, channel, column)!r}, not {expected!r}")

# The edited channels on the band map, reached by keys.
open_walk_close("the band map with channels", ["alt+k", "b"], then=band_map_by_keys)

# Save: the plan came from the radio, so Save asks for a name.
saved = os.path.join(WORK, "plan.dat")
keys("ctrl+s")
wait_for("the save dialog", lambda: window_named(r"(?i)save"), timeout=10)
time.sleep(0.5)
keys("ctrl+a")
type_text(saved)
keys("Return")
wait_for(f"{saved} to be written", lambda: os.path.exists(saved), timeout=10)
note(f"saved: {os.path.getsize(saved)} bytes")

keys("ctrl+w")
wait_for("the Write dialog", lambda: window_named(r"^Write$"), timeout=10)
keys("Return")
deadline = time.monotonic() + 60
written = None
while time.monotonic() < deadline and written is None:
    answer_messages()
    pump(0.3)
    written = next((t for t in announced if re.search(r"Virtual radio", t or "") and re.search(r"(?i)wr", t or "")),
                   None)
if written is None:
    fail(f"the end line of the write was not announced (heard: {announced[-3:]})")
else:
    note(f"announced: {written}")

if failures:
    note(f"{len(failures)} problem(s)")
    finish(1)
finish(0)
