// A long run of presses of "Draw it" through the real window, offscreen:
// valid doors of many shapes and invalid inputs by turns, all four section
// counts in turn, every message closed as it comes. Each press also runs on
// the door core over a raster of the picture's size, so the window's
// messages can be checked press by press, and its picture and memo at the
// end against the core's. Resident memory is read after press 100 and at
// the end; the window must not grow by 1 MiB or more in between.
//
//   window_soak [--presses N]     (default 10000; N of 100 or more)

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Application.h"
#include "CorePicture.h"
#include "MainWindow.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "WindowHarness.h"

#if defined(__SANITIZE_ADDRESS__)
#define DOORSKETCH_SOAK_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DOORSKETCH_SOAK_UNDER_ASAN 1
#endif
#endif

namespace {

constexpr long kRssBoundKiB = 1024;
constexpr long kRssFromPress = 100;

// The four field texts in the order the press reads them, as UTF-8.
struct TPress {
  std::array<std::string, 4> Texts;  // MullionW, MullionHOB, DoorW, DoorH
  int Item = 0;
};

// A fixed pseudo-random sequence of presses (splitmix64, so every platform
// and standard library gives the same run). Even presses are valid doors,
// odd ones fail at least one check; the section count steps 1, 2, 3, 4.
class TPressSequence {
 public:
  TPress Next() {
    TPress press;
    press.Item = static_cast<int>(Number_ % 4);
    if (Number_ % 2 == 0) {
      Valid(press);
    } else {
      Invalid(press);
    }
    ++Number_;
    return press;
  }

 private:
  std::uint64_t Bits() {
    std::uint64_t z = (State_ += 0x9E3779B97F4A7C15U);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
    return z ^ (z >> 31);
  }
  // A whole number from `low` to `high`, both included.
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<std::int64_t>(Bits() % span);
  }

  // A valid value written the ways a user may write it.
  std::string Spell(std::int64_t value) {
    char text[32];
    switch (Between(0, 7)) {
      case 0:
        std::snprintf(text, sizeof text, "$%llX", static_cast<unsigned long long>(value));
        break;
      case 1:
        std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
        break;
      case 2:
        std::snprintf(text, sizeof text, "  %lld", static_cast<long long>(value));
        break;
      case 3:
        std::snprintf(text, sizeof text, "+%lld", static_cast<long long>(value));
        break;
      default:
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        break;
    }
    return text;
  }

  // Door height, mullion width and height above base that pass the checks:
  // the upper opening is at least 0 high.
  void Valid(TPress& press) {
    constexpr std::int64_t kMax = 2147483647;
    std::int64_t doorH = 0;
    std::int64_t doorW = 0;
    std::int64_t mullionW = 0;
    switch (Between(0, 5)) {
      case 0:  // an ordinary door
        doorH = Between(1800, 2500);
        doorW = Between(600, 3000);
        mullionW = Between(20, 90);
        break;
      case 1:  // tall and narrow
        doorH = Between(10000, 1000000);
        doorW = Between(1, 60);
        mullionW = Between(1, 20);
        break;
      case 2:  // wide and flat
        doorH = Between(3, 200);
        doorW = Between(10000, 1000000);
        mullionW = Between(1, (doorH - 1) / 2);
        break;
      case 3:  // at the top of the 32-bit range
        doorH = Between(kMax - 1000, kMax);
        doorW = Between(1, kMax);
        mullionW = Between(1, doorH / 3);
        break;
      case 4:  // the sections do not fit across: the openings come out negative
        doorH = Between(1000, 3000);
        doorW = Between(1, 200);
        mullionW = Between(100, 300);
        break;
      default:  // a few units, a few pixels
        doorH = Between(3, 12);
        doorW = Between(1, 12);
        mullionW = 1;
        break;
    }
    // At most the upper opening's room, and sometimes inside the bottom
    // border (lower opening zero or negative).
    const std::int64_t mullionHOB = Between(1, doorH - 2 * mullionW);
    press.Texts = {Spell(mullionW), Spell(mullionHOB), Spell(doorW), Spell(doorH)};
  }

