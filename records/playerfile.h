#pragma once
// Every file named after a player is built here, so a name from hand-edited settings can
// never reach outside the data folder.
#include <QString>
#include <optional>

namespace records {

// False for "", ".", "..", and any name holding "/", "\" or a control character.
bool IsSafePlayerFileName(const QString& name);

// What the name input takes as a new name: a safe file name without the Unicode line and
// paragraph separators or other format characters (zero-width and direction marks), which
// would break a list's rows and the report's lines. A player already stored under such a name
// keeps the way to the file.
bool IsValidPlayerName(const QString& name);

// AppDir + name + extension, or nothing when the name is refused.
std::optional<QString> PlayerFilePath(const QString& name,
                                      const QString& extension = QStringLiteral(".sre"));

}  // namespace records
