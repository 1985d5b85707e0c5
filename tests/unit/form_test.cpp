/*
 * Drives a small form over a display in memory whose clock moves only as the tests and the waits
 * move it, so times can be compared exactly. LoggingForm writes each click, mouse event and tick
 * into one string, and the order of the words is what most checks compare. Events are queued with
 * a time on the display, and then Run hands them to the form. FormTest starts with a window that
 * is already shown, while the test of activation turns that off and supplies the showing itself.
 */
#include "toolkit/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/memory_backend.h"
#include "tests/pixels.h"
#include "tests/unit/input.h"

namespace tests {
namespace {

using namespace std::chrono_literals;

// 100 pixels square, with a strip 10 high that holds the labels a (columns 0-19) and b (20-39).
class LoggingForm : public Form {
 public:
  // The strip is measured in units of which 15 make a pixel: 150 is 10 rows, and a label 300 wide
  // covers 20 columns. The surface itself is set to pixels, so the mouse and the points need no
  // conversion.
  explicit LoggingForm(Display& display) : Form(display, {}, {{0, 0, 1500, 150}, kBlack}) {
    SurfaceUnits = Units::kPixels;
    TopStrip().AddLabel({"a", kWhite, {0, 0, 300, 150}, Alignment::kLeft, Pointer::kHand},
                        [this] { Note("a"); });
    TopStrip().AddLabel({"b", kWhite, {300, 0, 300, 150}, Alignment::kLeft, Pointer::kArrow},
                        [this] { Note("b"); });
  }

  void Note(const std::string& word) { log += (log.empty() ? "" : " ") + word; }

  void AddOneShot(Duration delay, const Handler& action) {
    // The timer is disabled before the action runs, because the action may process events itself
    // and the timer would then tick again inside it. There is one pointer, so a form can have one
    // such timer at a time.
    one_shot_ = &AddTimer({delay, true}, [this, action] {
      one_shot_->Disable();
      action();
    });
  }

  using Form::AddTimer;
  using Form::Contents;
  using Form::ProcessPendingEvents;
  using Form::TopStrip;

  std::string log;
  Handler on_activate = [] {};
  Handler on_move = [] {};
  int closes_to_refuse = 0;

 private:
  void OnActivate() override { on_activate(); }
  void OnQueryUnload(Boolean& cancel, CloseReason& /*reason*/) override {
    // The counter is tested before it falls, so 1 refuses the first close and lets the second
    // through.
    if (closes_to_refuse-- > 0) cancel = kTrue;
  }
  void OnMouseDown(const MouseArguments& /*mouse*/) override { Note("down"); }
  void OnMouseMove(const MouseArguments& /*mouse*/) override {
    Note("move");
    on_move();
  }
  void OnMouseUp(const MouseArguments& /*mouse*/) override { Note("up"); }

  Timer* one_shot_ = nullptr;
};

class FormTest : public testing::Test {
 protected:
  // Runs a loop with no wait of its own until `end`, and gives the time at which each turn began.
  std::vector<Duration> LoopUntil(Duration end) {
    std::vector<Duration> turns;
    // The loop runs within a timer's handler, so its event processing is nested inside Run, and
    // the close has to end both.
    form.AddOneShot(1ns, [&] {
      while (display.open) {
        turns.push_back(display.now);
        form.ProcessPendingEvents();
      }
    });
    RunUntil(end);
    return turns;
  }

  void RunUntil(Duration end) {
    display.PostAt(end, CloseRequested{});
    form.Run();
  }

