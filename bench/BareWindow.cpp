// The start-up floor: the least a Qt Widgets window with a label, a line
// edit and a button costs to show. It opens as large as Door Sketch's
// window at 120 dpi (the resolution bench/startup runs at) and, like it,
// on whole device pixels, so both flush a backing store of the same size.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Label"), &window));
  layout->addWidget(new QLineEdit(QStringLiteral("Line edit"), &window));
  layout->addWidget(new QPushButton(QStringLiteral("Button"), &window));
  window.resize(1206, 713);
  window.show();
  return application.exec();
}
