/*
 * Keeps the stored players in a list with New, Edit and Delete picture buttons, and makes the
 * selected one the current player on Select. Each action that goes ahead runs its dialog or
 * deletion and then refills the list with FillPlayers, which reselects the current player with
 * signals blocked. Moving the selection calls lvPlayer_ItemClick, which turns Delete off for the
 * current player or for no item, and cmdDelete_Click checks the same rule again. Cancel closes
 * without undoing anything the buttons have already done.
 */
#include "recordwindows/frmplayers.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include "core/cdata.h"
#include "core/listedplayers.h"
#include "core/playeritems.h"
#include "platform/dialogframe.h"
#include "platform/listpictures.h"
#include "platform/messagebox.h"
#include "platform/twips.h"
#include "recordwindows/dlginput.h"
#include "records/playerslots.h"

namespace recordwindows {

using namespace records;  // the store these windows show
namespace {

enum class Glyph { New, Edit, Delete };

// The picture buttons' pictures, at 1x and 2x: a player with a plus, a pencil, a red cross.
QIcon ButtonPicture(Glyph glyph) {
  QIcon icon;
  // Each glyph is drawn twice, into 24×24 and 48×48 pixmaps whose device pixel ratio is the scale,
  // so every coordinate below is on the 24×24 logical grid and the icon can pick the sharper copy
  // on high-density screens.
  for (int scale : {1, 2}) {
    QPixmap pix(24 * scale, 24 * scale);
    pix.setDevicePixelRatio(scale);
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    switch (glyph) {
      case Glyph::New:
        // The 16×16 player picture sits at (2, 4); the plus is centred at (18, 15) with arms 5
        // units long each way.
        p.drawPixmap(
            2, 4, platform::ListPicture(platform::ListPic::kPlayer).pixmap(QSize(16, 16), scale));
        p.setPen(QPen(QColor(0, 130, 0), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 10), QPointF(18, 20));
        p.drawLine(QPointF(13, 15), QPointF(23, 15));
        break;
      case Glyph::Edit: {
        // Turned 45 degrees about the centre (12, 12): the body runs from -10 to 5 along the
        // pencil and the tip from 5 to 10, so the pencil is 20 of the 24 units long, laid
        // diagonally.
        p.translate(12, 12);
        p.rotate(45);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(QColor(250, 200, 40));
        p.drawRect(QRectF(-2.5, -10, 5, 15));
        QPainterPath tip;
        tip.moveTo(-2.5, 5);
        tip.lineTo(2.5, 5);
        tip.lineTo(0, 10);
        tip.closeSubpath();
        p.setBrush(QColor(230, 200, 160));
        p.drawPath(tip);
        break;
      }
      case Glyph::Delete:
        p.setPen(QPen(QColor(200, 20, 20), 3.5, Qt::SolidLine, Qt::RoundCap));
        // Two strokes, from (6, 6) to (18, 18) and from (18, 6) to (6, 18), cross at the centre
        // (12, 12).
        p.drawLine(QPointF(6, 6), QPointF(18, 18));
        p.drawLine(QPointF(18, 6), QPointF(6, 18));
        break;
    }
    icon.addPixmap(pix);
  }
  return icon;
}

QToolButton* PictureButton(QWidget* parent, const QString& caption, Glyph glyph, const QRect& at) {
  auto* button = new QToolButton(parent);
  button->setText(caption);
  button->setIcon(ButtonPicture(glyph));
  button->setIconSize(QSize(24, 24));
  // The caption sits under the 24×24 picture, inside the geometry given by the caller in twips.
  button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  button->setGeometry(at);
  return button;
}

}  // namespace

frmPlayers::frmPlayers(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Players"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(4440, 4170),
                        core::oData->Icon());

  auto* frame = new QGroupBox(this);
  frame->setGeometry(platform::Twips(120, 60, 4200, 3450));
  lvPlayer_ = new QListWidget(frame);
  lvPlayer_->setGeometry(platform::Twips(120, 180, 2760, 3120));
  lvPlayer_->setSelectionMode(QAbstractItemView::SingleSelection);
  lvPlayer_->setIconSize(QSize(16, 16));
  cmdAdd_ = PictureButton(frame, QStringLiteral("New"), Glyph::New,
                          platform::Twips(3000, 180, 1080, 840));
  cmdEdit_ = PictureButton(frame, QStringLiteral("Edit"), Glyph::Edit,
                           platform::Twips(3000, 1110, 1080, 840));
  cmdDelete_ = PictureButton(frame, QStringLiteral("Delete"), Glyph::Delete,
                             platform::Twips(3000, 2040, 1080, 840));

  cmdCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cmdCancel_->setGeometry(platform::Twips(1800, 3660, 1200, 375));
  cmdCancel_->setAutoDefault(false);
  cmdSelect_ = new QPushButton(QStringLiteral("Select"), this);
  cmdSelect_->setGeometry(platform::Twips(3120, 3660, 1200, 375));
  cmdSelect_->setDefault(true);

  // A click and the arrow keys alike move the selection.
  connect(lvPlayer_, &QListWidget::currentItemChanged, this,
          [this](QListWidgetItem* item) { lvPlayer_ItemClick(item); });
  connect(cmdAdd_, &QToolButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdEdit_, &QToolButton::clicked, this, [this] { cmdEdit_Click(); });
  connect(cmdDelete_, &QToolButton::clicked, this, [this] { cmdDelete_Click(); });
  connect(cmdSelect_, &QPushButton::clicked, this, [this] { cmdSelect_Click(); });
  // Cancel answers Esc; whatever was changed stays.
  connect(cmdCancel_, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPlayers::Form_Load() {
  FillPlayers();
  cmdDelete_->setEnabled(false);
}

void frmPlayers::FillPlayers() {
  // With signals blocked the refill never calls lvPlayer_ItemClick, so Delete keeps its state
  // unless the current player is found below.
  const QSignalBlocker quiet(lvPlayer_);
  lvPlayer_->clear();
  const QString current = core::oData->CurPlayer();
  const QIcon picture = platform::ListPicture(platform::ListPic::kPlayer);
  QListWidgetItem* chosen = nullptr;
  for (const QString& name : core::ListedPlayers()) {
    // The item shows OneLineText of the name and also keeps the name itself under kPlayerRole.
    auto* item = new QListWidgetItem(picture, core::OneLineText(name), lvPlayer_);
    item->setData(core::kPlayerRole, name);
    // If a name appeared twice, the last item with it would be the one chosen.
    if (name == current) chosen = item;
  }
  if (chosen) {
    lvPlayer_->setCurrentItem(chosen);
    cmdDelete_->setEnabled(false);
  }
}

void frmPlayers::lvPlayer_ItemClick(const QListWidgetItem* item) {
  // Delete is on only for an item that is not the current player; a null item turns it off.
  cmdDelete_->setEnabled(item && core::PlayerOfItem(*item) != core::oData->CurPlayer());
}

QString frmPlayers::Selected() const {
  const QListWidgetItem* item = lvPlayer_->currentItem();
  // An item that is current but not selected counts as no selection, giving an empty name.
  return item && item->isSelected() ? core::PlayerOfItem(*item) : QString();
}

void frmPlayers::cmdAdd_Click() {
  // A full set of slots is refused before the input dialog opens, and the list is not refilled.
  if (core::oData->TotalPlayers() >= core::cData::kPlayerSlots) {
    platform::ShowMessage(core::oData->ProdName(), QStringLiteral("Maximum 20 Players Only!"),
                          platform::MessageIcon::Information);
    return;
  }
  ShowInputDialog(QStringLiteral("Add Player"), QString(), this);
  // Refilled whatever the dialog did, so an added player shows at once.
  FillPlayers();
}

void frmPlayers::cmdEdit_Click() {
  const QString name = Selected();
  if (name.isEmpty()) return;
  ShowInputDialog(QStringLiteral("Edit Player"), name, this);
  // Refilled after the dialog so a new name shows at once; with no selection nothing opens.
  FillPlayers();
}

void frmPlayers::cmdDelete_Click() {
  const QString name = Selected();
  // The current player is never deleted, whatever the button's state.
  if (name.isEmpty() || name == core::oData->CurPlayer()) return;
  const QString& title = core::oData->ProdName();
  if (platform::ShowMessage(title, QStringLiteral("Are you sure you want to delete this player"),
                            platform::MessageIcon::Critical,
                            platform::MessageButtons::YesNo) != platform::MessageResult::Yes)
    return;
  // The list is refilled before any refusal is shown, so the message appears over the refreshed
  // list.
  const SlotChange change = DeletePlayer(name);
  FillPlayers();
  if (!change.Refusal.isEmpty())
    platform::ShowMessage(title, change.Refusal, platform::MessageIcon::Warning);
}

void frmPlayers::cmdSelect_Click() {
  const QString name = Selected();
  if (name.isEmpty()) return;
  // The dialog is accepted only after a name was selected and made current; with none selected it
  // stays open.
  core::oData->SetCurPlayer(name);
  accept();
}

void frmPlayers::cmdCancel_Click() { reject(); }

void ShowPlayers(QWidget* owner) {
  frmPlayers window(owner);
  window.Form_Load();
  window.exec();
}

}  // namespace recordwindows
