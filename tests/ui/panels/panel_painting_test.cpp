// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetrics>
#include <vector>

#include <gtest/gtest.h>

#include "look/colors.h"
#include "look/font_faces.h"
#include "look/fonts.h"
#include "ui/panels/panel_canvas.h"
#include "ui/panels/parameter_panel.h"
#include "ui/panels/test_panel.h"

namespace kurvo {
namespace {

// One text as the tests expect it on a panel: its font size in points and the top-left corner of
// its cell in panel pixels.
struct Piece {
    const char* text;
    int points;
    int x;
    int y;
};

int Width(const char* text, int points) {
    return QFontMetrics(TahomaPoints(points)).horizontalAdvance(QString::fromUtf8(text));
}

// Where the mean's bar goes: its ink 4 pixels over the mean's row, whatever the face.
int BarTop() {
    const QFontMetrics metrics(TahomaPoints(12));
    // Text drawn at y has its baseline at y plus the ascent, and the tight rectangle gives the
    // ink's top relative to that baseline. Solving for ink at 222 gives this y: with an ascent of
    // 16 and a top of 1 the result is 205, the baseline falls on 221 and the ink starts on 222.
    return 222 - metrics.ascent() - metrics.tightBoundingRect(QStringLiteral("_")).top();
}

// The expected layout, written out apart from the code that draws the panel. The order counts,
// because text is opaque and a later cell covers an earlier one where they overlap.
std::vector<Piece> ParameterPanelPieces() {
    // Pieces that follow another on the same row are placed by measured widths. If X were 9 pixels
    // wide and min 17, "min" would start at 11 + 9 = 20 and its "=" at 12 + 9 + 17 = 38.
    const int x = Width("X", 12), min = Width("min", 10), max = Width("max", 10);
    const int prime = Width("`", 12), s = Width("     S", 12);
    return {
        {"X", 12, 10, 1},
        {"min", 10, 11 + x, 4},
        {"=", 12, 12 + x + min, 1},
        {"мм", 11, 125, 1},
        {"X", 12, 6, 26},
        {"max", 10, 7 + x, 29},
        {"=", 12, 3 + x + Width("max", 12), 26},
        {"мм", 11, 125, 26},
        {"      R=", 12, 2, 51},
        {"мм", 11, 125, 51},
        {"      k=", 12, 4, 76},
        {"    k`=", 12, 5, 101},
        {"      h=", 12, 4, 126},
        {"мм", 11, 125, 126},
        {"    h`=", 12, 5, 151},
        {"мм", 11, 125, 151},
        {"X", 12, 6, 176},
        {"min", 10, 7 + x, 179},
        {"`", 12, 7 + x + min, 176},
        {"=", 12, 4 + x + min + prime, 176},
        {"мм", 11, 125, 176},
        {"_", 12, 4 + Width("      ", 12), BarTop()},
        {"X", 12, 2, 201},
        {"max", 10, 3 + x, 204},
        {"`", 12, 4 + x + max, 201},
        {"=", 12, 1 + x + max + prime, 201},
        {"мм", 11, 125, 201},
        {"      X=", 12, 4, 226},
        {"мм", 11, 125, 226},
        {"      S=", 12, 4, 251},
        {"мм", 11, 125, 251},
        {"     S", 12, 2, 276},
        {"2", 8, 3 + s, 271},
        {"=", 12, s + Width("2", 12), 276},
        {"мм", 11, 125, 276},
        {"2", 8, 146, 271},
        {"     W=", 12, 4, 301},
        {"мм", 11, 125, 301},
    };
}

// Has no verdict pieces, since the sign and the word are painted over the finished panel later.
std::vector<Piece> TestPanelPieces() {
    const int x = Width("X", 12);
    return {
        {"a=", 12, 11, 5},
        {"0,05", 9, 12 + Width("a=", 12), 8},
        {"f=", 12, 97, 5},
        {"X", 12, 3, 30},
        {"2", 8, 4 + x, 26},
        {"=", 12, 1 + x + Width("2", 12), 30},
        {"X", 12, 85, 30},
        {"2", 8, 96, 26},
        {"a", 8, 96, 37},
        {"=", 12, 102, 30},
        {"  Отже, гіпотеза про", 11, 3, 56},
        {"відповідність порівню-", 11, 3, 74},
        {"ваних розподілів", 11, 3, 92},
    };
}

// The panel as its pieces describe it: grey frame, panel-coloured fill, opaque text in order.
QImage Expected(QSize size, const std::vector<Piece>& pieces) {
    // Goes through the same PanelCanvas as the real panel, so a comparison with this image tests
    // the layout and not the canvas's own drawing.
    PanelCanvas canvas(size, nullptr);
    canvas.SetBrushColor(kButtonFaceColor);
    canvas.SetPenColor(kGrayColor);
    canvas.Rectangle(0, 0, size.width(), size.height());
    for (const Piece& piece : pieces) {
        // The size has to be set before the text, because TextOut takes it from the canvas.
        canvas.SetFontSize(piece.points);
        canvas.TextOut(piece.x, piece.y, QString::fromUtf8(piece.text));
    }
    return canvas.Image();
}

// First differing pixel, for a readable failure.
::testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    // Sizes come first, because the loops read both images with the bounds of the actual one.
    if (actual.size() != expected.size()) {
        return ::testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return ::testing::AssertionFailure() << "first difference at " << x << "," << y;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Columns holding dark ink within rows y0..y1-1.
std::vector<bool> InkColumns(const QImage& image, int y0, int y1) {
    std::vector<bool> columns(image.width(), false);
    for (int y = y0; y < y1; ++y) {
        // Leaves the first and last column false, as the panel's frame runs there and is not text.
        for (int x = 1; x < image.width() - 1; ++x) {
            columns[x] = columns[x] || qGray(image.pixel(x, y)) < 128;
        }
    }
    return columns;
}

// Painted in Tahoma, and in the stand-in of a system without it.
class PanelPaintingTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        const bool tahoma = GetParam();
        if (!testing::UseFace(tahoma)) {
            GTEST_SKIP() << testing::MissingFaceReason(tahoma);
        }
    }
    // Runs after a skipped test too, so the face chosen in SetUp is replaced before the next test.
    void TearDown() override { RegisterTahoma(); }
};

// Compares each panel with an image built from its list of pieces, then checks a few pixels
// against fixed colours. The second step matters because both images come from the same canvas
// code and could share a mistake.
TEST_P(PanelPaintingTest, PanelsHoldTheirPiecesAtMeasuredPositions) {
    struct Case {
        const char* name;
        QSize size;
        void (*draw)(PanelCanvas&);
        std::vector<Piece> pieces;
    };
    const Case cases[] = {
        {"parameter panel", {161, 329}, DrawParameterPanel, ParameterPanelPieces()},
        {"test panel", {161, 132}, DrawTestPanel, TestPanelPieces()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelCanvas canvas(c.size, nullptr);
        c.draw(canvas);
        const QImage image = canvas.Image();
        EXPECT_TRUE(SameImage(image, Expected(c.size, c.pieces)));
        // The frame lies on the outermost pixels, the fill right inside it.
        const int right = c.size.width() - 1, bottom = c.size.height() - 1;
        // The four corners, plus one point along the top edge and one along the left edge.
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom),
                              QPoint(right, bottom), QPoint(80, 0), QPoint(0, 60)}) {
            EXPECT_EQ(image.pixel(corner), kGrayColor);
        }
        // The first and last pixel inside the frame. On the parameter panel these are (1,1) and
        // (159,327).
        for (QPoint inside : {QPoint(1, 1), QPoint(right - 1, bottom - 1)}) {
            EXPECT_EQ(image.pixel(inside), kButtonFaceColor);
        }
    }
}

