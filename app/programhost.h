#pragma once
// The application's wiring: it builds the main window and its engine context for the start-up,
// and releases the engine context and the score store for the shutdown.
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

class ProgramHost : public startup::StartupHost {
 public:
  ProgramHost();
  ~ProgramHost() override;

  QIcon LoadMainWindow() override;
  void ShowMainWindow() override;
  void ShowChooser() override;
  void ReleaseEngine() override;
  void ReleaseScore() override;

  table::frmMain* Main() const { return main_; }

 private:
  table::frmMain* main_ = nullptr;  // deletes itself once closed; File > Exit leaves it
  std::unique_ptr<engine::EngineContext> ctx_;
  std::unique_ptr<table::TableView> view_;
};

}  // namespace app
