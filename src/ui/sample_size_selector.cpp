/*
 * Builds the drop-down list of sample sizes and its caption. Typed characters are swallowed on two
 * paths: the closed box's own key handler and an event filter on its popup list.
 */
#include "ui/sample_size_selector.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include "ui/fonts.h"
#include "core/sample_sizes.h"
#include "ui/typed_character.h"

namespace kurvo {
namespace {

constexpr int kCaptionPixels = 15;

// Typed characters would otherwise jump to the item they begin; Enter and Escape still work
// the open list.
bool IsTypedCharacter(const QKeyEvent& event) {
    const std::optional<char32_t> typed = TypedCharacter(event);
    // An empty result counts as untyped, so such a key goes on to Qt's own handling.
    return typed && *typed != U'\r' && *typed != U'\x1b';
}

}  // namespace

SampleSizeSelector::SampleSizeSelector(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("ComboBox1"));
    setAccessibleName(QStringLiteral("Кількість значень"));
    setEditable(false);
    for (int index = 0; index < kSampleSizeCount; ++index) {
        addItem(QString::number(SampleSizeAt(index)));
    }
    // Indexes start at 0, so this selects the last size in the list.
    setCurrentIndex(kSampleSizeCount - 1);
    setGeometry(136, 60, 40, 21);
    // The open list receives key presses itself, and keyPressEvent below would not see them.
    view()->installEventFilter(this);
}

bool SampleSizeSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        IsTypedCharacter(*static_cast<QKeyEvent*>(event))) {
        // True ends the event here, before the list can search by the character.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void SampleSizeSelector::keyPressEvent(QKeyEvent* event) {
    if (IsTypedCharacter(*event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

QLabel* CreateSampleSizeLabel(QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("Кількість значень:"), parent);
    label->setObjectName(QStringLiteral("Label2"));
    label->setFont(TahomaPixels(kCaptionPixels));
    label->setGeometry(8, 60, 124, 18);
    FitLabelFont(*label, label->width());
    return label;
}

}  // namespace kurvo
