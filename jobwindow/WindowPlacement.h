#pragma once

#include <QRect>
#include <QSize>

// Where a second window of `size` opens beside `main` on `screen` (all in
// the screen's coordinates, frames included): to its right, else to its
// left, where the screen has room for the whole size. Where it has not,
// in the largest part of the screen clear of `keepClear` (the main
// window's fields and text area), made smaller to fit there if it must, so that it
// may cover the rest of the main window but never that. Its top is the
// main window's, as far as the screen allows.
QRect PlaceBeside(const QRect& main, const QRect& keepClear, const QRect& screen, QSize size);
