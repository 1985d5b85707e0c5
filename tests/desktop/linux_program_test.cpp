// Rough treatment that only the Linux program can meet.

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "snow_screen/assets.h"
#include "tests/desktop/scenario.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using snow::assets::scenery1_bmp;
using testing::ContainsRegex;
using testing::MatchesRegex;

class LinuxProgram : public Scenario {
 protected:
  // The pattern must match the whole output and `[^\n]*` cannot cross a line, so a second line, or
  // a first one without the prefix, fails.
  void ExpectOneLineAndFailure(const std::string& words) {
    EXPECT_EQ(program->Wait(), 1);
    EXPECT_THAT(program->Output(), MatchesRegex("snow: [^\n]*" + words + "[^\n]*\n"));
  }
};

TEST_P(LinuxProgram, SaysWhatIsWrongWithTheDisplay) {
  // No desktop is open yet, so `InEnvironment` passes an empty `DISPLAY`.
  program = Start();
  ExpectOneLineAndFailure("cannot open a display");

  OpenDesktop({.depth = 16, .window_manager = false});
  program = Start();
  ExpectOneLineAndFailure("24-bit");

  OpenDesktop({.window_manager = false});
  StartAndSeeTheDolls();
  // Takes the display away while the program is running on it.
  desktop.reset();
  ExpectOneLineAndFailure("was lost");
}

TEST_P(LinuxProgram, TakesThreeSignalsAsCloseRequests) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    OpenDesktop();
    StartAndSeeTheDolls();
    program->Signal(number);
    EXPECT_EQ(program->Wait(), 0) << number;
  }
}

TEST_P(LinuxProgram, RunsOnATinyBareDesktop) {
  OpenDesktop({.size = {900, 150}, .window_manager = false});
  StartAndSeeTheDolls({"LC_ALL=xx_YY.UTF-8", "PATH=/nonexistent",
                       "FONTCONFIG_FILE=" DESKTOP_TESTS "/no_fonts.conf"});
  // The `PATH` given above leads to no program that could open the link. The snow and the exit
  // label must go on working after this click.
  desktop->Click(Middle(kInfoLabel));
  desktop->Click(Middle(kClearLabel));
  EXPECT_TRUE(SeesSnowFall());
  ExitCleanly();
}

TEST_P(LinuxProgram, KeepsToThePrimaryMonitorAndFollowsItsSize) {
  for (const bool window_manager : {true, false}) {
    SCOPED_TRACE(window_manager ? "with a window manager" : "without one");
    OpenDesktop({.size = {1600, 600}, .window_manager = window_manager});
    desktop->Run({"xrandr", "--setmonitor", "side", "500/1x600/1+0+0", "screen"});
    // The star makes this monitor the primary one: 800 by 400 pixels, its left edge at x 500,
    // beside the 500 pixels of the other.
    desktop->Run({"xrandr", "--setmonitor", "*main", "800/1x400/1+500+0", "none"});
    program = Start();
    ASSERT_TRUE(SeesScenery(scenery1_bmp, Rect{500, 0, 1300, 400}));

    // The new primary monitor has the same top left corner but reaches to (1600, 600). Row 599
    // right of x 1300 was outside the old one, while the floor line must stay on row 396, where a
    // height of 400 had put it.
    desktop->Run({"xrandr", "--setmonitor", "*larger", "1100/1x600/1+500+0", "none"});
    EXPECT_TRUE(Sees([](const Bitmap& screen) {
      return Count(screen, kSnow, {1300, 599, 1600, 600}) > 5 &&
             Count(screen, kFloorLine, {500, 396, 1300, 397}) > 700;
    })) << "snow reaches the new corner, and the scenery stays where it was";
    EXPECT_EQ(Count(desktop->Screenshot(), kSnow, {0, 0, 500, 600}), 0);
    // A signal instead of `ExitCleanly`, which clicks at a place counted from the screen's corner,
    // while this window starts at x 500.
    program->Signal(SIGTERM);
    EXPECT_EQ(program->Wait(), 0);
  }
}

TEST_P(LinuxProgram, TheBrowserInheritsNothingAndLeavesNoZombie) {
  // The shell hands the program a descriptor that would stay open across a plain exec.
  StartAndSeeTheDolls({"--block-signal=USR1", "sh", "-c", "exec \"$0\" 9</dev/zero"});
  const Browser browser = FollowTheLink();
  const fs::path process = "/proc/" + std::to_string(browser.id);

  // Three descriptors are input, output and error. The shell's number 9 would make a fourth.
  EXPECT_TRUE(Eventually([&] {
    return ReadFile(process / "comm") == "sleep\n" &&
           std::distance(fs::directory_iterator(process / "fd"), {}) == 3;
  }));
  // The first 31 signals: the C library keeps some of the later ones for itself.
  EXPECT_THAT(ReadFile(process / "status"), ContainsRegex("SigBlk:\t0+\nSigIgn:\t.{8}[08]0{7}\n"));

  // A dead child keeps its folder in `/proc` until its parent collects it, so the folder vanishes
  // only if the child has been reaped.
  kill(browser.id, SIGTERM);
  EXPECT_TRUE(Eventually([&] { return !fs::exists(process); }));
}

TEST_P(LinuxProgram, DoesNotLoadANotifierFromTheWorkingFolder) {
  // This `env` runs inside the one that enters the scratch folder, so its folder wins. It holds a
  // working notifier, which would leave lines in the record if it were loaded.
  StartAndSeeTheDolls({"--chdir", NotifierFolder("working")});
  EXPECT_EQ(NotifierRecord(), "");
}

INSTANTIATE_TEST_SUITE_P(, LinuxProgram, testing::Values(kLinux, kSanitized),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
