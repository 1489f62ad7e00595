#include "core/mload.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QTimer>

#include "core/cdata.h"
#include "core/frmabout.h"
#include "core/frmdata.h"
#include "core/frmsplash.h"

namespace core::mLoad {

namespace {
StartupHost* gHost = nullptr;
bool gRunning = false;
bool gShownMain = false;

// Tahoma's metrics come from the fonts-wine files when the system has no Tahoma of its own.
void LoadTahoma() {
  for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
    if (QFile::exists(QString::fromLatin1(file))) QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}
}  // namespace

void SetHost(StartupHost* host) { gHost = host; }
StartupHost* Host() { return gHost; }
bool Running() { return gRunning; }

void Main() {
  CreateData();
  gRunning = true;
  gShownMain = false;
  if (gHost) oData->SetIconSource([] { return gHost->LoadMainWindow(); });
  oData->InitCD(QStringLiteral("Deckmoor 2004"), QStringLiteral("11.0"), QStringLiteral("deckmoor.chm"));
  LoadSplash([] { ShowMain(); });
  // Registering the fonts reads and parses two font files; done on the first turn of the event
  // loop it no longer holds the splash back. Every window takes the fonts when they arrive.
  QTimer::singleShot(0, [] { LoadTahoma(); });
}

void ShowMain() {
  // The splash's three ways out each end here; only the first brings the table up.
  if (gShownMain || !gRunning) return;
  gShownMain = true;
  if (!gHost) return;
  gHost->ShowMainWindow();
  gHost->ShowChooser();
}

void Shutdown() {
  if (!gRunning) return;
  gRunning = false;
  if (oData) oData->CloseAllHelp();
  if (gHost)
    for (const char* name : kReleaseOrder) gHost->ReleaseObject(QString::fromLatin1(name));
  for (const char* n : kUnloadOrder) {
    const QString name = QString::fromLatin1(n);
    if (name == QLatin1String("frmAbout")) {
      UnloadAbout();
    } else if (name == QLatin1String("frmData")) {
      if (DataLoaded()) UnloadData();
    } else if (name == QLatin1String("frmSplash")) {
      UnloadSplash();
    } else if (name != QLatin1String("frmMain") && gHost) {
      gHost->UnloadWindow(name);
    }
  }
  ReleaseData();
}

void ExitNow() {
  gRunning = false;
  QCoreApplication::exit(0);
}

}  // namespace core::mLoad
