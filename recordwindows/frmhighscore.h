#pragma once
// frmHighScore, "High Score": the top-20 lists of every player's stored results: the best scores
// of all, of one game, of one player, and the best won games by score, moves or time. It loads
// the results when it opens and drops them when it closes.
#include <QDialog>
#include <QRect>
#include <utility>
#include <vector>

class QComboBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;

namespace recordwindows {

class frmHighScore : public QDialog {
 public:
  explicit frmHighScore(QWidget* owner = nullptr);
  ~frmHighScore() override;

  // Form.Load, in order: "Top Score" to the front, the icon, every player's results loaded (one
  // message when some could not be read), then the four lists and their choices.
  void Load();

  void FillTopScores();
  void FillGameCombo();
  void FillPlayerCombo();
  void FillFinishedCombo();
  void ShowGameScores(const QString& game);
  void ShowPlayerScores(const QString& player);
  // "Score", "Moves" or "Time"; any other text lists nothing.
  void ShowFinishedScores(const QString& kind);

  // Form.Unload, once, however the window closes (Close, its close box, Escape): the loaded
  // results are dropped.
  void done(int result) override;

  QTabWidget* SSTab1() const { return sstab1_; }
  QTreeWidget* lvTop() const { return lvTop_; }
  QTreeWidget* lvGames() const { return lvGames_; }
  QTreeWidget* lvPlayer() const { return lvPlayer_; }
  QTreeWidget* lvFin() const { return lvFin_; }
  QComboBox* imcGames() const { return imcGames_; }
  QComboBox* imcPlayer() const { return imcPlayer_; }
  QComboBox* imcFin() const { return imcFin_; }
  QPushButton* cmdClose() const { return cmdClose_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Unload();

  QTabWidget* sstab1_ = nullptr;
  QTreeWidget* lvTop_ = nullptr;
  QTreeWidget* lvGames_ = nullptr;
  QTreeWidget* lvPlayer_ = nullptr;
  QTreeWidget* lvFin_ = nullptr;
  QComboBox* imcGames_ = nullptr;
  QComboBox* imcPlayer_ = nullptr;
  QComboBox* imcFin_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
  bool filling_ = false;  // a fill's own selection is no choice
  bool loaded_ = false;
  bool unloaded_ = false;
};

// Statistics > High Scores and the won dialog's "High Score": the window over its owner, modal.
void ShowHighScore(QWidget* owner);

}  // namespace recordwindows
