// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <map>

namespace kurvo {
namespace {

// Supplies fonts at a pixel height, using Tahoma when it is installed or registered from a file
// and a narrowed sans-serif otherwise. RegisterTahoma settles which in one process-wide
// FontChoice, and the font getters and FitLabelFont read it at each call, so it has to run before
// they are used. Until then they behave as if Tahoma were missing. Fonts handed out earlier are
// copies and do not change when it runs again.
const QString kTahoma = QStringLiteral("Tahoma");

// A mix of the window's texts; Tahoma sets it 47.62 pixels wide per pixel of height.
const char* const kReferenceText =
    "Параметри розподілу: Кількість значень Перевірка гіпотези Xmax S=0,05 мм "
    "Pu(x) - експериментальна";
constexpr double kTahomaReferenceWidthPerPixel = 47.62;

constexpr int kNarrowestStretch = 62;
constexpr int kStretchStep = 2;

// An applicationFontId of -1 means there is no registration of ours to undo, including when Tahoma
// comes from the system.
struct FontChoice {
    bool tahoma = false;
    int applicationFontId = -1;
    std::map<int, QFont> standIns;  // by pixel height
};

FontChoice& Choice() {
    static FontChoice choice;
    return choice;
}

// The style hint steers Qt to another sans-serif if the family cannot be matched.
QFont Face(const QString& family, int pixelHeight) {
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

// Lines are measured one by one because they are drawn under each other; empty text gives 0.
int WidestLine(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// The stand-in at `pixelHeight`, no wider than Tahoma on the reference text: the design's
// positions were measured in Tahoma.
QFont StandIn(int pixelHeight) {
    // Fitting measures the text many times over, so each height is fitted once and kept until
    // RegisterTahoma clears the map.
    auto& standIns = Choice().standIns;
    const auto found = standIns.find(pixelHeight);
    if (found != standIns.end()) {
        return found->second;
    }
    // The product is cut down to whole pixels: a height of 12 gives 571.44, so the limit is 571.
    const int tahomaWidth = static_cast<int>(kTahomaReferenceWidthPerPixel * pixelHeight);
    const QFont font = FontFittingWidth(Face(QStringLiteral("sans-serif"), pixelHeight),
                                        QString::fromUtf8(kReferenceText), tahomaWidth);
    standIns.emplace(pixelHeight, font);
    return font;
}

}  // namespace

QStringList KnownTahomaFiles() {
    // Debian's fonts-wine, then Wine built from source.
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/local/share/wine/fonts/tahoma.ttf")};
}

bool RegisterTahoma(const QStringList& files) {
    FontChoice& choice = Choice();
    // An earlier registration goes first, or the family lookup below would find our own file and
    // take it for a system font.
    if (choice.applicationFontId >= 0) {
        QFontDatabase::removeApplicationFont(choice.applicationFontId);
        choice.applicationFontId = -1;
    }
    choice.standIns.clear();
    choice.tahoma = QFontDatabase::hasFamily(kTahoma);
    // Only the regular face: the bold file of the clone has regular-weight strokes.
    for (const QString& file : files) {
        if (choice.tahoma) {
            break;
        }
        if (!QFile::exists(file)) {
            continue;
        }
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0) {
            continue;
        }
        // A file can load and still hold another family; it is then unloaded and the search goes
        // on.
        if (QFontDatabase::applicationFontFamilies(id).contains(kTahoma)) {
            choice.applicationFontId = id;
            choice.tahoma = true;
        } else {
            QFontDatabase::removeApplicationFont(id);
        }
    }
    return choice.tahoma;
}

bool HasTahoma() {
    return Choice().tahoma;
}

QFont TahomaPixels(int pixelHeight) {
    return HasTahoma() ? Face(kTahoma, pixelHeight) : StandIn(pixelHeight);
}

int PointsToPixels(int points) {
    // Adding 36, half the divisor, rounds to the nearest pixel: 11 points give 1092 / 72 = 15,
    // where plain division would give 14.
    return (points * 96 + 36) / 72;
}

QFont TahomaPoints(int points) {
    return TahomaPixels(PointsToPixels(points));
}

QFont FontFittingWidth(QFont font, const QString& text, int width) {
    // Narrowing comes first because it keeps the height. The stretch falls from 100 in steps of 2
    // and ends at 62 at the lowest.
    for (int stretch = 100; WidestLine(font, text) > width && stretch > kNarrowestStretch;) {
        stretch -= kStretchStep;
        font.setStretch(stretch);
    }
    // Runs only if the narrowest stretch is still too wide. It stops at one pixel, so the result
    // can exceed a very small width; a font sized in points reports -1 here and is not shrunk.
    while (WidestLine(font, text) > width && font.pixelSize() > 1) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void FitLabelFont(QLabel& label, int width) {
    if (!HasTahoma()) {
        // Fitting starts from the label's present font, so a height reduced by an earlier call is
        // not raised again for a shorter text.
        label.setFont(FontFittingWidth(label.font(), label.text(), width));
    }
}

}  // namespace kurvo
