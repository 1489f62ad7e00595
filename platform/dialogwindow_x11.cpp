#include "platform/dialogwindow_x11.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  Reply<xcb_intern_atom_reply_t> r(
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr),
      &std::free);
  return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_atom_t> Atoms(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property) {
  Reply<xcb_get_property_reply_t> r(
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, XCB_ATOM_ATOM, 0, 64), nullptr),
      &std::free);
  if (!r || r->format != 32 || r->type != XCB_ATOM_ATOM) return {};
  const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(r.get()));
  return {data, data + xcb_get_property_value_length(r.get()) / 4};
}

// The window manager's own name (_NET_WM_NAME of its check window), read once a run.
const QByteArray& WindowManagerName(xcb_connection_t* c) {
  static const QByteArray name = [c] {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Reply<xcb_get_property_reply_t> check(
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTING_WM_CHECK"),
                                                XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
      return QByteArray();
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(
            c, xcb_get_property(c, 0, wm, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 0, 64),
            nullptr),
        &std::free);
    if (!r) return QByteArray();
    return QByteArray(static_cast<const char*>(xcb_get_property_value(r.get())),
                      xcb_get_property_value_length(r.get()));
  }();
  return name;
}

void SetAtoms(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property,
              const std::vector<xcb_atom_t>& atoms) {
  xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, XCB_ATOM_ATOM, 32,
                      static_cast<uint32_t>(atoms.size()), atoms.data());
}

// Takes the key presses and releases the X server delivers before Qt sees them. Qt gives a key to
// the window it last saw focused whatever window the server named, and drops it there when a
// modal dialog blocks that window; caught here, they can be sent again to the dialog.
class NativeKeyCatch : public WindowSystemKeyCatch, public QAbstractNativeEventFilter {
 public:
  NativeKeyCatch(std::function<void(QByteArray)> keep, std::function<void()> back)
      : keep_(std::move(keep)), back_(std::move(back)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }
  ~NativeKeyCatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const auto kind = event->response_type & ~0x80;
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // The callbacks may end this catch: they are called through copies, as the last step.
    if (event->response_type & 0x80) {
      // A key sent by a client (ours sent again among them) passes as it is.
      if (auto back = back_) back();
      return false;
    }
    auto keep = keep_;
    keep(QByteArray(static_cast<const char*>(message), sizeof(xcb_key_press_event_t)));
    return true;
  }

 private:
  std::function<void(QByteArray)> keep_;
  std::function<void()> back_;
};

}  // namespace

std::unique_ptr<WindowSystemKeyCatch> CatchWindowSystemKeys(std::function<void(QByteArray)> keep,
                                                            std::function<void()> back) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  return std::make_unique<NativeKeyCatch>(std::move(keep), std::move(back));
}

void SendWindowSystemKey(QWidget& window, const QByteArray& key) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c || key.size() != sizeof(xcb_key_press_event_t)) return;
  xcb_key_press_event_t event;
  std::memcpy(&event, key.constData(), sizeof event);
  event.event = xcb_window_t(window.winId());
  event.child = XCB_WINDOW_NONE;
  // No event mask: the server gives it to the window's own client, this program.
  xcb_send_event(c, 0, event.event, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
  xcb_flush(c);
}

void PrepareDialogWindow(QWidget& dialog) {
  if (!dialog.isWindow() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* c = x11 ? x11->connection() : nullptr;
  if (!c) return;
  const auto w = static_cast<xcb_window_t>(dialog.winId());

  // Qt merges its own states into these as it maps the window.
  const xcb_atom_t state = Atom(c, "_NET_WM_STATE");
  std::vector<xcb_atom_t> states = Atoms(c, w, state);
  for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
    const xcb_atom_t a = Atom(c, name);
    if (std::find(states.begin(), states.end(), a) == states.end()) states.push_back(a);
  }
  SetAtoms(c, w, state, states);

  // Openbox takes minimise away only from toolbars and menus; the dialog type follows for
  // every other reader of the list.
  if (WindowManagerName(c) == "Openbox") {
    const xcb_atom_t type = Atom(c, "_NET_WM_WINDOW_TYPE");
    SetAtoms(c, w, type,
             {Atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"), Atom(c, "_NET_WM_WINDOW_TYPE_DIALOG")});
  }
  xcb_flush(c);
}

}  // namespace platform
