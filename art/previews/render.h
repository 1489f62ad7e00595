#pragma once
// Draws a table sketch (cards and empty places in twips) as a 250 x 158 preview.
#include <QImage>
#include <vector>

namespace previews {

inline constexpr int kPreviewWidth = 250;
inline constexpr int kPreviewHeight = 158;
inline constexpr int kCardWidth = 1065;   // twips
inline constexpr int kCardHeight = 1440;  // twips

// One card or empty place of the table. Suits are the engine's: 0 Hearts, 1 Spades,
// 2 Diamonds, 3 Clubs.
struct Placement {
  enum Kind { FaceUp, FaceDown, Holder };
  int X = 0;  // left edge, twips
  int Y = 0;  // top edge, twips
  Kind Face = Holder;
  int Rank = 0;  // 0 Ace to 12 King
  int Suit = 0;
  int Cell = 0, Pile = 0, Pos = 0;  // the slot it lies in (a place-holder: its cell and index)
  bool operator==(const Placement&) const = default;
};

// The placements in drawing order (later ones lie on earlier ones), scaled uniformly to fit
// the preview, centred. Drawn without antialiasing, so the picture has a handful of exact
// colours and packs well as a GIF.
QImage RenderPreview(const std::vector<Placement>& placements);

}  // namespace previews
