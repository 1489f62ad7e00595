#include "platform/commondialog.h"

#include <QColorDialog>
#include <QFileDialog>

namespace platform {
namespace {

SaveDialogHandler& SaveHandler() {
  static SaveDialogHandler h;
  return h;
}
ColourDialogHandler& ColourHandler() {
  static ColourDialogHandler h;
  return h;
}

}  // namespace

std::optional<QString> ShowSaveDialog(const SaveDialogRequest& request) {
  if (SaveHandler()) return SaveHandler()(request);
  const QString path = QFileDialog::getSaveFileName(
      nullptr, request.title, request.fileName, request.filter, nullptr,
      request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

std::optional<QColor> ShowColourDialog(const QColor& initial) {
  if (ColourHandler()) return ColourHandler()(initial);
  const QColor c = QColorDialog::getColor(initial);
  if (!c.isValid()) return std::nullopt;
  return c;
}

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler) {
  SaveDialogHandler old = std::move(SaveHandler());
  SaveHandler() = std::move(handler);
  return old;
}

ColourDialogHandler SetColourDialogHandler(ColourDialogHandler handler) {
  ColourDialogHandler old = std::move(ColourHandler());
  ColourHandler() = std::move(handler);
  return old;
}

}  // namespace platform
