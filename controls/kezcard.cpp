/*
 * Draws one card from a CardState that it either owns or reads from the engine, and forwards mouse
 * input as signals carrying the card's PicID and the position inside the card in twips. Bind
 * points state_ at an outside state, or back at own_ on null, and Sync applies change bits: a
 * picture bit redraws, a place bit moves the widget and a visible bit shows or hides it. The
 * setters write only the owned state, which Own enforces, and redraw only when the cardops call
 * returns true. Refreshcard picks the picture into shown_, which paintEvent stretches over the
 * widget.
 */
#include "controls/kezcard.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "engine/check.h"
#include "engine/view.h"
#include "platform/twips.h"

namespace controls {

using platform::kTwipsPerPixel;

KezCard::KezCard(QWidget* parent) : QWidget(parent) {
  // Integer division in twips: 1065 / 15 = 71 and 1440 / 15 = 96 logical pixels.
  setFixedSize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 224, 224));
  setPalette(pal);
  setAutoFillBackground(true);
  // Draws the initial own_ state before any Bind, so RedrawCount starts at 1.
  Refreshcard();
}

void KezCard::Bind(int PicID, const engine::CardState* state) {
  // An unbound card reports PicID -1 in every signal, whatever PicID was passed.
  picID_ = state ? PicID : -1;
  state_ = state ? state : &own_;
  // All three bits, so a card just bound or unbound takes its picture, place and visibility at
  // once.
  Sync(engine::kChangePicture | engine::kChangePlace | engine::kChangeVisible);
}

void KezCard::Sync(unsigned what) {
  if (what & engine::kChangePicture) Refreshcard();
  if (what & engine::kChangePlace) PlaceFromState();
  if (what & engine::kChangeVisible) setVisible(state_->Visible);
}

void KezCard::PlaceFromState() {
  move(platform::NearestPixel(state_->Left), platform::NearestPixel(state_->Top));
}

engine::CardState& KezCard::Own() {
  // Setters may only change own_; calling one while bound fails this check.
  ENGINE_CHECK(state_ == &own_, "a bound card is written through the engine's card store");
  return own_;
}

void KezCard::SetValue(std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile) {
  // No redraw when the call returns false.
  if (engine::cardops::SetValue(Own(), mSuit, mNum, mSuitPile)) Refreshcard();
}
void KezCard::SetLoc(std::int32_t Cell, std::int32_t Pile, std::int32_t Pos) {
  engine::cardops::SetLoc(Own(), Cell, Pile, Pos);
}
void KezCard::DeckPic(const QPixmap& mPic) {
  if (engine::cardops::DeckPic(Own(), mPic)) Refreshcard();
}
void KezCard::MainPic(const QPixmap& mPic) {
  if (engine::cardops::MainPic(Own(), mPic)) Refreshcard();
}
void KezCard::SetSelected(bool v) {
  if (engine::cardops::SetSelected(Own(), v)) Refreshcard();
}
void KezCard::SetFaceMode(std::int32_t v) {
  if (engine::cardops::SetFaceMode(Own(), v)) Refreshcard();
}

void KezCard::Refreshcard() {
  ++redraws_;
  // Face-down wins over selection, so selecting a face-down card leaves its back unchanged.
  if (state_->FaceDown()) {
    shown_ = state_->Back;  // a face-down card never shows the selection
  } else if (state_->Selected && !state_->Face.isNull()) {
    // A selected face is shown with every pixel inverted; a selected card with a null face falls
    // through and shows that null face.
    QImage img = state_->Face.toImage();
    img.invertPixels();
    shown_ = QPixmap::fromImage(img);
    shown_.setDevicePixelRatio(state_->Face.devicePixelRatio());
  } else {
    shown_ = state_->Face;
  }
  update();
}

void KezCard::paintEvent(QPaintEvent*) {
  // With no picture, only the grey background filled by autoFillBackground shows.
  if (shown_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(rect(), shown_);
}

namespace {
// Logical pixels to twips, for example 10.5 px becomes 157.5 twips.
float InTwips(qreal logical) { return static_cast<float>(logical * kTwipsPerPixel); }
}  // namespace

// Any button presses; the button and the modifiers are not passed on.
void KezCard::mousePressEvent(QMouseEvent* e) {
  // A new press clears the flag, so only the release that ends a double click is dropped.
  swallowRelease_ = false;
  emit MouseDown(picID_, InTwips(e->position().x()), InTwips(e->position().y()));
}

void KezCard::mouseMoveEvent(QMouseEvent* e) {
  emit MouseMove(picID_, InTwips(e->position().x()), InTwips(e->position().y()));
}

void KezCard::mouseReleaseEvent(QMouseEvent* e) {
  // Qt sends press, release, double-click, release; this drops the last release, so a double click
  // yields one MouseUp.
  if (swallowRelease_) {
    swallowRelease_ = false;
    return;
  }
  emit MouseUp(picID_, InTwips(e->position().x()), InTwips(e->position().y()));
}

// A double click is the double-click event only: no second press (and so no release of it),
// which would otherwise act twice, say on the stock.
void KezCard::mouseDoubleClickEvent(QMouseEvent*) {
  swallowRelease_ = true;
  emit DblClick(picID_);
}

}  // namespace controls
