// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessible_roles.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenu>
#include <QWidget>

namespace kurvo {
namespace {

struct ClassRole {
    const char* className;
    QAccessible::Role role;
    // What it shows is all in its description; its inner parts (the chart's hidden scroll bars)
    // would only be noise.
    bool leaf;
};

const ClassRole kRoles[] = {
    {"kurvo::HelpWindow", QAccessible::Window, false},
    {"kurvo::CalculationTableWindow", QAccessible::Window, false},
    {"kurvo::MessageWindow", QAccessible::AlertMessage, false},
    {"kurvo::ChartView", QAccessible::Chart, true},
    {"kurvo::PanelCanvas", QAccessible::Pane, true},
};

class LeafWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// Qt leaves popup windows out of the application's children, so a screen reader walking the
// tree never finds a context menu, though the menu names the application as its parent. Here the
// menus that say so are its children too.
class ApplicationWithMenus : public QAccessibleApplication {
  public:
    int childCount() const override {
        return QAccessibleApplication::childCount() + static_cast<int>(Menus().size());
    }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) {
            return QAccessibleApplication::child(index);
        }
        const QList<QMenu*> menus = Menus();
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus[index - windows])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = QAccessibleApplication::indexOfChild(child);
        if (index >= 0 || child == nullptr) {
            return index;
        }
        const int menu = static_cast<int>(Menus().indexOf(qobject_cast<QMenu*>(child->object())));
        return menu >= 0 ? QAccessibleApplication::childCount() + menu : -1;
    }

  private:
    // The open menus whose accessible parent is the application: context menus, not those of a
    // menu bar or another menu.
    QList<QMenu*> Menus() const {
        QList<QMenu*> menus;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(window);
            if (menu == nullptr || !menu->isVisible()) {
                continue;
            }
            const QAccessibleInterface* self = QAccessible::queryAccessibleInterface(menu);
            const QAccessibleInterface* parent = self != nullptr ? self->parent() : nullptr;
            if (parent != nullptr && parent->object() == qApp) {
                menus.append(menu);
            }
        }
        return menus;
    }
};

QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    if (object != nullptr && object == qApp) {
        return new ApplicationWithMenus;
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    for (const ClassRole& entry : kRoles) {
        if (className == QLatin1String(entry.className)) {
            return entry.leaf ? new LeafWidget(widget, entry.role)
                              : new QAccessibleWidget(widget, entry.role);
        }
    }
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    // Each application object clears the factories when it ends (the window is started again at
    // another scale on a small screen); installing twice in one does nothing.
    QAccessible::installFactory(RoleFactory);
}

}  // namespace kurvo
