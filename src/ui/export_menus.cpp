#include "ui/export_menus.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <functional>

namespace kurvo {
namespace {

// Opens a freshly built menu where a context menu was asked for, by mouse or by keyboard.
class ContextMenuFilter : public QObject {
  public:
    ContextMenuFilter(QObject* parent, std::function<QMenu*(QWidget*)> createMenu)
        : QObject(parent), createMenu_(std::move(createMenu)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) {
            return false;
        }
        auto* widget = static_cast<QWidget*>(watched);
        QMenu* menu = createMenu_(widget);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }

  private:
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
    menu->addAction(QStringLiteral("Копіювати графік"), [&actions] { actions.CopyChart(); });
    menu->addAction(QStringLiteral("Зберегти графік…"), [&actions] { actions.SaveChart(); });
    return menu;
}

QMenu* CreateResultsMenu(QWidget* parent, ExportActions& actions) {
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ResultsMenu"));
    QAction* copy = menu->addAction(QStringLiteral("Копіювати результати"),
                                    [&actions] { actions.CopyResults(); });
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction* report =
        menu->addAction(QStringLiteral("Зберегти звіт…"), [&actions] { actions.SaveReport(); });
    const bool enabled = actions.HasResults();
    copy->setEnabled(enabled);
    report->setEnabled(enabled);
    return menu;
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

}  // namespace kurvo
