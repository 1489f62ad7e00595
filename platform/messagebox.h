#pragma once
// Message boxes through one function, so tests can answer them without a modal loop.
#include <QString>
#include <functional>

namespace platform {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString title;
  QString text;
  MessageIcon icon = MessageIcon::None;
  MessageButtons buttons = MessageButtons::Ok;
};

using MessageHandler = std::function<MessageResult(const MessageRequest&)>;

MessageResult ShowMessage(const QString& title, const QString& text,
                          MessageIcon icon = MessageIcon::None,
                          MessageButtons buttons = MessageButtons::Ok);

// Replaces the handler (an empty one restores the real message box); returns the old one.
MessageHandler SetMessageHandler(MessageHandler handler);

}  // namespace platform
