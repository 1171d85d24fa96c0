// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A shown, active window holding the sample grid between two other controls.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "ui/entry/sample_grid.h"

namespace kurvo {

class GridHost : public ::testing::Test {
  protected:
    void SetUp() override {
        window_.resize(300, 620);
        before_ = new QLineEdit(&window_);
        before_->setGeometry(180, 10, 100, 24);
        grid_ = new SampleGrid(&window_);
        after_ = new QLineEdit(&window_);
        after_->setGeometry(180, 50, 100, 24);
        QWidget::setTabOrder(before_, grid_);
        QWidget::setTabOrder(grid_, after_);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        before_->setFocus();
    }

    QLineEdit* Editor() const { return grid_->findChild<QLineEdit*>("StringGrid1Editor"); }

    // Keys go where the user's keys would go: to the control with the focus.
    static void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    QWidget window_;
    QLineEdit* before_ = nullptr;
    SampleGrid* grid_ = nullptr;
    QLineEdit* after_ = nullptr;
};

}  // namespace kurvo
