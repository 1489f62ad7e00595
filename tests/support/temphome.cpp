/*
 * SetUp saves HOME and the XDG config and data variables, points them at new folders inside the
 * temporary directory and records message boxes instead of showing them; TearDown restores all
 * four.
 */
#include "tests/support/temphome.h"

#include <QDir>

void TempHomeTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  oldHome_ = qgetenv("HOME");
  oldConfig_ = qgetenv("XDG_CONFIG_HOME");
  oldData_ = qgetenv("XDG_DATA_HOME");
  QDir().mkpath(ConfigHome());
  QDir().mkpath(DataHome());
  qputenv("HOME", Home().toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", ConfigHome().toLocal8Bit());
  qputenv("XDG_DATA_HOME", DataHome().toLocal8Bit());
  // The handler captures this, so TearDown must put the old one back before the fixture is
  // destroyed.
  oldHandler_ = platform::SetMessageHandler([this](const platform::MessageRequest& r) {
    messages.push_back(r);
    return answer;
  });
}

void TempHomeTest::TearDown() {
  platform::SetMessageHandler(std::move(oldHandler_));
  qputenv("HOME", oldHome_);
  qputenv("XDG_CONFIG_HOME", oldConfig_);
  qputenv("XDG_DATA_HOME", oldData_);
}
