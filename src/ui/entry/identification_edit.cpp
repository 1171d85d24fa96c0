// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/identification_edit.h"

#include <QLabel>

#include "look/fonts.h"
#include "ui/entry/alt_typing_filter.h"

namespace kurvo {
namespace {

constexpr int kPixels = 15;
constexpr int kCaptionGap = 3;
constexpr QRect kBounds(8, 24, 168, 26);

}  // namespace

QLineEdit* CreateIdentificationEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("LabeledEdit1"));
    edit->setAccessibleName(QStringLiteral("Ідентифікаційні дані"));
    edit->setAccessibleDescription(QStringLiteral("у форматі: ПІБ, група"));
    edit->setToolTip(QStringLiteral("у форматі: ПІБ, група"));
    edit->setFont(TahomaPixels(kPixels));
    edit->setGeometry(kBounds);
    AltTypingFilter::Install(edit);

    auto* caption = new QLabel(QStringLiteral("Ідентифікаційні дані:"), parent);
    caption->setObjectName(QStringLiteral("LabeledEdit1Label"));
    caption->setFont(TahomaPixels(kPixels));
    caption->setBuddy(edit);
    FitLabelFont(*caption, kBounds.width());
    caption->adjustSize();
    caption->move(kBounds.left(), kBounds.top() - kCaptionGap - caption->height());
    return edit;
}

}  // namespace kurvo
