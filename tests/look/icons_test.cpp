// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/icons.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

namespace kurvo {
namespace {

// Counts the pixels a picture paints; an icon file that failed to load paints none.
int PaintedPixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size).toImage();
    if (image.size() != QSize(size, size)) {
        return 0;
    }
    int painted = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            painted += qAlpha(image.pixel(x, y)) > 0;
        }
    }
    return painted;
}

TEST(Icons, EveryPictureIsDrawnAtEverySizeItIsShownAt) {
    for (const MenuPicture picture :
         {MenuPicture::Calculate, MenuPicture::Download, MenuPicture::Save, MenuPicture::Clear,
          MenuPicture::Help, MenuPicture::CloseProgramm}) {
        EXPECT_GT(PaintedPixels(MenuIcon(picture), 16), 40) << static_cast<int>(picture);
    }
    // What denser screens load in place of the 16-pixel pictures.
    for (const char* name : {"calculate", "download", "save", "clear", "help", "exit"}) {
        const QIcon dense(QStringLiteral(":/icons/%1@2x.png").arg(QLatin1String(name)));
        EXPECT_GT(PaintedPixels(dense, 32), 160) << name;
    }
    // The window icon goes to the window manager at every size it has.
    const QList<QSize> sizes = ProgramIcon().availableSizes();
    EXPECT_EQ(sizes, QList<QSize>({{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize size : sizes) {
        EXPECT_GT(PaintedPixels(ProgramIcon(), size.width()), size.width() * size.height() / 2)
            << size.width();
    }
}

}  // namespace
}  // namespace kurvo
