#pragma once
// Controls of a tab control's pages placed from the tab control's corner, as the windows' twips
// layouts give them. A page starts below the tab strip, whose height follows the font and the
// style, so each placed control is moved again whenever its page moves, resizes or shows.
#include <QPoint>
#include <QString>

class QTabWidget;
class QWidget;

namespace platform {

// A new page of `tabs` under this caption, whose placed controls follow the tab control's corner.
QWidget* AddTabPage(QTabWidget* tabs, const QString& caption);
// Places `control`, a child of a page AddTabPage made, `at` pixels from the tab control's corner.
void PlaceOnTab(QWidget* control, QPoint at);
// Places every control the page holds now where its position says, read from the corner.
void PlaceChildrenOnTab(QWidget* page);
// Places the controls of every page again now, the hidden pages' too (for the window's show).
void AlignTabPages(QTabWidget* tabs);

}  // namespace platform
