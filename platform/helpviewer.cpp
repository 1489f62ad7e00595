#include "platform/helpviewer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QKeyEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QBoxLayout>
#include <QWindow>
#include <map>
#include <vector>

#include "platform/dialogframe.h"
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

// A viewer window that opens links inside the help folder only. It goes back and forward
// through the pages it has shown (its buttons, Alt+Left and Backspace, Alt+Right) and closes
// with Escape; with no icon of its own it carries the program's.
class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const QString& type) {
    setObjectName(type);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    resize(type == "popup" ? QSize(560, 620) : QSize(760, 680));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    auto button = [this, bar](QStyle::StandardPixmap picture, const QString& text, int step) {
      auto* action = new QAction(style()->standardIcon(picture), text, this);
      action->setObjectName(text);
      connect(action, &QAction::triggered, this, [this, step] { Go(step); });
      auto* b = new QToolButton(this);
      b->setDefaultAction(action);
      b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
      b->setAutoRaise(true);
      bar->addWidget(b);
      return action;
    };
    back_ = button(QStyle::SP_ArrowBack, QStringLiteral("Back"), -1);
    forward_ = button(QStyle::SP_ArrowForward, QStringLiteral("Forward"), +1);
    bar->addStretch();
    layout->addLayout(bar);
    view_ = new QTextBrowser(this);
    view_->setOpenLinks(false);
    view_->setOpenExternalLinks(false);
    connect(view_, &QTextBrowser::anchorClicked, this, &HelpWindow::Follow);
    layout->addWidget(view_);
    // The page would take Alt+Left and Alt+Right for a history of its own.
    view_->installEventFilter(this);
    UpdateButtons();
  }
  void ShowFile(const QString& folder, const QString& file) {
    folder_ = QDir(folder).canonicalPath();
    Open(file, QString());
  }
  void ShowOwnPage(const QString& title, const QString& text) {
    file_.clear();
    view_->setHtml("<html><head><title>" + title.toHtmlEscaped() + "</title></head><body><h2>" +
                   title.toHtmlEscaped() + "</h2><p>" + text.toHtmlEscaped() +
                   "</p></body></html>");
    setWindowTitle(title);
  }
  const QString& File() const { return file_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_ && event->type() == QEvent::KeyPress &&
        Key(*static_cast<QKeyEvent*>(event)))
      return true;
    return QWidget::eventFilter(watched, event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!Key(*event)) QWidget::keyPressEvent(event);
  }

 private:
  struct Page {
    QString file;
    QString fragment;
  };

  void Follow(const QUrl& url) {
    if (url.scheme().isEmpty() && url.path().isEmpty() && !url.fragment().isEmpty()) {
      // A jump inside the page is a step of the history too, so Back returns from it.
      if (file_.isEmpty())
        view_->scrollToAnchor(url.fragment());
      else
        Open(file_, url.fragment());
      return;
    }
    if (!url.scheme().isEmpty() && url.scheme() != "file") return;  // nothing leaves the folder
    Open(QFileInfo(QDir(QFileInfo(file_).absolutePath()), url.path()).absoluteFilePath(),
         url.fragment());
  }
  // A new page: what lay ahead of the current one is dropped, as in any browser.
  void Open(const QString& file, const QString& fragment) {
    if (!Load(file, fragment)) return;
    if (at_ + 1 < pages_.size()) pages_.resize(at_ + 1);
    if (pages_.empty() || pages_.back().file != file_ || pages_.back().fragment != fragment)
      pages_.push_back({file_, fragment});
    at_ = pages_.size() - 1;
    UpdateButtons();
  }
  void Go(int step) {
    const qsizetype to = qsizetype(at_) + step;
    if (pages_.empty() || to < 0 || to >= qsizetype(pages_.size())) return;
    at_ = std::size_t(to);
    Load(pages_[at_].file, pages_[at_].fragment);
    UpdateButtons();
  }
  bool Key(const QKeyEvent& key) {
    const bool alt = key.modifiers() == Qt::AltModifier;
    if ((alt && key.key() == Qt::Key_Left) ||
        (key.key() == Qt::Key_Backspace && key.modifiers() == Qt::NoModifier)) {
      Go(-1);
    } else if (alt && key.key() == Qt::Key_Right) {
      Go(+1);
    } else if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) {
      close();
    } else {
      return false;
    }
    return true;
  }
  void UpdateButtons() {
    back_->setEnabled(!pages_.empty() && at_ > 0);
    forward_->setEnabled(at_ + 1 < pages_.size());
  }
  // Shows `file` when it lies inside the folder; the viewer's own page (kept out of the
  // history) otherwise. True when the file was shown.
  bool Load(const QString& file, const QString& fragment) {
    const QString canonical = QFileInfo(file).canonicalFilePath();
    QFile f(canonical);
    if (folder_.isEmpty() || canonical.isEmpty() || !canonical.startsWith(folder_ + "/") ||
        !f.open(QIODevice::ReadOnly)) {
      ShowOwnPage("Topic not found", "This help topic is not available.");
      return false;
    }
    file_ = canonical;
    view_->setSearchPaths({QFileInfo(canonical).absolutePath()});
    view_->setHtml(QString::fromUtf8(f.readAll()));
    setWindowTitle(view_->documentTitle().isEmpty() ? "Help" : view_->documentTitle());
    if (!fragment.isEmpty()) view_->scrollToAnchor(fragment);
    return true;
  }

  QTextBrowser* view_ = nullptr;
  QAction* back_ = nullptr;
  QAction* forward_ = nullptr;
  std::vector<Page> pages_;
  std::size_t at_ = 0;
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
    if (w->windowHandle() && modal->windowHandle())
      w->windowHandle()->setTransientParent(modal->windowHandle());
  }
  return w;
}

QString ContextFile(const QString& folder, std::uint32_t id) {
  QFile map(folder + "/context.map");
  if (!map.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!map.atEnd()) {
    const QList<QByteArray> parts = map.readLine().trimmed().split(' ');
    if (parts.size() == 2 && parts[0].toUInt() == id && id != 0)
      return folder + "/" + QString::fromUtf8(parts[1]);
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
    w->ShowOwnPage("Help not found",
                   "The help folder " + QFileInfo(folder).fileName() + " is missing.");
  } else if (command == HelpCommand::DisplayTopic) {
    w->ShowFile(folder, folder + "/index.html");
  } else {
    const QString topic = ContextFile(folder, data);
    if (topic.isEmpty())
      w->ShowOwnPage("Topic not found",
                     QString("There is no help topic for context id %1.").arg(data));
    else
      w->ShowFile(folder, topic);
  }
  // A window opening comes up over the middle of the window that asked (the table, or the
  // dialog open over it), not at the screen's corner over the table's menus; one already open
  // stays where the player put it.
  if (!w->isVisible())
    if (QWidget* asking = DialogOwner(); asking && asking != w)
      w->move(asking->window()->frameGeometry().center() - w->rect().center());
  // Shown, raised and activated, a minimised window would stay minimised.
  w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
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
