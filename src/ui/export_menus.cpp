// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/export_menus.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <functional>

namespace kurvo {
namespace {

// Opens a freshly built menu where a context menu was asked for, by mouse or by keyboard.
class ContextMenuFilter : public QObject {
  public:
    // The parent owns the filter, so the filter lasts as long as the widget that Install passes
    // here.
    ContextMenuFilter(QObject* parent, std::function<QMenu*(QWidget*)> createMenu)
        : QObject(parent), createMenu_(std::move(createMenu)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast below is valid only for widgets; other objects' events pass through untouched.
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // Only a mouse request carries a meaningful pointer position; for the others the menu
            // opens at the widget's centre.
            Open(widget, request->reason() == QContextMenuEvent::Mouse
                             ? request->globalPos()
                             : widget->mapToGlobal(widget->rect().center()));
            // Returning true ends delivery, so the widget's own context menu handling does not run
            // as well.
            return true;
        }
        // The Menu key and Shift+F10 reach a focused widget as plain keys on some platforms.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // F10 is compared with the exact modifier set, so Ctrl+Shift+F10 is left to the
            // widget.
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
        // Building the menu at each opening makes it reflect the availability of that moment.
        QMenu* menu = createMenu_(widget);
        // The menu is a child of the widget, so without this each opening would leave another one
        // behind until the widget is destroyed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // popup returns at once, so the menu has to outlive this call and cannot be a local
        // object.
        menu->popup(at);
    }

    std::function<QMenu*(QWidget*)> createMenu_;
};

// The filter captures `actions` by reference, so that object has to stay alive for as long as the
// widget can open a menu. The creator is a plain function pointer and is copied.
void Install(QWidget& widget, ExportActions& actions,
             QMenu* (*createMenu)(QWidget*, ExportActions&)) {
    widget.installEventFilter(new ContextMenuFilter(
        &widget, [&actions, createMenu](QWidget* parent) { return createMenu(parent, actions); }));
}

// Greys the menu's commands, each with the reason as its tool tip, when there is one.
void ShowAvailability(QMenu& menu, const QString& unavailability) {
    // QMenu shows no tool tips for its actions by default, so the reason would stay hidden without
    // this.
    menu.setToolTipsVisible(true);
    for (QAction* action : menu.actions()) {
        action->setEnabled(unavailability.isEmpty());
        action->setToolTip(unavailability);
    }
}

}  // namespace

QMenu* CreateChartMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->addAction(QStringLiteral("Копіювати графік"), [&actions] { actions.CopyChart(); });
    menu->addAction(QStringLiteral("Зберегти графік…"), [&actions] { actions.SaveChart(); });
    // Has to follow the last addAction, since it walks the actions present at the time; one added
    // later would stay enabled without a reason.
    ShowAvailability(*menu, actions.Unavailability());
    return menu;
}

QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ResultsMenu"));
    QAction* copy = menu->addAction(QStringLiteral("Копіювати результати"),
                                    [&actions] { actions.CopyResults(); });
    // The action lives only as long as its menu, so it cannot serve these keys while no menu
    // exists.
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    menu->addAction(QStringLiteral("Зберегти звіт…"), [&actions] { actions.SaveReport(); });
    ShowAvailability(*menu, actions.Unavailability());
    return menu;
}

void AttachChartMenu(QWidget& chart, QWidget* viewport, ExportActions& actions) {
    Install(chart, actions, &CreateChartMenu);
    if (viewport != nullptr) {
        // Each target gets a filter of its own, and its menu is parented to whichever of the two
        // received the request.
        Install(*viewport, actions, &CreateChartMenu);
    }
}

void AttachResultsMenu(QWidget& widget, ExportActions& actions) {
    Install(widget, actions, &CreateResultsMenu);
}

}  // namespace kurvo
