/*
 * Implements LogModel as a read-only, flat table: rows are the held positions, the columns are
 * fixed, and each display request fetches its record from the cScore by position and formats it,
 * so only positions are kept. SetPositions resets the model as a whole, so views drop their rows
 * and selection.
 */
#include "records/logmodel.h"

#include "core/datetext.h"
#include "core/durationtext.h"
#include "core/onelinetext.h"
#include "platform/listpictures.h"
#include "records/cscore.h"

namespace records {

// The cScore is held by reference and must outlive the model; the locale is taken from it now and
// can be replaced later by SetLocale.
LogModel::LogModel(const cScore& score, QObject* parent)
    : QAbstractTableModel(parent), score_(score), locale_(score.Locale()),
      rowPicture_(platform::ListPicture(platform::ListPic::kMarked)) {}

void LogModel::SetPositions(std::vector<int> positions) {
  beginResetModel();
  positions_ = std::move(positions);
  endResetModel();
}

int LogModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(positions_.size());
}

int LogModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QVariant LogModel::data(const QModelIndex& index, int role) const {
  // Guards against a row past the list after a reset.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DecorationRole)
    return index.column() == Date ? QVariant(rowPicture_) : QVariant();
  if (role != Qt::DisplayRole) return {};
  // Positions are the store's load-order numbers, passed to RecordAt unchanged.
  const ScoreRecord r = score_.RecordAt(positions_[static_cast<std::size_t>(index.row())]);
  switch (index.column()) {
    case Date: return core::ShortDateText(r.Date, locale_);
    // Player and game number pass through OneLineText; the game name is shown as stored.
    case Player: return core::OneLineText(r.Player);
    case Game: return r.Game;
    case Score: return QString::number(r.Score);
    case Time: return core::DurationText(r.Time);
    case Moves: return QString::number(r.Moves);
    case Status: return WonLostText(r.Won);
    case GameNumber: return core::OneLineText(r.GameNo.Text());
    default: return {};
  }
}

QVariant LogModel::headerData(int section, Qt::Orientation orientation, int role) const {
  static const char* const kHeadings[ColumnCount] = {"Date",  "Player", "Game",   "Score",
                                                     "Time",  "Moves",  "Status", "Game Number"};
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= ColumnCount)
    return {};
  return QString::fromLatin1(kHeadings[section]);
}

Qt::ItemFlags LogModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

}  // namespace records
