#pragma once

#include <QImage>

// The picture area after the first press of "Draw it" with the window's
// initial values (height 2100, width 1018, mullion 500 above the base and
// 35 wide, two sections), drawn by the core itself on a white raster of the
// given size: what the real window must show, pixel for pixel.
QImage InitialDoorPicture(int width, int height);
