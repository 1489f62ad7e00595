/*
 * Checks player names before they become file names and builds the path of a player's file in the
 * application folder, giving nothing for a refused name.
 */
#include "records/playerfile.h"

#include "core/cdata.h"

namespace records {

bool IsSafePlayerFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // Other_Control covers the C0 and C1 control characters.
  for (const QChar c : name)
    if (c == '/' || c == '\\' || c.category() == QChar::Other_Control) return false;
  return true;
}

bool IsValidPlayerName(const QString& name) {
  if (!IsSafePlayerFileName(name)) return false;
  for (const QChar c : name)
    switch (c.category()) {
      case QChar::Separator_Line:
      case QChar::Separator_Paragraph:
      case QChar::Other_Format: return false;
      default: break;
    }
  return true;
}

std::optional<QString> PlayerFilePath(const QString& name, const QString& extension) {
  if (!IsSafePlayerFileName(name)) return std::nullopt;
  // No separator is added between AppDir and the name.
  return core::oData->AppDir() + name + extension;
}

}  // namespace records
