#pragma once
// mLoad: the program's start, the step that brings up the table and the chooser, and the
// shutdown. The start-up cannot see the windows and objects above it, so the application hands
// it a host that loads, shows and unloads them.
#include <QIcon>
#include <QString>

namespace core {

class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // Loads frmMain hidden; its load handler runs the engine start-up and sets the caption.
  // Called from inside oData->InitCD, which takes the window's icon as the application icon.
  virtual QIcon LoadMainWindow() = 0;
  // Shows frmMain maximised (modeless).
  virtual void ShowMainWindow() = 0;
  // The game chooser, modal and owned by the main window; returns when it has closed.
  virtual void ShowChooser() = 0;
  // Releases one of the global objects "oGames", "oTrans", "oArray", "oScore".
  virtual void ReleaseObject(const QString& name) = 0;
  // Unloads the named window when it is loaded (frmMain is skipped: it is already unloading).
  virtual void UnloadWindow(const QString& name) = 0;
};

namespace mLoad {

// The windows unloaded by the shutdown, in their order.
inline constexpr const char* kUnloadOrder[] = {
    "dlGInput", "frmAbout",   "frmChoose", "frmData",   "frmFinish",  "frmGameStat",
    "frmHighScore", "frmHistory", "frmLogStat", "frmMain",  "frmOrgFav", "frmPlayers",
    "frmPlayFav", "frmSelect",  "frmSesStat", "frmSplash"};
inline constexpr const char* kReleaseOrder[] = {"oGames", "oTrans", "oArray", "oScore"};

void SetHost(StartupHost* host);
StartupHost* Host();

// Creates oData, initialises it (which loads the hidden main window), then shows the splash
// modeless and returns; the caller runs the event loop.
void Main();
// The main window maximised, then the chooser modally.
void ShowMain();
// Help closed, objects released, windows unloaded, oData released: from frmMain's unload only.
void Shutdown();
// True between Main and Shutdown; lets late events (a timer, a queued close) see the end.
bool Running();
// File > Exit: leaves the event loop with status 0 at once; nothing is stored or released.
void ExitNow();

}  // namespace mLoad
}  // namespace core
