#pragma once
// A fresh application data object per test, with its own settings and data folders.
#include <QFile>
#include <QTextStream>

#include "core/cdata.h"
#include "tests/support/temphome.h"

class DataTest : public TempHomeTest {
 protected:
  void SetUp() override {
    TempHomeTest::SetUp();
    core::CreateData();
    core::oData->InitCD("Deckmoor 2004", "11.0", "deckmoor.chm");
  }
  void TearDown() override {
    core::ReleaseData();
    TempHomeTest::TearDown();
  }
  core::cData& data() { return *core::oData; }

  QString SettingsFile() const { return ConfigHome() + "/Quorin/Deckmoor 2004 11.0.conf"; }
  QString SettingsText() const {
    QFile f(SettingsFile());
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
  }
};
