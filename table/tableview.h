#pragma once
// The engine's view of the table: the card controls PicCards(0..103) and the place-holders
// PicHome, PicRight, PicRes, PicWaste and PicStock on frmMain.PicBack, each bound to its state
// in the engine's stores. It forwards the controls' mouse events to the play input entry.
#include <array>
#include <vector>

#include "engine/view.h"

#include <QRegion>
#include <QString>

namespace core {
class BackgroundSurface;
}
namespace controls {
class KezCard;
class KezEmpty;
}  // namespace controls
namespace engine {
class EngineContext;
}  // namespace engine

namespace table {

class frmMain;
class PicBack;

class TableView : public engine::View {
 public:
  TableView(frmMain& main, engine::EngineContext& ctx);
  ~TableView() override;

  void CardChanged(int PicID, unsigned what) override;
  void RaiseCard(int PicID) override;
  void RepaintSurface() override;
  void ProcessPendingEvents() override;
  void PlaceHolderChanged(int cell, int index, unsigned what) override;
  void SetCaption(const QString& caption) override;
  void RefreshRecentMenu() override;
  void LayoutTable() override;
  core::BackgroundSurface* Surface() override;
  void ShowGameWon() override;
  void ShowMessage(const QString& title, const QString& text) override;

  controls::KezCard* PicCards(int i) const { return cards_.at(i); }
  controls::KezEmpty* PicHome(int i) const { return holders_[0].at(i); }
  controls::KezEmpty* PicStock() const { return holders_[1].at(0); }
  controls::KezEmpty* PicWaste(int i) const { return holders_[2].at(i); }
  controls::KezEmpty* PicRight(int i) const { return holders_[3].at(i); }
  controls::KezEmpty* PicRes(int i) const { return holders_[4].at(i); }
  controls::KezEmpty* Holder(int cell, int index) const { return holders_.at(cell).at(index); }

 private:
  frmMain& main_;
  PicBack& surface_;
  engine::EngineContext& ctx_;
  std::vector<controls::KezCard*> cards_;
  std::array<std::vector<controls::KezEmpty*>, 5> holders_;
  QRegion dirty_;  // what changed since the last frame, in the surface's pixels
};

}  // namespace table
