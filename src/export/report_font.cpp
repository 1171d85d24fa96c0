// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/report_font.h"

#include <QFontDatabase>

namespace kurvo {
namespace {

const QString kFamily = QStringLiteral("DejaVu Sans");

// Registered once: fontconfig has the family on nearly every desktop, the files are the rest.
void RegisterOnce() {
    static const bool known = [] {
        if (QFontDatabase::hasFamily(kFamily)) {
            return true;
        }
        bool any = false;
        for (const char* file : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                 "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"}) {
            any = QFontDatabase::addApplicationFont(QString::fromLatin1(file)) >= 0 || any;
        }
        return any;
    }();
    (void)known;
}

QFont Family() {
    RegisterOnce();
    QFont font(kFamily);
    font.setStyleHint(QFont::SansSerif);
    // Glyphs as the font draws them, the same on every device the pages are painted on.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QFont ReportFont(qreal points, bool bold) {
    QFont font = Family();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ReportFontPixels(int pixels) {
    QFont font = Family();
    font.setPixelSize(pixels);
    return font;
}

}  // namespace kurvo
