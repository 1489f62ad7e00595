// The favourites of cScore: "fav.dat" in the data folder, one deal a line, shared by all
// players; appended to, read whole and deleted whole, never rewritten.
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <limits>

#include "core/cdata.h"
#include "core/gamenumberreader.h"
#include "records/cscore.h"

namespace records {
namespace {

constexpr int kFavFields = 2;

QString FavPath() { return core::oData->AppDir() + QStringLiteral("fav.dat"); }

}  // namespace

core::StoreResult cScore::AddFav(const QString& mName, const core::GameNumber& mGno) {
  QByteArray number = mGno.FieldText().toUtf8();
  BlankControls(number);
  QByteArray line = QuotedField(mName);
  line += ',';
  line += number;
  QString why;
  if (!AppendLine(FavPath(), line, &why))
    return {false, QStringLiteral("The game was not added to the favourites: %1.").arg(why)};
  return {};
}

void cScore::OpenFav() {
  mFavTop = 0;
  FavList.clear();
  FavRecord r;
  // One text per game, shared by its favourites: a million of them name a few hundred games.
  QHash<QByteArray, QString> names;
  favReport_ = ReadFieldFile(FavPath(), kFavFields, [&](const std::vector<Field>& f) {
    if (!f[0].Quoted) return false;
    if (f[1].Quoted) {
      r.GameNo = core::GameNumber(QString::fromUtf8(f[1].Bytes));
    } else {
      std::int64_t number;
      if (!ReadNumber(f[1].Bytes, 1, std::numeric_limits<std::int64_t>::max(), number))
        return false;
      r.GameNo = core::GameNumber(number);
    }
    // A number that deals nothing would only show an error when played.
    if (!core::IsPlayableNumber(r.GameNo)) return false;
    r.Game = SharedText(names, f[0].Bytes);
    FavList.push_back(r);
    return true;
  });
  mFavTop = static_cast<int>(FavList.size());
}

FavRecord cScore::FavAt(int i) const {
  if (i < 1 || i > mFavTop) return FavRecord{};
  return FavList[static_cast<std::size_t>(i - 1)];
}

core::StoreResult cScore::ClearFav() {
  const QString path = FavPath();
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return {};
  // A folder of that name holds no favourites of ours and stays.
  if (info.isDir())
    return {false, QStringLiteral("The favourites were not cleared: %1 is not a file.").arg(path)};
  QFile file(path);
  if (!file.remove())
    return {false, QStringLiteral("The favourites were not cleared: %1 could not be deleted: %2.")
                       .arg(path, file.errorString())};
  return {};
}

QString cScore::TakeFavProblemText() {
  if (favProblemShown_ || !favReport_.HasProblem()) return QString();
  favProblemShown_ = true;
  return QStringLiteral("Some favourites could not be read:\n") + favReport_.ProblemText();
}

}  // namespace records
