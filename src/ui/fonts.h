#pragma once
// Tahoma at the sizes the window design gives, or a sans-serif stand-in where it is missing.

#include <QFont>

namespace kurvo {

// Registers the Tahoma file shipped by fonts-wine when fontconfig does not know Tahoma.
void RegisterTahoma();

QFont TahomaPixels(int pixelHeight);
// Points at 96 pixels per inch: 8 pt = 11 px, 9 = 12, 10 = 13, 11 = 15, 12 = 16.
QFont TahomaPoints(int points);
int PointsToPixels(int points);

}  // namespace kurvo
