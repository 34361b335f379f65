#pragma once

class QLabel;
class QRect;
class QWidget;

// Where a label's caption lies, laid out as the label lays it out (in its
// alignment, wrapped at its width if it wraps), in the label's
// parent's coordinates.
QRect CaptionRect(const QLabel& label);

// The fonts follow the resolution by the ratio of dots per inch but the
// layout by the ratio of text heights, and each platform's rasteriser
// measures the same font a little differently, so on some screens a
// caption needs more room than the design left it. It keeps its font and
// takes room where the design has it free, to its left, with one rule on
// every platform:

// Moves the label left, if need be, until its caption ends at least one
// pixel before `field`, which lies to its right.
void KeepCaptionClearOf(QLabel& label, const QWidget& field);

// Keeps a wrapped caption on the lines its label's height holds, as many as
// the design gave it: one that would wrap onto more (where a rasteriser
// draws it a little wider than the design's) widens to its left, its
// right edge kept, until it fits with an average character's width to
// spare.
void KeepCaptionOnItsLines(QLabel& label);

// Gives a wrapped label the height its caption needs at its width, as long
// as the caption then ends at least one pixel above `below`, the control
// under it. A caption that would wrap onto more lines than that room holds
// (and run into `below`) widens to its left instead, its right edge kept,
// until it fits with an average character's width to spare, so that a
// rasteriser that draws it a little wider does not wrap it again.
void KeepCaptionAbove(QLabel& label, const QWidget& below);
