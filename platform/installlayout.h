#pragma once
// Where the program's own files lie relative to the program: beside it in the build tree, or in
// the installed layout (the command in bin/, the picture library and modules in lib/deckmoor/,
// the help folder in share/). Found from the program's resolved path, never from the current
// folder or from argv[0].
#include <QString>
#include <QStringList>

namespace platform {

// The folders that may hold the picture library and the modules, in the order to look.
QStringList PrivateLibraryFolders();

// The folders that may hold the help folders, in the order to look.
QStringList DataFolders();

// The first of `folders` holding a file, or a folder, called `name`; empty when none does. (The
// installed command "deckmoor" is a file beside which the help folder "deckmoor" is not.)
QString FirstWithFile(const QStringList& folders, const QString& name);
QString FirstWithFolder(const QStringList& folders, const QString& name);

}  // namespace platform
