#pragma once

#include <QString>
#include <QStringList>

#include "Job.h"

class QWidget;

// What the Job window says of pieces that cannot be cut (zero or negative
// as drawn, door::ImpossiblePieces): the door's row is marked "*" after
// its reference, as the sheets mark such a piece, with a tooltip naming
// them, and Export Job asks before it writes a job that has any.

// "Lower opening is -10 high: it cannot be cut", a line a piece; empty
// for a door whose pieces can all be cut.
QStringList ImpossiblePieceTexts(const door::TJob& job, const door::TJobDoor& door);

// The number of the job's doors with a piece that cannot be cut.
qsizetype DoorsWithImpossiblePieces(const door::TJob& job);

// Before Export Job writes: when some door has pieces that cannot be cut,
// asks Export Anyway or Cancel (the default), saying how many doors.
// True when the export may go on.
bool MayExportImpossiblePieces(QWidget* parent, const door::TJob& job);
