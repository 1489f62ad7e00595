/*
 * Shows a place-holder picture from a PlaceHolderState that it owns or that the engine binds, and
 * emits Click for a left press and release inside the widget. Bind falls back to own_ on null and
 * applies picture, place and visibility; Sync applies only the bits given. Pic and SetMode write
 * only the owned state, checked by Own. Refreshcard copies the state's picture into shown_ for
 * paintEvent.
 */
#include "controls/kezempty.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include "controls/kezcard.h"
#include "engine/check.h"
#include "engine/view.h"
#include "platform/twips.h"

namespace controls {

KezEmpty::KezEmpty(QWidget* parent) : QWidget(parent) {
  // Same size as a card: 71 by 96 logical pixels.
  setFixedSize(KezCard::kWidthTwips / platform::kTwipsPerPixel,
               KezCard::kHeightTwips / platform::kTwipsPerPixel);
  // The system's window colour, whatever the table surface under it sets for itself.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Window));
  setPalette(pal);
  setAutoFillBackground(true);
  Refreshcard();
}

void KezEmpty::Bind(const engine::PlaceHolderState* state) {
  state_ = state ? state : &own_;
  Sync(engine::kChangePicture | engine::kChangePlace | engine::kChangeVisible);
}

void KezEmpty::Sync(unsigned what) {
  if (what & engine::kChangePicture) Refreshcard();
  if (what & engine::kChangePlace) {
    move(platform::NearestPixel(state_->Left), platform::NearestPixel(state_->Top));
  }
  if (what & engine::kChangeVisible) setVisible(state_->Visible);
}

engine::PlaceHolderState& KezEmpty::Own() {
  ENGINE_CHECK(state_ == &own_, "a bound place-holder is written through the engine's store");
  return own_;
}

void KezEmpty::Pic(const QPixmap& mPic) {
  // Returns before Own, so a null picture changes nothing even on a bound place-holder.
  if (mPic.isNull()) return;
  Own().Pic = mPic;
  Refreshcard();
}

void KezEmpty::SetMode(std::int32_t Mode) {
  Own().Mode = Mode;
  Refreshcard();
}

void KezEmpty::Refreshcard() {
  ++redraws_;
  shown_ = state_->Pic;
  update();
}

void KezEmpty::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(rect(), shown_);
}

// Only a left press arms the click; any other button disarms it.
void KezEmpty::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void KezEmpty::mouseReleaseEvent(QMouseEvent* e) {
  // Releasing outside the widget after dragging away cancels the click.
  const bool click =
      pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
  // Cleared every time, so a release never counts twice.
  pressed_ = false;
  if (click) emit Click();
}

// The second press of a double click is no second Click: one redeal, not two.
void KezEmpty::mouseDoubleClickEvent(QMouseEvent*) { pressed_ = false; }

}  // namespace controls
