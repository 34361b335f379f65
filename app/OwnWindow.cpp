#include <QApplication>

#include "Application.h"
#include "JobLink.h"
#include "MainWindow.h"
#include "WindowStart.h"

bool ShowsWindowHere() { return true; }

int ShowWindowWithJob(const QString& jobFile) {
  TForm1 Form1 = TForm1::Create();
  Form1.show();
  if (!jobFile.isEmpty()) Form1.JobLink->OpenJob(jobFile);
  return QApplication::exec();
}

int ShowWindowFirstThing(int& argc, char** argv) {
  TApplication application(argc, argv);
  return ShowWindowWithJob({});
}
