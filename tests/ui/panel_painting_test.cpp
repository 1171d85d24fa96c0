/*
 * Checks the two result panels by reading back the pixels they paint. The draw functions paint a
 * PanelCanvas, and the tests compare its image with rectangles worked out from font metrics, with
 * the geometry of the value fields, or with a second image painted by another sequence of calls.
 * The verdict is a separate step: its sign and word go over an already drawn test panel, in the
 * font and colours that drawing left behind. The fixture registers the font before each test,
 * because the measured widths depend on it.
 */
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <vector>

#include <gtest/gtest.h>

#include "ui/colors.h"
#include "ui/fonts.h"
#include "ui/panel_canvas.h"
#include "ui/parameter_panel.h"
#include "ui/result_panels.h"
#include "ui/test_panel.h"

namespace kurvo {
namespace {

// Measures in the panel font, so that expected positions follow the face in use instead of fixed
// numbers.
int Width(const char* text, int points) {
    return QFontMetrics(TahomaPoints(points)).horizontalAdvance(QString::fromUtf8(text));
}

// First differing pixel, for a readable failure.
testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return testing::AssertionFailure() << "first difference at " << x << "," << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

// QFontInfo reports the family that was really matched, which differs from the requested one when
// the system substitutes another font.
bool HasTahoma() {
    return QFontInfo(TahomaPixels(16)).family() == QStringLiteral("Tahoma");
}

// Columns holding dark ink within rows y0..y1-1.
std::vector<bool> InkColumns(const QImage& image, int y0, int y1) {
    std::vector<bool> columns(image.width(), false);
    for (int y = y0; y < y1; ++y) {
        // The outermost columns hold the panel's frame and stay false, so the frame cannot be
        // taken for text ink.
        for (int x = 1; x < image.width() - 1; ++x) {
            columns[x] = columns[x] || qGray(image.pixel(x, y)) < 128;
        }
    }
    return columns;
}

class PanelPaintingTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

TEST_F(PanelPaintingTest, PiecesLieInsideTheFrameBesideTheFieldsAndPaintOpaque) {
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
        // This copy gains the verdict pieces below for the position checks. The ink check further
        // down asks for the list again, because drawing the panel does not paint the verdict.
        std::vector<PanelPiece> pieces = c.pieces(canvas);
        if (c.panel == panels.testPanel) {
            // The verdict painted later obeys the same rules, in the panel's last font.
            const int points = pieces.back().points;
            pieces.push_back({points, kVerdictSignPosition.x, kVerdictSignPosition.y, "<"});
            pieces.push_back(
                {points, kVerdictWordPosition.x, kVerdictWordPosition.y, verdictWidest});
        }
        // Takes the one-pixel frame off each side: a canvas of 161 by 132 leaves columns 1 to 159
        // and rows 1 to 130 for the text.
        const QRect inside = QRect(QPoint(0, 0), canvas.size()).adjusted(1, 1, -1, -1);
        for (const PanelPiece& piece : pieces) {
            const QRect cell(piece.x, piece.y, canvas.TextWidth(piece.text, piece.points),
                             QFontMetrics(TahomaPoints(piece.points)).height());
            EXPECT_TRUE(inside.contains(cell)) << piece.text.toStdString();
            // A field covers what lies under it: symbols stay left of it, units right of it.
            for (ResultField field : c.fields) {
                // A widget's geometry is relative to its parent, so subtracting the canvas
                // position gives canvas coordinates. This holds as long as field and canvas have
                // the same parent.
                const QRect bounds = panels.Field(field)->geometry().translated(-canvas.pos());
                EXPECT_FALSE(cell.intersects(bounds))
                    << piece.text.toStdString() << " under Edit" << static_cast<int>(field);
            }
        }
        // Frame, fill and every text cell are opaque: nothing of the white bitmap shows.
        c.draw(canvas);
        const QImage& image = canvas.Image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // ASSERT ends the test at the first bad pixel, where EXPECT could report
                // thousands.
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
            // A single pixel darker than mid-grey is enough, and both loops stop as soon as one is
            // found.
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

TEST_F(PanelPaintingTest, MeanBarStandsOverTheXOfItsRow) {
    if (!HasTahoma()) {
        GTEST_SKIP() << "the bar is placed for Tahoma's spaces";
    }
    PanelCanvas canvas({161, 329}, nullptr);
    DrawParameterPanel(canvas);
    // The bar's ink lies between row 9's cells and row 10's text; the X below it.
    const std::vector<bool> bar = InkColumns(canvas.Image(), 218, 226);
    const std::vector<bool> mean = InkColumns(canvas.Image(), 229, 242);
    // The X follows six spaces that start at x 4, so its cell begins at 4 plus their measured
    // width. xEnd is the first column past it.
    const int xStart = 4 + Width("      ", 12), xEnd = xStart + Width("X", 12);
    int barColumns = 0;
    for (int x = 0; x < canvas.width(); ++x) {
        if (bar[x]) {
            ++barColumns;
            EXPECT_TRUE(x >= xStart && x < xEnd) << "bar ink at column " << x;
        }
    }
    // The loop above judges just the columns that have ink, so a missing bar would pass it. This
    // count demands a bar at least half as wide as the X.
    EXPECT_GE(barColumns, Width("X", 12) / 2);
    // The strokes of an X cross in the middle of its cell, so ink there confirms that xStart
    // really points at the letter.
    EXPECT_TRUE(mean[xStart + Width("X", 12) / 2]);
}

TEST_F(PanelPaintingTest, TestPanelLeavesTheVerdictFontAndColours) {
    PanelCanvas canvas({161, 132}, nullptr);
    DrawTestPanel(canvas);
    // The verdict is painted afterwards without setting a font or colours, so it depends on the
    // state left here.
    EXPECT_EQ(canvas.FontSize(), 11);
    EXPECT_EQ(canvas.BrushColor(), kButtonFaceColor);
    EXPECT_EQ(canvas.PenColor(), kGrayColor);
}

TEST_F(PanelPaintingTest, VerdictIsPaintedOpaqueAndEmptyPanelRestoresStartUp) {
    PanelCanvas canvas({161, 132}, nullptr);
    DrawTestPanel(canvas);
    // QImage shares its data until one side is written to, so this copy keeps the panel as it was
    // before the verdict.
    const QImage startUp = canvas.Image();
    const auto [signX, signY] = kVerdictSignPosition;
    const auto [wordX, wordY] = kVerdictWordPosition;
    DrawTestPanelText(canvas, signX, signY, "<");
    DrawTestPanelText(canvas, wordX, wordY, "приймається.");
    const QFontMetrics metrics(TahomaPoints(11));
    // The cell that opaque text may change: as wide as the sign's advance and as high as the 11
    // point font.
    const QRect sign(signX, signY, metrics.horizontalAdvance(QStringLiteral("<")),
                     metrics.height());
    const QRect word(wordX, wordY, metrics.horizontalAdvance(QStringLiteral("приймається.")),
                     metrics.height());
    int changedInSign = 0, changedInWord = 0;
    for (int y = 0; y < startUp.height(); ++y) {
        for (int x = 0; x < startUp.width(); ++x) {
            if (canvas.Image().pixel(x, y) == startUp.pixel(x, y)) {
                continue;
            }
            // A changed pixel must lie in one of the two cells. The counts then show that both
            // texts really appeared, since an unchanged image would pass this line.
            ASSERT_TRUE(sign.contains(x, y) || word.contains(x, y)) << x << "," << y;
            (sign.contains(x, y) ? changedInSign : changedInWord) += 1;
        }
    }
    EXPECT_GT(changedInSign, 3);
    EXPECT_GT(changedInWord, 50);

    // Drawing the panel again must wipe the verdict completely, which is how it gets back to its
    // empty state.
    DrawTestPanel(canvas);
    EXPECT_TRUE(SameImage(canvas.Image(), startUp));
}

TEST_F(PanelPaintingTest, LaterVerdictCoversTheEarlierOne) {
    if (!HasTahoma()) {
        GTEST_SKIP() << "both words are equally wide only in Tahoma";
    }
    PanelCanvas fresh({161, 132}, nullptr), repeated({161, 132}, nullptr);
    DrawTestPanel(fresh);
    DrawTestPanel(repeated);
    const auto [signX, signY] = kVerdictSignPosition;
    const auto [wordX, wordY] = kVerdictWordPosition;
    // Only one canvas gets the earlier verdict. Opaque text covers no more than its own cell, so a
    // narrower second word would leave the end of the first one visible and the images would
    // differ.
    DrawTestPanelText(repeated, signX, signY, ">");
    DrawTestPanelText(repeated, wordX, wordY, "відкидається.");
    for (PanelCanvas* canvas : {&fresh, &repeated}) {
        DrawTestPanelText(*canvas, signX, signY, "<");
        DrawTestPanelText(*canvas, wordX, wordY, "приймається.");
    }
    EXPECT_TRUE(SameImage(repeated.Image(), fresh.Image()));
}

}  // namespace
}  // namespace kurvo