TEST_P(PanelPaintingTest, MeanBarStandsOverTheXOfItsRow) {
    PanelCanvas canvas({161, 329}, nullptr);
    DrawParameterPanel(canvas);
    // The bar's ink lies between row 9's cells and row 10's text; the X below it.
    const std::vector<bool> bar = InkColumns(canvas.Image(), 218, 226);
    const std::vector<bool> mean = InkColumns(canvas.Image(), 229, 242);
    // Six spaces at 12 points lead up to the X, both in the row's own text and in the bar's
    // position, so the two line up in either face.
    const int xStart = 4 + Width("      ", 12), xEnd = xStart + Width("X", 12);
    int barColumns = 0;
    for (int x = 0; x < canvas.width(); ++x) {
        if (bar[x]) {
            ++barColumns;
            // Checked just for columns with ink. A bar that was not painted at all is caught by
            // the count after the loop.
            EXPECT_TRUE(x >= xStart && x < xEnd) << "bar ink at column " << x;
        }
    }
    EXPECT_GE(barColumns, Width("X", 12) / 2);
    EXPECT_TRUE(mean[xStart + Width("X", 12) / 2]);
}

// Whoever paints the verdict relies on this state, because DrawTestPanelText is given a position
// and a text but no font or colour.
TEST_P(PanelPaintingTest, TestPanelLeavesTheVerdictFontAndColours) {
    PanelCanvas canvas({161, 132}, nullptr);
    DrawTestPanel(canvas);
    EXPECT_EQ(canvas.FontSize(), 11);
    EXPECT_EQ(canvas.BrushColor(), kButtonFaceColor);
    EXPECT_EQ(canvas.PenColor(), kGrayColor);
}

