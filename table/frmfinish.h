#pragma once
// frmFinish, "Congrats": announces a won game, which the engine has already ended and stored
// with its final figures and has played the win sound. Before it shows, it fills its list and
// chart from those figures; then it offers the next step. It runs modally inside the winning move.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "core/gamenumber.h"

class QGroupBox;
class QListWidget;
class QToolBar;
namespace platform {
class Chart;
}

namespace table {

// What the won dialog needs of the game flow; the main window binds these to the engine.
struct FinishHooks {
  std::function<QString(std::int64_t)> FormatDuration;  // mFunc.FormatDuration
  std::function<void(const QString&, const core::GameNumber&)> StartGame;  // mGen.StartGame
  std::function<core::GameNumber()> RandomGameNumber;  // mFunc.RandomGameNumber
  std::function<void()> SelectGame;      // frmSelect, modal, owner frmMain
  std::function<void()> ShowStatistics;  // frmGameStat over the dialog; empty: shown disabled
  std::function<void()> ShowHighScore;   // frmHighScore over the dialog; empty: shown disabled
};

class frmFinish : public QDialog {
 public:
  // Owned by `owner` (the window the game runs in when null).
  explicit frmFinish(FinishHooks hooks, QWidget* owner = nullptr);

  // Form.Load: the caption, list and chart from the stored CurTime, CurMoves and CurScore.
  void Load();
  // Toolbar1.ButtonClick by key: "New", "Select" and "Restart" unload the dialog first, then
  // start the next step; "Statistics" and "Highscore" open over it; "Close" unloads.
  void ButtonClick(const QString& key);

  QGroupBox* Frame1() const { return frame1_; }
  QListWidget* ListView1() const { return listView1_; }
  platform::Chart* chFin() const { return chFin_; }
  QToolBar* Toolbar1() const { return toolbar1_; }

 private:
  FinishHooks hooks_;
  QGroupBox* frame1_ = nullptr;
  QListWidget* listView1_ = nullptr;
  platform::Chart* chFin_ = nullptr;
  QToolBar* toolbar1_ = nullptr;
};

// The win: loads the dialog and shows it modally over `owner`; returns when it is gone and any
// next game it started has been dealt.
void ShowFinish(FinishHooks hooks, QWidget* owner = nullptr);

}  // namespace table
