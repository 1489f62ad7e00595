// The start-up benchmark's yardstick: a bare Qt 6 window of the table's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget w;
  w.setWindowTitle("bare");
  w.resize(1032, 747);
  w.show();
  return app.exec();
}
