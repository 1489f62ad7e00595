#pragma once
// mLoad: the program's start, the step that brings up the table and the chooser, and the
// shutdown. The start-up cannot see the windows and objects above it, so the application hands
// it a host that loads and shows them and releases the objects.
#include <QIcon>

namespace startup {

class StartupHost {
 public:
  virtual ~StartupHost() = default;
  // Loads frmMain hidden; its load handler runs the engine start-up and sets the caption.
  virtual void LoadMainWindow() = 0;
  // The loaded main window's icon, which becomes the program's.
  virtual QIcon MainWindowIcon() const = 0;
  // Shows frmMain maximised (modeless).
  virtual void ShowMainWindow() = 0;
  // The game chooser, modal and owned by the main window; returns when it has closed.
  virtual void ShowChooser() = 0;
  // Releases oGames, oTrans and oArray, the engine's objects.
  virtual void ReleaseEngine() = 0;
  // Releases oScore; no result can be stored after it.
  virtual void ReleaseScore() = 0;
};

namespace mLoad {

void SetHost(StartupHost* host);

// The start-up, in this order: oData created and given its identity (InitCD), the main window
// loaded hidden with the engine start-up (the host's LoadMainWindow), the program's icon taken
// from it, then the splash shown modeless; returns, and the caller runs the event loop.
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
}  // namespace startup
