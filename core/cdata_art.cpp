// cData's pictures and backgrounds.
#include "core/cdata.h"

#include <functional>

#include "core/frmdata.h"
#include "core/pictures.h"

namespace core {

QPixmap cData::GetPic(int ind) const {
  // Only card backs are served; an id of anything else (a tile, nothing) shows the default back.
  return QPixmap::fromImage(
      pictures::BackImage(pictures::IsCardBack(ind) ? ind : pictures::kDefaultBack));
}

std::optional<NamedColour> cData::GetCol(int i) const { return mGen1::NamedColor(i); }

namespace {
void PaintBackground(int ind, BackgroundSurface& Obj, std::int16_t mFade, std::int32_t CustColor) {
  if (ind < 1000 && pictures::IsTile(ind)) {
    mGen1::TileResPicture(Obj, ind);
  } else if (ind == 1000) {
    mGen1::GradientFill(Obj, CustColor, mFade);
  } else {
    // A hand-edited index naming nothing paints the default background with the stored fade.
    const std::optional<NamedColour> c =
        mGen1::NamedColor(ind >= 1001 && ind <= 1025 ? ind : pictures::kDefaultBackground);
    mGen1::GradientFill(Obj, c->colour, mFade);
  }
}
}  // namespace

void cData::SetBG(int ind, BackgroundSurface& Obj, std::int16_t mFade,
                  std::int32_t CustColor) const {
  std::function<void()> paint = [ind, &Obj, mFade, CustColor] {
    PaintBackground(ind, Obj, mFade, CustColor);
  };
  if (!Obj.DeferPainting(paint)) paint();
}

QPixmap cData::MainPic(int ind) const { return Data().ilsCards.Image(ind); }

QPixmap cData::RightPic(std::int32_t ind) const {
  if (ind < 0 || ind > 17) return QPixmap();
  return Data().ilsRight.Image(static_cast<int>(ind) + 1);
}

QPixmap cData::DeckPic() const { return GetPic(DeckIndex()); }

}  // namespace core
