/*
 * Plays the complete program from its start to its end and checks what a user would see: the
 * scenery, the strokes, the captions and the effect of each label. SceneTest holds one program and
 * hands steps to At, which runs them from inside the event processing at a chosen time. Within the
 * steps, Send and Click feed input and the checks follow at once, before any further pass. Tests
 * of the start build their own programs, since they change the answers or the size first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snow_screen/assets.h"
#include "tests/unit/snow_program.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr int kPlacementDraws = 2 * kFlakes;

class SceneTest : public testing::Test {
 protected:
  // Runs `steps` from the event processing at `time`, and then the program to its end.
  void At(Duration time, const std::function<void()>& steps) {
    // A program that ended before `time` would skip the steps together with all their checks, and
    // the test would pass without this flag.
    bool ran = false;
    display.At(time, [&] {
      ran = true;
      steps();
    });
    EXPECT_EQ(program.RunToEnd(), 0);
    EXPECT_TRUE(ran);
  }
  void BeforeTheSnow(const std::function<void()>& steps) { At(1ms, steps); }

  bool ShowsOnly(Bytes scenery) const {
    const Bitmap expected = WithScenery(display.monitor, DecodeBitmap(scenery));
    // The screen can equal the picture even under the strip, because the strip and the sky behind
    // it are both black.
    return program.Contents().Pixels() == expected.Pixels() &&
           Differences(display.screen, expected, expected.Bounds()) == 0;
  }

  std::string TextOf(Rect label) const {
    // The label is looked up by its exact bounds, so a wrong place or size fails as well as a
    // wrong text.
    const auto found = std::ranges::find(display.captions, label, &Caption::bounds);
    return found != display.captions.end() ? found->text : "no such label";
  }

  // Above the scenery.
  int InTheSky(Pixel pixel) const { return Count(program.Contents(), pixel, {0, 0, 1280, 190}); }

  // The display below refers into the program, which must therefore be declared first.
  SnowProgram program;
  MemoryDisplay& display = program.display;
};

TEST_F(SceneTest, OpensWithTheStripAndTheDollsAndACloseBeforeTheSnowDrawsNoMore) {
  // The empty surface is then shown first, so the dolls must reach the screen as a change.
  display.size_may_come_late = true;
  display.PostAt(499ms, CloseRequested{});
  EXPECT_EQ(program.RunToEnd(), 0);

  EXPECT_EQ(display.strip, (Rect{0, 0, 1280, kStripHeight}));
  EXPECT_EQ(TextOf(kExitLabel), "退出");
  EXPECT_EQ(TextOf(kClearLabel), "清除屏幕");
  EXPECT_EQ(TextOf(kChangeLabel), "切换画面");
  EXPECT_EQ(TextOf(kTimeLabel), "时间：");
  EXPECT_EQ(TextOf(kInfoLabel), "飘雪工作室   https://example.org/");
  EXPECT_TRUE(ShowsOnly(snow::assets::scenery1_bmp));
  // These 802 draws place the flakes; a single pass would have added to them.
  EXPECT_EQ(program.random.draws, kPlacementDraws);
}

TEST(Start, EitherOfTheTwoTestsForAnotherCopyEndsItUnseen) {
  const auto yes = [] { return kTrue; };
  const auto no = [] { return kFalse; };
  const auto fault = []() -> Boolean { throw FailedOperation("cannot tell"); };
  // The component is asked for only once the first test has said no, so a copy found by that test
  // ends without it. A fault in the first test does not stop the start, while a fault in the
  // second ends the program with status 1 and a reported error.
  const struct {
    Boolean (*first)();
    Boolean (*second)();
    int notices;
    bool shown;
    int status;
  } cases[] = {
      {yes, no, 0, false, 0},  {no, yes, 1, false, 0},   {no, no, 1, true, 0},
      {fault, no, 0, true, 0}, {no, fault, 1, false, 1},
  };
  for (const auto& start : cases) {
    SCOPED_TRACE(&start - cases);
    SnowProgram program;
    int asked = 0;
    // The counter tells the two tests apart, as both ask through the same function.
    program.system.another_copy = [&] { return ++asked == 1 ? start.first() : start.second(); };
    EXPECT_EQ(program.RunToEnd(), start.status);
    EXPECT_EQ(program.system.components_asked_for, start.notices);
    EXPECT_EQ(program.display.was_opened, start.shown);
    EXPECT_EQ(program.system.errors.empty(), start.status == 0);
  }
}

TEST(Start, ASurfaceTooWideForTheFlakesIsAnErrorThatIsReported) {
  // 40000 columns go beyond 32767, the last number that 16 bits with a sign can hold.
  SnowProgram program({40000, 1});
  EXPECT_EQ(program.RunToEnd(), 1);
  EXPECT_EQ(program.system.errors, std::vector<std::string>{"integer overflow"});
}

TEST_F(SceneTest, AStrokeIsAWhitePointAndThenGreenLinesUntilTheRelease) {
  BeforeTheSnow([&] {
    program.Send({Hover({10, 50}), Press({20, 50}), Drag({20, 50})});
    // The drag to the same place draws no line, so the white point is still alone.
    EXPECT_EQ(InTheSky(kSnow), 1);
    EXPECT_EQ(InTheSky(kStroke), 0);

    // The second move reports no button, as after a release that went astray.
    program.Send({Drag({30, 50}), Hover({40, 50}), Release({60, 50}), Hover({70, 50})});
    // The line runs from column 20 to 40 and is 3 thick, so it covers columns 19 to 41, which is
    // 23, and rows 49 to 51. The release at column 60 adds nothing.
    EXPECT_EQ(Count(display.screen, kStroke, {19, 49, 42, 52}), 23 * 3);
    EXPECT_EQ(InTheSky(kStroke), 23 * 3);
    EXPECT_EQ(InTheSky(kSnow), 0);
    EXPECT_EQ(program.PenColour, kWhite);
    EXPECT_EQ(program.PenWidth, 1);
  });
}

TEST_F(SceneTest, ALongQuickStrokeKeepsItsCornersAndIsShownWhole) {
  BeforeTheSnow([&] {
    // More pixels in one frame than the list of changes holds.
    program.Send({Press({20, 50}), Drag({1220, 50}), Drag({1220, 150}), Drag({20, 150})});
    // The two long lines cover 1203 columns each, from 19 to 1221, and the rows between them, 52
    // to 148, add 97. That makes 2503, times the thickness of 3.
    EXPECT_EQ(Count(display.screen, kStroke), (1200 + 100 + 1200 + 3) * 3);
  });
}

TEST_F(SceneTest, ASecondButtonRestartsTheStrokeAndTheFirstReleaseEndsIt) {
  BeforeTheSnow([&] {
    program.Send({Press({20, 50}, kMiddleButton), Press({90, 30}, kRightButton, kMiddleButton),
                  Drag({90, 10}, kMiddleButton | kRightButton),
                  Release({90, 10}, kMiddleButton, kRightButton), Drag({200, 90}, kRightButton)});
    // The first point stays white, as no line leads from it. The second is covered by the line
    // from row 30 up to row 10, which fills rows 9 to 31, or 23. The drag after the first release
    // draws nothing although a button is still held.
    EXPECT_EQ(InTheSky(kSnow), 1);
    EXPECT_EQ(InTheSky(kStroke), 23 * 3) << "also beneath the strip";
    EXPECT_EQ(Count(display.screen, kStroke, display.strip), 0);
  });
}

TEST_F(SceneTest, ClearAndSwitchChangeTheSurfaceAndNothingElse) {
  At(SnowProgram::AfterPass(20), [&] {
    // A stroke whose release is lost stays in progress.
    program.Send({Press({300, 100}), Drag({400, 10})});
    // The copy is taken within the same event processing as the clicks, so no pass can move a
    // flake before the comparison.
    const auto flakes = program.Particles.records;

    program.Click(kClearLabel);
    EXPECT_EQ(Count(program.Contents(), kEmpty), 1280 * 400);
    program.Send({Shown{}, Exposed{display.screen.Bounds()}});
    EXPECT_EQ(Count(display.screen, kEmpty), 1280 * 400) << "coming back paints no scenery";

    program.Click(kChangeLabel);
    EXPECT_TRUE(ShowsOnly(snow::assets::scenery0_bmp));
    program.Click(kChangeLabel);
    EXPECT_TRUE(ShowsOnly(snow::assets::scenery1_bmp));

    EXPECT_EQ(program.Particles.records, flakes);
    EXPECT_TRUE(program.Running && program.Drawing);
    // The clicks on the labels must not reach the stroke, whose last point stays where the drag
    // left it.
    EXPECT_EQ(std::pair(program.LastX, program.LastY), std::pair(400.F, 10.F));
    EXPECT_EQ(TextOf(kInfoLabel), "飘雪工作室   https://example.org/");
  });
}

TEST_F(SceneTest, ExitInsideTheLoopEndsAtOnce) {
  At(SnowProgram::AfterPass(3), [&] {
    // Counting starts again here, so that any draw after the exit would show.
    program.random.draws = 0;
    // If the press behind the click were still handled, it would begin a stroke and set Drawing.
    program.Send({Press(Middle(kExitLabel)), Release(Middle(kExitLabel)), Press({50, 50})});
    ADD_FAILURE() << "the event processing returned";
  });
  EXPECT_EQ(program.Running, kTrue) << "there is no close request";
  EXPECT_EQ(program.Drawing, kFalse) << "there is no further event";
  EXPECT_EQ(program.random.draws, 0) << "there is no further pass";
}

TEST_F(SceneTest, TheClockShowsTheTimeOfEachTick) {
  display.At(990ms, [&] { EXPECT_EQ(TextOf(kTimeLabel), "时间："); });
  // The new time is set after the tick at 1000 ms, so the label must keep the old one at 1990 and
  // change with the tick at 2000.
  display.At(1050ms, [&] { program.system.date_and_time = "01.01.1999 00:00:00"; });
  display.At(1990ms, [&] { EXPECT_EQ(TextOf(kTimeLabel), "时间：24.12.2026 18:00:00"); });
  At(2050ms, [&] { EXPECT_EQ(TextOf(kTimeLabel), "时间：01.01.1999 00:00:00"); });
}

TEST_F(SceneTest, EachClickOnTheAboutTextHandsTheAddressToTheShell) {
  BeforeTheSnow([&] {
    // The click on the time label in the middle must open nothing, so three clicks give two
    // requests.
    for (const Rect label : {kInfoLabel, kTimeLabel, kInfoLabel}) program.Click(label);
  });
  const ShellRequest request{
      MemoryDisplay::kHandle, "Open", "https://example.org/", "", "/opt/snow", 1};
  EXPECT_EQ(program.system.opened, (std::vector{request, request}));
}

}  // namespace
}  // namespace tests
