#!/usr/bin/env python3
"""Works the real program as a screen-reader user does, through AT-SPI and real key events.

Run inside a private session bus (keyboard_atspi.sh): starts the accessibility bus launcher and
the program, then
  * walks the accessible tree of every window the program shows (the main window, the colour
    dialog, the Game Preview on F2, the Gradient Designer on F3, Map Strings on F4 and Output
    History) and fails on a focusable object without a name, shown or not: a combo box's list is
    hidden until it pops up, yet a screen reader finds it and reads its name;
  * with the keyboard alone types a text, sets the start colour through a typed read-out and the
    end colour through the colour dialog (adding it to the custom colours), builds a gradient,
    writes HTML (Ctrl+Shift+H), builds twice without gradients, compacts in the preview, undoes
    and copies, then reads the clipboard;
  * drags the dialog's new colour onto a custom well with the mouse;
  * opens Map Strings with F4 and a folder map by its typed path, and Output History from the
    output box's menu with the Menu key, and walks both with a map open and an output kept.
The window manager's Alt+Tab, which the bare X server lacks, is given by xdotool windowfocus.
"""
import argparse
import os
import subprocess
import sys
import time

MAIN_TITLE = "Quillfen's Tintwright"
ITEM_ROLES = {"table cell", "tree item", "list item"}


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=10.0, shown=None):
    end = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except Exception:  # the tree changes under a walk while windows come and go
            found = None
        if found:
            return found
        if time.monotonic() > end:
            seen = f"; found {shown()!r}" if shown else ""
            raise Failure(f"timed out waiting for {what}{seen}")
        time.sleep(0.1)


def xdotool(*words):
    subprocess.run(["xdotool", *words], check=True, timeout=20)


def key(*keys):
    xdotool("key", "--delay", "60", *keys)
    time.sleep(0.2)


def type_text(text):
    xdotool("type", "--delay", "60", text)
    time.sleep(0.2)


class Program:
    def __init__(self, pyatspi):
        self.atspi = pyatspi

    def app(self):
        desktop = self.atspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            child = desktop.getChildAtIndex(i)
            if child is not None and child.name == "Tintwright":
                return child
        return None

    def windows(self):
        app = self.app()
        shown = []
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getState().contains(self.atspi.STATE_SHOWING):
                shown.append(window)
        return shown

    def window(self, title, timeout=10.0):
        return wait_for(f'a window titled "{title}"',
                        lambda: next((w for w in self.windows() if w.name == title), None),
                        timeout)

    def walk(self, node, path=()):
        yield node, path
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from self.walk(child, path + (node.name,))

    def unnamed_focusable(self, window):
        found = []
        for node, path in self.walk(window):
            state = node.getState()
            if state.contains(self.atspi.STATE_FOCUSABLE) and not node.name.strip():
                found.append(f"{node.getRoleName()} under {' / '.join(path)}")
        return found

    def focused(self):
        for window in self.windows():
            for node, path in self.walk(window):
                if not node.getState().contains(self.atspi.STATE_FOCUSED):
                    continue
                # Qt leaves a list's current item marked focused after the list loses the focus
                # (a screen reader follows the focus events instead): an item holds the focus
                # only while its list does.
                if (node.getRoleName() in ITEM_ROLES and
                        not node.parent.getState().contains(self.atspi.STATE_FOCUSED)):
                    continue
                return node, path
        return None

    def tab_to(self, name, within=None, limit=80):
        for _ in range(limit):
            current = self.focused()
            if current is not None:
                node, path = current
                if node.name == name and (within is None or within in path):
                    return node
            key("Tab")
        last = self.focused()
        raise Failure(f'Tab never reached "{name}"' + (f" in {within}" if within else "") +
                      (f"; the focus is on {last[0].name!r} in {last[1]}" if last else "; no focus"))

    def find(self, window, name, within=None, role=None):
        for node, path in self.walk(window):
            if (node.name == name and (within is None or within in path) and
                    (role is None or node.getRoleName() == role)):
                return node
        raise Failure(f'no control named "{name}"' + (f" in {within}" if within else ""))

    @staticmethod
    def text_of(node):
        text = node.queryText()
        return text.getText(0, text.characterCount)

    @staticmethod
    def value_of(node):
        return node.queryValue().currentValue


