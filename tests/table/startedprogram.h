#pragma once
// The program started for a window test as it starts for a player: mLoad.Main with the given
// host, the splash passed by hand; and ended again, whether or not a test left the close pending.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include "app/programhost.h"
#include "art/artresources.h"
#include "startup/mload.h"
#include "table/frmmain.h"

namespace tabletest {

inline table::frmMain* StartProgram(app::ProgramHost& host) {
  QApplication::setQuitOnLastWindowClosed(false);
  art::InitResources();
  startup::mLoad::SetHost(&host);
  startup::mLoad::Main();
  return host.Main();
}

inline void StopProgram() {
  if (startup::mLoad::Running() && table::MainWindow()) table::MainWindow()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (startup::mLoad::Running()) startup::mLoad::Shutdown();
  startup::mLoad::SetHost(nullptr);
}

}  // namespace tabletest
