#include "Application.h"
#include "MainWindow.h"

int main(int argc, char* argv[]) {
  TApplication application(argc, argv);
  TForm1 Form1 = TForm1::Create();
  Form1.show();
  return QApplication::exec();
}
