#include "recordwindows/frmhighscore.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTreeWidget>
#include <algorithm>
#include <initializer_list>

#include "core/cdata.h"
#include "core/datetext.h"
#include "core/durationtext.h"
#include "core/listedplayers.h"
#include "core/onelinetext.h"
#include "core/playeritems.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/tabplace.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "recordwindows/storewindow.h"

namespace recordwindows {

using namespace records;  // the store these windows show
namespace {

using platform::Twips;

enum class Column { SNo, Game, Player, Score, Time, Moves, Status, Date, GameNo };

constexpr int kKindRole = Qt::UserRole;
const QColor kKeyColour(128, 0, 0);

QString Caption(Column c) {
  switch (c) {
    case Column::SNo: return QStringLiteral("S No.");
    case Column::Game: return QStringLiteral("Game");
    case Column::Player: return QStringLiteral("Player");
    case Column::Score: return QStringLiteral("Score");
    case Column::Time: return QStringLiteral("Time");
    case Column::Moves: return QStringLiteral("Moves");
    case Column::Status: return QStringLiteral("Status");
    case Column::Date: return QStringLiteral("Date");
    case Column::GameNo: return QStringLiteral("Game No.");
  }
  return QString();
}

QString CellText(Column c, int slot, const ScoreRecord& r) {
  switch (c) {
    case Column::SNo: return QString::number(slot);
    case Column::Game: return r.Game;
    case Column::Player: return core::OneLineText(r.Player);
    case Column::Score: return QString::number(r.Score);
    case Column::Time: return core::DurationText(r.Time);
    case Column::Moves: return QString::number(r.Moves);
    case Column::Status: return WonLostText(r.Won);
    case Column::Date: return core::ShortDateText(r.Date, oScore->Locale());
    case Column::GameNo: return core::OneLineText(r.GameNo.Text());
  }
  return QString();
}

bool IsName(Column c) { return c == Column::Game || c == Column::Player; }

// The widest text a column shows, so numbers, times and dates are never cut; the names share
// what is left and show their ends when hovered.
QStringList Samples(Column c) {
  switch (c) {
    case Column::SNo: return {QStringLiteral("20")};
    case Column::Score: return {QStringLiteral("-32768")};
    case Column::Time: return {QStringLiteral("99:59:59")};
    case Column::Moves: return {QStringLiteral("99999")};
    case Column::Status: return {QStringLiteral("Lost"), QStringLiteral("Won")};
    case Column::Date: {
      const QLocale& locale = oScore->Locale();
      return {core::ShortDateText(QDate(2026, 12, 28), locale),
              core::ShortDateText(QDate(2026, 9, 30), locale)};
    }
    case Column::GameNo: return {QStringLiteral("999999999999999")};
    case Column::Game:
    case Column::Player: return {};
  }
  return {};
}

QTreeWidget* MakeList(QWidget* page, const char* name, std::initializer_list<Column> columns) {
  auto* lv = new QTreeWidget(page);
  lv->setObjectName(QString::fromLatin1(name));
  lv->setRootIsDecorated(false);
  lv->setUniformRowHeights(true);
  lv->setItemsExpandable(false);
  lv->setSelectionBehavior(QAbstractItemView::SelectRows);
  lv->setIconSize(QSize(16, 16));
  lv->setColumnCount(int(columns.size()));
  QTreeWidgetItem* header = lv->headerItem();
  int i = 0;
  for (Column c : columns) {
    header->setText(i, Caption(c));
    header->setData(i, kKindRole, int(c));
    ++i;
  }
  // The rank order is the list's order: the headings do not sort.
  lv->setSortingEnabled(false);
  lv->header()->setSectionsClickable(false);
  lv->header()->setSectionsMovable(false);
  lv->header()->setStretchLastSection(false);
  return lv;
}

Column KindOf(const QTreeWidget* lv, int column) {
  return static_cast<Column>(lv->headerItem()->data(column, kKindRole).toInt());
}

// Every name a name column can show: the games in the registry, or the players.
QStringList NamesShown(Column kind) {
  return kind == Column::Player ? core::ListedPlayers() : core::oData->GameNames();
}

// Column widths for the list's own width, a vertical scroll bar allowed for: each value
// column as wide as its widest text (bold, as a key column may be), the names the rest.
void SizeColumns(QTreeWidget* lv) {
  QFont bold = lv->font();
  bold.setBold(true);
  const QFontMetrics plain(lv->font()), strong(bold);
  const int margin = 2 * lv->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, lv) + 4;
  const int icon = lv->iconSize().width() + 4;
  int left = lv->width() - 2 * lv->frameWidth() -
             lv->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lv);
  int names = 0;
  for (int c = 0; c < lv->columnCount(); ++c) {
    const Column kind = KindOf(lv, c);
    if (IsName(kind)) {
      ++names;
      continue;
    }
    int w = plain.horizontalAdvance(Caption(kind));
    for (const QString& s : Samples(kind)) w = std::max(w, strong.horizontalAdvance(s));
    w += margin + (c == 0 ? icon : 0);
    lv->setColumnWidth(c, w);
    left -= w;
  }
  // "Game" takes a little more than "Player" when both share the rest; a column grows past its
  // share to the longest name it can show (bold, as the key column's are), so no name is cut.
  int given = 0;
  for (int c = 0, n = 0; c < lv->columnCount(); ++c) {
    const Column kind = KindOf(lv, c);
    if (!IsName(kind)) continue;
    ++n;
    const int w = n == names ? left - given : left * 11 / 20;
    int longest = 0;
    for (const QString& name : NamesShown(kind))
      longest = std::max(longest, strong.horizontalAdvance(name));
    lv->setColumnWidth(c, std::max({w, 60, longest + margin + (c == 0 ? icon : 0)}));
    given += w;
  }
}

