// Compiled by the deckmoor_engine_has_no_widgets test, never built into a program. An engine
// header comes first, so a command that cannot see the engine fails there, not on the widget;
// the widget header must then not be found.
#include "engine/context.h"
#include <QWidget>

QWidget* probe = nullptr;
