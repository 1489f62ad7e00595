/*
 * Creates one KezEmpty per engine place-holder and one KezCard per card slot on the surface, binds
 * each to its engine state, and registers itself as the context's view. The engine then reports
 * changes by index. Each change adds the control's old and new rectangles to a dirty region, which
 * RepaintSurface repaints in one pass and clears. Card and stock clicks go straight to mPlay, and
 * the won dialog is given hooks into frmMain's menus.
 */
#include "table/tableview.h"

#include <QCoreApplication>
#include <algorithm>
#include <climits>

#include "controls/kezcard.h"
#include "controls/kezempty.h"
#include "engine/context.h"
#include "engine/mfunc_time.h"
#include "engine/mplay.h"
#include "platform/messagebox.h"
#include "table/frmfinish.h"
#include "table/frmmain.h"
#include "table/picback.h"

namespace table {

TableView::TableView(frmMain& main, engine::EngineContext& ctx)
    : main_(main), surface_(*main.PicBack()), ctx_(ctx) {
  // Place-holders first, so every card lies above them in the stacking order.
  for (int cell = 0; cell < 5; ++cell) {
    const int count = engine::HolderStore::kCount[cell];
    for (int i = 0; i < count; ++i) {
      auto* h = new controls::KezEmpty(&surface_);
      h->Bind(&ctx_.Holders.Holder(cell, i));
      // Cell 1 is the stock: only its holders get a click connection, which calls StockClick.
      if (cell == 1)
        QObject::connect(h, &controls::KezEmpty::Click, h,
                         [this] { engine::mPlay::StockClick(ctx_); });
      holders_[cell].push_back(h);
    }
  }
  for (int id = 0; id < engine::kMaxCards; ++id) {
    auto* c = new controls::KezCard(&surface_);
    c->Bind(id, &ctx_.Cards.Card(id));
    // Each connection uses the control as its context object, so it is dropped when the destructor
    // deletes that control.
    QObject::connect(c, &controls::KezCard::MouseDown, c, [this](int PicID, float X, float Y) {
      engine::mPlay::CardMouseDown(ctx_, PicID, X, Y);
    });
    QObject::connect(c, &controls::KezCard::MouseMove, c, [this](int PicID, float X, float Y) {
      engine::mPlay::CardMouseMove(ctx_, PicID, X, Y);
    });
    QObject::connect(c, &controls::KezCard::MouseUp, c,
                     [this](int PicID, float, float) { engine::mPlay::CardMouseUp(ctx_, PicID); });
    cards_.push_back(c);
  }
  ctx_.SetView(this);
}

TableView::~TableView() {
  // Clears the context's view only while it is still this one, so a newer view registered on the
  // context is left in place.
  if (&ctx_.view() == this) ctx_.SetView(nullptr);
  // The controls show the engine's states, which go with the context: they go first.
  for (controls::KezCard* c : cards_) delete c;
  for (auto& cell : holders_)
    for (controls::KezEmpty* h : cell) delete h;
}

void TableView::CardChanged(int PicID, unsigned what) {
  // Out-of-range ids, such as -1 or a value at or past kMaxCards, are ignored.
  if (PicID < 0 || PicID >= int(cards_.size())) return;
  controls::KezCard* c = cards_[PicID];
  // An animation frame repaints only where cards were and now are, not the whole surface.
  if (!c->isHidden()) dirty_ += c->geometry();
  c->Sync(what);
  if (!c->isHidden()) dirty_ += c->geometry();
}

void TableView::RaiseCard(int PicID) {
  if (PicID < 0 || PicID >= int(cards_.size())) return;
  cards_[PicID]->raise();
  if (!cards_[PicID]->isHidden()) dirty_ += cards_[PicID]->geometry();
}

void TableView::RepaintSurface() {
  if (dirty_.isEmpty()) return;
  // The region is copied and reset before the repaint, so changes reported during painting gather
  // for the next frame.
  const QRegion region = dirty_;
  dirty_ = QRegion();
  surface_.repaint(region);
}

void TableView::ProcessPendingEvents() {
  // The deal shows card by card; the window's handlers refuse input while it runs.
  QCoreApplication::processEvents();
}

void TableView::PlaceHolderChanged(int cell, int index, unsigned what) {
  // Five cells, matching the fixed holders_ array; an index past a cell's kCount entries is
  // ignored.
  if (cell < 0 || cell >= 5) return;
  if (index < 0 || index >= int(holders_[cell].size())) return;
  controls::KezEmpty* h = holders_[cell][index];
  if (!h->isHidden()) dirty_ += h->geometry();
  h->Sync(what);
  if (!h->isHidden()) dirty_ += h->geometry();
}

void TableView::SetCaption(const QString& caption) { main_.setWindowTitle(caption); }

void TableView::RefreshRecentMenu() { main_.RefreshRecentMenu(); }

void TableView::LayoutTable() { main_.LayoutTable(); }

core::BackgroundSurface* TableView::Surface() { return &surface_; }

void TableView::ShowGameWon() {
  FinishHooks hooks;
  hooks.FormatDuration = [](std::int64_t s) {
    return engine::mFunc::FormatDuration(
        static_cast<std::int32_t>(std::clamp<std::int64_t>(s, -1, INT32_MAX)));
  };
  // The won dialog gets only StartGame and RandomGameNumber from frmMain's start hooks; EndGame is
  // not passed on.
  const core::GameStartHooks start = main_.StartHooks();
  hooks.StartGame = start.StartGame;
  hooks.RandomGameNumber = start.RandomGameNumber;
  hooks.SelectGame = [this] { main_.mFile_Click(frmMain::kSelectGame); };
  // The menu's commands, which open their windows over this dialog.
  hooks.ShowHighScore = [this] { main_.mStat_Click(frmMain::kHighScores); };
  hooks.ShowStatistics = [this] { main_.mStat_Click(frmMain::kGameStatistics); };
  ShowFinish(std::move(hooks), &main_);
}

void TableView::ShowMessage(const QString& title, const QString& text) {
  platform::ShowMessage(title, text, platform::MessageIcon::Warning);
}

}  // namespace table
