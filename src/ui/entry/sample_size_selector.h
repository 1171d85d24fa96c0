// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sample size selector with its caption: a list of the sizes "20" to "50" that only
// changes when an item is chosen from it, dropping down below the box.

#include <QComboBox>
#include <QLabel>

namespace kurvo {

class SampleSizeSelector : public QComboBox {
    Q_OBJECT

  public:
    // At 136, 60 of its parent, 40 x 21, with "50" chosen.
    explicit SampleSizeSelector(QWidget* parent = nullptr);

    void showPopup() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Only while the selector has the focus.
    void wheelEvent(QWheelEvent* event) override;
};

// The caption "Кількість значень:" at 8, 60 of its parent.
QLabel* CreateSampleSizeLabel(QWidget* parent);

}  // namespace kurvo
