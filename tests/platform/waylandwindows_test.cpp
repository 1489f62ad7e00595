// The rules every top-level window keeps under Wayland, driven here on the offscreen platform:
// which windows let their native window take the compositor's size, which go back from a
// maximised state, and which undo an edge drag.
#include "platform/waylandwindows.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "platform/dialogframe.h"

namespace {

constexpr QSize kAnySize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

// Turns of the event loop until `done` holds, at most `turns`; true when it held.
bool TurnUntil(const std::function<bool()>& done, int turns = 50) {
  for (int i = 0; i < turns && !done(); ++i) QApplication::processEvents();
  return done();
}

struct Kind {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  bool fixed;     // keeps one size: its native window is opened up, an edge drag undone
  bool goesBack;  // asks to be normal again after a maximised or full-screen state
};

void PrintTo(const Kind& kind, std::ostream* os) { *os << kind.name; }

const Kind kKinds[] = {
    // A message box fixes its size again as it shows, after every filter of its show event.
    {"message box",
     [] {
       auto box = std::make_unique<QMessageBox>(QMessageBox::Information, "Add to Favorites",
                                                "Game 7 Successfully Added to Favorites");
       platform::OwnDialog(*box, nullptr);
       return std::unique_ptr<QWidget>(std::move(box));
     },
     true, true},
    {"framed dialog",
     [] {
       auto dialog = std::make_unique<QDialog>();
       platform::FrameDialog(*dialog, nullptr, QSize(227, 212), QIcon());
       return std::unique_ptr<QWidget>(std::move(dialog));
     },
     true, true},
    // Qt's save dialog sizes freely, yet no X11 window manager offers to maximise it.
    {"resizable dialog",
     [] {
       auto dialog = std::make_unique<QDialog>();
       platform::OwnDialog(*dialog, nullptr);
       dialog->resize(400, 300);
       return std::unique_ptr<QWidget>(std::move(dialog));
     },
     false, true},
    // The help windows and the table stay maximised as the player asks.
    {"resizable window",
     [] {
       auto window = std::make_unique<QWidget>(nullptr, Qt::Window);
       window->resize(500, 400);
       return std::unique_ptr<QWidget>(std::move(window));
     },
     false, false},
};

class WaylandWindowRulesTest : public ::testing::TestWithParam<Kind> {
 protected:
  platform::WaylandWindowRules rules;
};

TEST_P(WaylandWindowRulesTest, NativeSizeMaximiseAndEdgeDrag) {
  const Kind& kind = GetParam();
  std::unique_ptr<QWidget> window = kind.make();
  window->show();
  ASSERT_TRUE(TurnUntil([&] { return window->windowHandle() && window->isVisible(); }));
  const QSize own = window->size();
  // Any size for the native window of a fixed one; a free one keeps its own limits.
  EXPECT_EQ(window->windowHandle()->maximumSize() == kAnySize, true) << kind.name;
  EXPECT_EQ(window->minimumSize() == window->maximumSize(), kind.fixed) << kind.name;

  window->setWindowState(Qt::WindowMaximized);
  if (kind.goesBack) {
    EXPECT_TRUE(TurnUntil([&] { return !window->isMaximized(); })) << kind.name;
    EXPECT_TRUE(TurnUntil([&] { return window->size() == own; })) << kind.name;
  } else {
    TurnUntil([] { return false; }, 20);
    EXPECT_TRUE(window->isMaximized()) << kind.name;
    window->setWindowState(Qt::WindowNoState);
    TurnUntil([&] { return window->size() == own; });
  }

  // An edge dragged by 40 pixels.
  window->resize(own + QSize(40, 0));
  TurnUntil([&] { return window->size() == own; }, 20);
  EXPECT_EQ(window->size(), kind.fixed ? own : own + QSize(40, 0)) << kind.name;
}

INSTANTIATE_TEST_SUITE_P(Windows, WaylandWindowRulesTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST(WaylandWindowRules, AFramedDialogIsWidenedToItsCaptionItsControlsKeptInTheMiddle) {
  platform::WaylandWindowRules rules;
  QDialog dialog;
  dialog.setWindowTitle("Select a Game Number");
  platform::FrameDialog(dialog, nullptr, QSize(227, 212), QIcon());
  auto* frame = new QWidget(&dialog);
  frame->setGeometry(8, 0, 209, 201);
  dialog.show();
  QFont drawn = QGuiApplication::font();
  drawn.setPixelSize(14);  // as Qt's title bar draws it, cut 77 pixels from the right edge
  const int caption = QFontMetrics(drawn).horizontalAdvance(dialog.windowTitle());
  EXPECT_GE(dialog.width(), caption + 2 * 77);
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
  EXPECT_EQ(frame->x(), 8 + (dialog.width() - 227) / 2);
  // A caption that fits leaves the size as it is.
  QDialog wide;
  wide.setWindowTitle("Congrats");
  platform::FrameDialog(wide, nullptr, QSize(360, 287), QIcon());
  wide.show();
  EXPECT_EQ(wide.size(), QSize(360, 287));
}

}  // namespace
