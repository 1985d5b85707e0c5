// What a user sees and does, the same on both platforms.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <ctime>

#include "snow_screen/assets.h"
#include "tests/desktop/scenario.h"

namespace tests {
namespace {

using namespace snow::assets;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Whether a label has glyphs in `colour`, which smoothing seldom leaves at its full strength.
bool HasText(const Bitmap& screen, Rect label, Pixel colour) {
  // Each 8-bit channel may be off by up to 23. For 0xFFC0C0 the pixel 0xF0B0B0 still counts, 15
  // and 16 short, but 0xE0C0C0 does not, its red being 31 short.
  const auto close = [&](Point point) {
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
      const auto channel = [shift](Pixel pixel) { return static_cast<int>(pixel >> shift & 0xFF); };
      return std::abs(channel(screen[point]) - channel(colour)) < 24;
    });
  };
  return CountIf(screen, label, close) >= 10;
}

bool HasAllLabels(const Bitmap& screen) {
  // Pixels are 0xRRGGBB while the layout writes 0xBBGGRR, so the exit label's 0x0000FF is looked
  // for as 0xFF0000, and the clock's 0xC0C0FF as 0xFFC0C0.
  return HasText(screen, kExitLabel, 0xFF0000) && HasText(screen, kClearLabel, 0xFFFFFF) &&
         HasText(screen, kChangeLabel, 0xFFFFFF) && HasText(screen, kTimeLabel, 0xFFC0C0) &&
         HasText(screen, kInfoLabel, 0xC0FFC0);
}

class BothPrograms : public Scenario {
 protected:
  // Right and bottom edges are exclusive: the line from (200, 150) to (700, 150) with one pixel
  // more on each side, 503 by 3 pixels.
  static constexpr Rect kStrokeArea{199, 149, 702, 152};

  void DrawTheStroke(const std::string& button) {
    desktop->Run({"xdotool", "mousemove", "200", "150", "mousedown", button, "mousemove", "450",
                  "150", "mousemove", "700", "150", "mouseup", button});
    // A failed assertion leaves only this function. The calling test goes on, with the failure
    // recorded.
    ASSERT_TRUE(SeesTheStroke());
  }

  bool SeesTheStroke() const {
    return Sees([](const Bitmap& screen) {
      // A few flakes are caught in it.
      const int green = Count(screen, kStroke, kStrokeArea);
      // More than 3 * 503 - 50 = 1459 of the 1509 pixels must be green. The second count covers a
      // larger area around the stroke, so equality means that no green lies outside it in the top
      // 390 rows.
      return green > kStrokeArea.Width() * 3 - 50 &&
             green == Count(screen, kStroke, {0, 0, 1280, 390});
    });
  }

  // Polls until the pointer's match with the embedded cursor, in both pixels and hot spot, is what
  // was asked. With `wanted` false, any other pointer will do.
  bool SeesTheHand(bool wanted) const {
    const Icon hand = DecodeIcon(hand_cur);
    return Eventually([&] {
      const Icon shown = desktop->PointerImage();
      return wanted ==
             (shown.image.Pixels() == hand.image.Pixels() && shown.hot_spot == hand.hot_spot);
    });
  }
};

