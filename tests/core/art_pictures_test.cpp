// Pictures, colours and backgrounds as the table and the customise dialog use them.
#include <QPainter>
#include <QSvgRenderer>
#include <gmock/gmock.h>

#include "art/artresources.h"
#include "core/frmdata.h"
#include "core/pictures.h"
#include "platform/commondialog.h"
#include "tests/core/cdata_fixture.h"

namespace {

using core::ImageSurface;

// Loads the embedded art before each test. TearDown drops the deck-picture callback and unloads
// the data before the base fixture releases the data object.
class ArtTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    art::InitResources();
  }
  void TearDown() override {
    core::mGen1::SetDeckPicLink(nullptr);
    core::UnloadData();
    DataTest::TearDown();
  }
  // The table surface: 15480 x 11205 twips.
  static ImageSurface Table(qreal ratio = 1) { return ImageSurface(QSize(15480, 11205), ratio); }
};

// Reads one pixel as a QColor so the expectations compare whole colours.
QColor At(const QImage& img, int x, int y) { return img.pixelColor(x, y); }

// Both images are converted to ARGB32 first, so a difference in format alone does not make them
// unequal.
bool SameImage(QImage a, QImage b) {
  return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// At 15 twips a pixel the table's 15480 × 11205 twips become 1032 × 747 pixels at ratio 1, and
// twice that at ratio 2. Each row must be one flat colour whose green never rises from 100 at the
// top down to 0 at the bottom.
TEST_F(ArtTest, DefaultBackgroundFadesFromDarkGreenToBlackWithoutRisingOrGaps) {
  for (qreal ratio : {1.0, 2.0}) {
    ImageSurface s = Table(ratio);
    data().SetBG(1007, s, 1, 0);
    const QImage& img = s.BackingImage();
    ASSERT_EQ(img.size(), QSize(1032, 747) * ratio);
    EXPECT_EQ(At(img, 0, 0), QColor(0, 100, 0));
    EXPECT_EQ(At(img, img.width() - 1, img.height() - 1), QColor(0, 0, 0));
    // last starts above any green so row 0 passes. bands counts each row whose green differs from
    // the row above, plus the first.
    int last = 255, bands = 1;
    for (int y = 0; y < img.height(); ++y) {
      const QColor c = At(img, 0, y);
      EXPECT_EQ(c, At(img, img.width() - 1, y)) << "row " << y;
      EXPECT_EQ(c.red(), 0);
      EXPECT_EQ(c.blue(), 0);
      ASSERT_LE(c.green(), last) << "row " << y;
      if (y > 0 && c.green() != last) ++bands;
      last = c.green();
    }
    EXPECT_EQ(bands, 101);  // greens 100 down to 0, every value reached
    EXPECT_EQ(s.Raised(), 1);
  }
}

// Fade values of 0, 2 and -1 must all paint flat green, even on the bottom row (y 746).
TEST_F(ArtTest, FadeOnlyAtExactlyOne) {
  for (std::int16_t fade : {0, 2, -1}) {
    ImageSurface s = Table();
    data().SetBG(1007, s, fade, 0);
    EXPECT_EQ(At(s.BackingImage(), 0, 0), QColor(0, 100, 0)) << fade;
    EXPECT_EQ(At(s.BackingImage(), 500, 746), QColor(0, 100, 0)) << fade;
  }
}

// GradientFill with red 128 on surfaces as small as 15 × 15 twips, which is one pixel at ratio 1,
// and at a fractional ratio. The image must exist and its red must never rise down the left
// column. The end colours are checked only on surfaces 256 rows or taller.
TEST_F(ArtTest, GradientCoversTinyAndOddSurfaces) {
  for (QSize twips : {QSize(15, 15), QSize(45, 3000), QSize(1000, 5000)}) {
    for (qreal ratio : {1.0, 2.0, 1.5}) {
      ImageSurface s(twips, ratio);
      core::mGen1::GradientFill(s, 128, 1);
      const QImage& img = s.BackingImage();
      ASSERT_FALSE(img.isNull());
      if (img.height() >= 256) {
        EXPECT_EQ(At(img, 0, 0), QColor(128, 0, 0));
        EXPECT_EQ(At(img, img.width() - 1, img.height() - 1), QColor(0, 0, 0));
      }
      for (int y = 1; y < img.height(); ++y) ASSERT_LE(At(img, 0, y).red(), At(img, 0, y - 1).red());
    }
  }
}

// Index 1000 takes the given colour: 128 fills red 128 at the top and fades to black on the last
// row. Values below 0 or above 24 bits paint black, faded or not.
TEST_F(ArtTest, CustomColourFadesAndOutOfRangeIsBlack) {
  ImageSurface s = Table();
  data().SetBG(1000, s, 1, 128);
  EXPECT_EQ(At(s.BackingImage(), 0, 0), QColor(128, 0, 0));
  EXPECT_EQ(At(s.BackingImage(), 0, 746), QColor(0, 0, 0));
  for (std::int32_t bad : {-1, 16777216}) {
    for (std::int16_t fade : {0, 1}) {
      ImageSurface b = Table();
      data().SetBG(1000, b, fade, bad);
      EXPECT_EQ(At(b.BackingImage(), 0, 0), QColor(0, 0, 0)) << bad;
      EXPECT_EQ(At(b.BackingImage(), 900, 700), QColor(0, 0, 0)) << bad;
    }
  }
}

// 1021 and 1025 are named colours beyond the dialog's range. Indexes that are neither tiles nor
// colours must give exactly the default 1007 picture for the same fade, and the colour argument of
// 255 is ignored.
TEST_F(ArtTest, NamedColoursBeyondTheDialogPaintAndUnknownIndexesPaintTheDefault) {
  ImageSurface red = Table();
  data().SetBG(1021, red, 0, 0);
  EXPECT_EQ(At(red.BackingImage(), 10, 10), QColor(255, 0, 0));
  ImageSurface tomato = Table();
  data().SetBG(1025, tomato, 0, 0);
  EXPECT_EQ(At(tomato.BackingImage(), 10, 10), QColor(255, 99, 71));
  for (int bad : {0, 6, 999, 1026, -3, 30000}) {
    for (std::int16_t fade : {0, 1}) {
      ImageSurface want = Table(), got = Table();
      data().SetBG(1007, want, fade, 0);
      data().SetBG(bad, got, fade, 255);
      EXPECT_TRUE(SameImage(got.BackingImage(), want.BackingImage())) << bad << " fade " << fade;
    }
  }
}

// Every pixel of a tiled surface is the tile's pixel at the same place modulo the tile size,
// which holds only when the tiles sit at 0, tw, 2tw, ... from the top left, unstretched.
TEST_F(ArtTest, TilesRepeatFromTheTopLeftAtTheirOwnSize) {
  // Four tile ids at two ratios. The tile is fetched at the same ratio and converted to RGB32 so
  // its raw pixel values are comparable with the surface.
  for (int id : {1, 71, 41, 62}) {
    for (qreal ratio : {1.0, 2.0}) {
      ImageSurface s = Table(ratio);
      data().SetBG(id, s, 1, 0);
      const QImage tile = core::pictures::TileImage(id, ratio).convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(tile.isNull()) << id;
      EXPECT_EQ(tile.size(), core::pictures::TileSize(id) * ratio);
      const QImage& img = s.BackingImage();
      int wrong = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
          if (img.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height())) ++wrong;
      EXPECT_EQ(wrong, 0) << "tile " << id << " ratio " << ratio;
      EXPECT_EQ(s.Raised(), 0);  // only the gradient raises the surface
    }
  }
  // Tiles 41, 62 and 71 are not square, so wrapping on width and on height are each exercised.
  EXPECT_EQ(core::pictures::TileSize(1), QSize(128, 128));
  EXPECT_EQ(core::pictures::TileSize(41), QSize(125, 129));
  EXPECT_EQ(core::pictures::TileSize(62), QSize(180, 120));
  EXPECT_EQ(core::pictures::TileSize(71), QSize(200, 109));
}

