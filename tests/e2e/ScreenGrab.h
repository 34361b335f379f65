#pragma once

#include <QImage>

class TXConnection;

// The pixels shown in a rectangle of the screen, in root window
// coordinates, as opaque RGB32. Throws std::runtime_error when the server
// cannot show that part.
QImage Grab(const TXConnection& server, int x, int y, int width, int height);
