#include "table/tableview.h"

#include <QCoreApplication>

#include "engine/context.h"
#include "engine/controls/kezcard.h"
#include "engine/controls/kezempty.h"
#include "table/gamelink.h"
#include "table/picback.h"

namespace table {

TableView::TableView(PicBack& surface, engine::EngineContext& ctx) : surface_(surface), ctx_(ctx) {
  // Place-holders first, so every card lies above them in the stacking order.
  for (int cell = 0; cell < 5; ++cell) {
    const int count = engine::HolderStore::kCount[cell];
    for (int i = 0; i < count; ++i) {
      auto* h = new engine::KezEmpty(&surface_);
      h->Bind(&ctx_.Holders.Holder(cell, i));
      if (cell == 1) QObject::connect(h, &engine::KezEmpty::Click, h, [] { game::StockClick(); });
      holders_[cell].push_back(h);
    }
  }
  for (int id = 0; id < engine::kMaxCards; ++id) {
    auto* c = new engine::KezCard(&surface_);
    c->Bind(id, &ctx_.Cards.Card(id));
    QObject::connect(c, &engine::KezCard::MouseDown, c,
                     [](int PicID, float X, float Y) { game::CardMouseDown(PicID, X, Y); });
    QObject::connect(c, &engine::KezCard::MouseMove, c,
                     [](int PicID, float X, float Y) { game::CardMouseMove(PicID, X, Y); });
    QObject::connect(c, &engine::KezCard::MouseUp, c, [](int PicID, float, float) { game::CardMouseUp(PicID); });
    cards_.push_back(c);
  }
  ctx_.SetView(this);
}

TableView::~TableView() {
  if (&ctx_.view() == this) ctx_.SetView(nullptr);
}

void TableView::CardChanged(int PicID, unsigned what) {
  if (PicID >= 0 && PicID < int(cards_.size())) cards_[PicID]->Sync(what);
}

void TableView::RaiseCard(int PicID) {
  if (PicID >= 0 && PicID < int(cards_.size())) cards_[PicID]->raise();
}

void TableView::RepaintSurface() { surface_.repaint(); }

void TableView::ProcessPendingEvents() {
  // The deal shows card by card; the window's handlers refuse input while it runs.
  QCoreApplication::processEvents();
}

void TableView::PlaceHolderChanged(int cell, int index, unsigned what) {
  if (cell < 0 || cell >= 5) return;
  if (index < 0 || index >= int(holders_[cell].size())) return;
  holders_[cell][index]->Sync(what);
}

}  // namespace table
