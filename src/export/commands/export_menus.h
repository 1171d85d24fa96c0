// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands that take the results out of the window: the chart's and the panels' context
// menus, the value fields' menus, and a shortcut for each command, shown in its menu.

#include <QKeySequence>
#include <QString>

class QLineEdit;
class QMenu;
class QWidget;

namespace kurvo {

// Opens the calculation table from anywhere in the main window; the results menu shows it.
inline QKeySequence CalculationTableShortcut() {
    return QKeySequence(Qt::CTRL | Qt::Key_T);
}

// What the menus' commands do; the main window provides it.
class ExportActions {
  public:
    virtual ~ExportActions() = default;

    // Why the commands cannot run now (no completed calculation of the sample in view), or
    // empty when they can.
    virtual QString Unavailability() const = 0;
    virtual void CopyChart() = 0;
    // The chart on the clipboard at print resolution, twice the screen's pixels each way.
    virtual void CopyChartForPrint() = 0;
    virtual void SaveChart() = 0;
    virtual void CopyResults() = 0;
    virtual void SaveReport() = 0;
    virtual void PrintReport() = 0;
    // Opens the calculation table, the working behind the results; always available.
    virtual void ShowCalculationTable() = 0;
};

// "Копіювати графік" (Ctrl+Shift+G), "Копіювати графік для друку" (Ctrl+Alt+G), "Зберегти
// графік…" (Ctrl+G); while the commands cannot run they are greyed and their tool tip says why.
QMenu* CreateChartMenu(QWidget* parent, ExportActions& actions);
// "Копіювати результати" (Ctrl+Shift+C), "Зберегти звіт…" (Ctrl+R), "Друкувати звіт…" (Ctrl+P),
// greyed in the same way, and "Таблиця розрахунку" (Ctrl+T).
QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions);

// Every command of both menus on its shortcut, anywhere in `window`; a key does nothing while
// the commands cannot run.
void AttachExportShortcuts(QWidget& window, ExportActions& actions);

// Shows the chart's menu on a right click on `chart` or on its viewport, and on the Menu key
// (or Shift+F10) while the chart has the focus.
void AttachChartMenu(QWidget& chart, QWidget* viewport, ExportActions& actions);
// Shows the results menu on a right click on `widget` (a panel, its caption or a tool-tip
// carrier over it).
void AttachResultsMenu(QWidget& widget, ExportActions& actions);
// Shows a value field's own menu with the results commands after its items, on a right click
// and on the Menu key (or Shift+F10) while the field has the focus.
void AttachFieldMenu(QLineEdit& field, ExportActions& actions);

}  // namespace kurvo
