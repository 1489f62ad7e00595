#pragma once
#include <QString>

namespace platform {

// The per-user application-data folder (the XDG data home), without a final separator.
// Always absolute: an empty or relative answer falls back to ~/.local/share.
QString AppDataFolder();

}  // namespace platform
