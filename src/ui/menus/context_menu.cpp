// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/menus/context_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace kurvo {
namespace {

// Watches a widget and turns both kinds of request, the context menu event and the plain key
// press, into one call of Open.
class ContextMenuFilter : public QObject {
  public:
    ContextMenuFilter(QObject* parent, std::function<QMenu*(QWidget*)> create)
        : QObject(parent), create_(std::move(create)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::ContextMenu) {
            const auto* request = static_cast<QContextMenuEvent*>(event);
            // A keyboard request says nothing useful about the pointer, so the menu then opens
            // over the middle of the widget.
            Open(widget, request->reason() == QContextMenuEvent::Mouse
                             ? request->globalPos()
                             : widget->mapToGlobal(widget->rect().center()));
            return true;
        }
        if (event->type() == QEvent::KeyPress &&
            IsContextMenuKey(*static_cast<QKeyEvent*>(event))) {
            Open(widget, widget->mapToGlobal(widget->rect().center()));
            return true;
        }
        // Everything else goes on to the widget, ordinary key presses included.
        return false;
    }

  private:
    void Open(QWidget* widget, const QPoint& at) {
        QMenu* menu = create_(widget);
        // Closing deletes the menu; its parent would otherwise keep every one made so far.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    std::function<QMenu*(QWidget*)> create_;
};

}  // namespace

bool IsContextMenuKey(const QKeyEvent& key) {
    // The Menu key counts with any modifiers, F10 only with Shift alone.
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// The widget owns the filter and the filter owns `create`, so whatever `create` captures by
// reference has to live as long as the widget.
void AttachContextMenu(QWidget& widget, std::function<QMenu*(QWidget*)> create) {
    widget.installEventFilter(new ContextMenuFilter(&widget, std::move(create)));
}

}  // namespace kurvo
