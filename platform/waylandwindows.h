#pragma once
// What the program's top-level windows do under a Wayland compositor, where Qt draws the title
// bar itself and offers minimise and maximise on every window whatever its hints say, the
// compositor names the size of a maximised or full-screen window.
#include <QObject>

class QEvent;
class QWidget;

namespace platform {

// The rules every top-level window keeps there, in one place for all of them (the framed dialogs,
// message boxes, Qt's colour and save dialogs, the help windows, the splash, the table):
// - A window of fixed size lets its native window take any size: a maximised or full-screen
//   state the compositor configures is answered at the size it names, as the protocol demands (a
//   fixed-size answer ends the connection, and the program with it). The widget keeps its own
//   size, so the window goes back to it; an edge drag is undone.
// - A dialog or a window of fixed size, which no X11 window manager offers to maximise, asks to
//   be normal again once the compositor's size is on the screen.
// - A fixed window whose controls stand where it puts them (a framed dialog) and whose caption
//   Qt's title bar would cut is widened as it shows until the caption fits, its controls kept in
//   the middle ("Select a Game Number" was cut to "Select a Game Nu").
class WaylandWindowRules : public QObject {
 public:
  explicit WaylandWindowRules(QObject* parent = nullptr);
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// Watches every window of the application with the rules above when the platform is Wayland; a
// no-op elsewhere. Called once, after the application is made.
void InstallWaylandWindowRules();

}  // namespace platform
