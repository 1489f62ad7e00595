#pragma once
// A view that records every call the engine makes, for tests of the engine and of everything
// built on it. Calls are kept in order as short texts ("card 5 picture", "raise 5", "repaint",
// "events", "holder 3 0 place") and counted by kind.
#include <QString>
#include <QStringList>
#include <functional>

#include "engine/view.h"

class FakeView : public engine::View {
 public:
  void CardChanged(int PicID, unsigned what) override {
    if (what & engine::kChangePicture) {
      ++redraws;
      Log(QStringLiteral("card %1 picture").arg(PicID));
    }
    if (what & engine::kChangePlace) {
      ++placements;
      Log(QStringLiteral("card %1 place").arg(PicID));
    }
    if (what & engine::kChangeVisible) Log(QStringLiteral("card %1 visible").arg(PicID));
  }
  void RaiseCard(int PicID) override {
    ++raises;
    Log(QStringLiteral("raise %1").arg(PicID));
  }
  void RepaintSurface() override {
    ++repaints;
    Log(QStringLiteral("repaint"));
  }
  void ProcessPendingEvents() override {
    ++events;
    Log(QStringLiteral("events"));
    if (onEvents) onEvents();
  }
  void PlaceHolderChanged(int cell, int index, unsigned what) override {
    ++holderChanges;
    Log(QStringLiteral("holder %1 %2 %3").arg(cell).arg(index).arg(what));
  }

  void Clear() {
    calls.clear();
    redraws = placements = raises = repaints = events = holderChanges = 0;
  }

  bool keepLog = true;  // off for long runs
  QStringList calls;
  int redraws = 0;
  int placements = 0;
  int raises = 0;
  int repaints = 0;
  int events = 0;
  int holderChanges = 0;
  std::function<void()> onEvents;  // runs inside ProcessPendingEvents

 private:
  void Log(const QString& s) {
    if (keepLog) calls << s;
  }
};
