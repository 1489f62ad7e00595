#pragma once
// The loader of the program's own modules: parts that pull in large Qt libraries (sound, charts)
// live in shared modules beside the program and are opened on first use, so start-up does not
// pay for them. A module is opened by its absolute path only, never through a search path, and
// stays loaded for the run. Any trouble means "no module": the caller carries on without it.
#include <QLibrary>
#include <QString>
#include <QStringList>

namespace platform {

// Why a module gave no entry point.
enum class ModuleError {
  None,
  Missing,       // no such file, or the path is not absolute
  NotALibrary,   // the file does not load as a shared library
  NoEntryPoint,  // loads, but lacks the entry point
};

// The `entry` function of the module file at `path`; null, with the reason, when there is none.
QFunctionPointer ResolveModuleFile(const QString& path, const char* entry,
                                   ModuleError* why = nullptr);

// The `entry` function of "lib<name>.so", looked for in ModuleFolders() in order. Resolved once
// per run: a module that is missing is not looked for again.
QFunctionPointer ResolveModule(const QString& name, const char* entry);

// Beside the program (the build tree, where the tests run too), then the installed private
// library folder. Never a fixed build path: an installed program looks only in its own layout.
QStringList ModuleFolders();
// Tests look only in these folders (empty: the usual ones); forgets what was resolved.
void SetModuleFolders(const QStringList& folders);

}  // namespace platform
