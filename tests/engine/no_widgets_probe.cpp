// Compiled by the engine_has_no_widgets test, never built into a program: an engine header
// first, so the include folders are the engine's own, then a widget, which must not be found.
#include "engine/context.h"
#include <QWidget>

QWidget* probe = nullptr;
