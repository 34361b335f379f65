#pragma once

class QWidget;

// The width a top-level window needs for a title bar that shows its whole
// title: the title in the title bar's font, bold and centred as many window
// managers draw it, clear of the window icon and the minimise, maximise and
// close buttons, laid out as the widget's style lays out a title bar. All
// three buttons are counted even where a window asks for fewer, since not
// every window manager leaves them out (Qt's own title bars on Wayland draw
// all three whatever the window asks).
int WidthForTitle(const QWidget& window);
