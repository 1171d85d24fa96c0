// SPDX-FileCopyrightText: 2026 Kurvograf developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders one of the program's SVG pictures as a square PNG of one size, for the menu, the window
// icon and the icon theme's fixed-size folders: render_icon <input.svg> <output.png> <pixels>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: render_icon <input.svg> <output.png> <pixels>\n", stderr);
        return 2;
    }
    const int pixels = std::atoi(argv[3]);
    if (pixels <= 0) {
        std::fprintf(stderr, "render_icon: not a size: %s\n", argv[3]);
        return 2;
    }
    // The reader draws the vector picture at the asked size instead of scaling a bitmap.
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "svg");
    reader.setScaledSize(QSize(pixels, pixels));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "render_icon: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
