#include "JobLink.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QWidget>
#include <utility>

#include "JobWindow.h"
#include "PictureArea.h"

TJobLink::TJobLink(QWidget& window, TPictureArea& picture, TShowDoor showDoor)
    : QObject(&window),
      ShowJobAction(new QAction(QStringLiteral("&Job..."), &window)),
      AddDoorAction(new QAction(QStringLiteral("Add Door to &Job"), &window)),
      Window_(window),
      ShowDoor_(std::move(showDoor)) {
  ShowJobAction->setObjectName(QStringLiteral("ShowJobAction"));
  AddDoorAction->setObjectName(QStringLiteral("AddDoorToJobAction"));
  ShowJobAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  AddDoorAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_J));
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

TJobLink::~TJobLink() = default;

bool TJobLink::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &Window_ && event->type() == QEvent::Close && JobWindow_ &&
      JobWindow_->isVisible() && !JobWindow_->close()) {
    event->ignore();
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void TJobLink::DoorDrawn(const door::TDoorSpec& spec) {
  LastDoor_ = spec;
  AddDoorAction->setEnabled(true);
}

TJobWindow& TJobLink::Window() {
  if (!JobWindow_) {
    TJobWindow::TMainWindowLink link;
    link.LastDoor = [this] { return LastDoor_; };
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
  window.show();
  window.raise();
  window.activateWindow();
}

void TJobLink::AddDoor() {
  ShowJob();
  Window().AddLastDoor();
}

bool TJobLink::OpenJob(const QString& fileName) {
  ShowJob();
  return Window().OpenFile(fileName);
}
