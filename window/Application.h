#pragma once

#include <QApplication>

// Qt's application object as Door Sketch runs in it: made first thing in
// main(), by the program and by every test and benchmark that shows its
// window, so that they all start the same way.
class TApplication final {
 public:
  TApplication(int& argc, char** argv);

 private:
  // What Qt reads while its application object is made.
  struct TBeforeQt {
    TBeforeQt();
  };

  TBeforeQt BeforeQt_;  // declared first: set up before Application_ exists
  QApplication Application_;
};
