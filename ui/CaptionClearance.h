#pragma once

class QLabel;
class QRect;
class QWidget;

// Where a label's caption lies, laid out as the label lays it out (in its
// alignment, wrapped at its width if it wraps), in the label's
// parent's coordinates.
QRect CaptionRect(const QLabel& label);

// Moves the label left, if need be, until its caption ends at least one
// pixel before `field`, which lies to its right. The fonts follow the
// resolution by the ratio of dots per inch but the layout by the ratio of
// text heights, so on some screens (96 dpi) a caption grows wider than the
// room the design left it before its field; it keeps its font and backs
// away instead of running under the field.
void KeepCaptionClearOf(QLabel& label, const QWidget& field);
