#include "startup/mload.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTimer>
#include <memory>

#include "core/cdata.h"
#include "core/frmdata.h"
#include "platform/keyhandover.h"
#include "platform/soundoutput.h"
#include "startup/frmabout.h"
#include "startup/frmsplash.h"

namespace startup::mLoad {

using core::oData;

namespace {
StartupHost* gHost = nullptr;
bool gRunning = false;
bool gShownMain = false;
// The keys typed behind the splash's key, on their way to the chooser.
std::unique_ptr<platform::KeyHandOver> gKeys;

// Tahoma's metrics come from the fonts-wine file when the system has no Tahoma of its own. Its
// companion "Tahoma Bold" (tahomabd.ttf) draws strokes no heavier than the regular face, and a
// bold face present stops the font engine from emboldening; left out, bold Tahoma is the regular
// outline made bold, on the same metrics. A Tahoma Bold the system has of its own still wins.
void LoadTahoma() {
  const QString file = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  if (QFile::exists(file)) QFontDatabase::addApplicationFont(file);
}
}  // namespace

void SetHost(StartupHost* host) { gHost = host; }
bool Running() { return gRunning; }

void Main() {
  core::CreateData();
  gRunning = true;
  gShownMain = false;
  oData->InitCD(QStringLiteral("Deckmoor 2004"), QStringLiteral("11.0"),
                QStringLiteral("deckmoor.chm"));
  // The whole table stands before the splash shows, which is then only a pause in front of it.
  if (gHost) {
    gHost->LoadMainWindow();
    oData->SetIcon(gHost->MainWindowIcon());
  }
  UnloadSplash();  // a splash left from an earlier start holds the old hand-over
  gKeys = std::make_unique<platform::KeyHandOver>();
  platform::SetDialogKeyHandOver(gKeys.get());
  LoadSplash(*gKeys, [] {
    ShowMain();
    // The chooser has been and gone (it is modal); when none showed, nothing is to take the keys.
    if (gKeys && gKeys->Expecting()) gKeys->Abandon();
  });
  // Registering the fonts reads and parses two font files; done on the first turn of the event
  // loop it no longer holds the splash back. Every window takes the fonts when they arrive. The
  // sounds get ready on a thread of their own from then on, long before a deal can ask for one.
  QTimer::singleShot(0, [] {
    if (oData) oData->PrepareSounds();
    LoadTahoma();
  });
}

void ShowMain() {
  // The splash's three ways out each end here; only the first brings the table up.
  if (gShownMain || !gRunning) return;
  gShownMain = true;
  if (!gHost) return;
  // Past the first window, every window without an icon of its own (help, message boxes) takes
  // the program's.
  if (oData) QGuiApplication::setWindowIcon(oData->Icon());
  gHost->ShowMainWindow();
  gHost->ShowChooser();
}

void Shutdown() {
  if (!gRunning) return;
  gRunning = false;
  if (oData) oData->CloseAllHelp();
  if (gHost) {
    gHost->ReleaseEngine();  // oGames, oTrans, oArray
    gHost->ReleaseScore();   // oScore
  }
  // The windows, in their order: dlGInput, frmAbout, frmChoose, frmData, frmFinish, frmGameStat,
  // frmHighScore, frmHistory, frmLogStat, frmMain, frmOrgFav, frmPlayers, frmPlayFav, frmSelect,
  // frmSesStat, frmSplash. Those of the layers above are modal dialogs that unload as they close,
  // and the table cannot be closed while one blocks it, so none of them is loaded now; frmMain is
  // the window unloading. That leaves these three, each skipped when it is not loaded.
  UnloadAbout();
  if (core::DataLoaded()) core::UnloadData();
  UnloadSplash();
  platform::SetDialogKeyHandOver(nullptr);
  gKeys.reset();
  platform::ReleaseSound();
  core::ReleaseData();
}

void ExitNow() {
  gRunning = false;
  QCoreApplication::exit(0);
}

}  // namespace startup::mLoad
