#pragma once
// The log list's rows as a virtual model: it holds only the load-order positions of the listed
// results and makes each cell's text from the store's record when the view paints it.
#include <QAbstractTableModel>
#include <QIcon>
#include <QLocale>
#include <vector>

namespace records {

class cScore;

class LogModel : public QAbstractTableModel {
 public:
  enum Column { Date, Player, Game, Score, Time, Moves, Status, GameNumber, ColumnCount };

  explicit LogModel(const cScore& score, QObject* parent = nullptr);

  // Lists these positions (1 to ScoreTop) in this order, replacing what was listed.
  void SetPositions(std::vector<int> positions);
  const std::vector<int>& Positions() const { return positions_; }
  void SetLocale(const QLocale& locale) { locale_ = locale; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  const cScore& score_;
  std::vector<int> positions_;
  QLocale locale_;
  QIcon rowPicture_;
};

}  // namespace records
