/*
 * Builds the engine state around a view that is never null: a null view becomes the context's own
 * NullView, which the card and holder stores receive too. Each move step goes to a test's hook
 * when one is set, otherwise to its direct call.
 */
#include "engine/context.h"

#include "core/cdata.h"
#include "engine/mgen.h"
#include "engine/mplay.h"

namespace engine {

EngineContext::EngineContext(View* view)
    : oArray(*this),
      oTrans(std::make_shared<cTrans>(*this)),
      Cards(view ? view : &nullView_),
      Holders(view ? view : &nullView_),
      view_(view ? view : &nullView_) {}

EngineContext::~EngineContext() = default;

void EngineContext::SetView(View* view) {
  view_ = view ? view : &nullView_;
  Cards.SetView(view_);
  Holders.SetView(view_);
}

void EngineContext::NewTrans() { oTrans = std::make_shared<cTrans>(*this); }

void EngineContext::AfterMove() {
  if (Hooks.AfterMove) {
    Hooks.AfterMove();
  } else if (Play.AfterMovePass) {
    mPlay::AfterMove(*this);
  }
}

void EngineContext::CheckWin() {
  if (Hooks.CheckWin) {
    Hooks.CheckWin();
  } else {
    mGen::CheckWin(*this);
  }
}

void EngineContext::PlaySound(const QString& s) {
  if (Hooks.PlaySound) {
    Hooks.PlaySound(s);
  } else if (core::oData) {
    core::oData->PlaySound(s);
  }
}

bool EngineContext::GameRunning() const {
  if (Hooks.GameRunning) return Hooks.GameRunning();
  return core::oData && core::oData->GameRunning();
}

}  // namespace engine
