#include "table/frmfinish.h"

#include <QAction>
#include <QGroupBox>
#include <QListWidget>
#include <QToolBar>
#include <algorithm>
#include <cstdint>

#include "core/cdata.h"
#include "core/durationtext.h"
#include "core/onelinetext.h"
#include "core/wiredhook.h"
#include "platform/chart.h"
#include "platform/dialogframe.h"
#include "platform/twips.h"
#include "table/toolbarart.h"

namespace table {
namespace {

using platform::kTwipsPerPixel;
using platform::Twips;

struct Button {
  const char* caption;
  const char* key;
};
constexpr Button kButtons[] = {{"New Game", "New"},         {"Select Game", "Select"},
                               {"Restart Game", "Restart"}, {"Statistics", "Statistics"},
                               {"High Score", "Highscore"}, {"Close", "Close"}};

}  // namespace

frmFinish::frmFinish(FinishHooks hooks, QWidget* owner) : QDialog(owner), hooks_(std::move(hooks)) {
  setWindowTitle(QStringLiteral("Congrats"));
  platform::FrameDialog(*this, owner, platform::TwipsSize(5400, 4305), QIcon());
  // Set on each child, not inherited: the frame around the list and chart is bold.
  const QFont tahoma = platform::Tahoma();

  frame1_ = new QGroupBox(this);
  frame1_->setGeometry(Twips(120, 0, 3615, 4095));
  frame1_->setFont(platform::Tahoma(9.75, true));

  // The time (column 3) on an axis of its own, in the list's "h:mm:ss".
  chFin_ = new platform::Chart(
      frame1_,
      {platform::ChartKind::Bars,
       {},
       true,
       true,
       Qt::AlignBottom,
       platform::ChartScale::Log,
       {3},
       [](double seconds) { return core::DurationText(static_cast<std::int64_t>(seconds)); }});
  QFont small = tahoma;
  small.setPointSizeF(7);
  chFin_->setFont(small);
  chFin_->setGeometry(Twips(120, 360, 3375, 2175));
  listView1_ = new QListWidget(frame1_);
  listView1_->setGeometry(Twips(480, 2520, 2535, 1455));
  listView1_->setFont(tahoma);
  listView1_->setSelectionMode(QAbstractItemView::NoSelection);
  listView1_->setFocusPolicy(Qt::NoFocus);

  toolbar1_ = new QToolBar(this);
  toolbar1_->setOrientation(Qt::Vertical);
  toolbar1_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar1_->setIconSize(QSize(16, 16));
  toolbar1_->setFont(tahoma);
  toolbar1_->move(3960 / kTwipsPerPixel, 120 / kTwipsPerPixel);
  for (const Button& b : kButtons) {
    if (toolbar1_->actions().size() > 0) toolbar1_->addSeparator();
    const QString key = QString::fromLatin1(b.key);
    // The table's toolbar pictures, keyed like the buttons.
    QAction* a = toolbar1_->addAction(ToolbarPicture(key), QString::fromLatin1(b.caption));
    a->setObjectName(key);
    // A toolbar's buttons take no focus of their own; these are the dialog's only buttons, so
    // Tab reaches them, and Space and Enter press the one focused, like push buttons.
    toolbar1_->widgetForAction(a)->setFocusPolicy(Qt::StrongFocus);
    connect(a, &QAction::triggered, this, [this, key] { ButtonClick(key); });
  }
  // The statistics windows join when they exist; till then their buttons say so by being off.
  toolbar1_->findChild<QAction*>(QStringLiteral("Statistics"))
      ->setEnabled(bool(hooks_.ShowStatistics));
  toolbar1_->findChild<QAction*>(QStringLiteral("Highscore"))
      ->setEnabled(bool(hooks_.ShowHighScore));
  // The focus opens on "New Game", which Enter presses; the style draws no focus mark on a
  // toolbar's buttons, so the one focused gets a dotted frame of its own.
  toolbar1_->setStyleSheet(
      QStringLiteral("QToolButton:focus { border: 1px dotted palette(window-text); }"));
  toolbar1_->setFixedWidth(1320 / kTwipsPerPixel);
  toolbar1_->adjustSize();
}

void frmFinish::Load() {
  const core::cData& d = *core::oData;
  frame1_->setTitle(d.CurGName());
  setWindowIcon(d.Icon());
  const QString time = hooks_.FormatDuration ? hooks_.FormatDuration(d.CurTime())
                                             : QString::number(d.CurTime());
  listView1_->clear();
  listView1_->addItems({QStringLiteral(" Game : ") + d.CurGNo().Text(),
                        QStringLiteral(" Player : ") + core::OneLineText(d.CurPlayer()),
                        QStringLiteral(" Time : ") + time,
                        QStringLiteral(" Moves : ") + QString::number(d.CurMoves()),
                        QStringLiteral(" Score : ") + QString::number(d.CurScore())});
  chFin_->SetData({{double(std::max<std::int64_t>(d.CurScore(), 0)), double(d.CurMoves()),
                    double(d.CurTime())}});
  chFin_->SetColumnLabel(1, QStringLiteral("Score"));
  chFin_->SetColumnLabel(2, QStringLiteral("Moves"));
  chFin_->SetColumnLabel(3, QStringLiteral("Time"));
}

void frmFinish::ButtonClick(const QString& key) {
  core::cData& d = *core::oData;
  if (key == QLatin1String("New")) {
    done(QDialog::Accepted);
    const core::GameNumber number =
        core::Wired(hooks_.RandomGameNumber, "FinishHooks::RandomGameNumber")();
    core::Wired(hooks_.StartGame, "FinishHooks::StartGame")(d.LastGName(), number);
  } else if (key == QLatin1String("Select")) {
    done(QDialog::Accepted);
    core::Wired(hooks_.SelectGame, "FinishHooks::SelectGame")();
  } else if (key == QLatin1String("Restart")) {
    done(QDialog::Accepted);
    // Copies: starting the game rewrites the very values it is given.
    const QString name = d.CurGName();
    const core::GameNumber number = d.CurGNo();
    core::Wired(hooks_.StartGame, "FinishHooks::StartGame")(name, number);
  } else if (key == QLatin1String("Statistics")) {
    if (hooks_.ShowStatistics) hooks_.ShowStatistics();
  } else if (key == QLatin1String("Highscore")) {
    if (hooks_.ShowHighScore) hooks_.ShowHighScore();
  } else if (key == QLatin1String("Close")) {
    done(QDialog::Rejected);
  }
}

void ShowFinish(FinishHooks hooks, QWidget* owner) {
  frmFinish dialog(std::move(hooks), owner);
  dialog.Load();
  dialog.exec();
}

}  // namespace table
