// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The context menus that take the results out of the window: the chart's and the panels'.

#include <QString>

class QMenu;
class QWidget;

namespace kurvo {

// What the menus' commands do; the main window provides it.
class ExportActions {
  public:
    virtual ~ExportActions() = default;

    // Why the commands cannot run now (no completed calculation of the sample in view), or
    // empty when they can.
    virtual QString Unavailability() const = 0;
    virtual void CopyChart() = 0;
    virtual void SaveChart() = 0;
    virtual void CopyResults() = 0;
    virtual void SaveReport() = 0;
};

// "Копіювати графік", "Зберегти графік…"; while the commands cannot run they are greyed and
// their tool tip says why.
QMenu* CreateChartMenu(QWidget* parent, ExportActions& actions);
// "Копіювати результати", "Зберегти звіт…", greyed in the same way.
QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions);

// Shows the chart's menu on a right click on `chart` or on its viewport, and on the Menu key
// (or Shift+F10) while the chart has the focus.
void AttachChartMenu(QWidget& chart, QWidget* viewport, ExportActions& actions);
// Shows the results menu on a right click on `widget` (a panel, its caption or a tool-tip
// carrier over it).
void AttachResultsMenu(QWidget& widget, ExportActions& actions);

}  // namespace kurvo
