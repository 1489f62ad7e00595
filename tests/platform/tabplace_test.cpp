// Controls placed from a tab control's corner stay there, whatever the tab strip's height.
#include "platform/tabplace.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

QPoint FromCorner(const QWidget* control, const QTabWidget& tabs) {
  return control->mapTo(&tabs, QPoint(0, 0));
}

TEST(TabPlace, ControlsKeepTheirPlaceFromTheCornerOnEveryPageAndAfterTheStripGrows) {
  QTabWidget tabs;
  tabs.resize(400, 300);
  QWidget* first = platform::AddTabPage(&tabs, QStringLiteral("First"));
  QWidget* second = platform::AddTabPage(&tabs, QStringLiteral("Second"));
  auto* placed = new QLabel(QStringLiteral("placed"), first);
  platform::PlaceOnTab(placed, QPoint(10, 40));
  auto* hidden = new QLabel(QStringLiteral("hidden"), second);
  platform::PlaceOnTab(hidden, QPoint(30, 60));
  // Given in the corner's terms, then taken as placed (as a dialog built in twips does).
  auto* given = new QLabel(QStringLiteral("given"), first);
  given->move(120, 50);
  platform::PlaceChildrenOnTab(first);

  tabs.show();
  QApplication::processEvents();
  platform::AlignTabPages(&tabs);
  ASSERT_GT(first->mapTo(&tabs, QPoint(0, 0)).y(), 0);  // the page starts below the strip
  EXPECT_EQ(FromCorner(placed, tabs), QPoint(10, 40));
  EXPECT_EQ(FromCorner(given, tabs), QPoint(120, 50));
  EXPECT_EQ(FromCorner(hidden, tabs), QPoint(30, 60));  // a page not shown yet too

  // A larger font makes a higher strip: the pages move down, their controls do not.
  QFont big = tabs.font();
  big.setPointSizeF(big.pointSizeF() * 3);
  tabs.setFont(big);
  tabs.setCurrentIndex(1);
  QApplication::processEvents();
  EXPECT_EQ(FromCorner(hidden, tabs), QPoint(30, 60));
  tabs.setCurrentIndex(0);
  QApplication::processEvents();
  EXPECT_EQ(FromCorner(placed, tabs), QPoint(10, 40));
  EXPECT_EQ(FromCorner(given, tabs), QPoint(120, 50));
}

}  // namespace