  void Invalid(TPress& press) {
    static constexpr std::string_view kBadTexts[] = {"",
                                                     "   ",
                                                     "+",
                                                     "-",
                                                     "$",
                                                     "0x",
                                                     "x",
                                                     "21.5",
                                                     "2100mm",
                                                     "2100 ",
                                                     "2147483648",
                                                     "-2147483648",
                                                     "$80000000",
                                                     "$100000000",
                                                     "0",
                                                     "-35",
                                                     "\xEF\xBC\x92\xEF\xBC\x91",
                                                     "\xD9\xA2\xD9\xA1",
                                                     "\xE2\x80\xAE"
                                                     "0012",
                                                     "2100\xF0\x9F\x9A\xAA",
                                                     "21\t00",
                                                     "door"};
    press.Texts = {"35", "500", "1018", "2100"};
    const auto broken = static_cast<unsigned>(Between(0, 15));
    if (broken == 0) {
      // Every text reads, but the mullion sits too high for the door.
      press.Texts[1] = Spell(2100 - 2 * 35 + Between(1, 5000));
      return;
    }
    for (unsigned field = 0; field < 4; ++field) {
      if ((broken & (1U << field)) != 0) {
        const auto last = static_cast<std::int64_t>(std::size(kBadTexts)) - 1;
        press.Texts[field] = kBadTexts[Between(0, last)];
      }
    }
  }

  std::uint64_t State_ = 20240917;
  std::uint64_t Number_ = 0;
};

// The memo's text as the core's lines make it: one line per paragraph.
std::string MemoText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (&line == lines.data() ? "" : "\n") + line;
  return text;
}

// What the window showed of the messages, with how many of them were not
// titled with the program's name or had more or other than one OK button.
std::vector<std::string> MessageTexts(const std::vector<doortest::TShownMessage>& messages,
                                      long& odd) {
  std::vector<std::string> texts;
  for (const doortest::TShownMessage& message : messages) {
    texts.push_back(message.Text.toStdString());
    if (message.Title != QApplication::applicationDisplayName() || message.Buttons != 1 ||
        !message.HasOk) {
      ++odd;
    }
  }
  return texts;
}

// Resident memory in KiB, from the kernel's account of this process.
std::optional<long> ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      long kib = 0;
      if (status >> kib) return kib;
      return std::nullopt;
    }
    status.ignore(4096, '\n');
  }
  return std::nullopt;
}

std::string Quoted(const std::vector<std::string>& messages) {
  std::string text = "[";
  for (const std::string& message : messages) {
    if (text.size() > 1) text += ", ";
    text += '"' + message + '"';
  }
  return text + "]";
}

// Where two pictures of the same size first differ, or nothing.
std::optional<QPoint> FirstDifference(const QImage& shown, const QImage& expected) {
  for (int y = 0; y < expected.height(); ++y) {
    const auto* a = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
    const auto* b = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
    for (int x = 0; x < expected.width(); ++x) {
      if (a[x] != b[x]) return QPoint(x, y);
    }
  }
  return std::nullopt;
}

bool SamePicture(const char* what, const QImage& shown, const QImage& expected) {
  if (shown.size() != expected.size()) {
    std::printf("FAIL: %s is %dx%d, the core's %dx%d\n", what, shown.width(), shown.height(),
                expected.width(), expected.height());
    return false;
  }
  if (const auto at = FirstDifference(shown, expected)) {
    std::printf("FAIL: %s differs from the core's first at (%d, %d)\n", what, at->x(), at->y());
    return false;
  }
  return true;
}

