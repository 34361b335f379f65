/*
 * Ties two actions of the main window to a Job window made on first use. Drawing for the job runs
 * in a circle: the Job window gets a callback that presses Draw it, a press that draws answers
 * through DoorDrawn, and the spec kept there is handed back as the callback's result. This works
 * only while the press calls DoorDrawn before it returns, since the result is read straight after.
 */
#include "JobLink.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QWidget>
#include <utility>

#include "JobWindow.h"
#include "PictureArea.h"
#include "WindowPlacement.h"

TJobLink::TJobLink(QWidget& window, TPictureArea& picture, TShowDoor showDoor, TPressDraw pressDraw,
                   QList<const QWidget*> keepClear)
    : QObject(&window),
      ShowJobAction(new QAction(QStringLiteral("&Job..."), &window)),
      AddDoorAction(new QAction(QStringLiteral("Add Door to &Job"), &window)),
      Window_(window),
      KeepClear_(std::move(keepClear)),
      ShowDoor_(std::move(showDoor)),
      PressDraw_(std::move(pressDraw)) {
  ShowJobAction->setObjectName(QStringLiteral("ShowJobAction"));
  AddDoorAction->setObjectName(QStringLiteral("AddDoorToJobAction"));
  ShowJobAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  AddDoorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
  // Added to the window as well as the picture, since a shortcut works only through a widget that
  // has the action.
  for (QAction* action : {ShowJobAction, AddDoorAction}) {
    action->setShortcutVisibleInContextMenu(true);
    window.addAction(action);
  }
  // Nothing to add until a press has drawn a door.
  AddDoorAction->setEnabled(false);
  auto* separator = new QAction(&window);
  separator->setSeparator(true);
  picture.addActions({separator, ShowJobAction, AddDoorAction});
  window.installEventFilter(this);
  connect(ShowJobAction, &QAction::triggered, this, &TJobLink::ShowJob);
  connect(AddDoorAction, &QAction::triggered, this, &TJobLink::AddDoor);
}

// Defined here, where TJobWindow is a complete type: the unique_ptr must be able to delete it, and
// the header only declares it.
TJobLink::~TJobLink() = default;

bool TJobLink::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Window_ && event->type() == QEvent::Close && JobWindow_ &&
      JobWindow_->isVisible() && !JobWindow_->close()) {
    // The Job window refused to close, so the main window stays too: returning true keeps the
    // event from reaching it.
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TJobLink::DoorDrawn(const door::TDoorSpec& spec) {
  Drawn_ = spec;
  AddDoorAction->setEnabled(true);
}

std::optional<door::TDoorSpec> TJobLink::PressDraw() {
  // Cleared first, so a press that fails a check gives nothing rather than the door of an earlier
  // press.
  Drawn_.reset();
  if (PressDraw_) PressDraw_();
  return Drawn_;
}

TJobWindow& TJobLink::Window() {
  if (!JobWindow_) {
    TJobWindow::TMainWindowLink link;
    link.DrawFields = [this] { return PressDraw(); };
    link.ShowDoor = [this](const door::TDoorSpec& spec) {
      ShowDoor_(spec);
      Window_.activateWindow();
      Window_.raise();
    };
    JobWindow_ = std::make_unique<TJobWindow>(std::move(link), &Window_);
  }
  return *JobWindow_;
}

void TJobLink::ShowJob() {
  TJobWindow& window = Window();
  if (!Placed_) PlaceJobWindow();
  window.show();
  window.raise();
  window.activateWindow();
}

void TJobLink::AddDoor() {
  if (Window().AddLastDoor()) ShowJob();
}

void TJobLink::PlaceJobWindow() {
  // Set even when no screen is found: placing is tried once, and later shows leave the window
  // where the user put it.
  Placed_ = true;
  const QScreen* screen = Window_.screen();
  if (!screen) return;
  TJobWindow& window = Window();
  // The main window's frame, as a shown window has one, stands for the
  // Job window's, which has none before it is first shown.
  const QSize frame = Window_.frameGeometry().size() - Window_.size();
  const auto onScreen = [](const QWidget* widget) {
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  };
  // All of them where the screen has room, else the last alone.
  QList<QRect> keepClear = {QRect()};
  for (const QWidget* widget : KeepClear_) keepClear.front() |= onScreen(widget);
  if (!KeepClear_.isEmpty()) keepClear.append(onScreen(KeepClear_.last()));
  const QRect placed = PlaceBeside(Window_.frameGeometry(), keepClear, screen->availableGeometry(),
                                   window.size() + frame);
  // The place was found for the size with its frame, so the frame comes off again; move() takes
  // the frame's corner as it is.
  window.resize(placed.size() - frame);
  window.move(placed.topLeft());
}

bool TJobLink::OpenJob(const QString& fileName) {
  ShowJob();
  return Window().OpenFile(fileName);
}
