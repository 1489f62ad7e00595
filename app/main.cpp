#include <QApplication>
#include <QMainWindow>

#include "core/cdata.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);  // argv serves Qt's own options only
  core::CreateData();
  core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
  QMainWindow window;
  window.setWindowTitle(core::oData->ProdName());
  window.resize(1032, 747);
  window.show();
  const int rc = app.exec();
  core::ReleaseData();
  return rc;
}
