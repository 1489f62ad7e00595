/*
 * Shows a modal list of moves that something else supplies. The dialog is itself the HistoryList
 * handed to its filler: Load clears the tree and calls the filler, and the filler calls AddRow
 * once per row. AddRow copies each row's four texts into the tree and applies its colour and bold
 * flag. The legend swatches and labels are fixed widgets placed under the list.
 */
#include "table/frmhistory.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include "core/cdata.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"

namespace table {
namespace {

using platform::Twips;

const QColor kUndoColor(128, 128, 0);
const QColor kLastMoveColor(128, 0, 0);
const QColor kLegendBorder(0, 0, 64);

// The rows' small picture: a card seen from above.
QIcon MoveIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(40, 40, 60));
  p.setBrush(QColor(60, 90, 160));
  p.drawRoundedRect(QRectF(3.5, 1.5, 9, 13), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(5, 3, 6, 10), 1, 1);
  return QIcon(pm);
}

// A colour swatch drawn as a bordered, empty label by its style sheet; the caller keeps no pointer
// because the parent owns it.
QLabel* LegendShape(QWidget* parent, const QColor& fill, const QRect& at) {
  auto* shape = new QLabel(parent);
  shape->setGeometry(at);
  shape->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;")
                           .arg(fill.name(), kLegendBorder.name()));
  return shape;
}

}  // namespace

frmHistory::frmHistory(Filler fill, QWidget* owner) : QDialog(owner), fill_(std::move(fill)) {
  setWindowTitle(QStringLiteral("Game History"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(6855, 5340),
                        core::oData->Icon());
  // Drawn once here and reused by every row AddRow adds.
  icon_ = MoveIcon();

  lvHistory_ = new QTreeWidget(this);
  lvHistory_->setGeometry(Twips(240, 120, 6375, 4575));
  lvHistory_->setHeaderLabels({QString(), QStringLiteral("Source"), QStringLiteral("Destination"),
                               QStringLiteral("Cards")});
  lvHistory_->setRootIsDecorated(false);
  lvHistory_->setUniformRowHeights(true);
  lvHistory_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvHistory_->header()->setMinimumSectionSize(30);
  lvHistory_->setColumnWidth(0, 50);
  lvHistory_->setColumnWidth(1, 150);
  lvHistory_->setColumnWidth(2, 168);
  lvHistory_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lvHistory_->header()->setStretchLastSection(true);

  LegendShape(this, kUndoColor, Twips(2880, 4800, 200, 255));
  auto* label1 = new QLabel(QStringLiteral("Undo"), this);
  label1->setGeometry(Twips(3120, 4800, 495, 255));
  LegendShape(this, kLastMoveColor, Twips(3960, 4800, 200, 255));
  auto* label2 = new QLabel(QStringLiteral("Last Move"), this);
  label2->setGeometry(Twips(4200, 4800, 855, 255));
  label2->setAlignment(Qt::AlignCenter);

  cmdClose_ = new QPushButton(QStringLiteral("Close"), this);
  cmdClose_->setGeometry(Twips(5640, 4800, 975, 375));
  cmdClose_->setDefault(true);
  connect(cmdClose_, &QPushButton::clicked, this, &QDialog::accept);
}

void frmHistory::Load() {
  // Clearing first means a second Load replaces the rows instead of appending to them; with no
  // filler the list stays empty.
  lvHistory_->clear();
  if (fill_) fill_(*this);
}

void frmHistory::AddRow(const engine::HistoryRow& row) {
  auto* item =
      new QTreeWidgetItem(lvHistory_, {row.Number, row.Source, row.Destination, row.Cards});
  item->setIcon(0, icon_);
  // An invalid Color leaves the default foreground, and the bold font starts from the list's own
  // font, so only the weight changes.
  for (int c = 0; c < 4; ++c) {
    if (row.Color.isValid()) item->setForeground(c, row.Color);
    if (row.Bold) {
      QFont f = lvHistory_->font();
      f.setBold(true);
      item->setFont(c, f);
    }
  }
}

void ShowHistory(const engine::cTrans& trans, QWidget* owner) {
  // Capturing trans by reference holds because exec returns before ShowHistory does, so the log
  // outlives every call of the filler.
  frmHistory dialog([&trans](engine::HistoryList& lv) { trans.CreateLV(lv); }, owner);
  dialog.Load();
  dialog.exec();
}

}  // namespace table
