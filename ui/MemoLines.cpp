#include "MemoLines.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

void TMemoLines::Clear() {
  Memo_.clear();
  EmptyLineAdded_ = false;
}

void TMemoLines::Add(std::string_view line) {
  QTextDocument& document = *Memo_.document();
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  if (!document.isEmpty() || EmptyLineAdded_) cursor.insertBlock();
  cursor.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  EmptyLineAdded_ = document.isEmpty();
}
