#pragma once
// A benchmark's own home: config and data folders of its own, and the application
// data object over them.
#include <QTemporaryDir>

#include "core/cdata.h"

namespace bench {

struct PrivateData {
  QTemporaryDir dir;
  PrivateData() {
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toLocal8Bit());
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
  }
};

}  // namespace bench
