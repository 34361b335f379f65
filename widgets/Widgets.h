#pragma once

// The widgets room: the leaves the original's window is built from, each
// a small Qt widget or helper with no door arithmetic. The picture area
// (TPictureArea) is the press's surface; the memo's lines (TMemoLines) its
// line list, with LongWordWrap keeping a long run cheap; the modal message
// (ShowModalMessage, titled as TitleBar measures) its message function.
// The radio group, static text and single-line paste give the form's
// controls their Windows manners; ReadableColours keeps a colour readable
// on the desktop's; ScaledIndicators sizes radio circles and check boxes
// with the screen under Qt's Windows styles.

#include "LongWordWrap.h"
#include "MemoLines.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "ScaledIndicators.h"
#include "ReadableColours.h"
#include "SingleLinePaste.h"
#include "StaticText.h"
#include "TitleBar.h"