  // The display must be declared before the form, which is built on it and must be destroyed
  // first.
  MemoryDisplay display{{100, 100}};
  LoggingForm form{display};
};

TEST_F(FormTest, ALoopTurnsSixtyTimesASecondAsleepInBetweenUntilACloseEndsTheWait) {
  // Turn 600 begins after 599 periods, at about 9983 ms, and the next would be due at 10000 ms,
  // after the close.
  EXPECT_EQ(LoopUntil(9990ms).size(), 600);
  // About one wait for each turn shows that the loop sleeps and does not spin.
  EXPECT_LT(display.waits, 610);
  EXPECT_EQ(display.now, 9990ms);
}

TEST_F(FormTest, AFloodOfMovesNeitherHastensNorStallsTheFrames) {
  // Every 5 ms come moves that would take 50 ms to handle.
  form.on_move = [&] { display.now += 1ms; };
  for (Duration time = 5ms; time < 900ms; time += 5ms) {
    display.At(time, [&] {
      for (int x = 0; x < 50; ++x) display.Post(Hover({x, 50}));
    });
  }
  display.At(900ms, [&] { display.Post(Press({7, 50})); });
  const std::vector<Duration> turns = LoopUntil(1190ms);
  // The last of the 72 turns is due at 71 periods, about 1183 ms. Each is measured from the start
  // and not from the turn before, so small delays may not add up.
  ASSERT_EQ(turns.size(), 72);
  for (int i = 0; i < 72; ++i) EXPECT_LT(abs(turns[i] - i * kFramePeriod), 7ms) << i;
  // The press must be handled after the moves queued before it, and none of them may follow it.
  EXPECT_TRUE(form.log.ends_with("move down"));
}

TEST_F(FormTest, TimeLostToAPauseIsDroppedAndATimerTicksOnceForIt) {
  form.AddTimer({1s, true}, [&] { form.Note("tick"); });
  display.At(490ms, [&] { display.now += 5s; });
  const std::vector<Duration> turns = LoopUntil(5980ms);
  // The clock jumps from 490 to 5490 ms, which leaves 490 ms on either side and room for 30 turns
  // in each. Making up for the lost 5 seconds would add 300 more.
  EXPECT_EQ(turns.size(), 60);
  for (std::size_t i = 1; i < turns.size(); ++i) EXPECT_GE(turns[i] - turns[i - 1], kFramePeriod);
  // The timer was due five times during the jump.
  EXPECT_EQ(form.log, "tick");
}

TEST_F(FormTest, WithNoLoopItSleepsUntilATimerOrAnEvent) {
  form.AddTimer({1s, true}, [&] { form.Note(std::to_string(display.now / 1ms)); });
  form.AddTimer({1ms, false}, [&] { form.Note("disabled"); });
  RunUntil(3500ms);
  EXPECT_EQ(form.log, "1000 2000 3000");
  // Three ticks and the close need four waits.
  EXPECT_LE(display.waits, 5);
}

TEST_F(FormTest, ACloseCanBeRefusedAndOtherwiseEndsEventsAndTimers) {
  form.closes_to_refuse = 1;
  form.AddTimer({1s, true}, [&] { form.Note("tick"); });
  for (const Duration time : {1s, 2s}) {
    display.At(time, [&] {
      display.Post(CloseRequested{});
      display.Post(Press({50, 50}));
    });
  }
  form.Run();
  // The first close is refused, so the press behind it counts and the tick of that second follows.
  // The second close is accepted, which discards both the press and the tick due at 2 s.
  EXPECT_EQ(form.log, "down tick");
}

TEST(Form, ActivatesOnceAtItsFinalSizeAndBeforeAnyTimer) {
  const Size small{30, 30};
  const Size full{100, 100};
  const Size large{120, 120};
  // A window still at its opening size activates 200 ms after it is first shown: 10 gives 210, and
  // 700 gives 900 despite the second showing. One with another size waits until it gets the
  // opening size back, as at 600, or until a second has passed since the showing, as at 1010.
  const struct {
    const char* name;
    std::vector<std::pair<Duration, Event>> events;
    const char* log;
    bool size_may_come_late = true;
  } cases[] = {
      {"an ordinary desktop", {{10ms, Shown{}}}, "100 at 210 tick"},
      {"a desktop that needs no wait", {{10ms, Shown{}}}, "100 at 10 tick", false},
      {"shown late", {{700ms, Shown{}}, {800ms, Shown{}}}, "100 at 900 tick"},
      {"sent to a smaller monitor", {{10ms, Shown{}}, {160ms, Resized{small}}}, "30 at 1010 tick"},
      {"sent to a larger monitor", {{10ms, Shown{}}, {160ms, Resized{large}}}, "120 at 1010 tick"},
      {"shrunk once shown, then enlarged",
       {{10ms, Shown{}}, {20ms, Resized{small}}, {600ms, Resized{full}}},
       "100 at 600 tick"},
      {"enlarged once shown",
       {{0ms, Resized{small}}, {10ms, Shown{}}, {600ms, Resized{full}}},
       "100 at 600 tick"},
      {"never enlarged", {{0ms, Resized{small}}, {10ms, Shown{}}}, "30 at 1010 tick"},
  };
  for (const auto& [name, events, log, size_may_come_late] : cases) {
    MemoryDisplay display(full);
    display.size_may_come_late = size_may_come_late;
    display.shows_at_once = false;
    LoggingForm form(display);
    form.on_activate = [&] {
      form.Note(std::to_string(form.Contents().Width()) + " at " +
                std::to_string(display.now / 1ms));
    };
    // In several cases this timer falls due before the activation, and its tick must still come
    // after it.
    form.AddOneShot(500ms, [&] { form.Note("tick"); });
    for (const auto& [time, event] : events) display.PostAt(time, event);
    display.PostAt(2s, CloseRequested{});
    form.Run();
    EXPECT_EQ(form.log, log) << name;
  }
}

TEST(Form, RoutesTheMouse) {
  const Point a{5, 5};
  const Point b{25, 5};
  const Point bare_strip{90, 5};
  const Point here{50, 50};
  const Point far{-500, 900};
  using enum Pointer;
  // Whatever the first button goes down on keeps the mouse until the last button is up. A label is
  // clicked only if the release is on it too, and a press on the bare strip tells the form
  // nothing. The pointer stays that of the holder during a drag: from the surface to label a it
  // remains an arrow until the release. A press or move that reports no held button ends a hold
  // whose release was lost.
  const struct {
    const char* name;
    std::vector<MouseInput> inputs;
    const char* log;
    Pointer pointer;
  } cases[] = {
      {"a click", {Hover(a), Press(a), Drag({6, 6}), Release({6, 6})}, "a", kHand},
      {"a double click", {Press(b), Release(b), Press(b), Release(b)}, "b b", kArrow},
      {"any button clicks", {Press(a, kMiddleButton), Release(a, kMiddleButton)}, "a", kHand},
      {"from label to label", {Press(a), Drag(b), Release(b), Release(a)}, "", kHand},
      {"off a label and back", {Press(a), Drag(here), Drag(a), Release(a)}, "a", kHand},
      {"down from the strip", {Press(bare_strip), Drag(here), Release(here)}, "", kArrow},
      {"up over the strip", {Press(here), Drag(a)}, "down move", kArrow},
      {"released on a label", {Press(here), Drag(a), Release(a)}, "down move up", kHand},
      {"out of the window", {Press(here), Drag(far), Release(far)}, "down move up", kArrow},
      {"a move that goes nowhere", {Press(here), Drag(here), Release(here)}, "down up", kArrow},
      {"held until the last button is up",
       {Press(here), Press(a, kRightButton, kLeftButton), Release(a, kLeftButton, kRightButton),
        Drag(b, kRightButton), Release(b, kRightButton), Hover(a)},
       "down down up move up",
       kHand},
      {"a lost release",
       {Press(a), Press(here), Hover(far), Press(a), Release(a)},
       "down move a",
       kHand},
  };
  for (const auto& [name, inputs, log, pointer] : cases) {
    MemoryDisplay display({100, 100});
    LoggingForm form(display);
    // Equal times keep the order in which the inputs were posted.
    for (const MouseInput& input : inputs) display.PostAt(1ms, input);
    form.Run();
    EXPECT_EQ(form.log, log) << name;
    EXPECT_EQ(display.pointer, pointer) << name;
  }
}

TEST_F(FormTest, ShowsOnlyWhatChangedAndNothingOverTheStrip) {
  display.At(1s, [&] {
    // Set to zero only now, so that the first showing of the whole window is not counted.
    display.pixels_shown = 0;
    for (const float at : {5.F, 20.F, 99.F}) form.PlotPoint(at, at, 0x00FF00);
  });
  RunUntil(2s);
  // The point at (5, 5) lies beneath the 10 rows of the strip, so two of the three are shown. The
  // surface still has to keep it, as the last check reads it back.
  EXPECT_EQ(display.pixels_shown, 2);
  EXPECT_EQ(Count(display.screen, kStroke), 2);
  EXPECT_EQ(Count(display.screen, kEmpty, display.strip), 100 * 10);
  EXPECT_EQ(form.ReadPoint(5, 5), 0x00FF00);
}

TEST_F(FormTest, AStripThatMovesUncoversTheSurface) {
  display.At(1s, [&] {
    form.TopStrip().SetTop(5);
    form.TopStrip().SetWidth(50);
  });
  RunUntil(2s);
  EXPECT_EQ(Count(display.screen, kEmpty, {0, 5, 50, 15}), 50 * 10);
  // The strip now covers 50 columns of rows 5 to 14. If rows 0 to 4 or its former right half had
  // not been painted again, more than these 500 points would differ.
  EXPECT_EQ(Differences(display.screen, form.Contents(), display.screen.Bounds()), 50 * 10);
}

}  // namespace
}  // namespace tests
