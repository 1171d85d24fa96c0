// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The painted panels checked as a reader sees them: every piece inside the frame, clear of the
// value fields over the panel, inked, and nothing of the bare bitmap left showing.
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>
#include <vector>

#include <gtest/gtest.h>

#include "core/pearson_test.h"
#include "look/colors.h"
#include "look/fonts.h"
#include "ui/panels/panel_canvas.h"
#include "ui/panels/parameter_panel.h"
#include "ui/panels/result_panels.h"
#include "ui/panels/test_panel.h"

namespace kurvo {
namespace {

class PanelLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

TEST_F(PanelLayoutTest, PiecesLieInsideTheFrameBesideTheFieldsAndPaintOpaque) {
    QWidget window;
    const ResultPanels panels = CreateResultPanels(&window);
    const QString verdictWidest = QStringLiteral("відкидається.");
    struct Case {
        const char* name;
        PanelCanvas* panel;
        void (*draw)(PanelCanvas&);
        std::vector<PanelPiece> (*pieces)(const PanelCanvas&);
        std::vector<ResultField> fields;
    };
    const Case cases[] = {
        {"parameter panel",
         panels.parameterPanel,
         DrawParameterPanel,
         ParameterPanelPieces,
         {ResultField::Edit1, ResultField::Edit2, ResultField::Edit3, ResultField::Edit4,
          ResultField::Edit5, ResultField::Edit6, ResultField::Edit7, ResultField::Edit8,
          ResultField::Edit9, ResultField::Edit10, ResultField::Edit11, ResultField::Edit12,
          ResultField::Edit13}},
        {"test panel",
         panels.testPanel,
         DrawTestPanel,
         TestPanelPieces,
         {ResultField::Edit14, ResultField::Edit15, ResultField::Edit16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelCanvas& canvas = *c.panel;
        std::vector<PanelPiece> pieces = c.pieces(canvas);
        if (c.panel == panels.testPanel) {
            // The verdict painted later obeys the same rules, in the panel's last font.
            const int points = pieces.back().points;
            pieces.push_back({points, kRelationSignPosition.x, kRelationSignPosition.y, "<"});
            pieces.push_back(
                {points, kVerdictWordPosition.x, kVerdictWordPosition.y, verdictWidest});
        }
        const QRect inside = QRect(QPoint(0, 0), canvas.size()).adjusted(1, 1, -1, -1);
        for (const PanelPiece& piece : pieces) {
            const QRect cell(piece.x, piece.y, canvas.TextWidth(piece.text, piece.points),
                             QFontMetrics(TahomaPoints(piece.points)).height());
            EXPECT_TRUE(inside.contains(cell)) << piece.text.toStdString();
            // A field covers what lies under it: symbols stay left of it, units right of it.
            for (ResultField field : c.fields) {
                const QRect bounds = panels.Field(field)->geometry().translated(-canvas.pos());
                EXPECT_FALSE(cell.intersects(bounds))
                    << piece.text.toStdString() << " under Edit" << static_cast<int>(field);
            }
        }
        // Frame, fill and every text cell are opaque: nothing of the white bitmap shows.
        c.draw(canvas);
        const QImage image = canvas.Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                ASSERT_NE(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
                const bool onFrame =
                    x == 0 || y == 0 || x == image.width() - 1 || y == image.height() - 1;
                if (onFrame) {
                    ASSERT_EQ(image.pixel(x, y), kGrayColor) << x << "," << y;
                }
            }
        }
        // Every piece left ink on the panel.
        for (const PanelPiece& piece : c.pieces(canvas)) {
            const QRect cell(piece.x, piece.y, canvas.TextWidth(piece.text, piece.points),
                             QFontMetrics(TahomaPoints(piece.points)).height());
            bool inked = false;
            for (int y = cell.top(); y <= cell.bottom() && !inked; ++y) {
                for (int x = cell.left(); x <= cell.right() && !inked; ++x) {
                    inked = qGray(image.pixel(x, y)) < 128;
                }
            }
            EXPECT_TRUE(inked) << piece.text.toStdString();
        }
    }
}

}  // namespace
}  // namespace kurvo
