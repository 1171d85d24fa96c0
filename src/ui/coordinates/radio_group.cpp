// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/coordinates/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace kurvo {

// Builds two exclusive radio buttons whose ids in the button group are their item indexes, so the
// group alone holds the selection and ItemIndex only asks it.
RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(tr("Координати:"), parent), buttons_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("RadioGroup1"));
    setAccessibleName(tr("Координати"));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 8, 2);
    const char* const items[] = {"Pu-xi", "mu-xi"};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QRadioButton(QString::fromLatin1(items[i]), this);
        button->setAccessibleName(QString::fromLatin1(items[i]));
        buttons_->addButton(button, i);
        layout->addWidget(button, 0, i);
    }
    // Checked before the signal is connected, so the initial choice is not announced.
    buttons_->button(0)->setChecked(true);
    connect(buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        // A switch toggles both buttons; only the newly checked one is reported.
        if (checked) {
            emit ItemSelected(id);
        }
    });
}

int RadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

}  // namespace kurvo
