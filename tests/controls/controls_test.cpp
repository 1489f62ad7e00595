// KezCard and KezEmpty: what they show, when they redraw, where they sit and what the mouse
// raises.
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include "controls/kezcard.h"
#include "controls/kezempty.h"
#include "engine/context.h"

namespace {

QPixmap Solid(QColor c) {
  // Same size as a card control, in one colour, so a single sampled pixel names the picture shown.
  QPixmap p(71, 96);
  p.fill(c);
  return p;
}

// What a window system delivers for a double click: press, release, the double-click event in
// place of the second press, release.
void DoubleClick(QWidget* w, QPoint p) {
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, p);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, p);
}

// Samples pixel (10, 10) of the shown picture.
QColor Shown(const QPixmap& p) { return p.toImage().pixelColor(10, 10); }

// FaceMode 1 shows the deck picture and 0 or 2 the face; a selected face is inverted, so (250,
// 240, 10) becomes (5, 15, 245), each channel 255 minus itself.
TEST(KezCard, ShowsBackFaceAndInvertedFace) {
  controls::KezCard k;
  EXPECT_EQ(k.size(), QSize(71, 96));
  EXPECT_EQ(k.palette().color(QPalette::Window), QColor(224, 224, 224));
  EXPECT_TRUE(k.Shown().isNull());
  k.DeckPic(Solid(QColor(0, 0, 200)));
  k.MainPic(Solid(QColor(250, 240, 10)));
  EXPECT_EQ(Shown(k.Shown()), QColor(0, 0, 200));  // FaceMode 1 at first
  k.SetSelected(true);
  EXPECT_EQ(Shown(k.Shown()), QColor(0, 0, 200));  // a face-down card shows no selection
  k.SetFaceMode(0);
  EXPECT_EQ(Shown(k.Shown()), QColor(5, 15, 245));  // the face, inverted
  k.SetSelected(false);
  EXPECT_EQ(Shown(k.Shown()), QColor(250, 240, 10));
  k.SetFaceMode(2);
  EXPECT_EQ(Shown(k.Shown()), QColor(250, 240, 10));
  k.SetFaceMode(1);
  EXPECT_EQ(Shown(k.Shown()), QColor(0, 0, 200));
}

TEST(KezCard, RedrawsOnlyOnRealChanges) {
  controls::KezCard k;
  const int start = k.RedrawCount();
  // These calls repeat the control's starting values, so none of them may redraw.
  k.SetLoc(0, 1, 2);
  k.DeckPic(QPixmap());
  k.MainPic(QPixmap());
  k.SetFaceMode(1);
  k.SetSelected(false);
  EXPECT_EQ(k.RedrawCount(), start);
  k.SetFaceMode(0);
  k.SetFaceMode(0);
  k.SetSelected(true);
  k.SetSelected(true);
  k.SetValue(1, 2, 3);
  // Repeated FaceMode 0 and Selected true count once each, plus SetValue: three redraws.
  EXPECT_EQ(k.RedrawCount(), start + 3);
  EXPECT_EQ(k.Pile(), 1);
  EXPECT_EQ(k.Num(), 2);
  EXPECT_EQ(k.Color(), 2);
}

TEST(KezCard, BoundCardFollowsTheStoreAndSitsAtItsTwips) {
  engine::EngineContext ctx;
  controls::KezCard k;
  // Bind ties the control to entry 7 of the card store; changes there reach the control only
  // through Sync with the matching flags.
  k.Bind(7, &ctx.Cards[7]);
  ctx.Cards.MainPic(7, Solid(Qt::white));
  ctx.Cards.SetFaceMode(7, 0);
  ctx.Cards.Move(7, 1500, 757.5);
  ctx.Cards.SetVisible(7, true);
  k.Sync(engine::kChangePicture | engine::kChangePlace);
  EXPECT_EQ(Shown(k.Shown()), QColor(Qt::white));
  // 1500 twips / 15 = 100 pixels across.
  EXPECT_EQ(k.pos(), QPoint(100, 50));  // 757.5 / 15 = 50.5, to the even 50
  EXPECT_EQ(k.PicID(), 7);
}

TEST(KezCard, MouseEventsCarryPicIDAndTwipsForAnyButton) {
  engine::EngineContext ctx;
  controls::KezCard k;
  k.Bind(12, &ctx.Cards[12]);
  k.show();
  QSignalSpy down(&k, &controls::KezCard::MouseDown);
  QSignalSpy up(&k, &controls::KezCard::MouseUp);
  QSignalSpy dbl(&k, &controls::KezCard::DblClick);
  QTest::mousePress(&k, Qt::RightButton, Qt::ShiftModifier, QPoint(10, 20));
  QTest::mouseRelease(&k, Qt::RightButton, Qt::NoModifier, QPoint(10, 20));
  ASSERT_EQ(down.count(), 1);
  EXPECT_EQ(down[0][0].toInt(), 12);
  // Positions go out in twips at 15 per pixel: (10, 20) px becomes (150, 300).
  EXPECT_FLOAT_EQ(down[0][1].toFloat(), 150.0f);
  EXPECT_FLOAT_EQ(down[0][2].toFloat(), 300.0f);
  EXPECT_EQ(up.count(), 1);

  DoubleClick(&k, QPoint(5, 5));
  EXPECT_EQ(dbl.count(), 1);
  // The double-click event stands in for the second press, so it raises DblClick but not
  // MouseDown, while both releases raise MouseUp.
  EXPECT_EQ(down.count(), 2);  // the first press only
  EXPECT_EQ(up.count(), 2);
}

TEST(KezEmpty, ShowsItsPictureAndClicksOncePerLeftClick) {
  controls::KezEmpty e;
  e.show();
  EXPECT_EQ(e.size(), QSize(71, 96));
  EXPECT_EQ(e.Mode(), 0);
  const int start = e.RedrawCount();
  // A null picture is treated as no change and costs no redraw; the real picture and mode below
  // cost one each.
  e.Pic(QPixmap());
  EXPECT_EQ(e.RedrawCount(), start);
  e.Pic(Solid(Qt::darkGreen));
  e.SetMode(3);
  EXPECT_EQ(e.RedrawCount(), start + 2);
  EXPECT_EQ(e.Mode(), 3);
  EXPECT_EQ(Shown(e.Shown()), QColor(Qt::darkGreen));

  QSignalSpy click(&e, &controls::KezEmpty::Click);
  QTest::mouseClick(&e, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
  EXPECT_EQ(click.count(), 1);
  // Only the left button raises Click.
  QTest::mouseClick(&e, Qt::RightButton, Qt::NoModifier, QPoint(30, 30));
  EXPECT_EQ(click.count(), 1);
  DoubleClick(&e, QPoint(30, 30));
  EXPECT_EQ(click.count(), 2);  // one redeal, not two
}

TEST(KezEmpty, BoundPlaceHolderFollowsTheStore) {
  engine::EngineContext ctx;
  controls::KezEmpty e;
  // Holder (4, 2) at 300, 150 twips sits at 20, 10 pixels after Sync.
  e.Bind(&ctx.Holders.Holder(4, 2));
  ctx.Holders.Pic(4, 2, Solid(Qt::gray));
  ctx.Holders.Move(4, 2, 300, 150);
  ctx.Holders.SetVisible(4, 2, true);
  e.Sync(engine::kChangePicture | engine::kChangePlace | engine::kChangeVisible);
  EXPECT_EQ(e.pos(), QPoint(20, 10));
  EXPECT_FALSE(e.isHidden());
  EXPECT_EQ(Shown(e.Shown()), QColor(Qt::gray));
}

}  // namespace
