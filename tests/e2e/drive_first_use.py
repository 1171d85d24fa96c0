#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A student's first real use on a laptop: 1366 x 768 at 125 %, the Ukrainian keyboard layout,
values pasted from a spreadsheet, the menus found by keyboard and through the accessibility bus,
the calculation table on a screen smaller than it.

Started by run_e2e.sh with KURVO_E2E_SCREEN=1366x768. With --shots, the screens a reviewer looks
at are kept there.
"""

import os
import subprocess
import sys

import pyatspi

from kurvograf_driver import Failure, main

SCREEN_WIDTH, SCREEN_HEIGHT = 1366, 768
IDENTIFICATION = "Іваненко"
TABLE_TITLE = "Таблиця розрахунку"
STALE = "Дані змінено після розрахунку: виконайте «Розрахувати» ще раз."
HINT = ("У комірці лише число: цифри, мінус на початку, кома в дробі (24,86).\n"
        "Клавіші крапки, «ю» і «б» теж ставлять кому.")
# A spreadsheet's "№ | розмір" copied whole, and its value column alone.
TWO_COLUMNS = "".join(f"{i}\t24,{50 + i}\r\n" for i in range(1, 31))
COLUMN_OF_25 = "".join(f"2{i % 3 + 3},{i:02d}\r\n" for i in range(1, 26))


def put_on_clipboard(d, text):
    """xclip owns the clipboard as a spreadsheet would, until the display ends."""
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], check=True, input=text.encode())
    d.wait_for("xclip to own the clipboard", lambda: subprocess.run(
        ["xclip", "-selection", "clipboard", "-o"], capture_output=True,
        timeout=10).stdout == text.encode())


def popup_menu(d):
    """The context menu just opened, as a screen reader finds it from the application."""
    def probe():
        for i in range(d.app.childCount):
            child = d.app.getChildAtIndex(i)
            if (child is not None and child.getRoleName() == "popup menu"
                    and child.getState().contains(pyatspi.STATE_SHOWING)):
                return child
        return None
    return d.wait_for("a popup menu on the accessibility bus", probe)


def menu_items(menu):
    """(name, enabled, shortcut) of each item, separators left out."""
    items = []
    for i in range(menu.childCount):
        item = menu.getChildAtIndex(i)
        if item is None or item.getRoleName() != "menu item" or not item.name:
            continue
        action = item.queryAction()
        shortcut = action.getKeyBinding(0) if action.nActions > 0 else ""
        items.append((item.name, item.getState().contains(pyatspi.STATE_ENABLED), shortcut))
    return items


def tool_tip_probe(d, text):
    """The tool tip showing `text`, as a screen reader is told of it, or None."""
    def probe():
        for i in range(d.app.childCount):
            child = d.app.getChildAtIndex(i)
            if (child is not None and child.getRoleName() == "tool tip" and child.name == text
                    and child.getState().contains(pyatspi.STATE_SHOWING)):
                return child
        return None
    return probe


def tool_tip(d, text):
    return d.wait_for(f"the tool tip {text!r}", tool_tip_probe(d, text), timeout=10)


def frame_on_screen(title):
    """Whether the window with `title`, its frame included, lies wholly on the screen; and its
    framed box for the message."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True, text=True, check=True).stdout.split()
    info = subprocess.run(["xwininfo", "-id", ids[0]], capture_output=True, text=True,
                          check=True).stdout
    value = {}
    for line in info.splitlines():
        key, _, number = line.strip().partition(":")
        if key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
            value[key] = int(number)
    extents = subprocess.run(["xprop", "-id", ids[0], "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True, check=True).stdout
    left, right, top, bottom = (int(n) for n in extents.split("=")[1].split(","))
    x0 = value["Absolute upper-left X"] - left
    y0 = value["Absolute upper-left Y"] - top
    x1 = value["Absolute upper-left X"] + value["Width"] + right
    y1 = value["Absolute upper-left Y"] + value["Height"] + bottom
    box = f"({x0}, {y0}) to ({x1}, {y1})"
    return x0 >= 0 and y0 >= 0 and x1 <= SCREEN_WIDTH and y1 <= SCREEN_HEIGHT, box


def open_table(d):
    """Ctrl+T, and the calculation table window once the window manager has framed it and given
    it the keyboard."""
    table = d.press_until("ctrl+t", "the calculation table", d.window_probe("frame", TABLE_TITLE))
    d.wait_for("the calculation table to take the keys",
               lambda: table.getState().contains(pyatspi.STATE_ACTIVE))
    return table


def run(d, args):
    def shot(name):
        d.screenshot(args.shots, f"firstuse-{name}.png")

    # The layout of a Ukrainian laptop: "." and "," are where "ю" and "б" are.
    subprocess.run(["setxkbmap", "ua"], check=True)

    d.step("start at 125 % on 1366 x 768: the window starts again at the scale that fits")
    d.launch(QT_SCALE_FACTOR="1.25")
    if not 1 < d.scale < 1.25:
        raise Failure(f"the window was not started again at a smaller scale: {d.scale}")
    d.chart()  # announced as a chart, as at 100 %
    grid = d.must_find(d.main, "table", "Таблиця значень")
    first = grid.queryTable().getAccessibleAt(0, 1)
    d.expect("the value cells' description", first.description, HINT)

    d.step("type the identification and a value with the Ukrainian layout's \"ю\" key")
    d.focus_identification()
    d.xdotool("type", "--delay", "30", IDENTIFICATION)
    d.wait_for("the typed identification",
               lambda: d.text_of(d.identification) == IDENTIFICATION, timeout=20)
    d.click(first)
    for key in ("2", "4", "Cyrillic_yu", "8", "6"):
        d.xdotool("key", key)
    d.wait_for("24,86 in cell 1", lambda: grid.queryTable().getAccessibleAt(0, 1).name == "24,86")

    d.step("a refused key says why, next to the cell")
    d.xdotool("key", "Cyrillic_ka")
    tool_tip(d, HINT)
    shot("refused-key")
    d.expect("cell 1 after a refused key", grid.queryTable().getAccessibleAt(0, 1).name, "24,86")

    d.step("a two-column table pasted into cell 1 is refused, the grid unchanged")
    put_on_clipboard(d, TWO_COLUMNS)
    message = d.press_until("ctrl+v", "the refusal", d.window_probe("alert", "Помилка!"))
    label = d.must_find(message, "label").name
    if "(рядків: 30, стовпців: 2)" not in label:
        raise Failure(f"the refusal does not name the shape: {label!r}")
    shot("two-column-paste")
    d.click(d.must_find(message, "push button", "Добре"))
    d.window_gone(message, "the message window")
    d.expect("cell 1 after the refused paste", grid.queryTable().getAccessibleAt(0, 1).name,
             "24,86")
    d.expect("cell 2 after the refused paste", grid.queryTable().getAccessibleAt(1, 1).name, "")

    d.step("the cell's menu on the bus; its access key В pastes 25 values: the size is 25")
    put_on_clipboard(d, COLUMN_OF_25)
    d.click(grid.queryTable().getAccessibleAt(0, 1), button=3)
    items = menu_items(popup_menu(d))
    d.expect("the cell's menu", [name for name, _, _ in items],
             ["Скасувати", "Повторити", "Вирізати", "Копіювати", "Вставити", "Видалити",
              "Виділити все"])
    enabled = {name: on for name, on, _ in items}
    # Nothing to redo: greyed, as the screen reader is told.
    d.expect("Вставити and Повторити enabled", (enabled["Вставити"], enabled["Повторити"]),
             (True, False))
    shortcuts = {name: shortcut for name, _, shortcut in items}
    if "Ctrl+V" not in shortcuts["Вставити"]:
        raise Failure(f"no shortcut for Вставити on the bus: {shortcuts}")
    d.xdotool("key", "Cyrillic_ve")
    d.wait_for("25 rows", lambda: grid.queryTable().nRows == 25)
    d.expect("cell 25", grid.queryTable().getAccessibleAt(24, 1).name, "24,25")

    d.step("calculate with Alt+Р")
    d.xdotool("key", "--clearmodifiers", "alt+Cyrillic_er")
    panel = d.must_find(d.main, "panel", "Панель перевірки гіпотези")
    d.wait_for("the verdict", lambda: panel.description != "")

    d.step("the chart's menu on the bus")
    d.click(d.chart(), button=3)
    d.expect("the chart's menu", menu_items(popup_menu(d)),
             [("Копіювати графік", True, "Ctrl+Shift+G"),
              ("Копіювати графік для друку", True, "Ctrl+Alt+G"),
              ("Зберегти графік…", True, "Ctrl+G")])
    d.xdotool("key", "Escape")

    d.step("the calculation table lies on the screen and closes on Escape")
    d.click(d.identification)
    table = open_table(d)
    inside, box = frame_on_screen(TABLE_TITLE)
    shot("table-125")
    if not inside:
        raise Failure(f"the calculation table runs off the screen: {box}")
    d.xdotool("key", "Escape")
    d.window_gone(table, "the calculation table")

    d.step("after a change the table says so, and a greyed command's key shows why")
    d.click(grid.queryTable().getAccessibleAt(3, 1))
    d.xdotool("key", "7")
    d.press_until("ctrl+r", "the reason", tool_tip_probe(d, STALE))
    table = open_table(d)
    d.must_find(table, "label", STALE)
    shot("table-stale")
    d.xdotool("key", "Escape")
    d.window_gone(table, "the calculation table")

    d.step("the help's keys")
    d.click(d.identification)
    help_window = d.press_until("F1", "the help window", d.window_probe("frame", "Довідка"))
    labels = []
    d.collect(help_window, "label", labels)
    if not any(TABLE_TITLE in label.name and "Ctrl+T" in label.name for label in labels):
        raise Failure("the help does not name the calculation table and its key")
    shot("help")
    d.xdotool("key", "--clearmodifiers", "alt+F4")
    d.window_gone(help_window, "the help window")

    d.exit_by_menu()
    d.step("passed")


if __name__ == "__main__":
    sys.exit(main(run))
