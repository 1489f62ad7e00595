// Compiled by the deckmoor_core_has_no_widgets test, never built into a program. A core header
// comes first, so a command that cannot see core fails there, not on the widget; the widget
// header must then not be found.
#include "core/cdata.h"
#include <QWidget>

QWidget* probe = nullptr;
