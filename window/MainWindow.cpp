#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

#include "AboutBox.h"
#include "CaptionClearance.h"
#include "CoreText.h"
#include "DrawAction.h"
#include "ExportActions.h"
#include "FormDesign.h"
#include "InitialDoor.h"
#include "JobLink.h"
#include "LongWordWrap.h"
#include "MemoLines.h"
#include "ModalMessage.h"
#include "PictureArea.h"
#include "RadioGroup.h"
#include "SingleLinePaste.h"
#include "StaticText.h"

namespace {

// The memo's description until the first drawing, blanks and all.
const QString kDescription = QStringLiteral(
    "An exercise to draw doors subdivided with  one or more \n"
    "vertical frames separated and divided by mullions of a \n"
    "given size.");

// Makes a font the application's for as long as it lives.
class TApplicationFont {
 public:
  explicit TApplicationFont(const QFont& font) : Previous_(QApplication::font()) {
    QApplication::setFont(font);
  }
  ~TApplicationFont() { QApplication::setFont(Previous_); }
  TApplicationFont(const TApplicationFont&) = delete;
  TApplicationFont& operator=(const TApplicationFont&) = delete;

 private:
  QFont Previous_;
};

}  // namespace

TForm1 TForm1::Create() {
  const design::TDesignScale scale(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()));
  // The controls are made in the form's font, not only given it once they
  // exist: a control made in the application's font lays its text out in
  // that font first, loading a font the window never shows (a third of a
  // MiB at start-up). Message boxes keep the application's font.
  const TApplicationFont formFont(design::ArialFont(scale.FontPx(design::kFormFontPx)));
  return TForm1(scale);
}

TForm1::TForm1(const design::TDesignScale& scale)
    : StaticText1(new TStaticText(QStringLiteral("Door Sketch " DOORSKETCH_VERSION
                                                 " \u2014 visit the project\u2019s web page"),
                                  this)),
      Panel1(new QFrame(this)),
      Image1(new TPictureArea(Panel1)),
      NbrFramesGrp(new TRadioGroup(
          QStringLiteral("Number of Subframes"),
          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 2,
          Panel1)),
      Label1(new QLabel(QStringLiteral("Door Size (HxW)"), Panel1)),
      DoorHEdt(new QLineEdit(QString::number(door::kInitialDoor.DoorH), Panel1)),
      Label2(new QLabel(QStringLiteral("x"), Panel1)),
      DoorWEdt(new QLineEdit(QString::number(door::kInitialDoor.DoorW), Panel1)),
      Label4(new QLabel(QStringLiteral("Mullion height above base"), Panel1)),
      MullionHOBEdt(new QLineEdit(QString::number(door::kInitialDoor.MullionHOB), Panel1)),
      Label5(new QLabel(QStringLiteral("Mullion Width"), Panel1)),
      MullionWEdt(new QLineEdit(QString::number(door::kInitialDoor.MullionW), Panel1)),
      DrawBtn(new QPushButton(QStringLiteral("Draw it"), Panel1)),
      Memo1(new QPlainTextEdit(kDescription, Panel1)),
      ExportActions(new TExportActions(*this, *Image1)),
      JobLink(new TJobLink(
          *this, *Image1, [this](const door::TDoorSpec& spec) { ShowDoor(spec); },
          [this] { DrawBtnClick(); },
          {NbrFramesGrp, Label1, DoorHEdt, Label2, DoorWEdt, Label4, MullionHOBEdt, Label5,
           MullionWEdt, DrawBtn, Memo1})),
      AboutAction(new QAction(QStringLiteral("&About Door Sketch"), this)) {
  setWindowTitle(QStringLiteral("Door Sketch"));
  SetUpControls();
  PlaceControls(scale);
  SetTabOrder();
  SetAccessibleNames();

  connect(DrawBtn, &QPushButton::clicked, this, &TForm1::DrawBtnClick);
  connect(StaticText1, &TStaticText::Clicked, this, &TForm1::StaticText1Click);
  connect(AboutAction, &QAction::triggered, this, [this] { ShowAboutBox(this); });
}

