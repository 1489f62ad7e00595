#pragma once
// KezEmpty: the widget of a marked empty place. It shows one place-holder picture on the
// window colour and raises Click on a left press and release. On the table it is bound to the
// engine's HolderStore entry and synced from View::PlaceHolderChanged; unbound it owns its
// picture and Mode. Mode is not saved with any window design: nothing here has one.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "engine/cardstate.h"

namespace controls {

class KezEmpty : public QWidget {
  Q_OBJECT

 public:
  explicit KezEmpty(QWidget* parent = nullptr);

  // Shows `state` (owned by the engine); null goes back to the own state.
  void Bind(const engine::PlaceHolderState* state);
  void Sync(unsigned what);

  // For an unbound place-holder.
  void Pic(const QPixmap& mPic);  // a null picture is ignored
  void SetMode(std::int32_t Mode);  // redraws
  std::int32_t Mode() const { return state_->Mode; }

  void Refreshcard();
  const QPixmap& Shown() const { return shown_; }
  int RedrawCount() const { return redraws_; }

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  engine::PlaceHolderState& Own();

  engine::PlaceHolderState own_;
  const engine::PlaceHolderState* state_ = &own_;
  QPixmap shown_;
  int redraws_ = 0;
  bool pressed_ = false;
};

}  // namespace controls
