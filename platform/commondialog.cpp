/*
 * Shows Qt's save-file and colour dialogs unless a handler is set; then the handler answers and no
 * dialog opens. Each handler is a function-local static that the setters swap, handing back the
 * previous one so a caller can restore it.
 */
#include "platform/commondialog.h"

#include <QColorDialog>
#include <QFileDialog>

#include "platform/dialogframe.h"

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

// Qt's own dialogs, not a desktop's, so that they are framed like every other dialog: owned by
// the window that opens them (Customize, Game Statistics), no minimise or maximise.
template <typename Dialog>
void FrameCommonDialog(Dialog& dialog) {
  // With no owner given, OwnDialog takes DialogOwner(), so the dialog sits over the open modal
  // dialog or the active window.
  OwnDialog(dialog, nullptr);
  dialog.setOption(Dialog::DontUseNativeDialog);
}

}  // namespace

std::optional<QString> ShowSaveDialog(const SaveDialogRequest& request) {
  if (SaveHandler()) return SaveHandler()(request);
  QFileDialog dialog(DialogOwner(), request.title, request.fileName, request.filter);
  FrameCommonDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
  // A rejected dialog reads as cancelled, and so does an accept that names no path.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
  return chosen.first();
}

std::optional<QColor> ShowColourDialog(const QColor& initial) {
  if (ColourHandler()) return ColourHandler()(initial);
  QColorDialog dialog(initial, DialogOwner());
  FrameCommonDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = dialog.selectedColor();
  // An invalid colour counts as a cancel too.
  if (!c.isValid()) return std::nullopt;
  return c;
}

SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler) {
  // Moved out first, so the old handler is returned even when the new one is empty.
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
