/*
 * Sends every message through a handler a test may set, or else through a modal QMessageBox whose
 * icon and buttons are mapped from the request and whose pressed button is mapped back to a
 * MessageResult. The handler lives in one static std::function, and an empty one means the real
 * box.
 */
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/dialogframe.h"

namespace platform {
namespace {

MessageHandler& Handler() {
  static MessageHandler handler;
  return handler;
}

MessageResult RealMessageBox(const MessageRequest& r) {
  // Without a widget application no box can show, so the message counts as answered Ok.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return MessageResult::Ok;
  // Owned by the window that raised it: the open dialog, else the active window.
  QMessageBox box(DialogOwner());
  OwnDialog(box, box.parentWidget());
  box.setWindowTitle(r.title);
  // Messages carry names, game numbers and paths: never read as markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(r.text);
  switch (r.icon) {
    case MessageIcon::None: break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
  }
  switch (r.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  // Ok, and any code exec gives that is not listed here, map to Ok.
  switch (box.exec()) {
    case QMessageBox::Cancel: return MessageResult::Cancel;
    case QMessageBox::Yes: return MessageResult::Yes;
    case QMessageBox::No: return MessageResult::No;
    default: return MessageResult::Ok;
  }
}

}  // namespace

MessageResult ShowMessage(const QString& title, const QString& text, MessageIcon icon,
                          MessageButtons buttons) {
  const MessageRequest request{title, text, icon, buttons};
  return Handler() ? Handler()(request) : RealMessageBox(request);
}

MessageHandler SetMessageHandler(MessageHandler handler) {
  // The old handler is moved out before the new one is stored, so the caller gets it back and can
  // restore it later.
  MessageHandler old = std::move(Handler());
  Handler() = std::move(handler);
  return old;
}

}  // namespace platform
