#pragma once
// The narrow interface through which the engine reaches the window. Every rule, deal, move and
// undo runs against it; the table window implements it over its KezCard and KezEmpty controls,
// tests use a recording fake (tests/engine/fakeview.h) and benchmarks the NullView below.
// The engine has already written the new state (CardStore, HolderStore) when it calls; the view
// only shows it and never writes the state back.
#include <QString>
#include <cstdint>

#include "core/bgsurface.h"

namespace engine {

// What changed in a card's or a place-holder's state (a bit set).
enum Change : unsigned {
  kChangePicture = 1,  // the drawing: picture, face mode or selection (one redraw)
  kChangePlace = 2,    // left or top
  kChangeVisible = 4,  // shown or hidden
};

class View {
 public:
  virtual ~View() = default;
  // Card PicID's state changed as `what` says (a Change bit set).
  virtual void CardChanged(int PicID, unsigned what) = 0;
  // Card PicID goes to the front of the table's z-order.
  virtual void RaiseCard(int PicID) = 0;
  // Repaint the table surface (frmMain.PicBack) now, synchronously: one animation frame.
  virtual void RepaintSurface() = 0;
  // Let pending window events run (the deal shows card by card). The view must not deliver
  // user input to the game while doing so.
  virtual void ProcessPendingEvents() = 0;
  // Place-holder `index` of cell `cell` (see HolderStore) changed as `what` says.
  virtual void PlaceHolderChanged(int cell, int index, unsigned what) = 0;

  // --- the game flow's calls (table set-up, game start and end, the win) ---
  // Each has a headless default, so a test view only overrides what it watches.
  // The main window's caption.
  virtual void SetCaption(const QString& caption) { (void)caption; }
  // mGen.RefreshRecentMenu: rebuild the recent-games entries from oData's recent list.
  virtual void RefreshRecentMenu() {}
  // mGen.LayoutTable: place the table surface, toolbar and read-out.
  virtual void LayoutTable() {}
  // The table surface the background is painted on (frmMain.PicBack); null: there is none.
  virtual core::BackgroundSurface* Surface() { return nullptr; }
  // The game-won dialog, modal, once the game is ended and stored as won (mGen::WinGame): it
  // shows the stored figures and may start the next game.
  virtual void ShowGameWon() {}
  // A message box titled `title` (always ProdName); the table's view shows it, a headless one
  // has nobody to tell.
  virtual void ShowMessage(const QString& title, const QString& text) {
    (void)title;
    (void)text;
  }
  // --- end of the game flow's calls ---
};

// A view that shows nothing: for benchmarks and for a context nobody looks at.
class NullView final : public View {
 public:
  void CardChanged(int, unsigned) override {}
  void RaiseCard(int) override {}
  void RepaintSurface() override {}
  void ProcessPendingEvents() override {}
  void PlaceHolderChanged(int, int, unsigned) override {}
};

}  // namespace engine