void TForm1::SetUpControls() {
  // Named as their fields, for accessibility tools and the tests.
  const std::pair<QWidget*, const char*> names[] = {
      {StaticText1, "StaticText1"}, {Panel1, "Panel1"},
      {Image1, "Image1"},           {NbrFramesGrp, "NbrFramesGrp"},
      {Label1, "Label1"},           {DoorHEdt, "DoorHEdt"},
      {Label2, "Label2"},           {DoorWEdt, "DoorWEdt"},
      {Label4, "Label4"},           {MullionHOBEdt, "MullionHOBEdt"},
      {Label5, "Label5"},           {MullionWEdt, "MullionWEdt"},
      {DrawBtn, "DrawBtn"},         {Memo1, "Memo1"}};
  for (const auto& [control, name] : names) control->setObjectName(QString::fromLatin1(name));

  // The credit bar runs along the bottom; the panel fills the rest and
  // follows the window, while the controls on it keep their places.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(Panel1, 1);
  layout->addWidget(StaticText1);

  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);

  StaticText1->setAlignment(Qt::AlignCenter);
  StaticText1->setCursor(Qt::PointingHandCursor);
  // Its text may be cut off in a narrow window rather than hold it wide.
  StaticText1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  StaticText1->SetLinkColour(QColor(0, 0, 255));

  NbrFramesGrp->SetItemIndex(door::kInitialDoor.Frames - 1);

  for (QLabel* label : {Label1, Label2, Label4, Label5}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  Label4->setWordWrap(true);
  Label5->setWordWrap(true);
  Label1->setBuddy(DoorHEdt);
  Label2->setBuddy(DoorWEdt);
  Label4->setBuddy(MullionHOBEdt);
  Label5->setBuddy(MullionWEdt);

  // A field keeps all that is typed or pasted into it, however long; the
  // press decides what the text means. QLineEdit would cut it at 32767.
  for (QLineEdit* field : {DoorHEdt, DoorWEdt, MullionHOBEdt, MullionWEdt}) {
    field->setMaxLength(std::numeric_limits<int>::max());
    TSingleLinePaste::Install(*field);
  }

  // The help key opens the About box from anywhere in the window; the
  // picture's context menu lists it below what the export offers.
  AboutAction->setObjectName(QStringLiteral("AboutAction"));
  AboutAction->setShortcut(QKeySequence::HelpContents);
  AboutAction->setShortcutVisibleInContextMenu(true);
  addAction(AboutAction);
  auto* separator = new QAction(this);
  separator->setSeparator(true);
  Image1->addActions({separator, AboutAction});

  // The keyboard's way to a context menu, Shift+F10 or the Menu key,
  // brings up the picture's wherever the focus is: its entries are the
  // window's, and the fields' own menus stay on the right mouse button.
  auto* pictureMenu = new QAction(this);
  pictureMenu->setObjectName(QStringLiteral("PictureMenuAction"));
  pictureMenu->setShortcuts({QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)});
  addAction(pictureMenu);
  connect(pictureMenu, &QAction::triggered, this, &TForm1::OpenPictureMenu);

  // Enter on the focused button presses it, as in a dialog.
  DrawBtn->setAutoDefault(true);

  // The memo keeps its cream whatever the desktop's colours, so it keeps
  // the colours drawn on it too: a dark theme's light text would vanish.
  // The selection is Fusion's blue made dark enough for white (5.4 : 1).
  QPalette cream = Memo1->palette();
  cream.setColor(QPalette::Base, QColor(255, 255, 234));
  cream.setColor(QPalette::Text, Qt::black);
  cream.setColor(QPalette::Highlight, QColor(38, 112, 158));
  cream.setColor(QPalette::HighlightedText, Qt::white);
  Memo1->setPalette(cream);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setTabChangesFocus(true);
  TLongWordWrap::Install(*Memo1);
}

