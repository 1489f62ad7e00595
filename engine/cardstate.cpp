/*
 * Carries out the writes to cards and place-holders. The cardops functions change a CardState and
 * report whether a redraw is due. CardStore and HolderStore wrap them: each checks its index
 * through its const reader, then passes the change to the view as a kChange flag. With no view
 * set, the state still changes and nobody is told. CardStore also keeps the stacking counter for
 * Raise, and a face generation that lets cached face-down counts see a card turn over.
 */
#include "engine/cardstate.h"

#include "engine/check.h"
#include "engine/view.h"

namespace engine {

namespace cardops {

// Always reports a change, even for equal values, so each call through the store redraws.
bool SetValue(CardState& c, std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile) {
  c.Suit = mSuit;
  c.Num = mNum;
  c.Suitpile = mSuitPile;
  return true;
}

void SetLoc(CardState& c, std::int32_t Cell, std::int32_t Pile, std::int32_t Pos) {
  c.Cell = Cell;
  c.Pile = Pile;
  c.Pos = Pos;
}

// A null pixmap keeps the old back and asks for no redraw.
bool DeckPic(CardState& c, const QPixmap& mPic) {
  if (mPic.isNull()) return false;
  c.Back = mPic;
  return true;
}

bool MainPic(CardState& c, const QPixmap& mPic) {
  if (mPic.isNull()) return false;
  c.Face = mPic;
  return true;
}

bool SetSelected(CardState& c, bool v) {
  if (c.Selected == v) return false;
  c.Selected = v;
  return true;
}

bool SetFaceMode(CardState& c, std::int32_t v) {
  if (c.FaceMode == v) return false;
  c.FaceMode = v;
  return true;
}

}  // namespace cardops

// Goes through Card so the PicID check runs before any write.
CardState& CardStore::At(int PicID) { return const_cast<CardState&>(Card(PicID)); }

void CardStore::Tell(int PicID, unsigned what) {
  if (view_) view_->CardChanged(PicID, what);
}

void CardStore::SetValue(int PicID, std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile) {
  if (cardops::SetValue(At(PicID), mSuit, mNum, mSuitPile)) Tell(PicID, kChangePicture);
}

void CardStore::SetLoc(int PicID, std::int32_t Cell, std::int32_t Pile, std::int32_t Pos) {
  cardops::SetLoc(At(PicID), Cell, Pile, Pos);
}

void CardStore::DeckPic(int PicID, const QPixmap& mPic) {
  if (cardops::DeckPic(At(PicID), mPic)) Tell(PicID, kChangePicture);
}

void CardStore::MainPic(int PicID, const QPixmap& mPic) {
  if (cardops::MainPic(At(PicID), mPic)) Tell(PicID, kChangePicture);
}

// Card is called only for its PicID check; the redraw is asked for whatever the state.
void CardStore::Refreshcard(int PicID) {
  Card(PicID);
  Tell(PicID, kChangePicture);
}

void CardStore::SetSelected(int PicID, bool v) {
  if (cardops::SetSelected(At(PicID), v)) Tell(PicID, kChangePicture);
}

void CardStore::SetFaceMode(int PicID, std::int32_t v) {
  // The generation moves only when the card crosses between face-down (mode 1) and face-up. A
  // change from 0 to 2 redraws but keeps the generation, so cached counts stay valid.
  const bool wasDown = Card(PicID).FaceDown();
  if (!cardops::SetFaceMode(At(PicID), v)) return;
  if (wasDown != Card(PicID).FaceDown()) ++faceGeneration_;
  Tell(PicID, kChangePicture);
}

// No equality test: each call tells the view, so each animation frame of a move reaches it.
void CardStore::Move(int PicID, double Left, double Top) {
  CardState& c = At(PicID);
  c.Left = Left;
  c.Top = Top;
  Tell(PicID, kChangePlace);
}

void CardStore::SetVisible(int PicID, bool v) {
  CardState& c = At(PicID);
  if (c.Visible == v) return;
  c.Visible = v;
  Tell(PicID, kChangeVisible);
}

// Each raise takes a fresh, higher number, so the card raised last lies in front.
void CardStore::Raise(int PicID) {
  At(PicID).Stacking = ++stacking_;
  if (view_) view_->RaiseCard(PicID);
}

void CardStore::ClearValueAndSlot(int PicID) {
  CardState& c = At(PicID);
  // Read before the zeroing: only a card that held a nonzero value is redrawn.
  const bool redraw = c.Suit != 0 || c.Num != 0 || c.Suitpile != 0;
  c.Suit = c.Num = c.Suitpile = 0;
  cardops::SetLoc(c, kOffTable, kOffTable, kOffTable);
  if (redraw) Tell(PicID, kChangePicture);
}

const PlaceHolderState& HolderStore::Holder(int cell, int index) const {
  // Cell 0 to 4 and an index below that cell's kCount; for cell 3 that is 0 to 7.
  ENGINE_CHECK(cell >= 0 && cell < 5, "place-holder cell outside 0 to 4");
  ENGINE_CHECK(index >= 0 && index < kCount[static_cast<std::size_t>(cell)],
               "place-holder index outside its cell");
  return holders_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(index)];
}

PlaceHolderState& HolderStore::At(int cell, int index) {
  return const_cast<PlaceHolderState&>(Holder(cell, index));
}

void HolderStore::Tell(int cell, int index, unsigned what) {
  if (view_) view_->PlaceHolderChanged(cell, index, what);
}

void HolderStore::Pic(int cell, int index, const QPixmap& mPic) {
  PlaceHolderState& h = At(cell, index);
  // At runs first, so a bad cell or index stops the program even when the picture is null and
  // would be ignored.
  if (mPic.isNull()) return;
  h.Pic = mPic;
  Tell(cell, index, kChangePicture);
}

void HolderStore::SetMode(int cell, int index, std::int32_t Mode) {
  // Unlike the card setters, this one redraws even when the mode is unchanged.
  At(cell, index).Mode = Mode;
  Tell(cell, index, kChangePicture);
}

void HolderStore::Refreshcard(int cell, int index) {
  Holder(cell, index);
  Tell(cell, index, kChangePicture);
}

void HolderStore::Move(int cell, int index, double Left, double Top) {
  PlaceHolderState& h = At(cell, index);
  h.Left = Left;
  h.Top = Top;
  Tell(cell, index, kChangePlace);
}

void HolderStore::SetVisible(int cell, int index, bool v) {
  PlaceHolderState& h = At(cell, index);
  if (h.Visible == v) return;
  h.Visible = v;
  Tell(cell, index, kChangeVisible);
}

}  // namespace engine
