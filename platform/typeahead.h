#pragma once
// Keys typed before the window they were meant for has appeared: the splash keeps the keys that
// arrive behind the one that ends it, and the next dialog to show takes them, so a Return
// typed at once after the splash's key still plays the chooser's game.
class QKeyEvent;
class QWidget;

namespace platform {

// From now until the next dialog shows, keys are meant for that dialog (the splash has gone on a
// key); the dialog takes them, and the keys typed before the window manager focuses it.
void ExpectTypeAhead();
// Keeps a copy of `key` for the next dialog to show.
void HoldTypeAhead(const QKeyEvent& key);
// Hands the kept keys to `dialog` (its focus widget, as if typed there) once it is active, and
// forgets them.
void ReplayTypeAhead(QWidget& dialog);
// True while keys are kept or expected.
bool HasTypeAhead();
// True while keys are kept.
bool HasHeldKeys();

}  // namespace platform
