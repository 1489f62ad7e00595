#include <QApplication>

#include "app/programhost.h"
#include "art/artresources.h"
#include "platform/freedmemory.h"
#include "platform/waylandactivation.h"
#include "platform/waylandwindows.h"
#include "platform/widgetstyle.h"
#include "startup/mload.h"

int main(int argc, char** argv) {
  // Before Qt starts its threads: the limit holds only for heaps made after it.
  platform::ShareHeapsWithNewThreads();
  // The menus belong inside the window, above the table whose place they fix. Asking the
  // desktop for a global menu bar would also open a session-bus connection at start-up.
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  QApplication app(argc, argv);  // argv serves Qt's own options only
  // The window class and the desktop entry the desktop groups the windows under, whatever the
  // command is called.
  QApplication::setApplicationName(QStringLiteral("Deckmoor"));
  QApplication::setDesktopFileName(QStringLiteral("com.quorin.deckmoor"));
  platform::InstallWidgetStyle();
  platform::InstallWaylandWindowRules();
  const platform::ModalDialogReturn modalDialogReturn;
  art::InitResources();
  app::ProgramHost host;
  startup::mLoad::SetHost(&host);
  startup::mLoad::Main();
  const int rc = app.exec();
  startup::mLoad::SetHost(nullptr);
  return rc;
}