def centre_of(program, node):
    x, y, width, height = node.queryComponent().getExtents(program.atspi.DESKTOP_COORDS)
    return x + width // 2, y + height // 2


def drag(program, source, target):
    start = centre_of(program, source)
    end = centre_of(program, target)
    xdotool("mousemove", "--sync", str(start[0]), str(start[1]))
    xdotool("mousedown", "1")
    steps = 12
    for step in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * step // steps
        y = start[1] + (end[1] - start[1]) * step // steps
        xdotool("mousemove", str(x), str(y))
        time.sleep(0.05)
    time.sleep(0.3)
    xdotool("mouseup", "1")
    time.sleep(0.3)


def check_names(program, window, seen):
    seen.append(window.name)
    missing = program.unnamed_focusable(window)
    if missing:
        raise Failure(f'focusable controls without a name in "{window.name}": {missing}')


def x_window(title):
    found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                           check=True, capture_output=True, text=True, timeout=20)
    return found.stdout.split()[0]


# A folder map of one entry, named by the unit data, opened through the path field.
FOLDER_MAP_TABLE = "STRING 1\n// Units: h000 (Footman), Tip (Tooltip)\n{\n|cFFFF0000Foot|rman\n}\n"
FOLDER_MAP_ENTRY = "|cFFFF0000Foot|rman"


def make_folder_map(scratch):
    folder = os.path.join(scratch, "Two Rivers.w3x")
    os.makedirs(folder)
    with open(os.path.join(folder, "war3map.wts"), "w", encoding="utf-8", newline="") as table:
        table.write(FOLDER_MAP_TABLE)
    with open(os.path.join(folder, "war3map.w3u"), "wb") as units:
        units.write(b"unit TRIGSTR_001\0")
    return folder


