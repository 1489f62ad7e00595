#pragma once
// The application's wiring: it builds the main window and its engine context for the start-up,
// and hands the shutdown the objects and windows of the layers above core.
#include <memory>

#include "startup/mload.h"

namespace table {
class frmMain;
}

namespace app {

class ProgramHost : public core::StartupHost {
 public:
  ProgramHost();
  ~ProgramHost() override;

  QIcon LoadMainWindow() override;
  void ShowMainWindow() override;
  void ShowChooser() override;
  void ReleaseObject(const QString& name) override;
  void UnloadWindow(const QString& name) override;

  table::frmMain* Main() const { return main_; }

 private:
  table::frmMain* main_ = nullptr;  // deletes itself once closed; File > Exit leaves it
};

}  // namespace app
