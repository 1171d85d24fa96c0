// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// ui/coordinates/: the coordinate switch.
//
// RadioGroup1: the coordinate switch, items "Pu-xi" (probabilities) and "mu-xi" (frequencies).

#include <QGroupBox>

class QButtonGroup;

namespace kurvo {

class RadioGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit RadioGroup(QWidget* parent);

    // The selected item: 0 "Pu-xi", 1 "mu-xi".
    int ItemIndex() const;

  signals:
    // The user selected the other item; selecting the selected one again reports nothing.
    void ItemSelected(int itemIndex);

  private:
    QButtonGroup* buttons_;
};

}  // namespace kurvo