// A zero-size surface stays a null image. Id 6 is not a tile, so a 100 × 100 pixel surface (1500
// twips) stays black.
TEST_F(ArtTest, TilingAnEmptySurfaceOrANonTileDoesNothing) {
  ImageSurface empty(QSize(0, 0), 1);
  core::mGen1::TileResPicture(empty, 1);
  EXPECT_TRUE(empty.BackingImage().isNull());
  ImageSurface s(QSize(1500, 1500), 1);
  core::mGen1::TileResPicture(s, 6);
  EXPECT_EQ(At(s.BackingImage(), 5, 5), QColor(0, 0, 0));
}

// Byte n counts from the low end: 0x123456 gives 0x56, 0x34 and 0x12 for n = 1, 2 and 3. An n
// outside 1..3, or a colour outside 0..16777215, gives -1.
TEST_F(ArtTest, ColorPartTakesBytesFromTheLowEnd) {
  struct Case {
    std::int32_t colour;
    int n;
    std::int16_t want;
  };
  const Case cases[] = {{0x123456, 1, 0x56}, {0x123456, 2, 0x34}, {0x123456, 3, 0x12}, {16777215, 3, 255},
                        {0x123456, 0, -1},   {0x123456, 4, -1},   {-1, 1, -1},         {16777216, 1, -1}};
  for (const Case& c : cases) EXPECT_EQ(core::mGen1::ColorPart(c.colour, c.n), c.want) << c.colour << "/" << c.n;
}

