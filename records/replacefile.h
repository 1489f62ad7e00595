#pragma once
// Replacing a file whole or not at all: the new content goes to a temporary file beside it,
// which a rename puts in its place once everything is written and synced. The temporary file
// has a name of ours, ".deckmoor-part-" and eight letters or digits; one that a killed writer
// left is removed by the next replace in that folder.
#include <QString>
#include <functional>

class QIODevice;

namespace records {

// Whether name (a file name without its folder) is one of our temporary names.
bool IsTemporaryName(const QString& name);

// Writes path anew through write, which returns false once a write fails, and puts the new
// file in place of the old one only when write, the flush and the sync all succeeded. The new
// file keeps the old one's permissions. A link is followed to the file it names, which is
// replaced. On failure the reason goes to why, nothing of the new file is left and any old
// file is unchanged. The caller checks that path is a file it may replace.
bool ReplaceFile(const QString& path, const std::function<bool(QIODevice&)>& write, QString* why);

}  // namespace records
