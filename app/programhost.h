#pragma once
// The application's wiring: it builds the main window and its engine context for the start-up,
// and releases the engine context and the score store for the shutdown.
#include <memory>

#include "startup/mload.h"

namespace table {
class frmMain;
}

namespace app {

class ProgramHost : public startup::StartupHost {
 public:
  ProgramHost();
  ~ProgramHost() override;

  void LoadMainWindow() override;
  QIcon MainWindowIcon() const override;
  void ShowMainWindow() override;
  void ShowChooser() override;
  void ReleaseEngine() override;
  void ReleaseScore() override;

  table::frmMain* Main() const { return main_; }

 private:
  // The table's commands that open the records windows, set in this one place.
  void WireRecordWindows();

  table::frmMain* main_ = nullptr;  // deletes itself once closed; File > Exit leaves it
};

}  // namespace app
