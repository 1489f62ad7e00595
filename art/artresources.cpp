#include "art/artresources.h"

#include <QtGlobal>
#include <mutex>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitArtResourcesOnce() { Q_INIT_RESOURCE(art); }

namespace art {

void InitResources() {
  static std::once_flag once;
  std::call_once(once, InitArtResourcesOnce);
}

}  // namespace art
