#include "platform/dialogframe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

QFont Tahoma(double points, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

void FrameDialog(QWidget& dialog, QWidget* owner, QSize clientSize, const QIcon& icon) {
  if (!owner) owner = QApplication::activeWindow();
  if (owner == &dialog) owner = nullptr;
  const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
  if (owner && dialog.parentWidget() != owner)
    dialog.setParent(owner, flags);
  else
    dialog.setWindowFlags(flags);
  dialog.setFixedSize(clientSize);
  dialog.setFont(Tahoma());
  if (!icon.isNull()) dialog.setWindowIcon(icon);
}

void CentreOnScreen(QWidget& box) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    box.move(screen->availableGeometry().center() - box.rect().center());
}

}  // namespace platform