std::optional<long> PressesWanted(int argc, char* argv[]) {
  long presses = 10000;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--presses" && i + 1 < argc) {
      char* end = nullptr;
      presses = std::strtol(argv[++i], &end, 10);
      if (*end != '\0') return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (presses < kRssFromPress) return std::nullopt;
  return presses;
}

}  // namespace

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  const std::optional<long> presses = PressesWanted(argc, argv);
  if (!presses) {
    std::fprintf(stderr, "usage: window_soak [--presses N]   (N at least %ld)\n", kRssFromPress);
    return 2;
  }

  TForm1 form = TForm1::Create();
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    std::printf("FAIL: the window did not show\n");
    return 1;
  }
  QLineEdit* const fields[] = {form.MullionWEdt, form.MullionHOBEdt, form.DoorWEdt, form.DoorHEdt};

  TPressSequence sequence;
  doortest::TMessageCloser closer;
  // Made at the first press, as the bitmap is, and never cleared, like it.
  std::optional<doortest::TCorePicture> reference;
  long passed = 0;
  long messages = 0;
  long odd = 0;
  long mismatches = 0;
  std::optional<long> rssAtStart;
  const auto start = std::chrono::steady_clock::now();

  for (long number = 1; number <= *presses; ++number) {
    const TPress press = sequence.Next();
    for (std::size_t field = 0; field < 4; ++field) {
      fields[field]->setText(QString::fromStdString(press.Texts[field]));
    }
    if (form.NbrFramesGrp->ItemIndex() != press.Item) form.NbrFramesGrp->Item(press.Item)->click();
    QTest::mouseClick(form.DrawBtn, Qt::LeftButton);
    QCoreApplication::processEvents();  // the repaint a user would see

    const std::vector<std::string> shown = MessageTexts(closer.Take(), odd);
    if (!reference) reference.emplace(form.Image1->Picture().size());
    const std::vector<std::string> wanted = reference->Press(
        {press.Texts[0], press.Texts[1], press.Texts[2], press.Texts[3]}, press.Item);
    messages += static_cast<long>(shown.size());
    if (wanted.empty()) ++passed;
    if (shown != wanted && ++mismatches <= 5) {
      std::printf("FAIL: press %ld showed %s, the core says %s\n", number, Quoted(shown).c_str(),
                  Quoted(wanted).c_str());
    }
    if (number == kRssFromPress) rssAtStart = ResidentKiB();
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const std::optional<long> rssAtEnd = ResidentKiB();
  bool ok = mismatches == 0;

  std::printf("%ld presses in %.1f s: %ld drew, %ld failed with %ld messages\n", *presses, seconds,
              passed, *presses - passed, messages);
  if (odd != 0) {
    std::printf("FAIL: %ld messages not titled \"%s\" with one OK button\n", odd,
                qPrintable(QApplication::applicationDisplayName()));
    ok = false;
  }

  if (QApplication::activeModalWidget()) {
    std::printf("FAIL: a modal window is still open\n");
    ok = false;
  }
  long leftOver = 0;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<const QMessageBox*>(window)) ++leftOver;
  }
  if (leftOver != 0) {
    std::printf("FAIL: %ld message windows are left over\n", leftOver);
    ok = false;
  }

  const std::string memo = form.Memo1->toPlainText().toStdString();
  const std::string expectedMemo = MemoText(reference->Lines());
  if (memo != expectedMemo) {
    std::printf("FAIL: the memo holds\n%s\ninstead of\n%s\n", memo.c_str(), expectedMemo.c_str());
    ok = false;
  }
  const QImage expected = reference->Image();
  ok = SamePicture("the picture", form.Image1->Picture(), expected) && ok;
  const QImage painted = form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ok = SamePicture("the painted picture area", painted, expected) && ok;

  if (!rssAtStart || !rssAtEnd) {
    std::printf("FAIL: no VmRSS in /proc/self/status\n");
    return 1;
  }
  const long growth = *rssAtEnd - *rssAtStart;
  std::printf("resident memory: %ld KiB after press %ld, %ld KiB at the end (%+ld KiB)\n",
              *rssAtStart, kRssFromPress, *rssAtEnd, growth);
#if defined(DOORSKETCH_SOAK_UNDER_ASAN)
  // AddressSanitizer holds freed blocks back in its quarantine (256 MiB by
  // default) and maps shadow memory as the heap is touched, so resident
  // memory grows for reasons of its own; LeakSanitizer checks leaks here.
  std::printf("resident memory bound not applied under AddressSanitizer\n");
#else
  if (growth >= kRssBoundKiB) {
    std::printf("FAIL: resident memory grew by %ld KiB after press %ld (bound %ld KiB)\n", growth,
                kRssFromPress, kRssBoundKiB);
    ok = false;
  }
#endif

  std::printf(ok ? "PASS\n" : "FAIL\n");
  return ok ? 0 : 1;
}
