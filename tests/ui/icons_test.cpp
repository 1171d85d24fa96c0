/*
 * Renders the menu and program icons at fixed sizes and counts the pixels that are not fully
 * transparent, so a missing or nearly empty picture fails.
 */
#include "ui/icons.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPixmap>

namespace kurvo {
namespace {

// Counts the pixels a picture paints; an icon file that failed to load paints none.
int PaintedPixels(const QIcon& icon, int size) {
    const QImage image = icon.pixmap(size).toImage();
    // QIcon can hand back a smaller pixmap than asked for, or a null one; both count as nothing
    // painted.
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
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // At size 16 this asks for more than 128 of the 256 pixels.
        EXPECT_GT(PaintedPixels(ProgramIcon(), size), size * size / 2) << size;
    }
}

}  // namespace
}  // namespace kurvo
