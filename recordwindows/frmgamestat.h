#pragma once
// "Game Statistics": every stored result of every player, summed up, by game, by calendar
// period and by player, with charts; loads the results when it opens and drops them on closing.
#include <QDialog>
#include <functional>

class QComboBox;
class QFrame;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace platform {
class Chart;
}

namespace recordwindows {

class frmGameStat : public QDialog {
 public:
  // Form.Load: the first tab, the icon, OpenAllScore (a load problem shown once), the fills.
  explicit frmGameStat(QWidget* owner = nullptr);
  ~frmGameStat() override;

  // What "Export Statistics" runs: the report of the results this window has loaded, which stay
  // loaded for its choices; unset, the button is off.
  void SetExportStat(std::function<void()> exportStat);

  void cmdClose_Click();
  void cmdClear_Click();
  void cmdExport_Click();
  void ShowGameStats(const QString& game);
  void ShowDateStats(const QString& key, const QString& unit);
  void ShowPlayerStats(const QString& player);

  // --- the controls, by their names ---
  QTabWidget* SSTab1() const { return SSTab1_; }
  QTreeWidget* lvGeneral() const { return lvGeneral_; }
  QTreeWidget* lvGames() const { return lvGames_; }
  QTreeWidget* lvDate() const { return lvDate_; }
  QTreeWidget* lvPlayer() const { return lvPlayer_; }
  QComboBox* cmGames() const { return cmGames_; }
  QComboBox* imcDate() const { return imcDate_; }
  QComboBox* imcPlayer() const { return imcPlayer_; }
  platform::Chart* chGen() const { return chGen_; }
  platform::Chart* chGen1() const { return chGen1_; }
  platform::Chart* chGames() const { return chGames_; }
  platform::Chart* chGames1() const { return chGames1_; }
  platform::Chart* chDate() const { return chDate_; }
  platform::Chart* chDate1() const { return chDate1_; }
  platform::Chart* chPlayer() const { return chPlayer_; }
  platform::Chart* chPlayer1() const { return chPlayer1_; }
  QPushButton* cmdClear() const { return cmdClear_; }
  QPushButton* cmdExport() const { return cmdExport_; }
  QPushButton* cmdClose() const { return cmdClose_; }

 protected:
  void showEvent(QShowEvent* e) override;
  // Form.Unload, however the window closes (Close, Esc, the close box): the loaded results go.
  void done(int result) override;

 private:
  void FillGeneral();
  void FillGameList();
  void FillDateRanges();
  void FillPlayerList();

  std::function<void()> exportStat_;
  QTabWidget* SSTab1_ = nullptr;
  QFrame *Frame1_ = nullptr, *Frame2_ = nullptr, *Frame3_ = nullptr, *Frame4_ = nullptr;
  QTreeWidget *lvGeneral_ = nullptr, *lvGames_ = nullptr, *lvDate_ = nullptr, *lvPlayer_ = nullptr;
  QComboBox *cmGames_ = nullptr, *imcDate_ = nullptr, *imcPlayer_ = nullptr;
  platform::Chart *chGen_ = nullptr, *chGen1_ = nullptr, *chGames_ = nullptr, *chGames1_ = nullptr;
  platform::Chart *chDate_ = nullptr, *chDate1_ = nullptr, *chPlayer_ = nullptr,
                  *chPlayer1_ = nullptr;
  QPushButton *cmdClear_ = nullptr, *cmdExport_ = nullptr, *cmdClose_ = nullptr;
};

// Shows the window modally over `owner` (platform::DialogOwner() when null).
void ShowGameStat(QWidget* owner = nullptr);

}  // namespace recordwindows
