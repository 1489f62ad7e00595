/*
 * Keeps controls at positions measured from their tab control's corner rather than from their
 * page. The position is stored as a property on the control. A single Placer event filter per tab
 * control, found by its object name, is installed on each page AddTabPage makes. It moves the
 * page's children again whenever that page moves, resizes or shows.
 */
#include "platform/tabplace.h"

#include <QEvent>
#include <QTabWidget>
#include <QVariant>

namespace platform {
namespace {

constexpr char kTabPlace[] = "deckmoorTabPlace";
constexpr char kPlacerName[] = "deckmoorTabPlacer";

// Walks every ancestor, so containers between the page and its tab control are passed over.
QTabWidget* TabsOf(const QWidget* page) {
  for (QWidget* w = page->parentWidget(); w; w = w->parentWidget())
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) return tabs;
  return nullptr;
}

void Place(QWidget* control) {
  QWidget* page = control->parentWidget();
  QTabWidget* tabs = page ? TabsOf(page) : nullptr;
  const QVariant at = control->property(kTabPlace);
  // A page 30 px below the corner maps (10,40) to (10,10); controls without the property, or
  // outside a tab control, stay where they are.
  if (tabs && at.isValid()) control->move(page->mapFrom(tabs, at.toPoint()));
}

void PlacePage(QObject* page) {
  for (QObject* o : page->children())
    if (auto* control = qobject_cast<QWidget*>(o)) Place(control);
}

// Watches the pages of one tab control.
class Placer : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show) PlacePage(watched);
    // Never consumes the event, so the page still moves, resizes and shows as usual.
    return false;
  }
};

}  // namespace

QWidget* AddTabPage(QTabWidget* tabs, const QString& caption) {
  // Direct children only, by name, so every page of this tab control shares one placer.
  QObject* placer =
      tabs->findChild<QObject*>(QLatin1String(kPlacerName), Qt::FindDirectChildrenOnly);
  if (!placer) {
    placer = new Placer(tabs);
    placer->setObjectName(QLatin1String(kPlacerName));
  }
  auto* page = new QWidget;
  tabs->addTab(page, caption);
  page->installEventFilter(placer);
  return page;
}

void PlaceOnTab(QWidget* control, QPoint at) {
  control->setProperty(kTabPlace, at);
  Place(control);
}

void AlignTabPages(QTabWidget* tabs) {
  for (int i = 0; i < tabs->count(); ++i) PlacePage(tabs->widget(i));
}

void PlaceChildrenOnTab(QWidget* page) {
  for (QObject* o : page->children())
    if (auto* control = qobject_cast<QWidget*>(o)) PlaceOnTab(control, control->pos());
}

}  // namespace platform
