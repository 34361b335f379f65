#pragma once

class QRect;
class QWidget;

// Room for a top-level window's title in a title bar, as the window's style
// lays out a title bar with the window icon and the minimise, maximise and
// close buttons. All three buttons are counted even where a window asks for
// fewer, since not every window manager leaves them out (Qt's own title
// bars on Wayland draw all three whatever the window asks).

// Where a title bar `width` wide leaves room for the title.
QRect TitleBarLabel(const QWidget& window, int width);

// The title's width in the title bar's font, bold as many window managers
// draw it.
int TitleTextWidth(const QWidget& window);

// The narrowest width at which the title, centred as many window managers
// draw it, fits in its room.
int WidthForTitle(const QWidget& window);
