#pragma once
// Runs a records window that loads every result (Game Statistics, High Score, Log Statistics).
#include <QWidget>

#include "platform/freedmemory.h"

namespace recordwindows {

// Makes `Window` over `owner`, lets `prepare` fill it and runs it modally. The store hands its
// memory back as the window closes; the window's own is freed only once it is gone, and goes
// back after it, so every close leaves the program as large as it was.
template <class Window, class Prepare>
void RunStoreWindow(QWidget* owner, Prepare prepare) {
  {
    Window window(owner);
    prepare(window);
    window.exec();
  }
  platform::ReturnFreedMemory();
}

}  // namespace recordwindows
