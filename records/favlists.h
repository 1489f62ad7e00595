#pragma once
// What the two favourites windows share of the store: the message the favourites file's reading
// left, and the numbers of one game as a model of their positions.
#include <QAbstractListModel>
#include <QIcon>
#include <QString>
#include <vector>

namespace records {

// Shows, once in the run, what reading "fav.dat" met; titled ProdName.
void ShowFavProblems();

// The stored numbers of one game, as the favourites windows list them. It holds only their
// positions among the favourites the store read (no item per favourite, so a million of them
// open at once) and makes a row's text when the view asks for it.
class FavNumbersModel : public QAbstractListModel {
 public:
  explicit FavNumbersModel(QObject* parent = nullptr);

  // Lists the favourites of gName (exact case, file order, duplicates kept); returns how many.
  int SetGame(const QString& gName);
  void Clear();

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<int> positions_;  // 1 to FavTop
  QIcon picture_;
};

}  // namespace records
