#pragma once
// Every file named after a player is built here, so a name from hand-edited settings can
// never reach outside the data folder.
#include <QString>
#include <optional>

namespace records {

// False for "", ".", "..", and any name holding "/", "\" or a control character.
bool IsSafePlayerFileName(const QString& name);

// AppDir + name + extension, or nothing when the name is refused.
std::optional<QString> PlayerFilePath(const QString& name,
                                      const QString& extension = QStringLiteral(".sre"));

}  // namespace records
