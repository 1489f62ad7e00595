#pragma once
// Keys typed before the window they were meant for has appeared: the splash keeps the keys that
// arrive behind the one that ends it, and the next dialog to show takes them, so a Return
// typed at once after the splash's key still plays the chooser's game.
class QKeyEvent;
class QWidget;

namespace platform {

// Keeps a copy of `key` for the next dialog to show.
void HoldTypeAhead(const QKeyEvent& key);
// Hands the kept keys to `dialog` (its focus widget, as if typed there) and forgets them.
void ReplayTypeAhead(QWidget& dialog);
// True while keys are kept.
bool HasTypeAhead();

}  // namespace platform
