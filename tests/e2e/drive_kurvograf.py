#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Kurvograf as a student would and checks it through the accessibility bus.

Started by run_e2e.sh, which provides the X server, the D-Bus session and the AT-SPI bus.
Commands are given with the mouse and the keyboard (xdotool); what the window shows is read
through AT-SPI. Any difference from the expected texts or bytes fails the run.
"""

import argparse
import errno
import os
import shutil
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "tools", "sample50.txt")
DEADLINE_SECONDS = 150

IDENTIFICATION = "Petrenko P. P., MT-21"

# What the window shows for sample50.txt with the comma as decimal separator, by accessible name.
EXPECTED_FIELDS = {
    "Експериментальне мінімальне значення, мм": "23,79",
    "Експериментальне максимальне значення, мм": "26,03",
    "Експериментальний розмах, мм": "2,24",
    "Розрахункова кількість інтервалів": "6,65",
    "Скорегована кількість інтервалів": "7",
    "Розрахункова величина інтервалу, мм": "0,32",
    "Скорегована величина інтервалу, мм": "1",
    "Скореговане мінімальне значення, мм": "21",
    "Скореговане максимальне значення, мм": "28",
    "Експериментальне середнє арифметичне значення, мм": "24,94",
    "Експериментальне середньоквадратичне відхилення, мм": "0,64",
    "Експериментальна дисперсія, мм²": "0,41",
    "Експериментальне поле розсіювання, мм": "3,84",
    "Розрахункове значення критерію Пірсона": "0,58",
    "Табличне значення критерію Пірсона": "9,49",
    "Число ступенів вільності": "4",
}
EXPECTED_VERDICT = "α = 0,05, f = 4. X² = 0,58 < X²α = 9,49: гіпотеза приймається."

CHART_TITLE = "Графіки розподілу випадкової величини за нормальним законом"
CHART_EMPTY = (
    CHART_TITLE + ". Координати: Ймовірність Pu,Pu',P від Розмір xі, мм. "
    "Pu(x) - експериментальна: точок немає.")
CHART_PROBABILITIES = (
    CHART_TITLE + ". Координати: Ймовірність Pu,Pu',P від Розмір xі, мм. "
    "Pu(x) - експериментальна: (21,5; 0), (22,5; 0), (23,5; 0,06), (24,5; 0,46), (25,5; 0,46), "
    "(26,5; 0,02), (27,5; 0).")
CHART_FREQUENCIES = (
    CHART_TITLE + ". Координати: Частота mu,mu` від Розмір xі, мм. "
    "mu(x) - експериментальна: (21,5; 0), (22,5; 0), (23,5; 3), (24,5; 23), (25,5; 23), "
    "(26,5; 1), (27,5; 0).")
CHART_CLEARED = (
    CHART_TITLE + ". Координати: Частота mu,mu` від Розмір xі, мм. "
    "mu(x) - експериментальна: точок немає.")
# A 20-value file whose seventh line is not a number under the comma separator.
BAD_SAMPLE = "".join(("12,5.0" if row == 7 else f"2{row % 10},5") + "\r\n" for row in range(1, 21))


def system_reason(number):
    """The system's description of an error as the program shows it in the users' locale: in
    Ukrainian where uk_UA.UTF-8 is generated, in English otherwise; without the final period."""
    env = dict(os.environ, LANG="uk_UA.UTF-8", LANGUAGE="uk")
    env.pop("LC_ALL", None)
    env.pop("LC_MESSAGES", None)
    script = ("import locale, os, sys\n"
              "try:\n    locale.setlocale(locale.LC_ALL, '')\n"
              "except locale.Error:\n    pass\n"
              "sys.stdout.write(os.strerror(int(sys.argv[1])))\n")
    text = subprocess.run([sys.executable, "-c", script, str(number)], env=env, check=True,
                          capture_output=True, text=True).stdout
    return text.rstrip(" .")


LINE_MESSAGE = ("Перевірте правильність вводу значення №7\n"
                "у файлі або введіть його безпосередньо у\nкомірку.")
TOO_LONG_MESSAGE = "Вставлений текст завеликий!\n    Таблицю не змінено."
HELP_FIRST_LINE = (
    "     Програма призначена для автоматизації розрахунку та побудови експериментального,")


class Failure(Exception):
    pass


class Driver:
    def __init__(self, program, work):
        self.program = program
        self.work = work
        self.start = time.monotonic()
        self.process = None
        self.app = None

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

    def top_window(self, role, name):
        """A showing top-level window of the program."""
        def probe():
            for i in range(self.app.childCount):
                window = self.app.getChildAtIndex(i)
                if (window is not None and window.getRoleName() == role and window.name == name
                        and window.getState().contains(pyatspi.STATE_SHOWING)):
                    return window
            return None
        return self.wait_for(f"the {role} {name!r}", probe)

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
        subprocess.run(["xdotool", *args], check=True, timeout=30)

    def click(self, accessible):
        """A left click in the middle of the control, with the real mouse."""
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if box.width <= 0 or box.height <= 0:
            raise Failure(f"{accessible.name!r} has no extent to click")
        self.xdotool("mousemove", "--sync", str(box.x + box.width // 2),
                     str(box.y + box.height // 2), "click", "1")

    def menu(self, caption):
        self.click(self.must_find(self.main, "menu item", caption))

    # --- the program ----------------------------------------------------------------------

    def launch(self):
        env = dict(os.environ, LANG="uk_UA.UTF-8", LANGUAGE="uk")
        for name in ("LC_ALL", "LC_NUMERIC", "AT_SPI_BUS_ADDRESS"):
            env.pop(name, None)
        self.process = subprocess.Popen([self.program], env=env, cwd=self.work)

        def application():
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                child = desktop.getChildAtIndex(i)
                if child is not None and child.name == "Kurvograf":
                    return child
            return None
        self.app = self.wait_for("the program on the accessibility bus", application)
        self.main = self.top_window("frame", "Kurvograf")
        self.identification = self.must_find(self.main, "text", "Ідентифікаційні дані")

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

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()

    def field_texts(self):
        return {name: self.text_of(self.must_find(self.main, "text", name))
                for name in EXPECTED_FIELDS}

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


def run(driver):
    d = driver
    work = d.work
    sample = os.path.join(work, "sample50.txt")
    shutil.copyfile(SAMPLE, sample)
    saved = os.path.join(work, "saved")
    missing = os.path.join(work, "missing.txt")
    bad = os.path.join(work, "bad.txt")
    with open(bad, "w", encoding="ascii", newline="") as file:
        file.write(BAD_SAMPLE)

    d.step("start")
    d.launch()

    d.step("what a screen reader finds at start")
    selector = d.must_find(d.main, "combo box")
    captions = [relation.getTarget(i).name for relation in selector.getRelationSet()
                if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                for i in range(relation.getNTargets())]
    d.expect("the size selector's caption", captions, ["Кількість значень:"])
    d.expect("the empty test panel", d.test_panel().description, "")
    d.expect("the empty chart", d.chart().description, CHART_EMPTY)

    d.step("type the identification")
    d.focus_identification()
    d.xdotool("type", "--delay", "15", IDENTIFICATION)
    d.wait_for("the typed identification",
               lambda: d.text_of(d.identification) == IDENTIFICATION, timeout=20)

    d.step("load the sample through the file dialog")
    d.menu("Завантажити")
    d.choose_file("Завантажити:", sample)
    grid = d.must_find(d.main, "table", "Таблиця значень")
    first_value = grid.queryTable().getAccessibleAt(0, 1)
    d.wait_for("the loaded values", lambda: first_value.name == "24,85")

    d.step("calculate")
    d.menu("Розрахувати")
    panel = d.test_panel()
    d.wait_for("the verdict", lambda: panel.description != "")
    d.expect("fields", d.field_texts(), EXPECTED_FIELDS)
    d.expect("the test panel", panel.description, EXPECTED_VERDICT)
    chart = d.chart()
    d.expect("the chart", chart.description, CHART_PROBABILITIES)

    d.step("switch to frequency coordinates")
    d.click(d.must_find(d.main, "radio button", "mu-xi"))
    d.wait_for("the chart in frequencies", lambda: "Частота" in chart.description)
    d.expect("the chart", chart.description, CHART_FREQUENCIES)
    d.expect("fields after the switch", d.field_texts(), EXPECTED_FIELDS)

    d.step("the export shortcuts from the identification field")
    for key, title in (("ctrl+g", "Зберегти графік:"), ("ctrl+r", "Зберегти звіт:")):
        # A click gives the window the focus back should no window manager do it.
        d.click(d.identification)
        d.xdotool("key", "--clearmodifiers", key)
        dialog = d.top_window("dialog", title)
        d.xdotool("key", "Escape")
        d.window_gone(dialog, title)

    d.step("the chart's and a field's menus on the Menu key, as a screen reader finds them")
    for control, item in ((chart, "Копіювати графік"),
                          (d.must_find(d.main, "text", "Експериментальне мінімальне значення, мм"),
                           "Копіювати результати")):
        d.click(control)
        announced = d.focused_menu_items(["Menu", "Down", "Down", "Escape"])
        if not any(entry == f"menu item:{item}" for entry in announced):
            raise Failure(f"no menu item {item!r} announced; heard {announced}")

    d.step("save to a new file")
    d.menu("Зберегти")
    d.choose_file("Зберегти:", saved)
    written = saved + ".txt"
    d.wait_for("the saved file", lambda: os.path.exists(written))
    with open(SAMPLE, "rb") as original:
        lines = original.read().decode("ascii").split("\r\n")[:-1]
    # Loading showed each value in the general format: "24,00" as "24", "25,30" as "25,3".
    expected_bytes = "".join(line.rstrip("0").rstrip(",") + "\r\n" for line in lines).encode()
    # Give a slow machine time to finish writing; a wrong length still fails below.
    try:
        d.wait_for("the whole file", lambda: os.path.getsize(written) == len(expected_bytes), 10)
    except Failure:
        pass
    with open(written, "rb") as copy:
        d.expect("saved bytes", copy.read(), expected_bytes)

    d.step("clear")
    d.menu("Очистити")
    d.wait_for("the empty verdict", lambda: panel.description == "")
    d.expect("fields after Clear", d.field_texts(), {name: "" for name in EXPECTED_FIELDS})
    d.expect("identification after Clear", d.text_of(d.identification), "")
    d.expect("first value after Clear", grid.queryTable().getAccessibleAt(0, 1).name, "")
    d.expect("the chart after Clear", chart.description, CHART_CLEARED)

    d.step("open help")
    d.menu("Довідка")
    help_window = d.top_window("frame", "Довідка")
    memo = d.must_find(help_window, "text", "Довідка")
    d.expect("first help line", d.text_of(memo).split("\n")[0], HELP_FIRST_LINE)
    d.xdotool("key", "--clearmodifiers", "alt+F4")
    d.window_gone(help_window, "the help window")

    d.step("a message window")
    d.menu("Завантажити")
    d.choose_file("Завантажити:", bad)
    message = d.top_window("alert", "Помилка!")
    d.expect("message text", d.must_find(message, "label").name, LINE_MESSAGE)
    d.expect("message description", message.description, LINE_MESSAGE)
    d.click(d.must_find(message, "push button", "Добре"))
    d.window_gone(message, "the message window")

    d.step("a paste of 10 MiB from another program is refused, the grid unchanged")
    # xclip owns the clipboard as any other program would, and serves it until the display ends.
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], check=True,
                   input=("24,5\n" * (10 * 1024 * 1024 // 5)).encode())
    cell = grid.queryTable().getAccessibleAt(0, 1)
    before = cell.name
    d.click(cell)
    d.xdotool("key", "--clearmodifiers", "ctrl+v")
    message = d.top_window("alert", "Помилка!")
    d.expect("message text", d.must_find(message, "label").name, TOO_LONG_MESSAGE)
    d.xdotool("key", "--clearmodifiers", "Return")
    d.window_gone(message, "the message window")
    d.expect("first value after the refused paste", grid.queryTable().getAccessibleAt(0, 1).name,
             before)

    d.step("an error box")
    d.menu("Завантажити")
    d.choose_file("Завантажити:", missing)
    box = d.top_window("alert", "Kurvograf")
    labels = []
    d.collect(box, "label", labels)
    expected_error = f'Cannot open file "{missing}". {system_reason(errno.ENOENT)}.'
    if not any(lab.name == expected_error for lab in labels):
        raise Failure(f"error box: expected {expected_error!r}, got {[l.name for l in labels]!r}")
    d.wait_for("the focus in the error box", lambda: box.getState().contains(pyatspi.STATE_ACTIVE))
    d.xdotool("key", "--clearmodifiers", "Return")
    d.window_gone(box, "the error box")

    d.step("exit")
    d.menu("Вихід")
    d.wait_for("the program to end", lambda: d.process.poll() is not None, timeout=30)
    d.expect("exit status", d.process.returncode, 0)
    d.step("passed")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--artifacts", default=".", help="where a failure's screenshot goes")
    args = parser.parse_args()
    driver = Driver(args.program, args.work)
    try:
        run(driver)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        shot = os.path.join(args.artifacts, "e2e-failure.png")
        subprocess.run(["import", "-window", "root", shot], check=False, timeout=30)
        print(f"screenshot: {shot}", file=sys.stderr)
        return 1
    finally:
        driver.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
