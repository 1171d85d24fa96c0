// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace kurvo {
namespace {

const char* const kMissingFile = "/nonexistent/tahoma.ttf";
const char* const kOtherFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Success with no files at all means the system supplies Tahoma, and then the tests could
        // not take it away.
        if (RegisterTahoma(QStringList())) {
            GTEST_SKIP() << "Tahoma is installed system-wide";
        }
    }
    void TearDown() override { RegisterTahoma(); }
};

TEST_F(FontsTest, TahomaComesFromTheFirstKnownFileThatHoldsIt) {
    EXPECT_FALSE(RegisterTahoma({QString::fromLatin1(kMissingFile)}));
    EXPECT_FALSE(RegisterTahoma({QString::fromLatin1(kOtherFace)}));
    EXPECT_FALSE(HasTahoma());
    EXPECT_NE(QFontInfo(TahomaPixels(15)).family(), QStringLiteral("Tahoma"));

    QStringList files = {QString::fromLatin1(kMissingFile), QString::fromLatin1(kOtherFace)};
    files += KnownTahomaFiles();
    // Neither a missing file nor one with another face ends the search; the known files after them
    // still count.
    ASSERT_TRUE(RegisterTahoma(files)) << "the fonts-wine package is not installed";
    EXPECT_TRUE(HasTahoma());
    EXPECT_EQ(QFontInfo(TahomaPixels(15)).family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(TahomaPixels(15).pixelSize(), 15);
}

// The window's texts in the sizes they are shown at.
struct Text {
    const char* text;
    int pixels;
};
const Text kWindowTexts[] = {
    {"Параметри розподілу:", 15},
    {"Кількість значень:", 15},
    {"Перевірка гіпотези про", 15},
    {"Ідентифікаційні дані:", 15},
    {"Pu'(x)-експериментальна згладжена", 13},
    {"      R=", 16},
    {"відповідність порівню-", 15},
    {"Розрахувати", 11},
};

TEST_F(FontsTest, StandInSetsTheWindowsTextsAboutAsWideAsTahoma) {
    ASSERT_TRUE(RegisterTahoma());
    std::vector<int> tahomaWidths;
    for (const Text& t : kWindowTexts) {
        tahomaWidths.push_back(
            QFontMetrics(TahomaPixels(t.pixels)).horizontalAdvance(QString::fromUtf8(t.text)));
    }
    RegisterTahoma(QStringList());
    for (std::size_t i = 0; i < std::size(kWindowTexts); ++i) {
        const Text& t = kWindowTexts[i];
        const QFont standIn = TahomaPixels(t.pixels);
        const int width = QFontMetrics(standIn).horizontalAdvance(QString::fromUtf8(t.text));
        EXPECT_LE(width, tahomaWidths[i] * 105 / 100) << t.text;
        EXPECT_GE(width, tahomaWidths[i] * 80 / 100) << t.text;
        EXPECT_GE(standIn.pixelSize(), t.pixels - 2) << t.text;
    }
}

TEST_F(FontsTest, FittingNarrowsThenShrinksUntilTheWidestLineFits) {
    const QFont font = TahomaPixels(15);
    const QString text = QStringLiteral("Перевірка гіпотези про\r\nПірсона:");
    // The first line is the wider of the two, so its width decides the fit; given exactly that
    // much room, the font comes back unchanged.
    const int natural =
        QFontMetrics(font).horizontalAdvance(QStringLiteral("Перевірка гіпотези про"));
    EXPECT_EQ(FontFittingWidth(font, text, natural), font);
    for (int width : {natural - 10, natural / 2}) {
        const QFont fitted = FontFittingWidth(font, text, width);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(QStringLiteral("Перевірка гіпотези про")),
                  width);
        EXPECT_LE(fitted.pixelSize(), font.pixelSize());
    }
}

}  // namespace
}  // namespace kurvo