TEST_P(BothPrograms, CoversTheScreenAndSnowsUntilAltF4) {
  // `main` does not read its command line, so these words must change nothing: the full window
  // still opens.
  StartAndSeeTheDolls({}, {"/p", "1234", "/c", "--help"});
  // An assertion rather than an expectation, since `front` below needs a window to be there.
  ASSERT_EQ(desktop->Windows().size(), 1);
  const auto window = desktop->Windows().front();
  EXPECT_EQ(desktop->BoundsOf(window), desktop->Screenshot().Bounds());
  EXPECT_THAT(desktop->StatesOf(window),
              UnorderedElementsAre("_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SKIP_TASKBAR"));

  std::vector<Pixel> icon = DecodeIcon(snow_ico).image.Pixels();
  // Width and height stand in front of the pixels, and the whole run is searched for, so icons of
  // other sizes in the list do no harm.
  icon.insert(icon.begin(), {32, 32});
  const std::vector<Pixel> icons = desktop->IconOf(window);
  EXPECT_NE(std::search(icons.begin(), icons.end(), icon.begin(), icon.end()), icons.end());

  EXPECT_TRUE(Sees(HasAllLabels));
  EXPECT_EQ(Count(desktop->Screenshot(), kSnow, kExitLabel), 0) << "a text has no box behind it";
  EXPECT_TRUE(SeesSnowFall());
  EXPECT_TRUE(Sees([](const Bitmap& screen) {
    return Count(screen, kSnow, {0, 595, 1028, 596}) > 40 &&
           Count(screen, kSnow, {1028, 599, 1280, 600}) > 25;
  })) << "snow settles on the floor line and, beside the scenery, on the bottom edge";

  const auto second = Start({}, {"/s"});
  EXPECT_EQ(second->Wait(), 0);
  EXPECT_EQ(second->Output(), "");
  EXPECT_THAT(desktop->Windows(), ElementsAre(window));

  desktop->Run({"xdotool", "key", "alt+F4"});
  EXPECT_EQ(program->Wait(), 0);
  EXPECT_EQ(program->Output(), "");
}

TEST_P(BothPrograms, DrawsClearsSwitchesAndExits) {
  StartAndSeeTheDolls();
  DrawTheStroke("1");
  EXPECT_TRUE(Sees([](const Bitmap& screen) {
    return Count(screen, kSnow, {200, 148, 700, 149}) > 30;
  })) << "snow settles on the stroke";

  desktop->CoverAndUncover({0, 0, 900, 600});
  EXPECT_TRUE(SeesTheStroke() && Sees(HasAllLabels));

  // X numbers the buttons 1 left, 2 middle, 3 right and 4 wheel up. The right one clears here, and
  // the middle one draws the next stroke.
  desktop->Click(Middle(kClearLabel), 3);
  EXPECT_TRUE(Sees([](const Bitmap& screen) {
    const Rect area = BelowStrip(screen);
    // Empty and snow pixels together must fill the area, so a single pixel left of the stroke or
    // the scenery fails this.
    return Count(screen, kEmpty, area) + Count(screen, kSnow, area) == area.Width() * area.Height();
  }));
  DrawTheStroke("2");

  // If the wheel clicked, the scenery would switch twice.
  desktop->Click(Middle(kChangeLabel), 4);
  desktop->Click(Middle(kChangeLabel));
  EXPECT_TRUE(SeesScenery(scenery0_bmp));
  desktop->Click(Middle(kChangeLabel));
  EXPECT_TRUE(SeesScenery(scenery1_bmp));
  ExitCleanly();
}

TEST_P(BothPrograms, ShowsTheHandOverWhatCanBeClicked) {
  StartAndSeeTheDolls();
  for (const Rect label : {kExitLabel, kClearLabel, kChangeLabel, kInfoLabel}) {
    desktop->MoveMouse(Middle(label));
    ASSERT_TRUE(SeesTheHand(true));
    // The pointer leaves the strip once and otherwise goes to the clock's label, which keeps the
    // arrow. Without this step, a hand left over from one label would pass for that of the next.
    desktop->MoveMouse(label == kExitLabel ? Point{300, 300} : Middle(kTimeLabel));
    ASSERT_TRUE(SeesTheHand(false));
  }
}

TEST_P(BothPrograms, TheClockAndTheSnowGoOnWhileTheLinksBrowserLives) {
  StartAndSeeTheDolls();
  const Browser browser = FollowTheLink();
  EXPECT_THAT(browser.arguments, ElementsAre("https://example.org/"));
  // `equivalent` compares the folders themselves, so another spelling of the same path passes.
  EXPECT_TRUE(equivalent(browser.folder, GetParam().file.parent_path())) << browser.folder;

  EXPECT_TRUE(SeesSnowFall());
  for (int tick = 0; tick < 2; ++tick) {
    // A fresh picture in each round makes the clock's text change twice, so one late tick is not
    // enough.
    const Bitmap before = desktop->Screenshot();
    EXPECT_TRUE(Sees([&](const Bitmap& now) { return Differences(before, now, kTimeLabel) > 0; }));
  }
  ExitCleanly();

  // The first run's browser is still alive. If it counted as a running copy, this start would end
  // at once and no dolls would appear.
  StartAndSeeTheDolls();
  // Signal 0 is not delivered: `kill` only reports whether the process exists.
  EXPECT_EQ(kill(browser.id, 0), 0) << "the browser lives, and does not pass for a running copy";
}

