#include "platform/helpviewer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <map>

#include "platform/installlayout.h"

namespace platform {
namespace {

HelpHandler& Handler() {
  static HelpHandler h;
  return h;
}
QString& BaseFolder() {
  static QString f;
  return f;
}

// A viewer window that opens links inside the help folder only.
class HelpWindow : public QTextBrowser {
 public:
  explicit HelpWindow(const QString& type) {
    setObjectName(type);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    resize(type == "popup" ? QSize(560, 620) : QSize(760, 680));
    connect(this, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
  }
  void ShowFile(const QString& folder, const QString& file) {
    folder_ = QDir(folder).canonicalPath();
    Load(file);
  }
  void ShowOwnPage(const QString& title, const QString& text) {
    file_.clear();
    setHtml("<html><head><title>" + title.toHtmlEscaped() + "</title></head><body><h2>" + title.toHtmlEscaped() +
            "</h2><p>" + text.toHtmlEscaped() + "</p></body></html>");
    setWindowTitle(title);
  }
  const QString& File() const { return file_; }

 private:
  void Follow(const QUrl& url) {
    if (url.scheme().isEmpty() && url.path().isEmpty() && !url.fragment().isEmpty()) {
      scrollToAnchor(url.fragment());
      return;
    }
    if (!url.scheme().isEmpty() && url.scheme() != "file") return;  // nothing leaves the folder
    const QString target = QFileInfo(QDir(QFileInfo(file_).absolutePath()), url.path()).absoluteFilePath();
    Load(target);
    if (!url.fragment().isEmpty()) scrollToAnchor(url.fragment());
  }
  void Load(const QString& file) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    if (folder_.isEmpty() || canonical.isEmpty() || !canonical.startsWith(folder_ + "/")) {
      ShowOwnPage("Topic not found", "This help topic is not available.");
      return;
    }
    QFile f(canonical);
    if (!f.open(QIODevice::ReadOnly)) {
      ShowOwnPage("Topic not found", "This help topic is not available.");
      return;
    }
    file_ = canonical;
    setSearchPaths({QFileInfo(canonical).absolutePath()});
    setHtml(QString::fromUtf8(f.readAll()));
    setWindowTitle(documentTitle().isEmpty() ? "Help" : documentTitle());
  }

  QString folder_;
  QString file_;
};

std::map<QString, QPointer<HelpWindow>>& Windows() {
  static std::map<QString, QPointer<HelpWindow>> w;
  return w;
}

// The help folder `name` in the set base folder, or beside the program or in the installed
// data folder (the first that has it; beside the program when none does).
QString HelpFolder(const QString& name) {
  if (!BaseFolder().isEmpty()) return BaseFolder() + "/" + name;
  const QStringList folders = DataFolders();
  QString base = FirstWithFolder(folders, name);
  if (base.isEmpty() && !folders.isEmpty()) base = folders.first();
  return base + "/" + name;
}

HelpWindow* WindowOfType(const QString& type) {
  QPointer<HelpWindow>& w = Windows()[type];
  if (!w) w = new HelpWindow(type);
  // An application-modal dialog (the game chooser) would block an ownerless window; making
  // the dialog its transient parent keeps help usable while the dialog is open.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    w->winId();
    if (w->windowHandle() && modal->windowHandle()) w->windowHandle()->setTransientParent(modal->windowHandle());
  }
  return w;
}

QString ContextFile(const QString& folder, std::uint32_t id) {
  QFile map(folder + "/context.map");
  if (!map.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!map.atEnd()) {
    const QList<QByteArray> parts = map.readLine().trimmed().split(' ');
    if (parts.size() == 2 && parts[0].toUInt() == id && id != 0) return folder + "/" + QString::fromUtf8(parts[1]);
  }
  return {};
}

void RealViewer(const QString& file, HelpCommand command, std::uint32_t data) {
  if (command == HelpCommand::CloseAll) {
    for (auto& [type, w] : Windows())
      if (w) w->close();
    Windows().clear();
    return;
  }
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  const qsizetype gt = file.indexOf('>');
  const QString name = gt < 0 ? file : file.left(gt);
  const QString type = gt < 0 ? QString("main") : file.mid(gt + 1);
  const QString folder = HelpFolder(QFileInfo(name).completeBaseName());
  HelpWindow* w = WindowOfType(type);
  if (!QFileInfo(folder).isDir()) {
    w->ShowOwnPage("Help not found", "The help folder " + QFileInfo(folder).fileName() + " is missing.");
  } else if (command == HelpCommand::DisplayTopic) {
    w->ShowFile(folder, folder + "/index.html");
  } else {
    const QString topic = ContextFile(folder, data);
    if (topic.isEmpty())
      w->ShowOwnPage("Topic not found", QString("There is no help topic for context id %1.").arg(data));
    else
      w->ShowFile(folder, topic);
  }
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace

void HtmlHelp(const QString& file, HelpCommand command, std::uint32_t data) {
  if (Handler()) {
    Handler()(file, command, data);
    return;
  }
  RealViewer(file, command, data);
}

HelpHandler SetHelpHandler(HelpHandler handler) {
  HelpHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

void SetHelpBaseFolder(const QString& folder) { BaseFolder() = folder; }

QStringList OpenHelpWindows() {
  QStringList types;
  for (const auto& [type, w] : Windows())
    if (w && w->isVisible()) types << type;
  return types;
}

QString HelpWindowSource(const QString& type) {
  auto it = Windows().find(type);
  return it != Windows().end() && it->second ? it->second->File() : QString();
}

QString HelpWindowTitle(const QString& type) {
  auto it = Windows().find(type);
  return it != Windows().end() && it->second ? it->second->windowTitle() : QString();
}

}  // namespace platform
