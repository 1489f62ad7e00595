#include "recordwindows/frmlogstat.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

#include "core/cdata.h"
#include "core/datetext.h"
#include "core/gamenameorder.h"
#include "core/listedplayers.h"
#include "core/onelinetext.h"
#include "core/playeritems.h"
#include "platform/clock.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "records/cscore.h"
#include "records/logfilter.h"
#include "records/logmodel.h"
#include "recordwindows/storewindow.h"

namespace recordwindows {

using namespace records;  // the store these windows show
namespace {

// Pixels of the columns of fixed width (0: measured or the rest).
constexpr int kColumnWidths[LogModel::ColumnCount] = {0, 70, 0, 44, 52, 44, 42, 0};
constexpr int kCellPadding = 12;
constexpr int kRowPicture = 20;

// The log as a table dressed as a report list: the current row is framed whole, as a list
// frames it.
class LogTable : public QTableView {
 public:
  using QTableView::QTableView;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QTableView::paintEvent(e);
    const QModelIndex current = currentIndex();
    if (!hasFocus() || !current.isValid()) return;
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = RowRect(current.row());
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = palette().color(
        selectionModel()->isRowSelected(current.row(), QModelIndex()) ? QPalette::Highlight
                                                                      : QPalette::Base);
    QPainter painter(viewport());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
  }
  void currentChanged(const QModelIndex& now, const QModelIndex& before) override {
    QTableView::currentChanged(now, before);
    for (const QModelIndex& i : {now, before})
      if (i.isValid()) viewport()->update(RowRect(i.row()));
  }
  void focusInEvent(QFocusEvent* e) override {
    QTableView::focusInEvent(e);
    viewport()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    QTableView::focusOutEvent(e);
    viewport()->update();
  }

 private:
  QRect RowRect(int row) const {
    const int last = model()->columnCount() - 1;
    const int left = columnViewportPosition(0);
    return QRect(left, rowViewportPosition(row),
                 columnViewportPosition(last) + columnWidth(last) - left, rowHeight(row));
  }
};

// Cells without a focus frame of their own: LogTable frames the current row instead.
class NoCellFocus : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
  }
};

// The height the view's style gives a row of a picture and a line of text.
int RowHeight(const QTableView& view) {
  QStyleOptionViewItem row;
  row.initFrom(view.viewport());
  row.font = view.font();
  row.fontMetrics = QFontMetrics(view.font());
  row.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
  row.decorationSize = view.iconSize().isValid() ? view.iconSize() : QSize(16, 16);
  row.text = QStringLiteral("Xg");
  row.icon = platform::ListPicture(platform::ListPic::kMarked);
  return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, QSize(), &view).height();
}

}  // namespace

frmLogStat::frmLogStat(QWidget* owner) : QDialog(owner) {
  using platform::Twips;
  setWindowTitle(QStringLiteral("Log Statistics"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(8790, 5880),
                        core::oData->Icon());

  imcPlayer_ = new QComboBox(this);
  imcPlayer_->setGeometry(Twips(840, 120, 2175, 330));
  cmGames_ = new QComboBox(this);
  cmGames_->setGeometry(Twips(3240, 120, 2295, 315));
  imcDate_ = new QComboBox(this);
  imcDate_->setGeometry(Twips(5760, 120, 2055, 330));
  for (QComboBox* choice : {imcPlayer_, cmGames_, imcDate_}) {
    choice->setEditable(false);
    choice->setMaxVisibleItems(20);
  }

  model_ = new LogModel(*oScore, this);
  // A table, not a tree: a tree keeps an item of its own for every listed row, which at a
  // million results weighs more than the results. Dressed as the report list: no grid, no row
  // numbers, whole rows selected, headings to the left, every row one height.
  lvLog_ = new LogTable(this);
  lvLog_->setItemDelegate(new NoCellFocus(lvLog_));
  lvLog_->setGeometry(Twips(120, 600, 8535, 4695));
  lvLog_->setShowGrid(false);
  lvLog_->setWordWrap(false);
  lvLog_->setCornerButtonEnabled(false);
  lvLog_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvLog_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvLog_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvLog_->setSortingEnabled(false);  // rows stay in load order
  lvLog_->setModel(model_);
  lvLog_->verticalHeader()->hide();
  lvLog_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);  // rows never measured
  lvLog_->verticalHeader()->setDefaultSectionSize(RowHeight(*lvLog_));
  QHeaderView* header = lvLog_->horizontalHeader();
  header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  header->setHighlightSections(false);
  header->setSectionsMovable(false);
  header->setStretchLastSection(true);
  for (int c = 0; c < LogModel::ColumnCount; ++c) lvLog_->setColumnWidth(c, kColumnWidths[c]);

  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(Twips(7680, 5400, 975, 375));
  cmdClose_->setAutoDefault(false);

  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
  connect(imcPlayer_, &QComboBox::activated, this, [this] { FillLog(); });
  connect(cmGames_, &QComboBox::activated, this, [this] { FillLog(); });
  connect(imcDate_, &QComboBox::activated, this, [this] { FillLog(); });
  // Every way out (close box, Esc, "Close") passes here.
  connect(this, &QDialog::finished, this, [this] { Form_Unload(); });
}

