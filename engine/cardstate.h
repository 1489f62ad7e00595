#pragma once
// The state of every card on the table, kept in the engine so that the whole game runs without
// a window: one CardState per PicID 0 to 103 in one CardStore. KezCard (controls/) only
// shows a CardState. Every write goes through the store, which tells the view what changed;
// redraws are kept to the least: SetLoc never redraws, Selected and FaceMode redraw only on a
// real change, the picture setters redraw once.
#include <QPixmap>
#include <array>
#include <cstdint>

#include "engine/check.h"

namespace engine {

class View;

// The slot of a card that lies on no pile (before its first placement and after the table was
// cleared). It is not a slot of tableau pile 0.
inline constexpr std::int32_t kOffTable = -1;

inline constexpr int kMaxCards = 104;  // PicIDs 0 to 103

// A suit's cards, Ace to King; a card's Num is 0 for the Ace and kKingNum for the King.
inline constexpr int kSuitCards = 13;
inline constexpr std::int16_t kKingNum = kSuitCards - 1;
// The top position of a pile that holds a whole suit (a full foundation, a complete run).
inline constexpr int kFullSuitTop = kSuitCards - 1;

struct CardState {
  std::int16_t Suit = 0;      // 0 to 3
  std::int16_t Num = 0;       // rank, 0 Ace to 12 King
  std::int16_t Suitpile = 0;  // CardValue div 13
  bool Selected = false;      // shown as an inverted face
  std::int32_t FaceMode = 1;  // 1: the back is shown; any other value: the face
  std::int32_t Cell = kOffTable;
  std::int32_t Pile = kOffTable;
  std::int32_t Pos = kOffTable;
  QPixmap Back;  // null: none
  QPixmap Face;  // null: none
  double Left = 0;  // twips, real; the widget is placed from these, never read back
  double Top = 0;
  bool Visible = false;
  std::uint64_t Stacking = 0;  // higher is in front

  bool OnTable() const { return Cell != kOffTable; }
  bool FaceDown() const { return FaceMode == 1; }
  // 1 (red) for suits 0 and 2, else 2 (black).
  std::int32_t Color() const { return (Suit == 0 || Suit == 2) ? 1 : 2; }
};

// The state operations of KezCard, shared by the store and the standalone control. Each
// returns true when the drawing must be redone.
namespace cardops {
bool SetValue(CardState& c, std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile);
void SetLoc(CardState& c, std::int32_t Cell, std::int32_t Pile, std::int32_t Pos);
bool DeckPic(CardState& c, const QPixmap& mPic);  // a null picture is ignored
bool MainPic(CardState& c, const QPixmap& mPic);  // a null picture is ignored
bool SetSelected(CardState& c, bool v);
bool SetFaceMode(CardState& c, std::int32_t v);
}  // namespace cardops

class CardStore {
 public:
  explicit CardStore(View* view) : view_(view) {}
  void SetView(View* view) { view_ = view; }

  // Reads (PicID 0 to 103, checked).
  const CardState& Card(int PicID) const {
    ENGINE_CHECK(PicID >= 0 && PicID < kMaxCards, "PicID outside 0 to 103");
    return cards_[static_cast<std::size_t>(PicID)];
  }
  const CardState& operator[](int PicID) const { return Card(PicID); }

  // KezCard's operations on card PicID.
  void SetValue(int PicID, std::int16_t mSuit, std::int16_t mNum, std::int16_t mSuitPile);
  void SetLoc(int PicID, std::int32_t Cell, std::int32_t Pile, std::int32_t Pos);  // no redraw
  void DeckPic(int PicID, const QPixmap& mPic);
  void MainPic(int PicID, const QPixmap& mPic);
  void Refreshcard(int PicID);
  void SetSelected(int PicID, bool v);
  void SetFaceMode(int PicID, std::int32_t v);
  std::int32_t Color(int PicID) const { return Card(PicID).Color(); }
  // Bumped whenever any card turns over, so a reader can keep figures derived from the faces.
  std::uint64_t FaceGeneration() const { return faceGeneration_; }

  // The standard abilities of a child control: move to a left and top (twips), show or hide,
  // bring to the front.
  void Move(int PicID, double Left, double Top);
  void SetVisible(int PicID, bool v);
  void Raise(int PicID);

  // Clearing the table: the value goes back to zeros and the card leaves its slot (off-table);
  // face mode and pictures stay. Does not hide it (SetVisible does).
  void ClearValueAndSlot(int PicID);

 private:
  CardState& At(int PicID);
  void Tell(int PicID, unsigned what);

  std::array<CardState, kMaxCards> cards_{};
  View* view_;
  std::uint64_t stacking_ = 0;
  std::uint64_t faceGeneration_ = 0;
};

// A marked empty place (KezEmpty): one picture and Mode, placed and shown by the deal.
struct PlaceHolderState {
  QPixmap Pic;           // null: none
  std::int32_t Mode = 0;
  std::int32_t Marker = -1;  // the place-holder picture number it was given; -1: none yet
  double Left = 0;       // twips
  double Top = 0;
  bool Visible = false;
};

// Every place-holder of the table, addressed by the cell it marks and its index:
// cell 0 tableau (PicHome 0 to 25), 1 stock (PicStock, index 0), 2 waste (PicWaste 0),
// 3 foundation (PicRight 0 to 7), 4 reserve (PicRes 0 to 9).
class HolderStore {
 public:
  static constexpr std::array<int, 5> kCount{26, 1, 1, 8, 10};

  explicit HolderStore(View* view) : view_(view) {}
  void SetView(View* view) { view_ = view; }

  const PlaceHolderState& Holder(int cell, int index) const;
  void Pic(int cell, int index, const QPixmap& mPic);  // a null picture is ignored
  // Notes which place-holder picture the control shows (the deal sets it with the picture).
  void SetMarker(int cell, int index, std::int32_t marker) { At(cell, index).Marker = marker; }
  void SetMode(int cell, int index, std::int32_t Mode);  // redraws
  void Refreshcard(int cell, int index);
  void Move(int cell, int index, double Left, double Top);
  void SetVisible(int cell, int index, bool v);

 private:
  PlaceHolderState& At(int cell, int index);
  void Tell(int cell, int index, unsigned what);

  std::array<std::array<PlaceHolderState, 26>, 5> holders_{};
  View* view_;
};

}  // namespace engine
