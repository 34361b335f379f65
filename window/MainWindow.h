#pragma once

// The window: the program's one window and everything the user sees.
//
// Texts out, pixels and lines in. A press of "Draw it" (DrawBtnClick) hands
// the four field texts and the chosen section count to the door core's
// press (door::RunDrawAction), together with three adapters: the picture
// area's surface (TPictureArea, a white bitmap made on the first request),
// the modal message function (ShowModalMessage) and the memo's line list
// (TMemoLines). The window does no door arithmetic of its own. Its layout
// is one table of design rectangles (FormDesign.h) scaled to the screen;
// the credit bar opens the project's web page. The last door drawn can be
// copied, saved and printed (TExportActions), and added to a job of many
// doors (TJobLink); the picture's context menu also opens the About box
// (AboutBox.h).

#include <QWidget>

#include "DoorSpec.h"

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TJobLink;
class TPictureArea;
class TRadioGroup;
class TExportActions;
class TStaticText;
namespace design {
class TDesignScale;
}

class TForm1 final : public QWidget {
  Q_OBJECT

 public:
  // The one way the window is made, by the program and by its tests: its
  // controls made in the form's font and placed at the primary screen's
  // design scale. Needs the application object (TApplication). Returned in
  // place, as C++17 guarantees for a temporary: nothing is copied or moved.
  static TForm1 Create();

  // The controls, owned by the window; in the order the window stacks them.
  TStaticText* const StaticText1;
  QFrame* const Panel1;
  TPictureArea* const Image1;
  TRadioGroup* const NbrFramesGrp;
  QLabel* const Label1;
  QLineEdit* const DoorHEdt;
  QLabel* const Label2;
  QLineEdit* const DoorWEdt;
  QLabel* const Label4;
  QLineEdit* const MullionHOBEdt;
  QLabel* const Label5;
  QLineEdit* const MullionWEdt;
  QPushButton* const DrawBtn;
  QPlainTextEdit* const Memo1;
  // Copy, Save As and Print of the last door drawn.
  TExportActions* const ExportActions;
  // The job of many doors, beside the window (TJobWindow, made when asked).
  TJobLink* const JobLink;
  // The About box, on the help key and in the picture's context menu.
  QAction* const AboutAction;

  void DrawBtnClick();
  // Puts a door's values into the fields, as typed numbers, and draws it.
  void ShowDoor(const door::TDoorSpec& spec);
  void StaticText1Click();

 private:
  explicit TForm1(const design::TDesignScale& scale);

  void SetUpControls();
  void PlaceControls(const design::TDesignScale& scale);
  void SetTabOrder();
  void SetAccessibleNames();
  void OpenPictureMenu();
};
