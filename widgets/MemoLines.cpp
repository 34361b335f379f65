#include "MemoLines.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include "CoreText.h"

namespace {

// What the press writes is not the user's edit: it is left out of the undo
// history, which it also ends, so undo never takes the summary away. What
// the user types afterwards can be undone as usual.
class TOutsideUndo final {
 public:
  explicit TOutsideUndo(QTextDocument& document)
      : Document_(document), WasEnabled_(document.isUndoRedoEnabled()) {
    Document_.setUndoRedoEnabled(false);
  }
  ~TOutsideUndo() { Document_.setUndoRedoEnabled(WasEnabled_); }
  TOutsideUndo(const TOutsideUndo&) = delete;
  TOutsideUndo& operator=(const TOutsideUndo&) = delete;

 private:
  QTextDocument& Document_;
  bool WasEnabled_;
};

}  // namespace

void TMemoLines::Clear() {
  const TOutsideUndo outside(*Memo_.document());
  Memo_.clear();
  EmptyLineAdded_ = false;
}

void TMemoLines::Add(std::string_view line) {
  QTextDocument& document = *Memo_.document();
  const TOutsideUndo outside(document);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  if (!document.isEmpty() || EmptyLineAdded_) cursor.insertBlock();
  cursor.insertText(QtText(line));
  EmptyLineAdded_ = document.isEmpty();
}
