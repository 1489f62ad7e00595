#pragma once
// "Session Statistics": the game in progress and the games ended since the program started,
// from the session list and the data object alone; a timer keeps the running game current.
#include <QDialog>
#include <QTimer>

#include "platform/chart.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace recordwindows {

class frmSesStat : public QDialog {
 public:
  // Form.Load: "Summary" in front, the icon, FillSession, FillSessionChart, FillThisGame; the
  // timer then runs until the window closes.
  explicit frmSesStat(QWidget* owner = nullptr);
  ~frmSesStat() override;

  void Timer1_Timer();
  void cmdRefresh_Click();
  void cmdClose_Click();

  // --- the controls, by their names ---
  QTabWidget* SSTab1() const { return SSTab1_; }
  QLabel* lblGameStarted() const { return lblGameStarted_; }
  QLabel* lblGameName() const { return lblGameName_; }
  QLabel* lblGameNo() const { return lblGameNo_; }
  QLabel* lblPlayer() const { return lblPlayer_; }
  QLabel* lblGameScore() const { return lblGameScore_; }
  QLabel* lblGameMoves() const { return lblGameMoves_; }
  QLabel* lblGameTime() const { return lblGameTime_; }
  QLabel* lblSesStarted() const { return lblSesStarted_; }
  QLabel* lblSesPlayed() const { return lblSesPlayed_; }
  QLabel* lblSesWon() const { return lblSesWon_; }
  QLabel* lblSesLost() const { return lblSesLost_; }
  QLabel* lblsesScore() const { return lblsesScore_; }
  QLabel* lblSesMoves() const { return lblSesMoves_; }
  QLabel* lblSesElapsedTime() const { return lblSesElapsedTime_; }
  QTreeWidget* lvSession() const { return lvSession_; }
  QTreeWidget* lvSesChart() const { return lvSesChart_; }
  platform::Chart* chSummary() const { return chSummary_; }
  platform::Chart* chChart() const { return chChart_; }
  QPushButton* cmdRefresh() const { return cmdRefresh_; }
  QPushButton* cmdClose() const { return cmdClose_; }
  QTimer& Timer1() { return Timer1_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void FillSession();
  void FillSessionChart();
  void FillThisGame();
  void ShowChartTable();

  QTabWidget* SSTab1_ = nullptr;
  QLabel *lblGameStarted_ = nullptr, *lblGameName_ = nullptr, *lblGameNo_ = nullptr,
         *lblPlayer_ = nullptr, *lblGameScore_ = nullptr, *lblGameMoves_ = nullptr,
         *lblGameTime_ = nullptr;
  QLabel *lblSesStarted_ = nullptr, *lblSesPlayed_ = nullptr, *lblSesWon_ = nullptr,
         *lblSesLost_ = nullptr, *lblsesScore_ = nullptr, *lblSesMoves_ = nullptr,
         *lblSesElapsedTime_ = nullptr;
  QTreeWidget *lvSession_ = nullptr, *lvSesChart_ = nullptr;
  platform::Chart *chSummary_ = nullptr, *chChart_ = nullptr;
  QPushButton *cmdRefresh_ = nullptr, *cmdClose_ = nullptr;
  QTimer Timer1_;

  // The rows of the running game (S + 1), null when none runs, and the chart's table, kept
  // from the filling to the closing.
  QTreeWidgetItem *runningRow_ = nullptr, *runningChartRow_ = nullptr;
  platform::ChartTable chartTable_;
};

// Shows the window modally over `owner` (platform::DialogOwner() when null).
void ShowSesStat(QWidget* owner = nullptr);

}  // namespace recordwindows
