// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/entry/identification_edit.h"

#include <QCoreApplication>
#include <QLabel>

#include "look/fonts.h"
#include "ui/entry/alt_typing_filter.h"
#include "ui/entry/identification_validator.h"

namespace kurvo {
namespace {

// Builds a line edit and its caption as siblings under one parent and hands back only the edit.
// The edit takes fixed bounds, and the caption is placed from those same bounds. Text entering the
// edit also passes a validator that turns it into a single line.
constexpr int kPixels = 15;
constexpr int kCaptionGap = 3;
constexpr QRect kBounds(8, 24, 168, 26);

}  // namespace

QLineEdit* CreateIdentificationEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("LabeledEdit1"));
    edit->setAccessibleName(
        QCoreApplication::translate("IdentificationEdit", "Ідентифікаційні дані"));
    edit->setToolTip(QCoreApplication::translate("IdentificationEdit", "у форматі: ПІБ, група"));
    edit->setAccessibleDescription(edit->toolTip());
    edit->setFont(TahomaPixels(kPixels));
    edit->setGeometry(kBounds);
    AltTypingFilter::Install(edit);
    // The edit is the validator's parent, so both go together.
    edit->setValidator(new IdentificationValidator(edit));

    auto* caption = new QLabel(
        QCoreApplication::translate("IdentificationEdit", "Ідентифікаційні дані:"), parent);
    caption->setObjectName(QStringLiteral("LabeledEdit1Label"));
    caption->setFont(TahomaPixels(kPixels));
    caption->setBuddy(edit);
    FitLabelFont(*caption, kBounds.width());
    caption->adjustSize();
    // The height is final only after adjustSize(), so the move comes last. A caption 16 high would
    // start at 24 - 3 - 16 = 5.
    caption->move(kBounds.left(), kBounds.top() - kCaptionGap - caption->height());
    return edit;
}

}  // namespace kurvo