TEST_F(ArtTest, NamedColourTable) {
  const auto corn = data().GetCol(1004);
  ASSERT_TRUE(corn);
  EXPECT_EQ(corn->name, "Corn Flower");
  EXPECT_EQ(corn->colour, 15570276);
  EXPECT_EQ(data().GetCol(1012)->name, "Dark Slate Gray");
  // 255 × 65536 puts 255 in the third byte, the one ColorPart(…, 3) returns.
  EXPECT_EQ(data().GetCol(1001)->colour, 255 * 65536);
  EXPECT_EQ(data().GetCol(1025)->name, "Tomato");
  // 1000 is the custom index, not a table entry, and 1026 lies past Tomato at 1025; all four give
  // an empty result.
  for (int bad : {1000, 1026, 0, -1001}) EXPECT_FALSE(data().GetCol(bad)) << bad;
}

// Renders the system SVG deck, which must be present where the tests run, at 71 × 96 with
// antialiasing. Indexes 1, 14, 27 and 40 are the aces, so each run of 13 follows hearts, spades,
// diamonds, clubs. For example, 12 is the heart queen and 52 the club king.
TEST_F(ArtTest, FacesFollowOurSuitOrderNotTheDecks) {
  QSvgRenderer deck(QStringLiteral("/usr/share/carddecks/svg-standard/standard.svgz"));
  ASSERT_TRUE(deck.isValid());
  const std::pair<int, const char*> cases[] = {
      {1, "1_heart"}, {14, "1_spade"}, {27, "1_diamond"}, {40, "1_club"}, {52, "king_club"}, {12, "queen_heart"}};
  for (auto [ind, id] : cases) {
    QImage want(71, 96, QImage::Format_ARGB32_Premultiplied);
    want.fill(Qt::transparent);
    QPainter p(&want);
    p.setRenderHint(QPainter::Antialiasing);
    deck.render(&p, id, QRectF(0, 0, 71, 96));
    p.end();
    // MainPic must return a picture, while the pixels are compared from ilsCards at ratio 1.
    // Indexes 0, 53 and -1 give null.
    const QPixmap got = data().MainPic(ind);
    ASSERT_FALSE(got.isNull()) << ind;
    EXPECT_TRUE(SameImage(core::Data().ilsCards.Image(ind, 1).toImage(), want)) << ind << " is not " << id;
  }
  for (int bad : {0, 53, -1}) EXPECT_TRUE(data().MainPic(bad).isNull()) << bad;
}

TEST_F(ArtTest, PlaceHoldersAreImagePlusOne) {
  // RightPic(n) must equal HolderImage(n) for every n in 0..17. The next two lines check that 15,
  // 16 and 17 are distinct pictures, and indexes outside 0..17 give null.
  for (int n = 0; n <= 17; ++n)
    EXPECT_TRUE(SameImage(data().RightPic(n).toImage(), core::pictures::HolderImage(n))) << n;
  EXPECT_FALSE(SameImage(data().RightPic(15).toImage(), data().RightPic(16).toImage()));
  EXPECT_FALSE(SameImage(data().RightPic(16).toImage(), data().RightPic(17).toImage()));
  for (int bad : {-1, 18, 1000}) EXPECT_TRUE(data().RightPic(bad).isNull()) << bad;
  EXPECT_EQ(core::Data().Caption(), "Data");
}

