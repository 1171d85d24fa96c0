// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/sample_size_selector.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QProxyStyle>
#include <QWheelEvent>

#include "core/sample_sizes.h"
#include "look/fonts.h"
#include "ui/entry/typed_character.h"

namespace kurvo {
namespace {

constexpr int kCaptionPixels = 15;

// Typed characters would otherwise jump to the item they begin; Enter and Escape still work
// the open list.
bool IsTypedCharacter(const QKeyEvent& event) {
    const std::optional<char32_t> typed = TypedCharacter(event);
    return typed && *typed != U'\r' && *typed != U'\x1b';
}

// The list drops down below the box, as a list box's does, instead of opening over it
// centred on the chosen item.
class DropDownListStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) {
            return 0;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

SampleSizeSelector::SampleSizeSelector(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("ComboBox1"));
    setAccessibleName(tr("Кількість значень"));
    setEditable(false);
    for (int index = 0; index < kSampleSizeCount; ++index) {
        addItem(QString::number(SampleSizeAt(index)));
    }
    setCurrentIndex(kSampleSizeCount - 1);
    setGeometry(136, 60, 40, 21);
    auto* listStyle = new DropDownListStyle;
    listStyle->setParent(this);
    setStyle(listStyle);
    // The wheel passing over the box neither takes the focus nor changes the size.
    setFocusPolicy(Qt::StrongFocus);
}

void SampleSizeSelector::showPopup() {
    // The list is made when first asked for, not with the window; installing the filter again
    // on later openings leaves a single one.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

bool SampleSizeSelector::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view() && event->type() == QEvent::KeyPress &&
        IsTypedCharacter(*static_cast<QKeyEvent*>(event))) {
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

void SampleSizeSelector::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

QLabel* CreateSampleSizeLabel(QWidget* parent) {
    auto* label =
        new QLabel(QCoreApplication::translate("SampleSizeSelector", "Кількість значень:"), parent);
    label->setObjectName(QStringLiteral("Label2"));
    label->setFont(TahomaPixels(kCaptionPixels));
    label->setGeometry(8, 60, 124, 18);
    FitLabelFont(*label, label->width());
    return label;
}

}  // namespace kurvo
