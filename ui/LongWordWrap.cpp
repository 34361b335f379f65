#include "LongWordWrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Whether some stretch of the paragraph between two places where a line
// may break is longer than kLongestWord characters.
bool HasLongWord(const QTextBlock& block) {
  const QString text = block.text();
  if (text.size() <= TLongWordWrap::kLongestWord) return false;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype last = 0;
  for (qsizetype at = breaks.toNextBoundary(); at >= 0; at = breaks.toNextBoundary()) {
    if (at - last > TLongWordWrap::kLongestWord) return true;
    last = at;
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
