#pragma once
// frmCustomize, "Customize": the program's options on four tabs. The read-out, the range, the
// recent list and the statistics are written the moment they change; the background, fade,
// custom colour, card back, speeds and sounds wait in the dialog and are stored only by OK,
// which also repaints the table.
#include <QDialog>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace controls {
class KezCard;
}

namespace table {

class PicBack;

class frmCustomize : public QDialog {
  Q_OBJECT
 public:
  explicit frmCustomize(QWidget* owner = nullptr);
  ~frmCustomize() override;

  // Form.Load: every control filled afresh from the stored options; writes nothing.
  void Form_Load();

  // What "Export Statistics" runs; the button is enabled only once it is set.
  void SetExportStat(std::function<void()> exportStat);

  // --- the handlers, each answering the player ---
  void cmdOK_Click();
  void cmdCancel_Click();
  void chkTime_Click();
  void chkScore_Click();
  void chkMoves_Click();
  void imcRange_Click();
  void cmdClearRecent_Click();
  void cmdClearStat_Click();
  void cmdExportStat_Click();
  void tvBGround_NodeClick(QTreeWidgetItem* Node);
  void chkFade_Click();
  void cmdCustom_Click();
  void tvDeck_NodeClick(QTreeWidgetItem* Node);

  // Paints the pending background, fade and custom colour onto both previews (never the table).
  void PreviewBackground();

  // A node's Tag (the background or card-back id), or nothing for the root and the categories.
  static std::optional<int> Tag(const QTreeWidgetItem* Node);
  static QString Key(const QTreeWidgetItem* Node);

  // --- the pending choices ---
  int NewBGIndex() const { return newBGIndex_; }
  std::int16_t NewFade() const { return newFade_; }
  std::int32_t NewCustomColor() const { return newCustomColor_; }
  int NewDeckIndex() const { return newDeckIndex_; }

  // --- the controls, by their names ---
  QTabWidget* SSTab1() const { return sstab1_; }
  QPushButton* cmdOK() const { return cmdOK_; }
  QPushButton* cmdCancel() const { return cmdCancel_; }
  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QPushButton* cmdClearRecent() const { return cmdClearRecent_; }
  QComboBox* imcRange() const { return imcRange_; }
  QPushButton* cmdExportStat() const { return cmdExportStat_; }
  QPushButton* cmdClearStat() const { return cmdClearStat_; }
  QCheckBox* chkTime() const { return chkTime_; }
  QCheckBox* chkScore() const { return chkScore_; }
  QCheckBox* chkMoves() const { return chkMoves_; }
  QTreeWidget* tvBGround() const { return tvBGround_; }
  table::PicBack* Picture1() const { return picture1_; }
  QCheckBox* chkFade() const { return chkFade_; }
  QPushButton* cmdCustom() const { return cmdCustom_; }
  QTreeWidget* tvDeck() const { return tvDeck_; }
  table::PicBack* picDeckBack() const { return picDeckBack_; }
  controls::KezCard* PicDeck() const { return picDeck_; }
  QTreeWidget* lvSound() const { return lvSound_; }
  // Slider 1 to 4: card moving, undo/redo, undo all/redo all, replay.
  QSlider* Slider(int i) const;

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  QWidget* AddPage(const QString& caption);
  void LoadGeneralTab();
  void BuildBackgroundTree();
  void AddBackgroundCategory(QTreeWidgetItem* root, const QString& name, int count, int base);
  void LoadSpeedSliders();
  void LoadSoundList();
  // What OK stores: each option's reader and writer, and the value the dialog holds for it now.
  struct OkOption {
    std::function<std::int32_t()> get;
    std::function<void(std::int32_t)> set;
    std::int32_t value;
  };
  std::vector<OkOption> OkOptions() const;
  void BuildDeckTree();
  void AddDeckCategory(QTreeWidgetItem* root, const QString& name, int count, int base);
  void PreviewDeck(int id);

  int newBGIndex_ = 0;
  std::int16_t newFade_ = 0;
  std::int32_t newCustomColor_ = 0;
  int newDeckIndex_ = 0;
  std::vector<std::int32_t> held_;  // the options as the file held them when the dialog opened
  std::function<void()> exportStat_;

  QTabWidget* sstab1_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* cmdClearRecent_ = nullptr;
  QComboBox* imcRange_ = nullptr;
  QPushButton* cmdExportStat_ = nullptr;
  QPushButton* cmdClearStat_ = nullptr;
  QCheckBox* chkTime_ = nullptr;
  QCheckBox* chkScore_ = nullptr;
  QCheckBox* chkMoves_ = nullptr;
  QTreeWidget* tvBGround_ = nullptr;
  table::PicBack* picture1_ = nullptr;
  QCheckBox* chkFade_ = nullptr;
  QPushButton* cmdCustom_ = nullptr;
  QTreeWidget* tvDeck_ = nullptr;
  table::PicBack* picDeckBack_ = nullptr;
  controls::KezCard* picDeck_ = nullptr;
  QTreeWidget* lvSound_ = nullptr;
  QSlider* sliders_[4] = {};
  bool loading_ = false;
};

// Tools > Customize: the dialog over its owner, modal.
void ShowCustomize(QWidget* owner);

}  // namespace table
