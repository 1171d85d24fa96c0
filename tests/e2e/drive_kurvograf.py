#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kurvograf developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real Kurvograf as a student would and checks it through the accessibility bus.

Started by run_e2e.sh, which provides the X server, the D-Bus session and the AT-SPI bus.
Commands are given with the mouse and the keyboard (xdotool); what the window shows is read
through AT-SPI. Any difference from the expected texts or bytes fails the run.
"""

import errno
import os
import shutil
import subprocess
import sys

import pyatspi

from kurvograf_driver import CHART_TITLE, Failure, main

HERE = os.path.dirname(os.path.abspath(__file__))
SAMPLE = os.path.join(HERE, "..", "..", "tools", "sample50.txt")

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


def field_texts(d):
    return {name: d.text_of(d.must_find(d.main, "text", name)) for name in EXPECTED_FIELDS}


def run(driver, args):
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
    d.expect("fields", field_texts(d), EXPECTED_FIELDS)
    d.expect("the test panel", panel.description, EXPECTED_VERDICT)
    chart = d.chart()
    d.expect("the chart", chart.description, CHART_PROBABILITIES)

    d.step("switch to frequency coordinates")
    d.click(d.must_find(d.main, "radio button", "mu-xi"))
    d.wait_for("the chart in frequencies", lambda: "Частота" in chart.description)
    d.expect("the chart", chart.description, CHART_FREQUENCIES)
    d.expect("fields after the switch", field_texts(d), EXPECTED_FIELDS)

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
    d.expect("fields after Clear", field_texts(d), {name: "" for name in EXPECTED_FIELDS})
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

    d.exit_by_menu()
    d.step("passed")


if __name__ == "__main__":
    sys.exit(main(run))
