/*
 * Turns the findings about pieces that cannot be cut into texts, a count of doors and a question
 * before an export, working each out afresh from the job on every call, so nothing here goes stale
 * when a door or an allowance changes.
 */
#include "ImpossiblePieces.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <algorithm>

#include "CoreText.h"
#include "CutList.h"

QStringList ImpossiblePieceTexts(const door::TJob& job, const door::TJobDoor& door) {
  QStringList texts;
  const door::TLengthFormat format = door::LengthFormatOf(job.Details);
  for (const door::TImpossiblePiece& piece :
       door::ImpossiblePieces(door.Spec, job.Details.Allowances, door.Construction)) {
    texts.append(QtText(door::ImpossiblePieceText(piece, format)));
  }
  return texts;
}

qsizetype DoorsWithImpossiblePieces(const door::TJob& job) {
  return std::count_if(job.Doors.begin(), job.Doors.end(), [&](const door::TJobDoor& door) {
    // The same three inputs as for the texts above, so a door is counted exactly when it would
    // have a line to show.
    return !door::ImpossiblePieces(door.Spec, job.Details.Allowances, door.Construction).empty();
  });
}

bool MayExportImpossiblePieces(QWidget* parent, const door::TJob& job) {
  const qsizetype doors = DoorsWithImpossiblePieces(job);
  if (doors == 0) return true;
  const QString which = doors == 1 ? QStringLiteral("1 door of the job has")
                                   : QStringLiteral("%1 doors of the job have").arg(doors);
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("Export Job"),
      QStringLiteral("%1 pieces that cannot be cut (zero or negative as drawn).").arg(which),
      QMessageBox::Save | QMessageBox::Cancel, parent);
  box.setObjectName(QStringLiteral("ImpossiblePiecesQuestion"));
  box.setInformativeText(QStringLiteral(
      "They are marked * in the table; the sheets and the cut list show them as drawn."));
  // Only the label changes: the button keeps its Save identity, which exec() returns and the last
  // line compares with. Escape counts as Cancel.
  box.button(QMessageBox::Save)->setText(QStringLiteral("Export Anyway"));
  box.setDefaultButton(QMessageBox::Cancel);
  return box.exec() == QMessageBox::Save;
}
