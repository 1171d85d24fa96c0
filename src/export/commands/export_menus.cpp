// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/export_menus.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>

#include "ui/menus/context_menu.h"
#include "ui/menus/edit_menu.h"
#include "ui/windows/keyboard_tip.h"

namespace kurvo {
namespace {

struct ExportCommand {
    const char* objectName;
    const char* text;
    QKeyCombination key;
    void (ExportActions::*run)();
};

// No key a line edit takes for itself on any desktop (Ctrl+E, Ctrl+K, Ctrl+U move and delete
// in it on X11), so every one works wherever the focus is. The access keys differ from each
// other within a menu and from the value fields' own items (К, Л), which share a menu with the
// results.
const ExportCommand kChartCommands[] = {
    {"CopyChart", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "&Копіювати графік"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_G, &ExportActions::CopyChart},
    {"CopyChartForPrint", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Копіювати графік для &друку"),
     Qt::CTRL | Qt::ALT | Qt::Key_G, &ExportActions::CopyChartForPrint},
    {"SaveChart", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "&Зберегти графік…"), Qt::CTRL | Qt::Key_G,
     &ExportActions::SaveChart},
};

const ExportCommand kResultsCommands[] = {
    {"CopyResults", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Копіювати &результати"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_C, &ExportActions::CopyResults},
    {"SaveReport", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "&Зберегти звіт…"), Qt::CTRL | Qt::Key_R,
     &ExportActions::SaveReport},
    {"PrintReport", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "&Друкувати звіт…"), Qt::CTRL | Qt::Key_P,
     &ExportActions::PrintReport},
};

QString Translated(const char* text) {
    return QCoreApplication::translate("kurvo::ExportMenus", text);
}

// Adds the commands' items; while they cannot run they are greyed, the reason as their tool tip.
template <std::size_t N>
void AddCommands(QMenu& menu, ExportActions& actions, const ExportCommand (&commands)[N]) {
    const QString unavailability = actions.Unavailability();
    menu.setToolTipsVisible(true);
    for (const ExportCommand& command : commands) {
        QAction* action = menu.addAction(Translated(command.text),
                                         [&actions, run = command.run] { (actions.*run)(); });
        action->setObjectName(QString::fromLatin1(command.objectName));
        // Shown beside the text; the window's own shortcut runs it while the menu is closed.
        action->setShortcut(command.key);
        action->setEnabled(unavailability.isEmpty());
        action->setToolTip(unavailability);
    }
}

// The table shows what there is, or says it waits for a calculation: never greyed.
void AddCalculationTable(QMenu& menu, ExportActions& actions) {
    menu.addSeparator();
    QAction* table =
        menu.addAction(Translated(QT_TRANSLATE_NOOP("kurvo::ExportMenus", "&Таблиця розрахунку")),
                       [&actions] { actions.ShowCalculationTable(); });
    table->setObjectName(QStringLiteral("ShowCalculationTable"));
    table->setShortcut(CalculationTableShortcut());
}

template <std::size_t N>
void AddShortcuts(QWidget& window, ExportActions& actions, const ExportCommand (&commands)[N]) {
    for (const ExportCommand& command : commands) {
        auto* shortcut = new QShortcut(command.key, &window);
        shortcut->setObjectName(QString::fromLatin1(command.objectName) + QStringLiteral("Key"));
        QObject::connect(shortcut, &QShortcut::activated, &window, [&window, &actions, command] {
            const QString unavailability = actions.Unavailability();
            if (unavailability.isEmpty()) {
                (actions.*command.run)();
                return;
            }
            // The greyed item's tool tip, where the user is looking.
            QWidget* focus = QApplication::focusWidget();
            ShowKeyboardTip(focus != nullptr && focus->window() == &window ? *focus : window,
                            unavailability);
        });
    }
}

void Install(QWidget& widget, ExportActions& actions,
             QMenu* (*createMenu)(QWidget*, ExportActions&)) {
    AttachContextMenu(
        widget, [&actions, createMenu](QWidget* parent) { return createMenu(parent, actions); });
}

}  // namespace

QMenu* CreateChartMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->setAccessibleName(Translated(QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Меню графіка")));
    AddCommands(*menu, actions, kChartCommands);
    return menu;
}

QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ResultsMenu"));
    menu->setAccessibleName(Translated(QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Меню результатів")));
    AddCommands(*menu, actions, kResultsCommands);
    AddCalculationTable(*menu, actions);
    return menu;
}

QMenu* CreateFieldMenu(QLineEdit& field, ExportActions& actions) {
    QMenu* menu = CreateReadOnlyTextMenu(field);
    menu->setObjectName(QStringLiteral("FieldMenu"));
    menu->setAccessibleName(Translated(QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Меню поля")));
    menu->addSeparator();
    AddCommands(*menu, actions, kResultsCommands);
    AddCalculationTable(*menu, actions);
    return menu;
}

void AttachExportShortcuts(QWidget& window, ExportActions& actions) {
    AddShortcuts(window, actions, kChartCommands);
    AddShortcuts(window, actions, kResultsCommands);
}

void AttachChartMenu(QWidget& chart, QWidget* viewport, ExportActions& actions) {
    Install(chart, actions, &CreateChartMenu);
    if (viewport != nullptr) {
        Install(*viewport, actions, &CreateChartMenu);
    }
}

void AttachResultsMenu(QWidget& widget, ExportActions& actions) {
    Install(widget, actions, &CreateResultsMenu);
}

void AttachFieldMenu(QLineEdit& field, ExportActions& actions) {
    AttachContextMenu(field,
                      [&field, &actions](QWidget*) { return CreateFieldMenu(field, actions); });
}

}  // namespace kurvo
