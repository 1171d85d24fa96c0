// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/commands/export_menus.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <functional>

namespace kurvo {
namespace {

// Builds the export context menus and window shortcuts from two command tables, so that an item
// and its key come from one entry. A menu is made anew at each opening and reads Unavailability
// then, which fixes what is greyed; a shortcut is made once and asks at each press.
// ContextMenuFilter catches the request on a widget, calls the creator it was given and shows the
// result. The ExportActions object is held by reference throughout and must outlive the widgets,
// shortcuts and menus.
struct ExportCommand {
    const char* objectName;
    // Only marked for translation here; AddCommands looks it up under the context
    // kurvo::ExportMenus, and the two must agree.
    const char* text;
    QKeyCombination key;
    void (ExportActions::*run)();
};

// No key a line edit takes for itself on any desktop (Ctrl+E, Ctrl+K, Ctrl+U move and delete
// in it on X11), so every one works wherever the focus is.
const ExportCommand kChartCommands[] = {
    {"CopyChart", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Копіювати графік"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_G, &ExportActions::CopyChart},
    {"CopyChartForPrint", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Копіювати графік для друку"),
     Qt::CTRL | Qt::ALT | Qt::Key_G, &ExportActions::CopyChartForPrint},
    {"SaveChart", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Зберегти графік…"), Qt::CTRL | Qt::Key_G,
     &ExportActions::SaveChart},
};

const ExportCommand kResultsCommands[] = {
    {"CopyResults", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Копіювати результати"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_C, &ExportActions::CopyResults},
    {"SaveReport", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Зберегти звіт…"), Qt::CTRL | Qt::Key_R,
     &ExportActions::SaveReport},
    {"PrintReport", QT_TRANSLATE_NOOP("kurvo::ExportMenus", "Друкувати звіт…"),
     Qt::CTRL | Qt::Key_P, &ExportActions::PrintReport},
};

// Adds the commands' items; while they cannot run they are greyed, the reason as their tool tip.
template <std::size_t N>
void AddCommands(QMenu& menu, ExportActions& actions, const ExportCommand (&commands)[N]) {
    const QString unavailability = actions.Unavailability();
    // Without this a QMenu does not show its actions' tool tips, and the reason for the greying
    // would stay hidden.
    menu.setToolTipsVisible(true);
    for (const ExportCommand& command : commands) {
        QAction* action =
            menu.addAction(QCoreApplication::translate("kurvo::ExportMenus", command.text),
                           [&actions, run = command.run] { (actions.*run)(); });
        action->setObjectName(QString::fromLatin1(command.objectName));
        // Shown beside the text; the window's own shortcut runs it while the menu is closed.
        action->setShortcut(command.key);
        action->setEnabled(unavailability.isEmpty());
        action->setToolTip(unavailability);
    }
}

template <std::size_t N>
void AddShortcuts(QWidget& window, ExportActions& actions, const ExportCommand (&commands)[N]) {
    for (const ExportCommand& command : commands) {
        auto* shortcut = new QShortcut(command.key, &window);
        shortcut->setObjectName(QString::fromLatin1(command.objectName) + QStringLiteral("Key"));
        // The shortcut itself stays enabled, so the state is asked at the press. The window as
        // context object ends the connection when it is destroyed.
        QObject::connect(shortcut, &QShortcut::activated, &window, [&actions, command] {
            if (actions.Unavailability().isEmpty()) {
                (actions.*command.run)();
            }
        });
    }
}

// Opens a freshly built menu where a context menu was asked for, by mouse or by keyboard.
class ContextMenuFilter : public QObject {
  public:
    // The parent owns the filter. createMenu must return a menu allocated with new, as Open lets
    // it delete itself.
    ContextMenuFilter(QObject* parent, std::function<QMenu*(QWidget*)> createMenu)
        : QObject(parent), createMenu_(std::move(createMenu)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // A request from the keyboard has no click to go by, so the menu opens at the widget's
            // centre: a widget of 200 by 100 gives (99, 49), mapped to the screen.
            Open(widget, request->reason() == QContextMenuEvent::Mouse
                             ? request->globalPos()
                             : widget->mapToGlobal(widget->rect().center()));
            // True ends the event here, so the widget's own context menu does not open as well.
            return true;
        }
        // The Menu key and Shift+F10 reach a focused widget as plain keys on some platforms.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // With F10 the modifiers must be exactly Shift: Ctrl+Shift+F10 goes on to the widget.
            if (key->key() == Qt::Key_Menu ||
                (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
                Open(widget, widget->mapToGlobal(widget->rect().center()));
                return true;
            }
        }
        return false;
    }

  private:
    void Open(QWidget* widget, const QPoint& at) {
        QMenu* menu = createMenu_(widget);
        // popup returns at once, so the menu has to outlive this call; closing deletes it, or each
        // opening would leave one more child on the widget.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    std::function<QMenu*(QWidget*)> createMenu_;
};

void Install(QWidget& widget, ExportActions& actions,
             QMenu* (*createMenu)(QWidget*, ExportActions&)) {
    widget.installEventFilter(new ContextMenuFilter(
        &widget, [&actions, createMenu](QWidget* parent) { return createMenu(parent, actions); }));
}

}  // namespace

QMenu* CreateChartMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->setAccessibleName(QCoreApplication::translate("kurvo::ExportMenus", "Меню графіка"));
    AddCommands(*menu, actions, kChartCommands);
    return menu;
}

QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ResultsMenu"));
    menu->setAccessibleName(QCoreApplication::translate("kurvo::ExportMenus", "Меню результатів"));
    AddCommands(*menu, actions, kResultsCommands);
    // The table shows what there is, or says it waits for a calculation: never greyed.
    menu->addSeparator();
    // Added outside the table, which keeps it clear of the greying in AddCommands;
    // AttachExportShortcuts makes no key for it either.
    QAction* table = menu->addAction(QCoreApplication::translate("kurvo::ExportMenus", "Таблиця розрахунку"),
                                     [&actions] { actions.ShowCalculationTable(); });
    table->setObjectName(QStringLiteral("ShowCalculationTable"));
    table->setShortcut(CalculationTableShortcut());
    return menu;
}

// Call once for a window: with a second set on the same keys Qt finds each press ambiguous and
// emits activatedAmbiguously, not activated, so the commands would not run.
void AttachExportShortcuts(QWidget& window, ExportActions& actions) {
    AddShortcuts(window, actions, kChartCommands);
    AddShortcuts(window, actions, kResultsCommands);
}

void AttachChartMenu(QWidget& chart, QWidget* viewport, ExportActions& actions) {
    Install(chart, actions, &CreateChartMenu);
    // A scroll area's viewport gets the mouse events while keys go to the focused chart, so each
    // needs a filter; null leaves just the chart watched.
    if (viewport != nullptr) {
        Install(*viewport, actions, &CreateChartMenu);
    }
}

void AttachResultsMenu(QWidget& widget, ExportActions& actions) {
    Install(widget, actions, &CreateResultsMenu);
}

void AttachFieldMenu(QLineEdit& field, ExportActions& actions) {
    field.installEventFilter(new ContextMenuFilter(&field, [&field, &actions](QWidget*) {
        // The filter keeps the field from opening its own menu, so the standard items such as Undo
        // and Paste are created here. Qt leaves the new menu to the caller to delete, which Open
        // arranges.
        QMenu* menu = field.createStandardContextMenu();
        menu->setObjectName(QStringLiteral("FieldMenu"));
        menu->setAccessibleName(QCoreApplication::translate("kurvo::ExportMenus", "Меню поля"));
        menu->addSeparator();
        AddCommands(*menu, actions, kResultsCommands);
        return menu;
    }));
}

}  // namespace kurvo
