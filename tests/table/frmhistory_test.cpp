// The history window over rows made by the move log.
#include "table/frmhistory.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "engine/context.h"
#include "tests/core/cdata_fixture.h"
#include "tests/support/qtprint.h"

namespace {

struct Rows : engine::HistoryList {
  std::vector<engine::HistoryRow> rows;
  void AddRow(const engine::HistoryRow& r) override { rows.push_back(r); }
};

// The window takes the program's icon from the data object, as every dialog does.
using frmHistoryTest = DataTest;

// fills counts calls of the fill callback. Load fills once, and closing must not fill again.
TEST_F(frmHistoryTest, ShowsTheLogsRowsWithTheirColoursOnce) {
  int fills = 0;
  table::frmHistory h([&fills](engine::HistoryList& lv) {
    ++fills;
    // An invalid QColor leaves a row with no foreground brush. The final flag makes every column
    // of that row bold.
    lv.AddRow({"1", 1, "Tableau (Pile 4, Card 6)", "Foundation (Pile 1, Card 1)", "1", QColor(), false});
    lv.AddRow({"2", 1, "Stock (Pile 1, Card 24)", "Waste (Pile 1, Card 1)", "1", QColor(128, 0, 0), true});
    lv.AddRow({"3", 1, "Waste (Pile 1, Card 1)", "Tableau (Pile 2, Card 3)", "3", QColor(128, 128, 0), false});
  });
  h.Load();
  EXPECT_EQ(fills, 1);
  QTreeWidget* lv = h.lvHistory();
  ASSERT_EQ(lv->topLevelItemCount(), 3);
  EXPECT_EQ(lv->headerItem()->text(1), "Source");
  EXPECT_EQ(lv->headerItem()->text(2), "Destination");
  EXPECT_EQ(lv->headerItem()->text(3), "Cards");
  EXPECT_EQ(lv->headerItem()->text(0), "");
  const QTreeWidgetItem* plain = lv->topLevelItem(0);
  const QTreeWidgetItem* last = lv->topLevelItem(1);
  const QTreeWidgetItem* undone = lv->topLevelItem(2);
  EXPECT_EQ(plain->text(1), "Tableau (Pile 4, Card 6)");
  // The plain row carries an icon in the first column.
  EXPECT_FALSE(plain->icon(0).isNull());
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(last->foreground(c).color(), QColor(128, 0, 0)) << c;
    EXPECT_TRUE(last->font(c).bold()) << c;
    EXPECT_EQ(undone->foreground(c).color(), QColor(128, 128, 0)) << c;
    EXPECT_FALSE(undone->font(c).bold()) << c;
    EXPECT_EQ(plain->foreground(c).style(), Qt::NoBrush) << c;
  }
  h.show();
  h.cmdClose()->click();
  EXPECT_FALSE(h.isVisible());
  EXPECT_EQ(fills, 1);
}

TEST_F(frmHistoryTest, ListsARealMoveLog) {
  // Card 5 is placed at pile 3, position 5 before the first save, and the log lists that one-based
  // as Pile 4, Card 6. The second save follows a move to pile 1, position 2.
  engine::EngineContext ctx;
  ctx.NewTrans();
  ctx.Cards.SetLoc(5, 0, 3, 5);
  ctx.oTrans->SaveTrans(5, 0, 1, 2, 0, 0);
  ctx.Cards.SetLoc(5, 0, 1, 2);
  ctx.oTrans->SaveTrans(5, 0, 6, 0, 2, 0);
  table::frmHistory h([&ctx](engine::HistoryList& lv) { ctx.oTrans->CreateLV(lv); });
  h.Load();
  ASSERT_EQ(h.lvHistory()->topLevelItemCount(), 2);
  EXPECT_EQ(h.lvHistory()->topLevelItem(0)->text(1), "Tableau (Pile 4, Card 6)");
  EXPECT_EQ(h.lvHistory()->topLevelItem(1)->text(3), "3");
  // Only the latest move, the second row, is bold.
  EXPECT_TRUE(h.lvHistory()->topLevelItem(1)->font(0).bold());
  EXPECT_FALSE(h.lvHistory()->topLevelItem(0)->font(0).bold());
}

}  // namespace