TEST_F(ArtTest, UnknownDeckIndexShowsTheDefaultBackOnAllCards) {
  const QImage standard = core::pictures::BackImage(531);
  // None of these indexes is a known back. For each, the callback must be called for cards 0..103
  // in order, always with back 531.
  for (std::int16_t deck : {5, 0, 534, 546, 1, 1007}) {
    data().SetDeckIndex(deck);
    std::vector<int> cards;
    core::mGen1::SetDeckPicLink([&](int card, const QPixmap& back) {
      cards.push_back(card);
      EXPECT_TRUE(SameImage(back.toImage(), standard)) << "deck " << deck << " card " << card;
    });
    core::mGen1::ApplyDeckPic();
    ASSERT_EQ(cards.size(), 104u);
    for (int i = 0; i < 104; ++i) ASSERT_EQ(cards[static_cast<std::size_t>(i)], i);
  }
  // 545 is a known back, so DeckPic shows it rather than 531, while GetPic(1) still gives 531.
  data().SetDeckIndex(545);
  EXPECT_TRUE(SameImage(data().DeckPic().toImage(), core::pictures::BackImage(545)));
  EXPECT_FALSE(SameImage(data().DeckPic().toImage(), standard));
  EXPECT_TRUE(SameImage(data().GetPic(1).toImage(), standard));
}

TEST_F(ArtTest, EveryEmbeddedPictureDecodesAtBothRatios) {
  // Each picture must have its stated size at ratio 1, and double that with a device pixel ratio
  // of 2 at ratio 2.
  auto check = [](const QImage& one, const QImage& two, QSize size, const QString& what) {
    EXPECT_EQ(one.size(), size) << what.toStdString();
    EXPECT_EQ(two.size(), size * 2) << what.toStdString();
    EXPECT_EQ(two.devicePixelRatio(), 2.0) << what.toStdString();
  };
  for (int i = 1; i <= 52; ++i)
    check(core::pictures::FaceImage(i, 1), core::pictures::FaceImage(i, 2), QSize(71, 96), QString("face %1").arg(i));
  for (int i = 0; i <= 17; ++i)
    check(core::pictures::HolderImage(i, 1), core::pictures::HolderImage(i, 2), QSize(71, 96), QString("holder %1").arg(i));
  for (int id : core::pictures::kCardBacks)
    check(core::pictures::BackImage(id, 1), core::pictures::BackImage(id, 2), QSize(71, 96), QString("back %1").arg(id));
  for (int id : core::pictures::kTiles)
    check(core::pictures::TileImage(id, 1), core::pictures::TileImage(id, 2), core::pictures::TileSize(id),
          QString("tile %1").arg(id));
  for (int size : {16, 32, 256}) EXPECT_EQ(QImage(QString(":/art/icons/%1.png").arg(size)).size(), QSize(size, size));
  // The application icon must offer seven sizes.
  EXPECT_EQ(core::pictures::AppIcon().availableSizes().size(), 7);
}

TEST_F(ArtTest, CommonDialogGoesThroughThePlatformHandlers) {
  platform::SetColourDialogHandler([](const QColor& initial) -> std::optional<QColor> {
    EXPECT_EQ(initial, QColor(1, 2, 3));
    return QColor(128, 0, 0);
  });
  // The low byte is red, so 1 + 2 × 256 + 3 × 65536 reaches the handler as QColor(1, 2, 3). The
  // handler's (128, 0, 0) comes back as 128.
  EXPECT_EQ(core::Data().cd1.ShowColor(1 + 2 * 256 + 3 * 65536), 128);
  platform::SetColourDialogHandler([](const QColor&) { return std::optional<QColor>(); });
  // An empty optional from the handler, as on cancel, gives false.
  EXPECT_FALSE(core::Data().cd1.ShowColor(0));
  platform::SetColourDialogHandler(nullptr);
  platform::SetSaveDialogHandler([](const platform::SaveDialogRequest& r) -> std::optional<QString> {
    // The save handler receives the second argument as the suggested file name, and its path is
    // returned unchanged.
    EXPECT_EQ(r.fileName, "Scoreboard");
    return QString("/tmp/x");
  });
  EXPECT_EQ(core::Data().cd1.ShowSave("Save", "Scoreboard", "All Files (*)"), QString("/tmp/x"));
  platform::SetSaveDialogHandler(nullptr);
}

}  // namespace