TEST_P(PanelPaintingTest, VerdictIsPaintedOpaqueAndEmptyPanelRestoresStartUp) {
    PanelCanvas canvas({161, 132}, nullptr);
    DrawTestPanel(canvas);
    // Keeps the panel without a verdict. QImage copies its data on write, so painting on the
    // canvas later does not alter this one.
    const QImage startUp = canvas.Image();
    DrawTestPanelText(canvas, 70, 30, "<");
    DrawTestPanelText(canvas, 3, 110, "приймається.");
    const QFontMetrics metrics(TahomaPoints(11));
    // The sign's cell at 11 points, the size the panel leaves set. An opaque text may change
    // pixels in its own cell and nowhere else.
    const QRect sign(70, 30, metrics.horizontalAdvance(QStringLiteral("<")), metrics.height());
    const QRect word(3, 110, metrics.horizontalAdvance(QStringLiteral("приймається.")),
                     metrics.height());
    int changedInSign = 0, changedInWord = 0;
    for (int y = 0; y < startUp.height(); ++y) {
        for (int x = 0; x < startUp.width(); ++x) {
            if (canvas.Image().pixel(x, y) == startUp.pixel(x, y)) {
                continue;
            }
            // Stops at the first change outside both cells. Pixels inside are counted per cell,
            // since a verdict that painted nothing would also get past this check.
            ASSERT_TRUE(sign.contains(x, y) || word.contains(x, y)) << x << "," << y;
            (sign.contains(x, y) ? changedInSign : changedInWord) += 1;
        }
    }
    EXPECT_GT(changedInSign, 3);
    EXPECT_GT(changedInWord, 50);

    // There is no separate call for erasing a verdict here: drawing the whole panel again covers
    // it.
    DrawTestPanel(canvas);
    EXPECT_TRUE(SameImage(canvas.Image(), startUp));
}

class TahomaPanelTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

TEST_F(TahomaPanelTest, LaterVerdictCoversTheEarlierOne) {
    if (!HasTahoma()) {
        GTEST_SKIP() << "both words are equally wide only in Tahoma";
    }
    PanelCanvas fresh({161, 132}, nullptr), repeated({161, 132}, nullptr);
    DrawTestPanel(fresh);
    DrawTestPanel(repeated);
    // Gives one canvas an opposite verdict first. The final verdict then has to hide it
    // completely, which works when the new cells are at least as wide as the old ones.
    DrawTestPanelText(repeated, 70, 30, ">");
    DrawTestPanelText(repeated, 3, 110, "відкидається.");
    for (PanelCanvas* canvas : {&fresh, &repeated}) {
        DrawTestPanelText(*canvas, 70, 30, "<");
        DrawTestPanelText(*canvas, 3, 110, "приймається.");
    }
    EXPECT_TRUE(SameImage(repeated.Image(), fresh.Image()));
}

// Measures the right end of each text, then looks for ink where the value fields lie. Looking at
// pixels instead of cells lets the blank edge of a cell reach under a field, as long as no glyph
// does.
TEST_P(PanelPaintingTest, PiecesStayInsideTheFrameAndClearOfTheFields) {
    struct Case {
        const char* name;
        QSize size;
        void (*draw)(PanelCanvas&);
        std::vector<Piece> pieces;
        std::vector<QRect> fields;  // on the panel
    };
    std::vector<QRect> parameterFields;
    for (int row = 0; row < 13; ++row) {
        // Thirteen fields 25 pixels apart, in columns 57 to 121. The first covers rows 2 to 22 and
        // the last, at 2 + 25 * 12 = 302, rows 302 to 322.
        parameterFields.emplace_back(57, 2 + 25 * row, 65, 21);
    }
    const Case cases[] = {
        {"parameter panel",
         {161, 329},
         DrawParameterPanel,
         ParameterPanelPieces(),
         parameterFields},
        {"test panel",
         {161, 132},
         DrawTestPanel,
         TestPanelPieces(),
         {{33, 32, 35, 21}, {116, 32, 35, 21}, {116, 7, 35, 21}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Piece& piece : c.pieces) {
            // With a width of 161 the sum is at most 160, so the last text column is 159 at most
            // and the frame in column 160 stays clear.
            EXPECT_LT(piece.x + Width(piece.text, piece.points), c.size.width()) << piece.text;
        }
        PanelCanvas canvas(c.size, nullptr);
        c.draw(canvas);
        for (const QRect& field : c.fields) {
            for (int y = field.top(); y <= field.bottom(); ++y) {
                for (int x = field.left(); x <= field.right(); ++x) {
                    // The same limit of 128 that InkColumns uses, so the lighter panel fill passes
                    // and dark strokes do not.
                    ASSERT_GE(qGray(canvas.Image().pixel(x, y)), 128)
                        << "ink under a field at " << x << "," << y;
                }
            }
        }
    }
}

// Runs each TEST_P above once with false and once with true; FaceName supplies the readable part
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Faces, PanelPaintingTest, ::testing::Bool(), testing::FaceName);

}  // namespace
}  // namespace kurvo
