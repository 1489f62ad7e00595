#pragma once
// The application's wiring: it builds the main window and its engine context for the start-up,
// and hands the shutdown the objects and windows of the layers above core.
#include <memory>

#include "startup/mload.h"

namespace engine {
class EngineContext;
}
namespace table {
class frmMain;
class TableView;
}  // namespace table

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
  std::unique_ptr<engine::EngineContext> ctx_;
  std::unique_ptr<table::TableView> view_;
};

}  // namespace app
