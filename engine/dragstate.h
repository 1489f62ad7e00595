#pragma once
// The variables of a drag in progress, shared by the main window's card mouse events and the
// engine's pick, drag and drop rules. Whole twips, 32-bit, so a far drag never wraps.
#include <cstdint>

namespace engine {

struct DragState {
  std::int32_t DragGrabX = 0;       // mouse X inside the pressed card at the press
  std::int32_t DragGrabY = 0;       // mouse Y inside the pressed card at the press
  std::int32_t DragOriginLeft = 0;  // the pressed card's left at the press
  std::int32_t DragOriginTop = 0;   // the pressed card's top at the press
  std::int32_t DragCount = 0;       // cards lying on the picked card that travel with it
  bool Dragging = false;            // a pick is held
};

}  // namespace engine
