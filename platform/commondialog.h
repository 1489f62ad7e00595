#pragma once
// The common dialogs (save file, colour) through replaceable handlers, so tests answer them
// without a modal loop.
#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

struct SaveDialogRequest {
  QString title;
  QString fileName;  // offered name
  QString filter;    // e.g. "All Files (*)"
  bool confirmOverwrite = true;
};

using SaveDialogHandler = std::function<std::optional<QString>(const SaveDialogRequest&)>;
using ColourDialogHandler = std::function<std::optional<QColor>(const QColor& initial)>;

// The chosen path, or nothing when the player cancels.
std::optional<QString> ShowSaveDialog(const SaveDialogRequest& request);
// The chosen colour, or nothing when the player cancels.
std::optional<QColor> ShowColourDialog(const QColor& initial);

// Each replaces its handler (an empty one restores the real dialog) and returns the old one.
SaveDialogHandler SetSaveDialogHandler(SaveDialogHandler handler);
ColourDialogHandler SetColourDialogHandler(ColourDialogHandler handler);

}  // namespace platform
