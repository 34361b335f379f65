#pragma once

#include <QList>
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
// Add Door to Job (Ctrl+Shift+J) presses Draw it and adds the door drawn,
// only when it passed the checks (whose messages the press shows); both on
// the window's keys and in the picture's context menu. The Job window is
// made the first time it is wanted, so a start without a job makes nothing
// of it, and then opens beside the main window; where the screen has no
// room there, clear of `keepClear` (the fields, the button and the text
// area: where the door is typed and its sizes read) as far as the screen
// has room, and never over the last of them (the text area). A door the Job window shows is drawn
// by `showDoor`, and Draw it pressed by `pressDraw`, the main window's own, which the link needs to
// know nothing else of: a press that draws calls DoorDrawn.
class TJobLink final : public QObject {
 public:
  using TShowDoor = std::function<void(const door::TDoorSpec&)>;
  using TPressDraw = std::function<void()>;
  TJobLink(QWidget& window, TPictureArea& picture, TShowDoor showDoor, TPressDraw pressDraw,
           QList<const QWidget*> keepClear);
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
  // Presses Draw it; the door drawn, or nothing when a check failed.
  std::optional<door::TDoorSpec> PressDraw();

 protected:
  // The main window closes the Job window with it, which may ask about
  // unsaved changes; Cancel there keeps both open.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceJobWindow();

  QWidget& Window_;
  QList<const QWidget*> KeepClear_;
  TShowDoor ShowDoor_;
  TPressDraw PressDraw_;
  std::optional<door::TDoorSpec> Drawn_;  // by the press under way
  bool Placed_ = false;
  std::unique_ptr<TJobWindow> JobWindow_;
};
