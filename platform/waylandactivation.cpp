#include "platform/waylandactivation.h"

#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <wayland-client.h>

#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstring>
#include <vector>

#include "xdg-activation-v1-client-protocol.h"

namespace platform {

namespace {

QPlatformNativeInterface* Native() { return QGuiApplication::platformNativeInterface(); }

wl_surface* SurfaceOf(QWindow& window) {
  return static_cast<wl_surface*>(Native()->nativeResourceForWindow("surface", &window));
}

}  // namespace

// The program's own objects on Qt's connection, on its default queue, which Qt dispatches on the
// GUI thread: the seat, with a pointer and a keyboard of its own (the compositor sends every
// pointer and keyboard object of the client the same events), and the activation global.
struct ModalDialogReturn::Connection {
  wl_display* display = nullptr;
  wl_registry* registry = nullptr;
  wl_seat* seat = nullptr;
  wl_pointer* pointer = nullptr;
  wl_keyboard* keyboard = nullptr;
  xdg_activation_v1* activation = nullptr;
  // Where the pointer and the keyboard are; compared only with the surfaces of live windows.
  wl_surface* pointerOver = nullptr;
  wl_surface* keyboardOn = nullptr;
  // Asked and not yet answered: destroyed with the rest, so no answer comes to a gone object.
  std::vector<xdg_activation_token_v1*> tokens;

  ~Connection();
  // A button or key was pressed on `surface` with `serial`.
  void Pressed(wl_surface* surface, uint32_t serial);
  void Activate(const char* token);
  void Capabilities(uint32_t capabilities);
};

namespace {

using Connection = ModalDialogReturn::Connection;

Connection& Of(void* data) { return *static_cast<Connection*>(data); }

const wl_pointer_listener kPointer = {
    .enter = [](void* data, wl_pointer*, uint32_t, wl_surface* surface, wl_fixed_t,
                wl_fixed_t) { Of(data).pointerOver = surface; },
    .leave = [](void* data, wl_pointer*, uint32_t, wl_surface*) { Of(data).pointerOver = nullptr; },
    .motion = [](void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t) {},
    .button =
        [](void* data, wl_pointer*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
          if (state == WL_POINTER_BUTTON_STATE_PRESSED)
            Of(data).Pressed(Of(data).pointerOver, serial);
        },
    .axis = [](void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {},
    .frame = [](void*, wl_pointer*) {},
    .axis_source = [](void*, wl_pointer*, uint32_t) {},
    .axis_stop = [](void*, wl_pointer*, uint32_t, uint32_t) {},
    .axis_discrete = [](void*, wl_pointer*, uint32_t, int32_t) {},
    .axis_value120 = [](void*, wl_pointer*, uint32_t, int32_t) {},
};

const wl_keyboard_listener kKeyboard = {
    .keymap = [](void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) { close(fd); },
    .enter = [](void* data, wl_keyboard*, uint32_t, wl_surface* surface,
                wl_array*) { Of(data).keyboardOn = surface; },
    .leave = [](void* data, wl_keyboard*, uint32_t, wl_surface*) { Of(data).keyboardOn = nullptr; },
    .key =
        [](void* data, wl_keyboard*, uint32_t serial, uint32_t, uint32_t, uint32_t state) {
          if (state == WL_KEYBOARD_KEY_STATE_PRESSED) Of(data).Pressed(Of(data).keyboardOn, serial);
        },
    .modifiers = [](void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {},
    .repeat_info = [](void*, wl_keyboard*, int32_t, int32_t) {},
};

const wl_seat_listener kSeat = {
    .capabilities = [](void* data, wl_seat*,
                       uint32_t capabilities) { Of(data).Capabilities(capabilities); },
    .name = [](void*, wl_seat*, const char*) {},
};

const xdg_activation_token_v1_listener kToken = {
    .done =
        [](void* data, xdg_activation_token_v1* token, const char* text) {
          Connection& c = Of(data);
          c.Activate(text);
          std::erase(c.tokens, token);
          xdg_activation_token_v1_destroy(token);
        },
};

const wl_registry_listener kRegistry = {
    .global =
        [](void* data, wl_registry* registry, uint32_t name, const char* interface,
           uint32_t version) {
          Connection& c = Of(data);
          // The first seat: the one a desktop has.
          if (!c.seat && std::strcmp(interface, wl_seat_interface.name) == 0) {
            c.seat = static_cast<wl_seat*>(
                wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 5u)));
            wl_seat_add_listener(c.seat, &kSeat, &c);
          } else if (!c.activation &&
                     std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
            c.activation = static_cast<xdg_activation_v1*>(
                wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
          }
        },
    .global_remove = [](void*, wl_registry*, uint32_t) {},
};

}  // namespace

void Connection::Capabilities(uint32_t capabilities) {
  const bool hasPointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
  const bool hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
  if (hasPointer && !pointer) {
    pointer = wl_seat_get_pointer(seat);
    wl_pointer_add_listener(pointer, &kPointer, this);
  } else if (!hasPointer && pointer) {
    wl_pointer_release(pointer);
    pointer = nullptr;
    pointerOver = nullptr;
  }
  if (hasKeyboard && !keyboard) {
    keyboard = wl_seat_get_keyboard(seat);
    wl_keyboard_add_listener(keyboard, &kKeyboard, this);
  } else if (!hasKeyboard && keyboard) {
    wl_keyboard_release(keyboard);
    keyboard = nullptr;
    keyboardOn = nullptr;
  }
}

void Connection::Pressed(wl_surface* surface, uint32_t serial) {
  QWindow* modal = QGuiApplication::modalWindow();
  if (!surface || !activation || !modal || modal == QGuiApplication::focusWindow()) return;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window == modal || !window->isVisible() || SurfaceOf(*window) != surface) continue;
    // The token stands for this press on this window, which the compositor checks.
    xdg_activation_token_v1* token = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(token, &kToken, this);
    xdg_activation_token_v1_set_serial(token, serial, seat);
    xdg_activation_token_v1_set_surface(token, surface);
    xdg_activation_token_v1_commit(token);
    tokens.push_back(token);
    wl_display_flush(display);
    return;
  }
}

void Connection::Activate(const char* token) {
  // The dialog modal when the token comes, if it still needs it.
  QWindow* modal = QGuiApplication::modalWindow();
  if (!modal || !modal->isVisible() || modal == QGuiApplication::focusWindow()) return;
  if (wl_surface* surface = SurfaceOf(*modal)) {
    xdg_activation_v1_activate(activation, token, surface);
    wl_display_flush(display);
  }
}

Connection::~Connection() {
  for (xdg_activation_token_v1* token : tokens) xdg_activation_token_v1_destroy(token);
  if (pointer) wl_pointer_release(pointer);
  if (keyboard) wl_keyboard_release(keyboard);
  if (seat) wl_seat_release(seat);
  if (activation) xdg_activation_v1_destroy(activation);
  if (registry) wl_registry_destroy(registry);
  if (display) wl_display_flush(display);
}

ModalDialogReturn::ModalDialogReturn() {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  auto* display = static_cast<wl_display*>(
      Native()->nativeResourceForIntegration(QByteArrayLiteral("wl_display")));
  if (!display) return;
  connection_ = std::make_unique<Connection>();
  connection_->display = display;
  // The globals come as Qt next dispatches the queue, before any press can.
  connection_->registry = wl_display_get_registry(display);
  wl_registry_add_listener(connection_->registry, &kRegistry, connection_.get());
  wl_display_flush(display);
}

ModalDialogReturn::~ModalDialogReturn() = default;

}  // namespace platform
