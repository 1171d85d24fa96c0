// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/accessible_roles.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace kurvo {
namespace {

// Matches the class name Qt passes to a factory against a small table and answers with an
// accessible interface carrying the role listed there. Entries marked as leaves get an interface
// that hides its children. For other objects the factory returns null, so Qt goes on looking
// elsewhere.
struct ClassRole {
    const char* className;
    QAccessible::Role role;
    // What it shows is all in its description; its inner parts (the chart's hidden scroll bars)
    // would only be noise.
    bool leaf;
};

// Names are compared as text with the meta-object's class name, namespace included, so renaming a
// class without its entry here silently loses the role.
const ClassRole kRoles[] = {
    {"kurvo::HelpWindow", QAccessible::Window, false},
    {"kurvo::MessageWindow", QAccessible::AlertMessage, false},
    {"kurvo::ChartView", QAccessible::Chart, true},
    {"kurvo::PanelCanvas", QAccessible::Pane, true},
};

// The four overrides must agree: a count of 0 goes with no child by index, position or reverse
// lookup.
class LeafWidget : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* RoleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr) {
        return nullptr;
    }
    // Qt also asks with base class names, so a subclass without its own entry can still match
    // here.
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
    static const bool installed = [] {
        QAccessible::installFactory(RoleFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace kurvo