void TForm1::PlaceControls(const design::TDesignScale& scale) {
  setFont(design::ArialFont(scale.FontPx(design::kFormFontPx)));
  QFont credit = design::ArialFont(scale.FontPx(design::kCreditFontPx));
  credit.setBold(true);
  credit.setUnderline(true);
  StaticText1->setFont(credit);
  StaticText1->setFixedHeight(scale.Length(design::kStaticText1Height));

  for (const design::TDesignEntry& entry : design::kPanelControls) {
    auto* control =
        Panel1->findChild<QWidget*>(QString::fromLatin1(entry.Name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control);
    if (control) control->setGeometry(scale.Rect(entry.Rect));
  }

  // The design's label sizes are what the original font measured; this
  // font runs a few pixels wider (150 against 147 for "Door Size (HxW)" at
  // 120 dpi). Grow a label rather than cut its caption off: the one-line
  // labels to the right, the wrapped ones to their left rather than onto
  // more lines than the design gave them, and downward as far as the
  // control under them.
  for (QLabel* label : {Label1, Label2}) {
    label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
  }
  for (QLabel* label : {Label4, Label5}) KeepCaptionOnItsLines(*label);
  KeepCaptionAbove(*Label4, *Label5);
  KeepCaptionAbove(*Label5, *DrawBtn);
  for (QLabel* label : {Label1, Label2, Label4, Label5})
    KeepCaptionClearOf(*label, *label->buddy());

  // Centred on the screen; the frame around the client area is the
  // platform's.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, scale.Size(design::kClient),
                                  screen()->availableGeometry()));
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {DrawBtn,
                            Memo1,
                            NbrFramesGrp->Item(0),
                            NbrFramesGrp->Item(1),
                            NbrFramesGrp->Item(2),
                            NbrFramesGrp->Item(3),
                            DoorHEdt,
                            DoorWEdt,
                            MullionHOBEdt,
                            MullionWEdt};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // The window opens with the focus on the first control in that order.
  DrawBtn->setFocus();
}

void TForm1::SetAccessibleNames() {
  Panel1->setAccessibleName(QStringLiteral("Door"));
  Image1->setAccessibleName(QStringLiteral("Door picture"));
  Image1->setAccessibleDescription(QStringLiteral("The door drawn to scale, outlines only"));
  NbrFramesGrp->setAccessibleName(NbrFramesGrp->title());
  for (int i = 0; i < NbrFramesGrp->Count(); ++i) {
    QRadioButton* item = NbrFramesGrp->Item(i);
    item->setAccessibleName(item->text());
  }
  DoorHEdt->setAccessibleName(QStringLiteral("Door height"));
  DoorWEdt->setAccessibleName(QStringLiteral("Door width"));
  MullionHOBEdt->setAccessibleName(QStringLiteral("Mullion height above base"));
  MullionWEdt->setAccessibleName(QStringLiteral("Mullion width"));
  for (QLabel* label : {Label1, Label2, Label4, Label5}) label->setAccessibleName(label->text());
  DrawBtn->setAccessibleName(DrawBtn->text());
  Memo1->setAccessibleName(QStringLiteral("Description and summary"));
  StaticText1->setAccessibleName(StaticText1->text());
  StaticText1->setAccessibleDescription(QStringLiteral("Opens the project\u2019s web page"));
}

void TForm1::DrawBtnClick() {
  const QByteArray mullionW = MullionWEdt->text().toUtf8();
  const QByteArray mullionHOB = MullionHOBEdt->text().toUtf8();
  const QByteArray doorW = DoorWEdt->text().toUtf8();
  const QByteArray doorH = DoorHEdt->text().toUtf8();
  TMemoLines lines(*Memo1);
  const std::optional<door::TDoorSpec> drawn = door::RunDrawAction(
      {CoreView(mullionW), CoreView(mullionHOB), CoreView(doorW), CoreView(doorH)},
      NbrFramesGrp->ItemIndex(), [this]() -> door::TPictureSurface& { return Image1->Surface(); },
      [this](std::string_view message) { ShowModalMessage(this, message); }, lines);
  if (!drawn) return;
  ExportActions->DoorDrawn(*drawn);
  JobLink->DoorDrawn(*drawn);
}

void TForm1::ShowDoor(const door::TDoorSpec& spec) {
  DoorHEdt->setText(QString::number(spec.DoorH));
  DoorWEdt->setText(QString::number(spec.DoorW));
  MullionHOBEdt->setText(QString::number(spec.MullionHOB));
  MullionWEdt->setText(QString::number(spec.MullionW));
  NbrFramesGrp->SetItemIndex(spec.Frames - 1);
  DrawBtnClick();
}

void TForm1::OpenPictureMenu() {
  const QPoint middle = Image1->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, Image1->mapToGlobal(middle));
  QApplication::sendEvent(Image1, &event);
}

void TForm1::StaticText1Click() {
  // Nothing to tell the user if no browser takes the page.
  QDesktopServices::openUrl(QUrl(QStringLiteral(DOORSKETCH_HOMEPAGE_URL)));
}
