/*
 * Picks one font family for the program and builds fonts from it by pixel or point height.
 * RegisterTahoma sets the shared family name that TahomaPixels reads, so it has to run before the
 * first font is made; until then, or if loading fails, the name stays "sans-serif".
 */
#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

namespace kurvo {
namespace {

const char* const kTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

QString& FamilyName() {
    static QString family = QStringLiteral("sans-serif");
    return family;
}

}  // namespace

void RegisterTahoma() {
    if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) {
        FamilyName() = QStringLiteral("Tahoma");
        return;
    }
    // Only the regular face: the bold file of the clone has regular-weight strokes.
    if (QFile::exists(QString::fromLatin1(kTahomaFile)) &&
        QFontDatabase::addApplicationFont(QString::fromLatin1(kTahomaFile)) >= 0) {
        FamilyName() = QStringLiteral("Tahoma");
    }
}

QFont TahomaPixels(int pixelHeight) {
    QFont font(FamilyName());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    return font;
}

int PointsToPixels(int points) {
    // Adding 36, half of 72, rounds to the nearest pixel: 11 points give 1092 / 72 = 15.
    return (points * 96 + 36) / 72;
}

QFont TahomaPoints(int points) {
    return TahomaPixels(PointsToPixels(points));
}

}  // namespace kurvo