// Empties the list, then adds a row for every slot of the store's last ranking that passes;
// the key column's cells bold and dark red.
template <typename Passes>
void FillRows(QTreeWidget* lv, Column key, Passes passes) {
  lv->clear();
  QFont bold = lv->font();
  bold.setBold(true);
  const QIcon picture = platform::ListPicture(platform::ListPic::kMarked);
  QList<QTreeWidgetItem*> rows;
  for (int slot = 1; slot <= cScore::kTopSlots; ++slot) {
    const ScoreRecord r = oScore->TopSlot(slot);
    if (!passes(slot, r)) continue;
    auto* row = new QTreeWidgetItem;
    for (int c = 0; c < lv->columnCount(); ++c) {
      const Column kind = KindOf(lv, c);
      row->setText(c, CellText(kind, slot, r));
      // A hover text is read as markup when it looks like it: the name goes in as plain text.
      if (IsName(kind)) row->setToolTip(c, Qt::convertFromPlainText(row->text(c)));
      if (kind == key) {
        row->setFont(c, bold);
        row->setForeground(c, kKeyColour);
      }
    }
    row->setIcon(0, picture);
    rows << row;
  }
  lv->addTopLevelItems(rows);
}

bool ScoreAboveZero(int, const ScoreRecord& r) { return r.Score > 0; }

// Keeps `control`, a child of a page, at `inTab`: twips from the tab control's own corner.
void PlaceInTab(QWidget* control, QRect inTab) {
  control->resize(inTab.size());
  platform::PlaceOnTab(control, inTab.topLeft());
}

}  // namespace

frmHighScore::frmHighScore(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("frmHighScore"));
  setWindowTitle(QStringLiteral("High Score"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(8895, 5925), QIcon());

  sstab1_ = new QTabWidget(this);
  sstab1_->setObjectName(QStringLiteral("SSTab1"));
  sstab1_->setGeometry(Twips(120, 120, 8655, 5175));
  auto page = [this](const char* caption) {
    return platform::AddTabPage(sstab1_, QString::fromLatin1(caption));
  };
  auto combo = [this](QWidget* parent, const char* name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setIconSize(QSize(16, 16));
    box->setMaxVisibleItems(20);
    PlaceInTab(box, Twips(120, 480, 2535, 330));
    return box;
  };
  const QRect wholeList = Twips(120, 480, 8415, 4455);
  const QRect belowChoice = Twips(120, 960, 8415, 3975);
  using C = Column;

  QWidget* top = page("Top Score");
  lvTop_ =
      MakeList(top, "lvTop",
               {C::Game, C::Player, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo});
  PlaceInTab(lvTop_, wholeList);

  QWidget* games = page("Game-wise");
  imcGames_ = combo(games, "imcGames");
  lvGames_ =
      MakeList(games, "lvGames",
               {C::SNo, C::Player, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo});
  PlaceInTab(lvGames_, belowChoice);

  QWidget* players = page("Player-wise");
  imcPlayer_ = combo(players, "imcPlayer");
  lvPlayer_ =
      MakeList(players, "lvPlayer",
               {C::SNo, C::Game, C::Score, C::Time, C::Moves, C::Status, C::Date, C::GameNo});
  PlaceInTab(lvPlayer_, belowChoice);

  QWidget* finished = page("Finished Games");
  imcFin_ = combo(finished, "imcFin");
  lvFin_ = MakeList(finished, "lvFin",
                    {C::SNo, C::Game, C::Player, C::Score, C::Time, C::Moves, C::Date, C::GameNo});
  PlaceInTab(lvFin_, belowChoice);

  // After the tabs, so the keys start in the lists and Tab reaches Close last.
  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setObjectName(QStringLiteral("cmdClose"));
  cmdClose_->setGeometry(Twips(7800, 5400, 975, 375));
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);

  for (QTreeWidget* lv : {lvTop_, lvGames_, lvPlayer_, lvFin_}) SizeColumns(lv);

  // A choice by mouse or keys; the fills' own selections rank nothing.
  connect(imcGames_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) ShowGameScores(imcGames_->itemText(i));
  });
  connect(imcPlayer_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) ShowPlayerScores(imcPlayer_->itemData(i).toString());
  });
  connect(imcFin_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (!filling_ && i >= 0) ShowFinishedScores(imcFin_->itemText(i));
  });
}

