#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "DoorSpec.h"

class QAction;
class QString;
class QWidget;
class TJobWindow;
class TPictureArea;

// The main window's way to the job: Job... (Ctrl+J) shows the Job window,
// Add Door to Job (Ctrl+Shift+J) adds the door drawn last; both on the
// window's keys and in the picture's context menu. The Job window is made
// the first time it is wanted, so a start without a job makes nothing of
// it. A door the Job window shows is drawn by `showDoor`, the main
// window's own, which the link needs to know nothing else of.
class TJobLink final : public QObject {
 public:
  using TShowDoor = std::function<void(const door::TDoorSpec&)>;
  TJobLink(QWidget& window, TPictureArea& picture, TShowDoor showDoor);
  ~TJobLink() override;

  QAction* const ShowJobAction;
  QAction* const AddDoorAction;

  void DoorDrawn(const door::TDoorSpec& spec);
  // The Job window, made now if it is not yet.
  TJobWindow& Window();
  // Shows the Job window with the file's job; a message when it cannot be
  // opened.
  bool OpenJob(const QString& fileName);
  void ShowJob();
  void AddDoor();

 protected:
  // The main window closes the Job window with it, which may ask about
  // unsaved changes; Cancel there keeps both open.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& Window_;
  TShowDoor ShowDoor_;
  std::optional<door::TDoorSpec> LastDoor_;
  std::unique_ptr<TJobWindow> JobWindow_;
};
