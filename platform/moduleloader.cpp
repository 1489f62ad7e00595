#include "platform/moduleloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <map>
#include <memory>
#include <mutex>

#include "platform/installlayout.h"

namespace platform {
namespace {

struct LoaderState {
  QStringList folders;  // set by a test; empty: the usual ones
  std::map<QString, QFunctionPointer> resolved;  // by "name/entry"; a miss is kept as null
  // Never unloaded: objects made by a module keep its code in use until the program ends.
  std::map<QString, std::unique_ptr<QLibrary>> files;
  // The sound module is opened on a thread of its own, perhaps while a window opens the charts.
  std::recursive_mutex mutex;
};

LoaderState& State() {
  static LoaderState s;
  return s;
}

QFunctionPointer Refuse(ModuleError reason, ModuleError* why) {
  if (why) *why = reason;
  return nullptr;
}

}  // namespace

QFunctionPointer ResolveModuleFile(const QString& path, const char* entry, ModuleError* why) {
  // QLibrary would try other names and the search path for a name it cannot find; only the
  // exact file is ours to load.
  const QFileInfo info(path);
  if (!info.isAbsolute() || !info.isFile()) return Refuse(ModuleError::Missing, why);
  const QString file = info.absoluteFilePath();
  LoaderState& s = State();
  const std::lock_guard lock(s.mutex);
  auto it = s.files.find(file);
  if (it == s.files.end()) {
    auto library = std::make_unique<QLibrary>(file);
    if (!library->load()) return Refuse(ModuleError::NotALibrary, why);
    it = s.files.emplace(file, std::move(library)).first;
  }
  const QFunctionPointer found = it->second->resolve(entry);
  if (!found) return Refuse(ModuleError::NoEntryPoint, why);
  if (why) *why = ModuleError::None;
  return found;
}

QFunctionPointer ResolveModule(const QString& name, const char* entry) {
  LoaderState& s = State();
  const std::lock_guard lock(s.mutex);
  const QString key = name + QLatin1Char('/') + QLatin1String(entry);
  auto it = s.resolved.find(key);
  if (it != s.resolved.end()) return it->second;
  QFunctionPointer found = nullptr;
  const QString fileName = QStringLiteral("lib%1.so").arg(name);
  for (const QString& folder : ModuleFolders()) {
    found = ResolveModuleFile(QDir(folder).filePath(fileName), entry);
    if (found) break;
  }
  s.resolved.emplace(key, found);
  return found;
}

QStringList ModuleFolders() {
  LoaderState& s = State();
  const std::lock_guard lock(s.mutex);
  if (!s.folders.isEmpty()) return s.folders;
  QStringList folders;
  folders << PrivateLibraryFolders();
  return folders;
}

void SetModuleFolders(const QStringList& folders) {
  LoaderState& s = State();
  const std::lock_guard lock(s.mutex);
  s.folders = folders;
  s.resolved.clear();
}

}  // namespace platform
