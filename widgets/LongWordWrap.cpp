#include "LongWordWrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Whether the paragraph holds a run of more than kLongestWord characters
// without a blank. Only blanks count: Qt may also break a line after a
// hyphen or between ideographs, but a long run of those wraps much the same
// either way, so this can only switch to breaking anywhere more often than
// strictly needed, never miss a slow run.
bool HasLongWord(const QTextBlock& block) {
  const QString text = block.text();
  qsizetype run = 0;
  for (const QChar c : text) {
    run = c == u' ' || c == u'\t' ? 0 : run + 1;
    if (run > TLongWordWrap::kLongestWord) return true;
  }
  return false;
}

}  // namespace

void TLongWordWrap::Install(QPlainTextEdit& area) { new TLongWordWrap(area); }

TLongWordWrap::TLongWordWrap(QPlainTextEdit& area) : QObject(&area), Area_(area) {
  // Before the area lays the change out, so the new mode applies to it.
  connect(area.document(), &QTextDocument::contentsChange, this, &TLongWordWrap::ContentsChanged);
}

void TLongWordWrap::ContentsChanged(int position, int removed, int added) {
  const QTextDocument& document = *Area_.document();
  const bool anywhere = Area_.wordWrapMode() == QTextOption::WrapAnywhere;
  bool longWord = false;
  if (anywhere && removed > 0) {
    longWord = AnyLongWord();
  } else {
    const QTextBlock last = document.findBlock(position + added);
    for (QTextBlock block = document.findBlock(position); block.isValid() && !longWord;
         block = block.next()) {
      longWord = HasLongWord(block);
      if (block == last) break;
    }
    longWord = longWord || anywhere;
  }
  if (longWord != anywhere) {
    Area_.setWordWrapMode(longWord ? QTextOption::WrapAnywhere
                                   : QTextOption::WrapAtWordBoundaryOrAnywhere);
  }
}

bool TLongWordWrap::AnyLongWord() const {
  for (QTextBlock block = Area_.document()->begin(); block.isValid(); block = block.next()) {
    if (HasLongWord(block)) return true;
  }
  return false;
}