frmHighScore::~frmHighScore() { Unload(); }

void frmHighScore::Load() {
  sstab1_->setCurrentIndex(0);
  const core::cData& d = *core::oData;
  setWindowIcon(d.Icon());
  oScore->OpenAllScore();
  loaded_ = true;
  oScore->ShowLoadProblems();
  FillTopScores();
  FillGameCombo();
  FillPlayerCombo();
  FillFinishedCombo();
}

void frmHighScore::FillTopScores() {
  oScore->Sort();
  FillRows(lvTop_, Column::Score, ScoreAboveZero);
}

void frmHighScore::FillGameCombo() {
  const core::cData& d = *core::oData;
  filling_ = true;
  imcGames_->clear();
  const QIcon picture = platform::ListPicture(platform::ListPic::kItem);
  for (int SiD = 1; SiD <= d.TotalGames(); ++SiD) imcGames_->addItem(picture, d.GetGame(SiD));
  imcGames_->setCurrentIndex(imcGames_->count() > 0 ? 0 : -1);
  const int current = imcGames_->findText(d.CurGName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (current >= 0) imcGames_->setCurrentIndex(current);
  filling_ = false;
  ShowGameScores(imcGames_->currentText());
}

void frmHighScore::FillPlayerCombo() {
  const core::cData& d = *core::oData;
  filling_ = true;
  imcPlayer_->clear();
  const QIcon picture = platform::ListPicture(platform::ListPic::kPlayer);
  for (const QString& name : core::ListedPlayers()) core::AddPlayerItem(*imcPlayer_, picture, name);
  // An unlisted current player (or none) leaves nothing chosen.
  imcPlayer_->setCurrentIndex(
      d.CurPlayer().isEmpty()
          ? -1
          : core::PlayerItemOf(*imcPlayer_, d.CurPlayer()));
  filling_ = false;
  ShowPlayerScores(d.CurPlayer());
}

void frmHighScore::FillFinishedCombo() {
  filling_ = true;
  imcFin_->clear();
  const QIcon picture = platform::ListPicture(platform::ListPic::kItem);
  for (const char* kind : {"Score", "Moves", "Time"})
    imcFin_->addItem(picture, QString::fromLatin1(kind));
  imcFin_->setCurrentIndex(0);
  filling_ = false;
  ShowFinishedScores(imcFin_->currentText());
}

void frmHighScore::ShowGameScores(const QString& game) {
  // An empty name would rank every game.
  if (game.isEmpty()) {
    lvGames_->clear();
    return;
  }
  oScore->Sort(game);
  FillRows(lvGames_, Column::Score, ScoreAboveZero);
}

void frmHighScore::ShowPlayerScores(const QString& player) {
  // An empty name would rank every player.
  if (player.isEmpty()) {
    lvPlayer_->clear();
    return;
  }
  oScore->Sort(QString(), player);
  FillRows(lvPlayer_, Column::Score, ScoreAboveZero);
}

void frmHighScore::ShowFinishedScores(const QString& kind) {
  Column key;
  if (kind == QLatin1String("Score")) {
    oScore->Sort(QString(), QString(), 1);
    key = Column::Score;
  } else if (kind == QLatin1String("Moves")) {
    oScore->FinSort(false, true);
    key = Column::Moves;
  } else if (kind == QLatin1String("Time")) {
    oScore->FinSort(true, false);
    key = Column::Time;
  } else {
    lvFin_->clear();
    return;
  }
  // Every ranked slot: a win whose date is blank or unreadable is listed with an empty date.
  const int filled = oScore->TopFilled();
  FillRows(lvFin_, key, [filled](int slot, const ScoreRecord&) { return slot <= filled; });
}

void frmHighScore::done(int result) {
  Unload();
  QDialog::done(result);
}

void frmHighScore::Unload() {
  if (!loaded_ || unloaded_) return;
  unloaded_ = true;
  oScore->CloseScore();
}

void frmHighScore::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  platform::AlignTabPages(sstab1_);
}

void ShowHighScore(QWidget* owner) {
  RunStoreWindow<frmHighScore>(owner, [](frmHighScore& dialog) { dialog.Load(); });
}

}  // namespace recordwindows
