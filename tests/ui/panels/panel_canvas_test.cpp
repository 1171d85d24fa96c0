// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/panels/panel_canvas.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include "look/colors.h"
#include "look/fonts.h"

namespace kurvo {
namespace {

// The colour of a canvas nobody has painted on yet, so white pixels mark what a call left alone.
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);

class PanelCanvasTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterTahoma(); }
};

// Compares every pixel with a colour computed from the corners, so painting too much fails just
// like painting too little.
TEST_F(PanelCanvasTest, RectangleExcludesRightAndBottomAndFramesOutermostPixels) {
    struct Case {
        QSize canvas;
        QRect corners;  // x1, y1 as the top-left; x2, y2 as the bottom-right passed in
    };
    const Case cases[] = {
        {{161, 329}, QRect(QPoint(0, 0), QPoint(161, 329))},
        {{161, 132}, QRect(QPoint(0, 0), QPoint(161, 132))},
        {{20, 20}, QRect(QPoint(3, 4), QPoint(12, 9))},
    };
    for (const Case& c : cases) {
        PanelCanvas canvas(c.canvas, nullptr);
        canvas.SetBrushColor(kButtonFaceColor);
        canvas.SetPenColor(kGrayColor);
        // A QRect built from two points returns the second one unchanged from right() and
        // bottom(), so x2 and y2 are exactly the numbers listed in the case.
        const int x1 = c.corners.left(), y1 = c.corners.top();
        const int x2 = c.corners.right(), y2 = c.corners.bottom();
        canvas.Rectangle(x1, y1, x2, y2);
        const QImage image = canvas.Image();
        SCOPED_TRACE(testing::Message() << x1 << "," << y1 << " - " << x2 << "," << y2);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QRgb expected = kWhite;
                // The right and bottom corners are exclusive. For (3,4) to (12,9) the painted area
                // is columns 3 to 11 and rows 4 to 8, with the frame on its border and the fill in
                // columns 4 to 10 and rows 5 to 7.
                if (x >= x1 && x < x2 && y >= y1 && y < y2) {
                    const bool edge = x == x1 || x == x2 - 1 || y == y1 || y == y2 - 1;
                    expected = edge ? kGrayColor : kButtonFaceColor;
                }
                ASSERT_EQ(image.pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST_F(PanelCanvasTest, EmptyOrInvertedRectanglePaintsNothing) {
    PanelCanvas canvas({10, 10}, nullptr);
    canvas.SetPenColor(kRed);
    // Three ways to paint nothing: no width, corners in reverse order, and a proper rectangle that
    // lies wholly left of the canvas.
    canvas.Rectangle(5, 5, 5, 9);
    canvas.Rectangle(8, 8, 2, 2);
    canvas.Rectangle(-100, 3, -50, 6);
    // Images of different formats compare unequal in Qt, so the reference has to use the format of
    // the canvas.
    QImage fresh(10, 10, QImage::Format_RGB32);
    fresh.fill(kWhite);
    EXPECT_EQ(canvas.Image(), fresh);
}

TEST_F(PanelCanvasTest, TextOutFillsItsCellFromTheTopLeftCornerAndInksInside) {
    PanelCanvas canvas({60, 40}, nullptr);
    const QString text = QStringLiteral("Xж=");
    for (int points : {8, 11, 12}) {
        canvas.SetBrushColor(kWhite);
        canvas.Rectangle(0, 0, 60, 40);  // wipe: pen is black, frame never reaches the cell
        canvas.SetBrushColor(kButtonFaceColor);
        canvas.SetFontSize(points);
        canvas.TextOut(5, 7, text);
        const QFontMetrics metrics(TahomaPoints(points));
        const QRect cell(5, 7, metrics.horizontalAdvance(text), metrics.height());
        // TextExtent measures with the font size set last, while TextWidth is told the size; the
        // two have to agree.
        EXPECT_EQ(canvas.TextExtent(text), cell.size());
        EXPECT_EQ(canvas.TextWidth(text, points), cell.width());
        int ink = 0;
        // Skips the outermost pixels, where the wipe left its black frame.
        for (int y = 1; y < 39; ++y) {
            for (int x = 1; x < 59; ++x) {
                const QRgb pixel = canvas.Image().pixel(x, y);
                if (!cell.contains(x, y)) {
                    ASSERT_EQ(pixel, kWhite) << points << " pt at " << x << "," << y;
                } else if (pixel != kButtonFaceColor) {
                    // Inside the cell a pixel is either the fill or something darker. Smoothed
                    // glyph edges therefore count as ink, but nothing lighter than the fill may
                    // appear.
                    ASSERT_LT(qGray(pixel), qGray(kButtonFaceColor));
                    ++ink;
                }
            }
        }
        EXPECT_GT(ink, 10) << points << " pt";
        // The fill must begin exactly at the point given to TextOut, even where the glyph leaves
        // its corner blank.
        EXPECT_EQ(canvas.Image().pixel(cell.topLeft()), kButtonFaceColor);
    }
}

TEST_F(PanelCanvasTest, ShowsItsBitmapAsIs) {
    PanelCanvas canvas({40, 30}, nullptr);
    canvas.SetBrushColor(kButtonFaceColor);
    canvas.SetPenColor(kGrayColor);
    canvas.Rectangle(0, 0, 40, 30);
    canvas.SetFontSize(11);
    canvas.TextOut(3, 3, QStringLiteral("мм"));
    EXPECT_EQ(canvas.size(), QSize(40, 30));
    // The grabbed picture is converted first because a difference in format alone would make the
    // comparison fail.
    EXPECT_EQ(canvas.grab().toImage().convertToFormat(QImage::Format_RGB32), canvas.Image());
}

// A canvas on a screen whose density the test chooses.
class CanvasOnScreen : public PanelCanvas {
  public:
    explicit CanvasOnScreen(QSize size) : PanelCanvas(size, nullptr) {}
    // Plain data that the tests change between calls. Setting it sends no event, so the canvas has
    // to notice the new value when Image() is next called.
    qreal ratio = 1;

  protected:
    qreal PixelRatio() const override { return ratio; }
};

// Covers the whole 60 by 40 canvas and uses two font sizes, so a repaint has to bring back each
// text with its own size.
void PaintSample(PanelCanvas& canvas) {
    canvas.SetBrushColor(kButtonFaceColor);
    canvas.SetPenColor(kGrayColor);
    canvas.Rectangle(0, 0, 60, 40);
    canvas.SetFontSize(12);
    canvas.TextOut(4, 3, QStringLiteral("Xж="));
    canvas.SetFontSize(11);
    canvas.TextOut(4, 20, QStringLiteral("мм"));
}

TEST_F(PanelCanvasTest, DenserScreenRepaintsEverythingInDevicePixels) {
    CanvasOnScreen canvas({60, 40});
    PaintSample(canvas);
    const QImage single = canvas.Image();

    for (qreal ratio : {2.0, 1.25}) {
        SCOPED_TRACE(ratio);
        canvas.ratio = ratio;
        const QImage dense = canvas.Image();
        // A ratio of 2 gives 120 by 80 pixels and 1.25 gives 75 by 50, both whole numbers.
        ASSERT_EQ(dense.size(), QSize(60, 40) * ratio);
        EXPECT_EQ(dense.devicePixelRatio(), ratio);
        // What was painted is there again, at the new density: the frame, the fill, the text.
        EXPECT_EQ(dense.pixel(0, 0), kGrayColor);
        EXPECT_EQ(dense.pixel(dense.width() - 1, dense.height() - 1), kGrayColor);
        // Halfway across and just above the bottom frame, a spot below the second text where the
        // fill shows.
        EXPECT_EQ(dense.pixel(dense.width() / 2, dense.height() - 4), kButtonFaceColor);
        // Drawn at the density itself, not the ordinary bitmap blown up.
        if (ratio == 2.0) {
            const QImage blownUp =
                single.scaled(dense.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Nearest-pixel scaling turns each pixel into a 2 by 2 block. Text drawn at the real
            // density has finer edges, so equal images would mean the bitmap was merely enlarged.
            EXPECT_NE(dense.convertToFormat(QImage::Format_RGB32), blownUp);
        }
    }
    // Back on an ordinary screen the bitmap is the one painted there in the first place.
    canvas.ratio = 1;
    EXPECT_EQ(canvas.Image(), single);
}

TEST_F(PanelCanvasTest, RepaintAtNewDensityMatchesAFreshPainting) {
    CanvasOnScreen canvas({60, 40});
    PaintSample(canvas);
    for (int i = 0; i < 50; ++i) {
        // Fifty texts on the same spot, the last being the shorter one, as i ends at the odd
        // number 49.
        canvas.TextOut(4, 20, i % 2 == 0 ? QStringLiteral("мм") : QStringLiteral("м"));
    }
    CanvasOnScreen fresh({60, 40});
    PaintSample(fresh);
    // Brings the canvas back to what PaintSample shows, so the two differ just in their history.
    // The repaint at ratio 2 must not let the covered texts show through.
    canvas.TextOut(4, 20, QStringLiteral("мм"));
    canvas.ratio = fresh.ratio = 2;
    EXPECT_EQ(canvas.Image(), fresh.Image());
}

}  // namespace
}  // namespace kurvo
