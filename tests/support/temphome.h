#pragma once
// A fixture giving each test its own empty home, config and data folders, so nothing a
// test does reaches the real home folder or another test; message boxes are recorded,
// never shown.
#include <QTemporaryDir>

#include "tests/support/qtprint.h"
#include <gtest/gtest.h>

#include <vector>

#include "platform/messagebox.h"

class TempHomeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  QString ConfigHome() const { return dir_.path() + "/config"; }
  QString DataHome() const { return dir_.path() + "/data"; }
  QString Home() const { return dir_.path(); }

  // Every message box shown during the test, in order.
  std::vector<platform::MessageRequest> messages;
  // What the next message boxes answer.
  platform::MessageResult answer = platform::MessageResult::Ok;

 private:
  QTemporaryDir dir_;
  QByteArray oldHome_, oldConfig_, oldData_;
  platform::MessageHandler oldHandler_;
};