TEST_P(BothPrograms, TheClocksTextIsTheLocalDateAndTime) {
  using std::chrono::system_clock;
  // The offset is added to UTC and the sum later formatted by `gmtime`, which gives the local time
  // of `kTimeZone` whatever zone the test itself runs in.
  const auto local_now = [] { return system_clock::to_time_t(system_clock::now() + kAheadOfUtc); };
  OpenDesktop();
  std::time_t moment = local_now();
  program = StartTool("tell_time");
  ASSERT_EQ(program->Wait(), 0);

  // Wine takes the C locale for American English. The blank before AM depends on its version.
  const char* form = GetParam().under_wine ? "%-m/%-d/%Y %-I:%M:%S.+%p" : "%m/%d/%y %H:%M:%S";
  std::vector<testing::Matcher<std::string>> meanwhile;
  // The tool read the clock at some second between its start and its end, so each of them is
  // accepted: a run from 10:00:00 to 10:00:02 gives three texts.
  for (; moment <= local_now(); ++moment) {
    std::array<char, 64> text{};
    // The result is used as a pattern: the `.+` in Wine's form passes through `strftime` unchanged
    // and matches whatever stands before AM or PM.
    std::strftime(text.data(), text.size(), form, std::gmtime(&moment));
    meanwhile.push_back(testing::MatchesRegex(text.data()));
  }
  EXPECT_THAT(program->Output(), testing::AnyOfArray(meanwhile));
}

TEST_P(BothPrograms, StartsTheSameWhateverTheNotifierDoes) {
  const std::string called =
      "created\nNotify(vadizevizodu, Other information,Not used.)\nreleased\n";
  // Pairs of behaviour and expected record. A failing notifier is called just as a working one is,
  // one without the method is only created and released, and the last round has none installed.
  const std::pair<std::string, std::string> notifiers[] = {
      {"working", called},
      {"failing", called},
      {"without_notify", "created\nreleased\n"},
      {"", ""}};
  OpenDesktop();
  for (const auto& [behaviour, record] : notifiers) {
    SCOPED_TRACE(behaviour);
    InstallNotifier(behaviour);
    StartAndSeeTheDolls();
    EXPECT_EQ(NotifierRecord(), record);
    EXPECT_EQ(Start()->Wait(), 0);
    EXPECT_EQ(NotifierRecord(), record) << "a second copy sends no notice";
    ExitCleanly();
  }
}

TEST_P(BothPrograms, OfADozenStartsOneStaysAndKillingItLeavesNothingBehind) {
  OpenDesktop();
  std::vector<std::unique_ptr<Process>> copies;
  // None waits for another, so the twelve compete to be the first.
  std::generate_n(std::back_inserter(copies), 12, [this] { return Start(); });
  ASSERT_TRUE(Eventually([&] {
    // Only copies that ended with status 0 are dropped. One that failed stays in the list and is
    // counted.
    std::erase_if(copies, [](auto& copy) { return !copy->Running() && copy->Wait() == 0; });
    return copies.size() <= 1;
  }));
  // The wait also ends when no copy is left, so this tells one survivor from none.
  ASSERT_EQ(copies.size(), 1);
  ASSERT_TRUE(SeesScenery(scenery1_bmp));

  copies.front()->Signal(SIGKILL);
  ASSERT_TRUE(Eventually([this] { return desktop->Windows().empty(); }));
  StartAndSeeTheDolls();
  ExitCleanly();
}

// Each test runs once per program, and `PrintTo` supplies the last part of its name, such as
// `/Windows`.
INSTANTIATE_TEST_SUITE_P(, BothPrograms, testing::Values(kLinux, kSanitized, kWindows),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tests