def run(program, folder_map):
    main = program.window(MAIN_TITLE, timeout=20)
    main_x = x_window(MAIN_TITLE)
    xdotool("windowfocus", "--sync", main_x)
    walked = []
    check_names(program, main, walked)

    program.tab_to("Input text")
    type_text("Hello")

    program.tab_to("Red byte", within="Start colour")
    key("End", "BackSpace")
    type_text("255")
    red = program.find(main, "Red", within="Start colour")
    wait_for("the start red at 256", lambda: program.value_of(red) == 256)

    program.tab_to("Colour", within="End colour")
    key("space")
    dialog = program.window("Select Colour")
    check_names(program, dialog, walked)
    wait_for("the hex entry focused", lambda: program.focused()[0].name == "HTML colour")
    key("ctrl+a")
    type_text("0000ff")
    # The custom colours are kept in memory only: the home folder stays empty after this.
    key("alt+a")
    key("Return")
    wait_for("the dialog closed", lambda: all(w.name != "Select Colour" for w in program.windows()))
    xdotool("windowfocus", "--sync", main_x)
    end_blue = program.find(main, "Blue", within="End colour")
    wait_for("the end blue at 256", lambda: program.value_of(end_blue) == 256)

    toggle = program.tab_to("Gradients are OFF")
    key("space")
    wait_for("gradients on", lambda: toggle.name != "Gradients are OFF")
    output = program.find(main, "Output", role="text")
    program.tab_to("Build It")
    key("space")
    gradient = wait_for("a gradient in the output",
                        lambda: program.text_of(output).count("|c") == 5 and program.text_of(output),
                        shown=lambda: program.text_of(output))
    if "H|r" not in gradient or "o|r" not in gradient:
        raise Failure(f"not one colour code a character: {gradient!r}")

    key("ctrl+shift+h")
    wait_for("HTML in the output",
             lambda: program.text_of(output).startswith("<font color='#") and
             program.text_of(output).count("<font") == 5, shown=lambda: program.text_of(output))

    program.tab_to("Gradients are ON")
    key("space")
    program.tab_to("Build It")
    key("space")
    once = wait_for("the text built in one colour",
                    lambda: program.text_of(output).count("|c") == 1 and program.text_of(output),
                    shown=lambda: program.text_of(output))
    program.tab_to("Add To")
    key("space")
    twice = once + once
    wait_for("the text built twice", lambda: program.text_of(output) == twice,
             shown=lambda: program.text_of(output))
    compacted = once[:-2] + "Hello|r"

    key("F2")
    preview = program.window("Game Preview")
    check_names(program, preview, walked)
    xdotool("windowfocus", "--sync", x_window("Game Preview"))
    program.tab_to("Compact")
    key("space")
    wait_for("the output compacted", lambda: program.text_of(output) == compacted,
             shown=lambda: program.text_of(output))

    xdotool("windowfocus", "--sync", main_x)
    program.tab_to("Undo")
    key("space")
    wait_for("the output back as built", lambda: program.text_of(output) == twice,
             shown=lambda: program.text_of(output))
    program.tab_to("Copy")
    key("space")
    time.sleep(0.3)
    clipboard = subprocess.run(["xclip", "-o", "-selection", "clipboard"], check=True,
                               capture_output=True, text=True, timeout=10).stdout
    if clipboard != twice:
        raise Failure(f"the clipboard holds {clipboard!r}, not {twice!r}")

    # Last, the one thing done with the mouse: the new colour dragged onto a custom well, which the
    # dialog keeps in memory as it keeps an added colour (the home folder is looked at afterwards).
    xdotool("windowfocus", "--sync", main_x)
    program.tab_to("Colour", within="Start colour")
    key("space")
    dialog = program.window("Select Colour")
    well = program.find(dialog, "Custom colour 3")
    if well.description != "#FEFEFE":
        raise Failure(f"custom colour 3 starts as {well.description!r}")
    drag(program, program.find(dialog, "New colour"), well)
    wait_for("the colour dropped on custom colour 3", lambda: well.description == "#0000FF",
             shown=lambda: well.description)
    key("Escape")
    wait_for("the dialog closed", lambda: all(w.name != "Select Colour" for w in program.windows()))

    xdotool("windowfocus", "--sync", main_x)
    key("F3")
    check_names(program, program.window("Gradient Designer"), walked)

    # Map Strings on F4: a folder map opened by its path typed into the path field, its one
    # entry found by the filter, chosen and sent to the input box, all with the keyboard. The
    # window is walked with the map open, when every button it has is enabled.
    xdotool("windowfocus", "--sync", main_x)
    key("F4")
    strings = program.window("Map Strings")
    xdotool("windowfocus", "--sync", x_window("Map Strings"))
    program.tab_to("Map path", within="Map Strings")
    type_text(folder_map)
    key("Return")
    program.tab_to("Filter by text or label")
    type_text("Footman")
    program.tab_to("Entries")
    key("space")
    check_names(program, strings, walked)
    program.tab_to("To Input")
    key("space")
    typed = program.find(main, "Input text", role="text")
    wait_for("the entry in the input box", lambda: program.text_of(typed) == FOLDER_MAP_ENTRY,
             shown=lambda: program.text_of(typed))

    # Output History from the output box's menu, opened with the Menu key, by its mnemonic.
    xdotool("windowfocus", "--sync", main_x)
    program.tab_to("Output", within=MAIN_TITLE)
    key("Menu")
    key("h")
    history = program.window("Output History")
    check_names(program, history, walked)
    xdotool("windowfocus", "--sync", x_window("Output History"))
    program.tab_to("Outputs of this run")
    program.tab_to("Restore", within="Output History")

    # Every window the program showed was walked.
    unwalked = {w.name for w in program.windows()} - set(walked)
    if unwalked:
        raise Failure(f"windows not walked: {sorted(unwalked)}")
    print("walked: " + ", ".join(walked))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--home", required=True)
    parser.add_argument("--scratch", required=True)
    args = parser.parse_args()

    launcher = subprocess.Popen([args.launcher, "--launch-immediately"])
    env = dict(os.environ, HOME=args.home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_QPA_PLATFORM="xcb")
    for folder, below in (("XDG_CONFIG_HOME", ".config"), ("XDG_DATA_HOME", ".local/share"),
                          ("XDG_CACHE_HOME", ".cache"), ("XDG_STATE_HOME", ".local/state")):
        env[folder] = os.path.join(args.home, below)
    program_process = None
    try:
        time.sleep(0.5)
        import pyatspi  # reads the accessibility bus's address, so only once the launcher runs
        program_process = subprocess.Popen([args.program], env=env)
        program = Program(pyatspi)
        # A build with the sanitizers on a loaded machine takes tens of seconds to start.
        wait_for("the program on the accessibility bus", program.app, timeout=60)
        run(program, make_folder_map(args.scratch))
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    finally:
        for process in (program_process, launcher):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
    return 0


if __name__ == "__main__":
    sys.exit(main())