frmLogStat::~frmLogStat() { Form_Unload(); }

void frmLogStat::Form_Load() {
  oScore->OpenAllScore();
  loaded_ = true;
  oScore->ShowLoadProblems();
  model_->SetLocale(oScore->Locale());
  FitColumns();
  FillPlayerCombo();
  FillDateCombo();
  FillGameCombo();
  FillLog();
}

void frmLogStat::Form_Unload() {
  if (!loaded_) return;
  loaded_ = false;
  model_->SetPositions({});
  oScore->CloseScore();
}

void frmLogStat::FitColumns() {
  // The date in the locale's short form and a random game number's 15 digits always fit; the
  // game takes what is left.
  const QFontMetrics fm(lvLog_->font());
  const int date = kRowPicture + kCellPadding +
                   fm.horizontalAdvance(core::ShortDateText(QDate(2026, 12, 28), oScore->Locale()));
  const int number = kCellPadding + fm.horizontalAdvance(QStringLiteral("999999999999999"));
  int rest = lvLog_->width() - 2 * lvLog_->frameWidth() -
             lvLog_->verticalScrollBar()->sizeHint().width() - date -
             number;
  for (int w : kColumnWidths) rest -= w;
  // The player and the game grow to their longest names, so no name is cut; the list then
  // scrolls sideways.
  int player = kColumnWidths[LogModel::Player];
  for (const QString& name : core::ListedPlayers())
    player = std::max(player, kCellPadding + fm.horizontalAdvance(core::OneLineText(name)));
  rest -= player - kColumnWidths[LogModel::Player];
  int game = std::max(rest, 80);
  for (const QString& name : core::oData->GameNames())
    game = std::max(game, kCellPadding + fm.horizontalAdvance(name));
  lvLog_->setColumnWidth(LogModel::Date, date);
  lvLog_->setColumnWidth(LogModel::Player, player);
  lvLog_->setColumnWidth(LogModel::Game, game);
  lvLog_->setColumnWidth(LogModel::GameNumber, number);
}

void frmLogStat::FillPlayerCombo() {
  imcPlayer_->clear();
  imcPlayer_->addItem(QStringLiteral("All Players"));
  const QIcon player = platform::ListPicture(platform::ListPic::kPlayer);
  for (const QString& name : core::ListedPlayers()) core::AddPlayerItem(*imcPlayer_, player, name);
  imcPlayer_->setCurrentIndex(0);
}

void frmLogStat::FillDateCombo() {
  imcDate_->clear();
  const QIcon range = platform::ListPicture(platform::ListPic::kItem);
  for (const LogDateRange& r : kLogDateRanges) {
    const QString key = QString::fromLatin1(r.Key);
    imcDate_->addItem(range, QString::fromLatin1(r.Text), key.isEmpty() ? QVariant() : key);
  }
  imcDate_->setCurrentIndex(imcDate_->count() - 1);
}

void frmLogStat::FillGameCombo() {
  cmGames_->clear();
  cmGames_->addItem(QStringLiteral(" All Games"));
  QStringList names;
  names = core::oData->GameNames();
  std::sort(names.begin(), names.end(), core::GameNameLess);
  cmGames_->addItems(names);
  cmGames_->setCurrentIndex(0);
}

LogFilter frmLogStat::Filter() const {
  LogFilter f;
  if (imcPlayer_->currentIndex() > 0) f.Player = imcPlayer_->currentData().toString();
  if (cmGames_->currentIndex() > 0) f.Game = cmGames_->currentText();
  const QVariant key = imcDate_->currentData();
  if (key.isValid()) f.DateKey = key.toString();
  return f;
}

void frmLogStat::FillLog() {
  model_->SetPositions(LogPositions(*oScore, Filter(), platform::Now().date()));
}

void ShowLogStat(QWidget* owner) {
  RunStoreWindow<frmLogStat>(owner, [](frmLogStat& dialog) { dialog.Form_Load(); });
}

}  // namespace recordwindows
