// Compiled by the core_has_no_widgets test, never built into a program: a core header first, so
// the include folders are core's own, then a widget, which must not be found.
#include "core/cdata.h"
#include <QWidget>

QWidget* probe = nullptr;
