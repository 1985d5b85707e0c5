// What only the Windows program can meet.

#include "tests/desktop/scenario.h"

namespace tests {
namespace {

class WindowsProgram : public Scenario {};

// Under Openbox these keys never get as far as the window. On Wine's own desktop they do.
TEST_P(WindowsProgram, AltOpensNoMenuThatWouldHoldTheSnowAndAltF4Closes) {
  OpenDesktop({.window_manager = false});
  StartAndSeeTheDolls({"sh", "-c", R"(exec "$0" explorer /desktop=snow,1280x600 "Z:$1")"});
  desktop->Click({300, 100});
  desktop->Run({"xdotool", "key", "alt"});
  EXPECT_TRUE(Sees([](const Bitmap& screen) {
    return Count(screen, kSnow, {1028, 599, 1280, 600}) > 25;
  })) << "snow goes on settling for some seconds";

  desktop->Run({"xdotool", "key", "alt+F4"});
  EXPECT_TRUE(Sees([](const Bitmap& screen) { return Count(screen, kFloorLine) == 0; }));
}

INSTANTIATE_TEST_SUITE_P(, WindowsProgram, testing::Values(kWindows),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
