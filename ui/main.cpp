#include <QApplication>

#include "MainWindow.h"

int main(int argc, char* argv[]) {
  TForm1::UseWholeDevicePixelRatios();
  QApplication application(argc, argv);
  TForm1 Form1;
  Form1.show();
  return application.exec();
}
