#pragma once

#include <QList>
#include <QRect>
#include <QSize>

// Where a second window of `size` opens beside `main` on `screen` (all in
// the screen's coordinates, frames included): to its right, else to its
// left, where the screen has room for the whole size. Where it has not,
// clear of the first of `keepClear` (parts of the main window, from the
// most kept clear to the least) that leaves room for the whole size; else
// in the largest part of the screen clear of the last, made smaller to fit
// there, so that it may cover the rest of the main window but never that.
// Its top is the main window's, as far as the screen allows.
QRect PlaceBeside(const QRect& main, const QList<QRect>& keepClear, const QRect& screen,
                  QSize size);
