#include "platform/dialogframe.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QWidget>

#include "platform/dialogwindow_x11.h"
#include "platform/keyhandover.h"

namespace platform {

namespace {

// Set by FrameDialog: every framed dialog opens in the screen's middle.
constexpr char kCentred[] = "deckmoorCentred";

// Places `box` centred on the primary screen.
void CentreOnScreen(QWidget& box) {
  if (QScreen* screen = QGuiApplication::primaryScreen())
    box.move(screen->availableGeometry().center() - box.rect().center());
}

// A close box and a title, nothing to minimise or maximise; the fixed size keeps the window
// manager from offering to resize.
constexpr Qt::WindowFlags kDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint |
                                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                                         Qt::MSWindowsFixedSizeDialogHint;

bool IsEnter(const QKeyEvent& key) {
  if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
  return key.modifiers() == Qt::NoModifier ||
         (key.modifiers() == Qt::KeypadModifier && key.key() == Qt::Key_Enter);
}

// The push or picture button of `dialog` that holds the focus, if one does.
QAbstractButton* FocusedButton(QWidget& dialog) {
  QWidget* focus = dialog.focusWidget();
  if (!focus || focus->window() != &dialog || !focus->isVisible() || !focus->isEnabled())
    return nullptr;
  if (auto* push = qobject_cast<QPushButton*>(focus)) return push;
  if (auto* tool = qobject_cast<QToolButton*>(focus)) return tool;
  return nullptr;
}

// Rides on a framed dialog: prepares its native window for X11 as it is about to map, undoes a
// minimise that a window manager offered in spite of the hints (a modal dialog minimised away
// would leave the program answering nothing), and keeps the one rule for Enter: the focused
// push or picture button, else the dialog's own default button. No push button is an
// "auto default", so none takes over as default once it has had the focus; Escape stays the
// dialog's reject, its Cancel or Close. Its labels show their text as it stands: what they
// show (names, game numbers, paths) comes from players and files, never markup.
class DialogManners : public QObject {
 public:
  static constexpr char kMark[] = "deckmoorDialogManners";

  // Once per dialog: the filter has no meta-object of its own to be found by, so the dialog
  // carries a mark.
  static void Attach(QWidget& dialog) {
    if (dialog.property(kMark).toBool()) return;
    dialog.setProperty(kMark, true);
    new DialogManners(dialog);
  }

 private:
  explicit DialogManners(QWidget& dialog) : QObject(&dialog) { dialog.installEventFilter(this); }

 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
      for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->window() == dialog) button->setAutoDefault(false);
      for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->window() == dialog) label->setTextFormat(Qt::PlainText);
      PrepareDialogWindow(*dialog);
      if (KeyHandOver* keys = DialogKeyHandOver()) keys->DialogShown(*dialog);
      // At every show, so a framed dialog shown again opens in the middle again.
      if (dialog->property(kCentred).toBool()) CentreOnScreen(*dialog);
    } else if (event->type() == QEvent::WindowStateChange && dialog->isMinimized()) {
      dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    } else if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
      // A key the focused widget left unanswered reaches the dialog here.
      if (QAbstractButton* button = FocusedButton(*dialog)) {
        button->click();
        return true;
      }
    }
    return false;
  }
};

}  // namespace

QFont Tahoma(double points, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

QWidget* ModalDialogOr(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}

QWidget* DialogOwner() {
  if (QWidget* owner = ModalDialogOr(QApplication::activeWindow())) return owner;
  // Nothing is active yet while the table comes up: the chooser then serves the table.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

void OwnDialog(QWidget& dialog, QWidget* owner) {
  if (!owner) owner = DialogOwner();
  if (owner) owner = owner->window();
  if (owner == &dialog) owner = nullptr;
  if (owner && dialog.parentWidget() != owner)
    dialog.setParent(owner, kDialogFlags);
  else
    dialog.setWindowFlags(kDialogFlags);
  DialogManners::Attach(dialog);
}

void FrameDialog(QWidget& dialog, QWidget* owner, QSize clientSize, const QIcon& icon) {
  OwnDialog(dialog, owner);
  dialog.setFixedSize(clientSize);
  dialog.setProperty(kCentred, true);
  dialog.setFont(Tahoma());
  // Without an icon of its own a window shows the application's, the program's icon.
  if (!icon.isNull()) dialog.setWindowIcon(icon);
}

}  // namespace platform
