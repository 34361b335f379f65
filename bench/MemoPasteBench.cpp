// One line pasted into the text area, offscreen on a 120 dpi screen: from
// the paste until the area has laid the text out and painted it. Three
// kinds of line, each at several sizes:
// - MemoDigits: digits without a blank, into the window's own text area,
//   which wraps such a line anywhere;
// - PlainMemoDigits: the same into a text area made as the window's, but
//   left to Qt's word wrapping, which looks ahead for each screen line's
//   end of word: time grows with the square of the length (the sizes stop
//   at 256 KiB; 1 MiB would take minutes);
// - MemoWords: ordinary text (words of seven digits and a blank) into the
//   window's text area, the floor.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

#include "MainWindow.h"
#include "WindowBench.h"

namespace {

QString Digits(qsizetype size) { return QString(size, u'9'); }

QString Words(qsizetype size) {
  QString text = QStringLiteral("1234567 ").repeated(size / 8 + 1);
  text.truncate(size);
  return text;
}

// Each run starts from the area's one line of description and appends the
// pasted line to it, as a paste at its end does.
void Paste(benchmark::State& state, QPlainTextEdit& memo, QString (*make)(qsizetype)) {
  const QString line = make(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    memo.setPlainText(QStringLiteral("given size."));
    memo.moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    state.ResumeTiming();

    memo.insertPlainText(line);
    memo.viewport()->repaint();
    QCoreApplication::processEvents();
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

int main(int argc, char** argv) {
  TWindowBench bench(argc, argv);
  if (!bench.ShowForm()) return 1;
  TForm1& form = bench.Form;
  // As large as the window's, on the same panel, in the same font.
  QPlainTextEdit plain(form.Panel1);
  plain.setGeometry(form.Memo1->geometry());
  plain.setFont(form.Memo1->font());
  plain.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  plain.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  plain.show();

  constexpr int kKiB = 1024;
  benchmark::RegisterBenchmark("MemoDigits", Paste, std::ref(*form.Memo1), Digits)
      ->RangeMultiplier(4)
      ->Range(64 * kKiB, 1024 * kKiB)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainMemoDigits", Paste, std::ref(plain), Digits)
      ->RangeMultiplier(2)
      ->Range(64 * kKiB, 256 * kKiB)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("MemoWords", Paste, std::ref(*form.Memo1), Words)
      ->RangeMultiplier(4)
      ->Range(64 * kKiB, 1024 * kKiB)
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
