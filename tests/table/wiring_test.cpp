// The program's windows take the data object as given, so building them without one is a
// wiring fault that stops at once, named, instead of a crash somewhere inside a window.
#include <gtest/gtest.h>

#include "app/programhost.h"
#include "core/cdata.h"

namespace {

TEST(WiringDeathTest, TheTableIsNotBuiltWithoutTheDataObject) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(core::oData, nullptr);
  EXPECT_DEATH(
      {
        app::ProgramHost host;
        host.LoadMainWindow();
      },
      "unwired hook: core::oData");
}

}  // namespace
