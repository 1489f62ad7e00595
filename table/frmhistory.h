#pragma once
// frmHistory, "Game History": the moves of the running game as the move log lists them, with
// a legend of the colours of undone moves and of the current move. Filled once at opening.
#include <QDialog>
#include <QIcon>
#include <functional>

#include "engine/ctrans.h"

class QPushButton;
class QTreeWidget;

namespace table {

class frmHistory : public QDialog, private engine::HistoryList {
 public:
  // fill adds the rows (oTrans.CreateLV in the program).
  using Filler = std::function<void(engine::HistoryList&)>;
  explicit frmHistory(Filler fill, QWidget* owner = nullptr);

  // Form.Load: the rows, once.
  void Load();

  QTreeWidget* lvHistory() const { return lvHistory_; }
  QPushButton* cmdClose() const { return cmdClose_; }

 private:
  void AddRow(const engine::HistoryRow& row) override;

  Filler fill_;
  QIcon icon_;
  QTreeWidget* lvHistory_ = nullptr;
  QPushButton* cmdClose_ = nullptr;
};

// Tools > History: the window over its owner, modal, listing trans's moves.
void ShowHistory(const engine::cTrans& trans, QWidget* owner);

}  // namespace table
