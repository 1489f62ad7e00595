/*
 * Backs the favourites windows with a once-only warning about reading the favourites file and a
 * list model of one game's numbers. SetGame keeps only the 1-based store positions of that game's
 * favourites, and data() reads each row back through FavAt when the view asks, so no records are
 * copied.
 */
#include "records/favlists.h"

#include "core/cdata.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "records/cscore.h"

namespace records {

void ShowFavProblems() {
  if (!oScore) return;
  // An empty text means there was no problem, or one already taken and shown.
  const QString text = oScore->TakeFavProblemText();
  if (!text.isEmpty())
    platform::ShowMessage(core::oData->ProdName(), text, platform::MessageIcon::Warning);
}

FavNumbersModel::FavNumbersModel(QObject* parent)
    : QAbstractListModel(parent), picture_(platform::ListPicture(platform::ListPic::kMarked)) {}

int FavNumbersModel::SetGame(const QString& gName) {
  // The reset makes attached views drop their rows and ask rowCount again.
  beginResetModel();
  positions_.clear();
  if (oScore)
    for (int i = 1; i <= oScore->FavTop(); ++i)
      if (oScore->FavAt(i).Game == gName) positions_.push_back(i);
  endResetModel();
  return static_cast<int>(positions_.size());
}

void FavNumbersModel::Clear() {
  beginResetModel();
  positions_.clear();
  endResetModel();
}

int FavNumbersModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

QVariant FavNumbersModel::data(const QModelIndex& index, int role) const {
  // Rows beyond the stored positions, or no store, give an empty value.
  if (!index.isValid() || index.row() >= static_cast<int>(positions_.size()) || !oScore) return {};
  if (role == Qt::DisplayRole)
    return oScore->FavAt(positions_[static_cast<std::size_t>(index.row())]).GameNo.Text();
  if (role == Qt::DecorationRole) return picture_;
  return {};
}

QVariant FavNumbersModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return QStringLiteral("Game Number");
  return {};
}

}  // namespace records
