#pragma once

#include <QObject>

class QPlainTextEdit;

// Keeps a text area responsive when a paragraph holds a very long run with
// no place to break a line (a megabyte of digits pasted in one line).
//
// Qt wraps a paragraph at word boundaries, breaking anywhere only where a
// word is wider than the area; for each screen line it first looks ahead
// for the word's end, so a run of n characters with no break takes time
// proportional to n squared: a minute for a megabyte. Breaking anywhere
// needs no look-ahead. While some paragraph holds such a run this switches
// the area to break anywhere, and back to word wrapping once none does:
// such a run is wrapped anywhere under either mode, and text without one
// wraps as it always did.
class TLongWordWrap final : public QObject {
 public:
  // Longer than any line of the area could show, short enough that its
  // quadratic look-ahead costs next to nothing.
  static constexpr qsizetype kLongestWord = 1000;

  // Watches `area`, which owns the watcher.
  static void Install(QPlainTextEdit& area);

 private:
  explicit TLongWordWrap(QPlainTextEdit& area);
  void ContentsChanged(int position, int removed, int added);
  bool AnyLongWord() const;

  QPlainTextEdit& Area_;
};
