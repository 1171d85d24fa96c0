#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the end-to-end runs share: the real program started on the X server run_e2e.sh made,
driven with the mouse and the keyboard (xdotool) and read through the accessibility bus."""

import argparse
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE_SECONDS = 150
CHART_TITLE = "Графіки розподілу випадкової величини за нормальним законом"


class Failure(Exception):
    pass


class Driver:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.start = time.monotonic()
        self.process = None
        self.app = None
        self.scale = 1

    # --- waiting --------------------------------------------------------------------------

    def remaining(self):
        return DEADLINE_SECONDS - (time.monotonic() - self.start)

    def wait_for(self, what, probe, timeout=30):
        """Polls probe() until it returns something true; fails after timeout or the deadline."""
        limit = time.monotonic() + min(timeout, max(self.remaining(), 0))
        last_error = None
        while True:
            try:
                value = probe()
                if value:
                    return value
            except Exception as error:  # the tree changes under us while windows come and go
                last_error = error
            if time.monotonic() > limit:
                detail = f" ({last_error})" if last_error else ""
                raise Failure(f"timed out waiting for {what}{detail}")
            time.sleep(0.05)

    def step(self, text):
        print(f"[{time.monotonic() - self.start:6.1f} s] {text}", flush=True)

    # --- finding things -------------------------------------------------------------------

    def find(self, root, role, name=None, depth=12):
        """The first showing descendant with the role (and name), breadth first."""
        queue = [(root, 0)]
        while queue:
            node, level = queue.pop(0)
            if node is None:
                continue
            if node.getRoleName() == role and (name is None or node.name == name):
                if node.getState().contains(pyatspi.STATE_SHOWING):
                    return node
            if level < depth and node.getRoleName() != "table":
                queue.extend((node.getChildAtIndex(i), level + 1) for i in range(node.childCount))
        return None

    def must_find(self, root, role, name=None):
        return self.wait_for(f"{role} {name!r}", lambda: self.find(root, role, name))

    def window_probe(self, role, name):
        """A probe for a showing top-level window of the program."""
        def probe():
            for i in range(self.app.childCount):
                window = self.app.getChildAtIndex(i)
                if (window is not None and window.getRoleName() == role and window.name == name
                        and window.getState().contains(pyatspi.STATE_SHOWING)):
                    return window
            return None
        return probe

    def top_window(self, role, name):
        """A showing top-level window of the program."""
        return self.wait_for(f"the {role} {name!r}", self.window_probe(role, name))

    def window_gone(self, window, what):
        def gone():
            try:
                return not window.getState().contains(pyatspi.STATE_SHOWING)
            except Exception:
                return True
        self.wait_for(f"{what} to close", gone)

    @staticmethod
    def text_of(accessible):
        return accessible.queryText().getText(0, -1)

    # --- acting as a user -----------------------------------------------------------------

    def xdotool(self, *args):
        # It reads the text it types as multibyte text of its locale.
        env = dict(os.environ, LC_ALL="C.UTF-8")
        subprocess.run(["xdotool", *args], check=True, timeout=30, env=env)

    def centre(self, accessible):
        """The middle of the control in the screen's pixels."""
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width <= 0 or box.height <= 0:
            raise Failure(f"{accessible.name!r} has no extent to click")
        return (round((box.x + box.width / 2) * self.scale),
                round((box.y + box.height / 2) * self.scale))

    def click(self, accessible, button=1):
        """A click in the middle of the control, with the real mouse."""
        x, y = self.centre(accessible)
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def press_until(self, key, what, probe, tries=3):
        """Presses `key` until probe() gives something, and returns that. With a layout that has
        no Latin letters, xdotool sends Ctrl+V through a key it maps for the moment, and the
        program now and then reads the key before the new mapping."""
        for attempt in range(tries):
            self.xdotool("key", "--clearmodifiers", key)
            try:
                return self.wait_for(what, probe, timeout=5)
            except Failure:
                if attempt == tries - 1:
                    raise
                self.step(f"{key} again: {what} did not come")
        return None

    def menu(self, caption):
        self.click(self.must_find(self.main, "menu item", caption))

    # --- the program ----------------------------------------------------------------------

    def launch(self, **env_extra):
        env = dict(os.environ, LANG="uk_UA.UTF-8", LANGUAGE="uk")
        for name in ("LC_ALL", "LC_NUMERIC", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        env.update(env_extra)
        self.process = subprocess.Popen([self.program], env=env, cwd=self.work)

        def application():
            # A program that starts again at another scale is on the bus twice for a moment:
            # the one whose main window shows.
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is None or child.name != "Kurvograf":
                    continue
                for j in range(child.childCount):
                    window = child.getChildAtIndex(j)
                    if (window is not None and window.getRoleName() == "frame"
                            and window.name == "Kurvograf"
                            and window.getState().contains(pyatspi.STATE_SHOWING)):
                        return child
            return None
        self.app = self.wait_for("the program on the accessibility bus", application)
        self.main = self.top_window("frame", "Kurvograf")
        self.identification = self.must_find(self.main, "text", "Ідентифікаційні дані")
        self.scale = self.measure_scale()

    def measure_scale(self):
        """Screen pixels per pixel the bus gives: Qt 6.4 gives a window drawn at a scale factor
        (QT_SCALE_FACTOR) its extents unscaled."""
        ids = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                              "^Kurvograf$"], capture_output=True, text=True, check=True,
                             timeout=30).stdout.split()
        info = subprocess.run(["xwininfo", "-id", ids[0]], capture_output=True, text=True,
                              check=True, timeout=30).stdout
        width = next(int(line.split(":")[1]) for line in info.splitlines()
                     if line.strip().startswith("Width:"))
        return width / self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width

    def focus_identification(self):
        """Where the program puts the focus at start; a click there if the desktop lost it."""
        def focused():
            return self.identification.getState().contains(pyatspi.STATE_FOCUSED)
        try:
            self.wait_for("the focus in the identification field", focused, timeout=10)
        except Failure:
            self.step("no focus at start: clicking into the identification field")
            self.click(self.identification)
            self.wait_for("the focus in the identification field", focused)

    def exit_by_menu(self):
        """"Вихід" from the menu: the program ends, with status 0."""
        self.step("exit")
        self.menu("Вихід")
        self.wait_for("the program to end", lambda: self.process.poll() is not None, timeout=30)
        self.expect("exit status", self.process.returncode, 0)

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def test_panel(self):
        return self.must_find(self.main, "panel", "Панель перевірки гіпотези")

    def chart(self):
        return self.must_find(self.main, "chart", CHART_TITLE)

    def choose_file(self, title, path):
        """Types the name into the file dialog's name field and presses its default button."""
        dialog = self.top_window("dialog", title)
        name_field = self.wait_for("the file-name field", lambda: self.file_name_field(dialog))
        name_field.queryEditableText().setTextContents(path)
        self.wait_for("the typed file name", lambda: self.text_of(name_field) == path)
        self.default_button(dialog).queryAction().doAction(0)
        self.window_gone(dialog, title)

    def file_name_field(self, dialog):
        fields = []
        self.collect(dialog, "text", fields)
        editable = [f for f in fields
                    if f.getState().contains(pyatspi.STATE_EDITABLE)
                    and f.getState().contains(pyatspi.STATE_SHOWING)]
        focused = [f for f in editable if f.getState().contains(pyatspi.STATE_FOCUSED)]
        return (focused or editable or [None])[0]

    def default_button(self, dialog):
        buttons = []
        self.collect(dialog, "push button", buttons)
        for button in buttons:
            if button.getState().contains(pyatspi.STATE_IS_DEFAULT):
                return button
        raise Failure(f"the dialog {dialog.name!r} has no default button")

    def collect(self, node, role, found, depth=0):
        if node is None or depth > 14:
            return
        if node.getRoleName() == role:
            found.append(node)
        if node.getRoleName() in ("table", "tree table", "list"):
            return
        for i in range(node.childCount):
            self.collect(node.getChildAtIndex(i), role, found, depth + 1)

    def focused_menu_items(self, keys):
        """Names of the menu items a screen reader is told got the focus while `keys` are
        pressed, as "role:name"."""
        announced = []

        def heard(event):
            if event.detail1 == 1:
                announced.append(f"{event.source.getRoleName()}:{event.source.name}")

        pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
        try:
            for key in keys:
                self.xdotool("key", key)
                end = time.monotonic() + 0.5
                while time.monotonic() < end:
                    GLib.MainContext.default().iteration(False)
                    time.sleep(0.01)
        finally:
            pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")
        return announced

    def expect(self, what, actual, expected):
        if actual != expected:
            raise Failure(f"{what}: expected {expected!r}, got {actual!r}")

    def screenshot(self, folder, name):
        """The whole screen as a PNG in `folder`, when one was given."""
        if folder:
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(folder, name)],
                           check=True, timeout=30)




def main(run):
    """Parses the arguments run_e2e.sh passes on, runs `run(driver, args)` and leaves the
    screen of a failure in the artifacts folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    parser.add_argument("--shots", default="", help="a folder for the run's screenshots")
    args = parser.parse_args()
    driver = Driver(args.program, args.work)
    try:
        run(driver, args)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        shot = os.path.join(args.artifacts, "e2e-failure.png")
        subprocess.run(["import", "-window", "root", shot], check=False, timeout=30)
        print(f"screenshot: {shot}", file=sys.stderr)
        return 1
    finally:
        driver.stop()
    return 0
