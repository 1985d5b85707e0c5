// What only the Windows program can meet.

#include <gmock/gmock.h>

#include "snow_screen/assets.h"
#include "tests/desktop/scenario.h"
#include "tests/virtual_desktop/wine.h"

namespace tests {
namespace {

using namespace snow::assets;

class WindowsProgram : public Scenario {
 protected:
  // Clicks the about text and then switches the scenery, which shows that the first click is over.
  void ClickTheLinkOn(const std::string& windows_desktop) {
    Words arguments{windows_desktop, "Z:" + GetParam().file.string()};
    for (const auto [x, y] : {Middle(kInfoLabel), Middle(kChangeLabel)}) {
      arguments = arguments + Words{std::to_string(x), std::to_string(y)};
    }
    OpenDesktop();
    program = StartTool("click_on_desktop", arguments);
    ASSERT_TRUE(SeesScenery(scenery0_bmp));
  }

  // For some seconds, which is far longer than a browser takes to start.
  bool SeesSnowSettle() const {
    const Rect bare_edge{1028, 599, 1280, 600};
    return Sees([&](const Bitmap& screen) { return Count(screen, kSnow, bare_edge) > 25; });
  }
};

// Under Openbox these keys never get as far as the window. On Wine's own desktop they do.
TEST_P(WindowsProgram, AltOpensNoMenuThatWouldHoldTheSnowAndAltF4Closes) {
  OpenDesktop({.window_manager = false});
  StartAndSeeTheDolls({"sh", "-c", R"(exec "$0" explorer /desktop=snow,1280x600 "Z:$1")"});
  desktop->Click({300, 100});
  desktop->Run({"xdotool", "key", "alt"});
  EXPECT_TRUE(SeesSnowSettle());

  desktop->Run({"xdotool", "key", "alt+F4"});
  EXPECT_TRUE(Sees([](const Bitmap& screen) { return Count(screen, kFloorLine) == 0; }));
}

TEST_P(WindowsProgram, BehindTheLockTheLinkDoesNothingAndTheSnowGoesOn) {
  for (const char* name : {"Screen-saver", "SCREEN-Saver"}) {
    SCOPED_TRACE(name);
    ClickTheLinkOn(name);
    EXPECT_TRUE(SeesSnowSettle());
    ASSERT_FALSE(BrowserStarted());
    StopWine();
  }
}

TEST_P(WindowsProgram, OnAnyOtherDesktopTheLinkOpens) {
  ClickTheLinkOn("Screen-saver-2");
  EXPECT_THAT(AwaitBrowser().arguments, testing::ElementsAre("https://example.org/"));
}

TEST_P(WindowsProgram, RefusedRegionsHarmNeitherTheSnowNorTheStrip) {
  OpenDesktop();
  program = StartTool("snow_without_regions");
  ASSERT_TRUE(SeesScenery(scenery1_bmp));
  EXPECT_TRUE(SeesSnowSettle());
  const Bitmap screen = desktop->Screenshot();
  EXPECT_GT(Differences(screen, Bitmap(screen.Bounds().Extent()), kExitLabel), 50);
  ExitCleanly();
}

INSTANTIATE_TEST_SUITE_P(, WindowsProgram, testing::Values(kWindows),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
