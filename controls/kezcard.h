#pragma once
// KezCard: the widget of one card. It shows a CardState (back at FaceMode 1, else the face,
// inverted when selected) on a light grey ground, placed from the state's twips (15 to a
// logical pixel; the widget's position is never read back), and turns mouse events into
// MouseDown/MouseMove/MouseUp with the PicID and the position inside the card in twips.
//
// On the table it is bound to the engine's CardStore entry and the table view calls Sync()
// from View::CardChanged. Unbound it owns its state and offers KezCard's own operations, for
// the customise dialog's card-back preview.
#include <QPixmap>
#include <QWidget>
#include <cstdint>

#include "engine/cardstate.h"

namespace controls {

class KezCard : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidthTwips = 1065;
  static constexpr int kHeightTwips = 1440;

  explicit KezCard(QWidget* parent = nullptr);

  // Shows `state` (owned by the engine) as card PicID; null goes back to the own state.
  void Bind(int PicID, const engine::CardState* state);
  int PicID() const { return picID_; }
  const engine::CardState& State() const { return *state_; }

  // Shows what changed in the bound state (a Change bit set): redraw, place, visibility.
  void Sync(unsigned what);

  // KezCard's operations, for a card that is not bound (a bound card is written by the store).
  void SetValue(std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile);
  void SetLoc(std::int32_t Cell, std::int32_t Pile, std::int32_t Pos);
  void DeckPic(const QPixmap& mPic);
  void MainPic(const QPixmap& mPic);
  void SetSelected(bool v);
  void SetFaceMode(std::int32_t v);
  bool Selected() const { return state_->Selected; }
  std::int32_t FaceMode() const { return state_->FaceMode; }
  std::int32_t Cell() const { return state_->Cell; }
  std::int32_t Pile() const { return state_->Pile; }
  std::int32_t Pos() const { return state_->Pos; }
  std::int16_t Num() const { return state_->Num; }
  std::int16_t Suit() const { return state_->Suit; }
  std::int16_t Suitpile() const { return state_->Suitpile; }
  std::int32_t Color() const { return state_->Color(); }

  // Redraws from the state.
  void Refreshcard();
  // The picture the card shows now (null before it has one), and how often it was redrawn.
  const QPixmap& Shown() const { return shown_; }
  int RedrawCount() const { return redraws_; }

 signals:
  void MouseDown(int PicID, float X, float Y);
  void MouseMove(int PicID, float X, float Y);
  void MouseUp(int PicID, float X, float Y);
  void DblClick(int PicID);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  engine::CardState& Own();
  void PlaceFromState();

  engine::CardState own_;
  const engine::CardState* state_ = &own_;
  int picID_ = -1;
  QPixmap shown_;
  int redraws_ = 0;
  bool swallowRelease_ = false;  // the release that ends a double click
};

}  // namespace controls
