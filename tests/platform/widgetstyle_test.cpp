// The icons made on first use and the application's style built on them.
#include "platform/widgetstyle.h"

#include <QApplication>
#include <QPixmap>
#include <QStyleOption>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/lazyicon.h"

namespace {

QIcon RedSquare() {
  QPixmap pm(16, 16);
  pm.fill(Qt::red);
  return QIcon(pm);
}

TEST(LazyIcon, MadeOnceOnFirstDrawingAndNeverForAskingIfItIsNull) {
  int made = 0;
  // The factory counts its calls in `made`, so the test can tell exactly when the picture is
  // drawn.
  const QIcon icon = platform::LazyIcon([&made] {
    ++made;
    return RedSquare();
  });
  EXPECT_FALSE(icon.isNull());
  const QIcon copy = icon;  // a window or an action keeps its own copy
  // Neither the isNull check nor the copy above may call the factory; only drawing does.
  EXPECT_EQ(made, 0);
  EXPECT_EQ(icon.pixmap(16).toImage().pixelColor(8, 8), QColor(Qt::red));
  EXPECT_EQ(copy.availableSizes(), QList<QSize>{QSize(16, 16)});
  // A second size after the first drawing reuses what was made: `made` stays at 1 across
  // pixmap(16), the copy's sizes and pixmap(32).
  icon.pixmap(32);
  EXPECT_EQ(made, 1);
}

TEST(WidgetStyle, OverflowArrowsStillHaveTheirPicturesAndMeasuresApplyToOneWidget) {
  platform::InstallWidgetStyle();
  QStyle* style = QApplication::style();
  for (QStyle::StandardPixmap arrow :
       {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
    EXPECT_FALSE(style->standardIcon(arrow).pixmap(16).isNull()) << arrow;
    QStyleOption option;
    // A right-to-left option asks for the mirrored arrow, which must have a picture as well.
    option.direction = Qt::RightToLeft;
    EXPECT_FALSE(style->standardIcon(arrow, &option).pixmap(16).isNull()) << arrow;
  }
  EXPECT_FALSE(style->standardIcon(QStyle::SP_MessageBoxWarning).isNull());

  QToolBar bar;
  QWidget* child = new QWidget(&bar);
  const int appSpacing = style->pixelMetric(QStyle::PM_ToolBarItemSpacing);
  // Only the listed measure changes and only on this widget: the icon size still matches the
  // application style, and the child below keeps the application's spacing.
  platform::SetStyleMeasures(&bar, {{QStyle::PM_ToolBarItemSpacing, appSpacing + 7}});
  EXPECT_EQ(bar.style()->pixelMetric(QStyle::PM_ToolBarItemSpacing), appSpacing + 7);
  EXPECT_EQ(bar.style()->pixelMetric(QStyle::PM_ToolBarIconSize),
            style->pixelMetric(QStyle::PM_ToolBarIconSize));
  EXPECT_EQ(child->style()->pixelMetric(QStyle::PM_ToolBarItemSpacing), appSpacing);
}

}  // namespace
