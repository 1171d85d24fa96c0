// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the window shows of the results: the result fields, the axis labels, the chart title
// and the curves at the edges of the plotting area, seen from a fresh start.

#include <QAccessible>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>

#include "main_form_fixture.h"

namespace kurvo::testing {
namespace {

class MainFormDisplayTest : public MainFormTest {
  protected:
    // The texts the chart shows, as laid out for the next paint.
    QStringList ChartTexts() const {
        Chart()->grab();
        QStringList texts;
        for (QGraphicsItem* item : Chart()->scene()->items()) {
            const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
            if (text == nullptr) {
                text = qobject_cast<QGraphicsTextItem*>(item->toGraphicsObject());
            }
            if (text != nullptr && text->isVisible()) {
                texts.append(text->toPlainText());
            }
        }
        return texts;
    }

    void SwitchTo(int item) const {
        const QList<QRadioButton*> items =
            Control(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
        ASSERT_EQ(items.size(), 2);
        QTest::mouseClick(items[item], Qt::LeftButton);
    }
};

TEST_F(MainFormDisplayTest, ResultFieldsShowTheStartOfTheirTextAndGiveItWhole) {
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());

    for (int number = 1; number <= 16; ++number) {
        QLineEdit* field = Field(number);
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_FALSE(field->text().isEmpty());
        // The first digit is in view, not the last.
        EXPECT_EQ(field->cursorPosition(), 0);
        EXPECT_FALSE(field->hasSelectedText());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Value), field->text());
    }
    // The mean does not fit its field: its tool tip gives all of it; a short value needs none.
    EXPECT_EQ(Field(10)->text(), "15,8333333333333");
    EXPECT_EQ(Field(10)->toolTip(), "15,8333333333333");
    EXPECT_TRUE(Field(4)->toolTip().isEmpty());
    // Selecting and copying still takes the whole text.
    Field(10)->selectAll();
    EXPECT_EQ(Field(10)->selectedText(), "15,8333333333333");

    Click("Clear");
    EXPECT_TRUE(Field(10)->toolTip().isEmpty());
}

TEST_F(MainFormDisplayTest, NoAxisLabelShowsANegativeZero) {
    const QRegularExpression negativeZero(QStringLiteral("^-0([.,]0*)?$"));
    const auto expectClean = [&](const char* when) {
        const QStringList texts = ChartTexts();
        EXPECT_TRUE(texts.filter(negativeZero).isEmpty())
            << when << ": " << texts.join(" | ").toStdString();
        EXPECT_TRUE(texts.contains("0") || texts.contains("0,0")) << when;
    };
    // The switch before any calculation fixes the bottom axis at 0 ... 0.
    SwitchTo(1);
    expectClean("switch before a calculation");
    SwitchTo(0);
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    Click("Clear");
    expectClean("after Clear");
    // All values equal: the calculation stops, the switch plots a single scale point at 0.
    for (int row = 0; row < 30; ++row) {
        Grid()->SetValueText(row, QStringLiteral("5"));
    }
    TypeIdentification(QStringLiteral("KM-21"));
    Click("Calculate");
    SwitchTo(1);
    expectClean("equal values");
}

TEST_F(MainFormDisplayTest, ChartTitleStandsCentredOverThePlottingArea) {
    EnterSample(QStringLiteral("30"), Numbers(1, 30));
    Click("Calculate");
    const QString title = Chart()->chart()->title();
    ASSERT_TRUE(ChartTexts().contains(title));
    const QGraphicsTextItem* titleItem = nullptr;
    for (QGraphicsItem* item : Chart()->scene()->items()) {
        const auto* text = qobject_cast<QGraphicsTextItem*>(item->toGraphicsObject());
        if (text != nullptr && text->toPlainText() == title) {
            titleItem = text;
        }
    }
    ASSERT_NE(titleItem, nullptr);
    const QRectF plotArea = Chart()->chart()->plotArea();
    EXPECT_NEAR(titleItem->sceneBoundingRect().center().x(), plotArea.center().x(), 1.0);
}

TEST_F(MainFormDisplayTest, CurvesKeepTheirWholePenInsideThePlottingArea) {
    // Twenty sizes whose density peak stands above the scale point: the left axis ends there.
    EnterSample(QStringLiteral("20"),
                QString("11 11 11 13 12 12 11 12 12 11 10 12 12 10 14 11 13 10 12 11").split(' '));
    Click("Calculate");
    ASSERT_TRUE(modals_.records.empty());
    double peak = 0;
    for (const ChartPoint& p : Chart()->Points(kSeries3)) {
        peak = std::max(peak, p.y);
    }
    ASSERT_GT(peak, Chart()->Points(kSeries5).at(0).y);

    Chart()->grab();
    QChart* chart = Chart()->chart();
    const QRectF plotArea = chart->plotArea();
    for (QAbstractSeries* drawn : chart->series()) {
        auto* line = qobject_cast<QLineSeries*>(drawn);
        ASSERT_NE(line, nullptr);
        const qreal halfPen = line->pen().widthF() / 2;
        qreal highest = plotArea.bottom();
        qreal lowest = plotArea.top();
        for (const QPointF& point : line->points()) {
            const qreal y = chart->mapToPosition(point, line).y();
            highest = std::min(highest, y);
            lowest = std::max(lowest, y);
        }
        SCOPED_TRACE(line->name().toStdString());
        EXPECT_GE(highest - halfPen, plotArea.top() - 0.01);
        EXPECT_LE(lowest + halfPen, plotArea.bottom() + 0.01);
    }
}

}  // namespace
}  // namespace kurvo::testing
