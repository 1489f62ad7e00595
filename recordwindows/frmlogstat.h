#pragma once
// frmLogStat, "Log Statistics": every stored result of every player, one row per finished
// game, chosen by player, game and date range. The results are loaded when it opens and
// dropped when it closes; the list holds only the listed positions.
#include <QDialog>

class QComboBox;
class QPushButton;
class QTableView;

namespace records {
class LogModel;
struct LogFilter;
}  // namespace records

namespace recordwindows {

// Works on the one store, oScore, which must exist while the window does.
class frmLogStat : public QDialog {
 public:
  explicit frmLogStat(QWidget* owner = nullptr);
  ~frmLogStat() override;

  // Form.Load: loads every player's results (telling once what could not be read), then
  // fills the three choices and the list.
  void Form_Load();

  void FillPlayerCombo();
  void FillDateCombo();
  void FillGameCombo();
  // Refills the list from the loaded results under the three choices, dated against today.
  void FillLog();

  // What the three choices select now; the first entry of each is known by its place, the
  // date's "Show All" by having no key.
  records::LogFilter Filter() const;

  QComboBox* imcPlayer() const { return imcPlayer_; }
  QComboBox* cmGames() const { return cmGames_; }
  QComboBox* imcDate() const { return imcDate_; }
  QTableView* lvLog() const { return lvLog_; }
  QPushButton* cmdClose() const { return cmdClose_; }
  records::LogModel& Model() const { return *model_; }

 private:
  // Form.Unload (close box, Esc or "Close"): the list is emptied, then the results dropped.
  void Form_Unload();
  // Widths for the dates of the locale the list shows.
  void FitColumns();

  QComboBox* imcPlayer_ = nullptr;
  QComboBox* cmGames_ = nullptr;
  QComboBox* imcDate_ = nullptr;
  QTableView* lvLog_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  records::LogModel* model_ = nullptr;
  bool loaded_ = false;
};

// Statistics > Log Statistics: the window over its owner, modal.
void ShowLogStat(QWidget* owner);

}  // namespace recordwindows
